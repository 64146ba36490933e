// The counters' texts on the main screen: gold keeps its decimals, the other currencies use the short
// notation, and mana shows whole points, rounded down.
#include "game/ui/common/PlayerDisplayValues.h"

#include <gtest/gtest.h>

namespace {

using Tavrel::Common::Numerics::Big;
using Tavrel::Common::Numerics::Notation;
using Tavrel::K590::Player::PlayerData;
namespace GameUI = Tavrel::K590::UI;

TEST(PlayerDisplayValues, ShowTheCountersAsTheScreenPrintsThem) {
    PlayerData player(Big(1234.5f), Big(12.5f, Notation::K), Big(3.0f, Notation::M), 7, 57.9f, 0.2f, "AirStrike");
    EXPECT_EQ(GameUI::PlayerLevelDisplayValue(player), "7");
    EXPECT_EQ(GameUI::PlayerGoldDisplayValue(player), "1.23K");
    EXPECT_EQ(GameUI::PlayerGemDisplayValue(player), "12.5K");
    EXPECT_EQ(GameUI::PlayerMedalDisplayValue(player), "3M");
    EXPECT_EQ(GameUI::PlayerEpicVoucherDisplayValue(player), "0");
    EXPECT_EQ(GameUI::PlayerManaDisplayValue(player), "57");
    EXPECT_EQ(GameUI::PlayerMaxManaDisplayValue(player), "100");
}

}  // namespace
