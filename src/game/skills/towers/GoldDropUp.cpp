// The gold drop skill's change to the player-wide gold of every kill.
#include "game/skills/towers/GoldDropUp.h"

#include "game/data/tower/ITowerContext.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool GoldDropUp::Change(float amount) const {
    auto* player = Player();
    if (player == nullptr) return false;
    player->ApplyPlayerBonus(Tower::PlayerBonusType::GoldDropModifier, amount);
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Towers
