// The EMP shell's change to the player-wide range bonus.
#include "game/skills/towers/EMPShell.h"

#include "game/data/tower/ITowerContext.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool EMPShell::Change(float amount) const {
    auto* player = Player();
    if (player == nullptr) return false;
    player->ApplyPlayerBonus(Tower::PlayerBonusType::RangeModifier, amount);
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Towers
