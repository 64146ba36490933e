// A scripted player for k590-sim: a JSON list of actions at given moments of game time, such as
//   [{"at": 0, "do": "place", "tower": "Gattling Gun", "pedestal": 2}, {"at": 0, "do": "start"},
//    {"at": 60, "do": "levelUp", "pedestal": 2}, {"at": 120, "do": "goToWave", "wave": 25},
//    {"at": 121, "do": "reset", "double": false, "keepWave": false}, {"at": 0, "do": "step", "step": "x10"},
//    {"at": 180, "do": "evolve", "pedestal": 2}, {"at": 0, "do": "summon", "pack": 1},
//    {"at": 200, "do": "claim", "achievement": "Militant"}, {"at": 0, "do": "collectOffline", "double": true},
//    {"at": 5, "do": "unlockSlot", "slot": 1}, {"at": 6, "do": "useSkill", "slot": 0}, {"at": 7, "do": "reroll", "slot": 1},
//    {"at": 8, "do": "tutorial"}]
#pragma once

#include "game/data/common/Upgrade.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tavrel::K590::App {

struct SimAction {
    enum class Kind { Place, LevelUp, RankUp, Evolve, Start, GoToWave, Reset, Step, Summon, Claim, CollectOffline, UnlockSlot, Reroll, UseSkill, Buy, Tutorial };
    // Seconds of game time after start-up.
    double at = 0.0;
    Kind kind = Kind::Start;
    std::string tower;
    // The achievement's name (Claim).
    std::string achievement;
    // The shop offer's name (Buy).
    std::string offer;
    // The pedestal's index on the map (Place, LevelUp, RankUp, Evolve).
    std::int32_t pedestal = -1;
    std::int32_t wave = 1;
    // The reset's options: doubled medals and keeping the wave, both paid in gems. For the offline
    // gold, doubled for a gem, or for a video (which headless completes at once).
    bool isDouble = false;
    bool isVideo = false;
    bool isKeepWave = false;
    // The purchase step that later level-ups and rank-ups buy by (Step).
    Data::Common::Upgrade upgrade = Data::Common::Upgrade::x1;
    // The pack's place in the summon menu's order (Summon).
    std::int32_t pack = 0;
    // The skill slot, 0 to 2 (UnlockSlot, Reroll, UseSkill).
    std::int32_t slot = 0;
};

// The actions in the order of their moments (actions at one moment keep their written order).
// Throws std::runtime_error naming `source`, the JSON path and the rule for a broken script.
std::vector<SimAction> ParseSimScript(const std::string& text, const std::string& source);

}  // namespace Tavrel::K590::App
