// The shared face of the boost definitions: an id that names the boost, a description pattern for
// the dialogs, and what the boost does when merchandise or a skill hands it out.
#pragma once

#include "engine/text/StringTable.h"
#include "game/data/boosters/IBoostReceiver.h"

#include <string>

namespace Tavrel::K590::Data::Boosters {

class BaseBoostData {
public:
    virtual ~BaseBoostData() = default;

    virtual const std::string& Id() const { return id; }
    virtual void SetId(std::string value) { id = std::move(value); }
    virtual const std::string& Description() const { return description; }
    virtual void SetDescription(std::string value) { description = std::move(value); }
    // The description with the boost's numbers put in; the gold boost reads the current wave's gold.
    std::string DisplayDescription(const IBoostReceiver& manager) const { return DescribeWith(description, manager); }
    // The same from the table's text of the boost's kind ("boost.<Kind>"), else the authored one.
    std::string DisplayDescription(const IBoostReceiver& manager, const Tavrel::Engine::StringTable& strings) const;
    // `pattern` with the boost's numbers put in.
    virtual std::string DescribeWith(const std::string& pattern, const IBoostReceiver& manager) const = 0;
    // The kind ("Damage", "Speed", "Gold"), which names the description's key in the string tables.
    virtual const char* Kind() const = 0;
    virtual void ApplyBoost(IBoostReceiver& manager) const = 0;
    virtual void RemoveBoost(IBoostReceiver&) const {}

protected:
    BaseBoostData() = default;
    BaseBoostData(const BaseBoostData&) = default;
    BaseBoostData& operator=(const BaseBoostData&) = default;

    // `pattern` with "{0}" and "{1}" replaced.
    static std::string Format(const std::string& pattern, const std::string& first, const std::string& second = {});

    std::string id;
    std::string description;
};

}  // namespace Tavrel::K590::Data::Boosters
