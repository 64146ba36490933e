// The counters' texts on the main screen: gold keeps its decimals, the other currencies use the short
// notation, and mana shows whole points, rounded down.
#include "game/ui/common/PlayerDisplayValues.h"

#include <gtest/gtest.h>

namespace {

using Tavrel::Common::Numerics::Big;
using Tavrel::Common::Numerics::Notation;
using Tavrel::K590::Player::PlayerData;
namespace UI = Tavrel::K590::UI;

TEST(PlayerDisplayValues, ShowTheCountersAsTheScreenPrintsThem) {
    PlayerData player(Big(1234.5f), Big(12.5f, Notation::K), Big(3.0f, Notation::M), 7, 57.9f, 0.2f, "AirStrike");
    EXPECT_EQ(UI::PlayerLevelDisplayValue(player), "7");
    EXPECT_EQ(UI::PlayerGoldDisplayValue(player), "1.23K");
    EXPECT_EQ(UI::PlayerGemDisplayValue(player), "12.5K");
    EXPECT_EQ(UI::PlayerMedalDisplayValue(player), "3M");
    EXPECT_EQ(UI::PlayerEpicVoucherDisplayValue(player), "0");
    EXPECT_EQ(UI::PlayerManaDisplayValue(player), "57");
    EXPECT_EQ(UI::PlayerMaxManaDisplayValue(player), "100");
}

}  // namespace
