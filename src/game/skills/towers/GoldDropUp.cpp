#include "game/skills/towers/GoldDropUp.h"

#include "game/managers/PlayerController.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool GoldDropUp::Change(float amount) const {
    auto* found = Player();
    if (found == nullptr) return false;
    auto& player = *found;
    player.SetGoldDropModifier(player.GoldDropModifier() + amount);
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Towers
