// The profile's counters as texts for the screens.
#include "game/ui/common/PlayerDisplayValues.h"

#include <cmath>

namespace Tavrel::K590::UI {

namespace {
// Floor comes before the cast, which alone would cut towards zero: -0.5 gives "-1" rather than
// "0". The integer type also keeps std::to_string from printing six decimals.
std::string WholePoints(float value) { return std::to_string(static_cast<long long>(std::floor(value))); }
}  // namespace

std::string PlayerLevelDisplayValue(const Player::PlayerData& player) { return std::to_string(player.Level()); }
// Gold alone passes true, which keeps its decimals in the short notation.
std::string PlayerGoldDisplayValue(const Player::PlayerData& player) { return player.Gold().ToString(true); }
std::string PlayerGemDisplayValue(const Player::PlayerData& player) { return player.Gem().ToString(); }
std::string PlayerMedalDisplayValue(const Player::PlayerData& player) { return player.Medal().ToString(); }
std::string PlayerEpicVoucherDisplayValue(const Player::PlayerData& player) { return player.EpicVoucher().ToString(); }
std::string PlayerLegendaryVoucherDisplayValue(const Player::PlayerData& player) {
    return player.LegendaryVoucher().ToString();
}
// Rounding down means 99.6 of 100 mana shows "99", never a point not yet reached.
std::string PlayerManaDisplayValue(const Player::PlayerData& player) { return WholePoints(player.Mana()); }
std::string PlayerMaxManaDisplayValue(const Player::PlayerData& player) { return WholePoints(player.MaxMana()); }

}  // namespace Tavrel::K590::UI
