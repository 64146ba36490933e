// What a new player starts with: level, gold, gems, medals, mana and its regeneration, the tower
// kinds and the player skill. Authored in "player/newPlayer.json"; every tower named there must be
// a kind of the tower catalogue.
#pragma once

#include "engine/assets/AssetSource.h"
#include "game/common/numerics/Big.h"
#include "game/data/AssetReport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tavrel::K590::Data::Tower {
class TowersDataBank;
}

namespace Tavrel::K590::Player {

struct PlayerSettings {
    static constexpr const char* File = "player/newPlayer.json";

    std::int32_t initialLevel = 1;
    Tavrel::Common::Numerics::Big initialGold = Tavrel::Common::Numerics::Big(100.0f);
    Tavrel::Common::Numerics::Big initialGem = Tavrel::Common::Numerics::Big(100.0f);
    Tavrel::Common::Numerics::Big initialMedal = Tavrel::Common::Numerics::Big::Zero;
    float initialMana = 100.0f;
    float initialManaRegen = 0.2f;
    // In the order a new player receives them.
    std::vector<std::string> initialTowers;
    // The id of the player skill in the first slot.
    std::string initialSkill;
};

// Reads the file; members left out keep the defaults above. Every problem goes to `report`; with a
// catalogue, a tower name it lacks is one. A part that cannot be read keeps its default.
PlayerSettings LoadPlayerSettings(const Tavrel::Engine::AssetSource& source, const Data::Tower::TowersDataBank* catalogue,
                                  Data::AssetReport& report);

}  // namespace Tavrel::K590::Player
