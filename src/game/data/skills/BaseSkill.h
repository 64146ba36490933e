// BaseSkill: the root of every skill, a tower's, an enemy's or the player's — an identifier, a display
// name and a description format that each kind fills with its own numbers. The catalogue holds the
// authored skill; every holder works on its own instance made with CreateInstance, so cooldowns,
// counters and owners never leak from one holder to another or into the authored record.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace Tavrel::K590::Data::Skills::Base {

class BaseSkill {
public:
    virtual ~BaseSkill() = default;

    virtual const std::string& Id() const { return id; }
    virtual void SetId(std::string value) { id = std::move(value); }
    virtual const std::string& Name() const { return name; }
    virtual void SetName(std::string value) { name = std::move(value); }
    // The description format filled with the kind's current numbers.
    virtual std::string Description() const = 0;
    // Stores a new description format.
    virtual void SetDescription(std::string format) { description = std::move(format); }

    // A copy of this skill, of its own kind, with its own state.
    virtual std::unique_ptr<BaseSkill> Clone() const = 0;

    // The authored format with its placeholders ("{0}", "{1}", ...).
    const std::string& DescriptionFormat() const { return description; }

protected:
    BaseSkill() = default;
    BaseSkill(const BaseSkill&) = default;
    BaseSkill& operator=(const BaseSkill&) = default;

private:
    std::string id;
    std::string name;
    std::string description;
};

// A holder's own instance of an authored skill, typed as the family it belongs to.
template <class Skill>
std::unique_ptr<Skill> CreateInstance(const Skill& authored) {
    std::unique_ptr<BaseSkill> copy = authored.Clone();
    auto* typed = dynamic_cast<Skill*>(copy.get());
    if (typed == nullptr) throw std::logic_error("Skill \"" + authored.Id() + "\" clones into another kind");
    copy.release();
    return std::unique_ptr<Skill>(typed);
}

}  // namespace Tavrel::K590::Data::Skills::Base
