// The player's achievement counters; the integer is what the profile stores.
#pragma once

#include <cstdint>

namespace Tavrel::K590::Data::Achievements {

enum class AchievementType : std::int32_t {
    ClearWaves = 0,       // set to the new wave − 1 whenever the wave changes
    KillMonsters = 1,     // +1 a kill
    ResetWaves = 2,       // +1 a reset
    GoldEarned = 3,       // + the gold received, before any gamble multiplier
    UpgradeTowers = 4,    // + the levels bought
    EnhanceTowers = 5,    // + the ranks bought
    CollectTowers = 6,    // +1 a tower kind not owned before
    EvolutionTowers = 7,  // +1 an evolution
};

inline constexpr std::int32_t kAchievementTypeCount = 8;

}  // namespace Tavrel::K590::Data::Achievements
