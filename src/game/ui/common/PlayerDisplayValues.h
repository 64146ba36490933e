// The texts of the profile's counters as the screens show them: the level, the currencies in the
// short notation (gold with its decimals), and the mana as whole points.
#pragma once

#include "game/player/PlayerData.h"

#include <string>

namespace Tavrel::K590::UI {

std::string PlayerLevelDisplayValue(const K590::Player::PlayerData& player);
std::string PlayerGoldDisplayValue(const K590::Player::PlayerData& player);
std::string PlayerGemDisplayValue(const K590::Player::PlayerData& player);
std::string PlayerMedalDisplayValue(const K590::Player::PlayerData& player);
std::string PlayerEpicVoucherDisplayValue(const K590::Player::PlayerData& player);
std::string PlayerLegendaryVoucherDisplayValue(const K590::Player::PlayerData& player);
// Rounded down: 57.9 points show as "57".
std::string PlayerManaDisplayValue(const K590::Player::PlayerData& player);
std::string PlayerMaxManaDisplayValue(const K590::Player::PlayerData& player);

}  // namespace Tavrel::K590::UI
