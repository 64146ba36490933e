// Which language a game shows: the command line's over the settings' over the system's, an unknown
// one passed over; the settings menu steps through the tables, shows the next at once and stores it.
#include "engine/store/KeyValueStore.h"
#include "game/Game.h"
#include "game/ui/setting/SettingMenu.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Tavrel;
using K590::UI::Setting::SettingMenu;

// Builds a whole game on an in-memory store for each case, runs one frame and reads back which
// language its strings ended up in. The cases feed one parameterized test, where an empty text is
// a source that says nothing and `en` is what remains when no source names a language with a
// table. The second test drives the settings menu over a running game and checks both ends of a
// change: the texts shown and the JSON left in the store.
struct Choice {
    const char* name;
    const char* asked;
    const char* stored;
    const char* system;
    const char* shown;
};

class LanguageChoice : public testing::TestWithParam<Choice> {};

TEST_P(LanguageChoice, FollowsTheCommandLineThenTheSettingsThenTheSystem) {
    const Choice& c = GetParam();
    Engine::MemoryStore store;
    // An empty `stored` leaves the key absent instead of storing an empty language. For `de` the
    // pieces join to {"language":"de"}.
    if (*c.stored != '\0') store.SetString(SettingMenu::Key, std::string(R"({"language":")") + c.stored + "\"}");
    const Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    const Engine::Log quiet([](Engine::LogLevel, const std::string&) {});
    K590::Game game{{store, clock, quiet, 1, K590Test::ShippedAssets(), nullptr, c.asked, c.system}};
    game.Frame();
    EXPECT_EQ(game.Strings().Language(), c.shown) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageChoice,
                         testing::Values(Choice{"nothing asked", "", "", "", "en"}, Choice{"the system's", "", "", "vi", "vi"},
                                         Choice{"the settings' over the system's", "", "en", "vi", "en"},
                                         Choice{"the command line's over both", "vi", "en", "en", "vi"},
                                         Choice{"a system language without a table", "", "", "fr", "en"},
                                         Choice{"a stored language without a table", "", "de", "vi", "vi"}));

TEST(LanguageSetting, TheMenuStepsThroughTheTablesAndStoresTheChoice) {
    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    const Engine::Log quiet([](Engine::LogLevel, const std::string&) {});
    K590::Game game{{store, clock, quiet, 1, K590Test::ShippedAssets()}};
    game.Frame();
    SettingMenu menu{game.Manager(), game.Strings()};
    menu.OnShow();
    EXPECT_EQ(menu.LanguageName(), "English");
    EXPECT_EQ(menu.Music().label, "ON");
    menu.NextLanguage();
    EXPECT_EQ(game.Strings().Language(), "vi");
    // A hex escape runs on while hex digits follow it; `n` and `t` are none, so these end where
    // they should. A name going on with a letter from a to f would need the literal split.
    EXPECT_EQ(menu.LanguageName(), "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t");
    // The open menu's labels follow at once.
    EXPECT_EQ(menu.Music().label, "B\xE1\xBA\xACT");
    EXPECT_EQ(Engine::ParseJson(store.GetString(SettingMenu::Key).value())["language"], "vi");
    // The second step comes back to English, so the stepping wraps round.
    menu.NextLanguage();
    EXPECT_EQ(game.Strings().Language(), "en");
}

}  // namespace
