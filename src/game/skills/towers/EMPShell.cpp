#include "game/skills/towers/EMPShell.h"

#include "game/managers/PlayerController.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool EMPShell::Change(float amount) const {
    auto* found = Player();
    if (found == nullptr) return false;
    auto& player = *found;
    player.SetRangeModifier(player.RangeModifier() + amount);
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Towers
