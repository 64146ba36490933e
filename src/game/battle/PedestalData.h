// One pedestal's share of the run: its index on the map and the tower kind standing on it.
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::Data {

class PedestalData {
public:
    PedestalData() = default;
    PedestalData(std::int32_t index, std::string towerId) : index(index), towerId(std::move(towerId)) {}

    std::int32_t Index() const { return index; }
    const std::string& TowerId() const { return towerId; }
    bool IsAvailable() const { return towerId.empty(); }
    void Reset() { towerId.clear(); }

    friend bool operator==(const PedestalData&, const PedestalData&) = default;

private:
    std::int32_t index = 0;
    std::string towerId;
};

void to_json(Tavrel::Engine::Json& json, const PedestalData& data);
PedestalData ReadPedestalData(const Tavrel::Engine::JsonReader& reader);

}  // namespace Tavrel::K590::Data
