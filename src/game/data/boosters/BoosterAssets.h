// Everything the boosts read from the data folder: the damage, speed and gold boost definitions and
// the air-drop configuration with its crates' flights. LoadBoosterAssets reads and checks both
// files, adding every problem (file, JSON path, rule) to the report.
#pragma once

#include "engine/assets/AssetSource.h"
#include "game/data/AssetReport.h"
#include "game/data/boosters/AirDropConfig.h"
#include "game/data/boosters/DamageBoostData.h"
#include "game/data/boosters/GoldBoostData.h"
#include "game/data/boosters/SpeedBoostData.h"

#include <string_view>
#include <vector>

namespace Tavrel::K590::Data::Boosters {

struct BoosterAssets {
    static constexpr const char* BoostsFile = "boosters/boosts.json";
    static constexpr const char* AirDropFile = "boosters/airDrop.json";

    std::vector<DamageBoostData> damageBoosts;
    std::vector<SpeedBoostData> speedBoosts;
    std::vector<GoldBoostData> goldBoosts;
    AirDropConfig airDrop;

    // The boost of that kind named `id`, or null.
    const DamageBoostData* FindDamageBoost(std::string_view id) const;
    const SpeedBoostData* FindSpeedBoost(std::string_view id) const;
    const GoldBoostData* FindGoldBoost(std::string_view id) const;
};

// Reads both files; parts that cannot be read keep their defaults, and every problem goes to `report`.
BoosterAssets LoadBoosterAssets(const Tavrel::Engine::AssetSource& source, AssetReport& report);

}  // namespace Tavrel::K590::Data::Boosters
