// Every screen's buttons, reached by a script of taps in k590 at 540 x 960: each one a thumb can hit
// (48 x 48 pixels at least) and none lying over another that takes taps on the same screen; and, shown
// in Vietnamese, no screen drawing an English word. A new screen is one more row of the table: its
// name, the taps that reach it and the frames they need.
#include "engine/json/Json.h"
#include "engine/store/SqliteStore.h"
#include "game/SaveTransfer.h"
#include "game/common/numerics/Big.h"
#include "game/managers/PlayerController.h"

#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Tavrel::Engine::Json;

constexpr float kSmallest = 48.0f;
// Areas meant to lie under the buttons of their screen: the field's tap that clears the selection.
const std::set<std::string> kUnderlays = {"ground"};

struct Screen {
    const char* name;
    // Played first (from a new save) when not empty: a run started, a tower placed.
    const char* setup;
    const char* script;
    int frames;
    // A button only this screen has: the script did reach it.
    const char* shows;
    // Given to k590-sim on the saved game before the screen is reached, when not empty.
    const char* sim = "";
    // Extra options for the run that reaches the screen.
    const char* options = "";
    // Past the tutorial, with medals and evolution points enough for every purchase the screen offers.
    bool veteran = false;
    // Bonuses offered within seconds, on a copy of the data.
    bool quickBonuses = false;
    // The tutorial's hints shown (a new player's screen then takes taps only on the hint's button).
    bool hints = false;
};

constexpr const char* kStarted = R"([{"frame": 5, "tap": "pedestal-0"}, {"frame": 10, "tap": "equip-0"}, {"frame": 15, "tap": "start"}])";

const Screen kScreens[] = {
    {"main screen before a run", "", "[]", 5, "pedestal-0"},
    {"main screen during a run", kStarted, "[]", 30, "skill-0"},
    {"tower list", "", R"([{"frame": 5, "tap": "pedestal-0"}])", 10, "equip-0"},
    {"tower detail", kStarted, R"([{"frame": 3, "tap": "pedestal-0"}])", 8, "upgrade"},
    {"evolution view", kStarted, R"([{"frame": 3, "tap": "pedestal-0"}, {"frame": 6, "tap": "evolve"}])", 10, "evolution-next"},
    {"evolve dialog", kStarted, R"([{"frame": 3, "tap": "pedestal-0"}, {"frame": 6, "tap": "evolve"}, {"frame": 9, "tap": "evolve"}])", 14,
     "evolve-confirm", "", "", true},
    {"settings", "", R"([{"frame": 3, "tap": "settings"}])", 6, "screenawake"},
    {"save code dialog", "", R"([{"frame": 3, "tap": "settings"}, {"frame": 6, "tap": "export-save"}])", 10, "close"},
    {"reset dialog", "", R"([{"frame": 3, "tap": "reset"}])", 6, "reset-confirm", "--seconds 1 --start --go-to-wave 22"},
    {"gold bonus dialog", kStarted, R"([{"frame": 50, "tap": "bonus-gold"}])", 55, "claim", "", "", false, true},
    {"gem bonus dialog", kStarted, R"([{"frame": 50, "tap": "bonus-gem"}])", 55, "claim", "", "", false, true},
    {"player menu", kStarted, R"([{"frame": 3, "tap": "player-menu"}])", 6, "unlock-slot-1"},
    {"player menu, armory tab", kStarted, R"([{"frame": 3, "tap": "player-menu"}, {"frame": 6, "tap": "tab-armory"}])", 9, "armory-upgrade-0"},
    {"armory detail", kStarted,
     R"([{"frame": 3, "tap": "player-menu"}, {"frame": 6, "tap": "tab-armory"}, {"frame": 9, "tap": "armory-0"}])", 13, "step-x10"},
    {"player menu, enemies tab", kStarted, R"([{"frame": 3, "tap": "player-menu"}, {"frame": 6, "tap": "tab-enemies"}])", 9, "enemy-0"},
    {"enemy detail", kStarted,
     R"([{"frame": 3, "tap": "player-menu"}, {"frame": 6, "tap": "tab-enemies"}, {"frame": 9, "tap": "enemy-0"}])", 13, "close"},
    {"summon menu", "", R"([{"frame": 3, "tap": "summon"}])", 8, "pack-0"},
    {"summon confirmation", "", R"([{"frame": 3, "tap": "summon"}, {"frame": 8, "tap": "pack-3"}])", 12, "summon-confirm", "", "", true},
    {"summon reveal", "", R"([{"frame": 3, "tap": "summon"}, {"frame": 8, "tap": "pack-1"}])", 260, "summon-close"},
    {"achievement menu", "", R"([{"frame": 3, "tap": "achievements"}])", 8, "achievements-close"},
    {"shop", "", R"([{"frame": 3, "tap": "shop"}])", 8, "shop-close"},
    {"crate detail", "", R"([{"frame": 3, "tap": "shop"}, {"frame": 8, "tap": "shop-buy-4"}])", 12, "crate-buy"},
    {"offline gold dialog", kStarted, "[]", 5, "offline-collect", "", "--away 57600", true},
    {"tutorial hint on the field", "", "[]", 5, "tutorial", "", "", false, false, true},
    {"tutorial hint over the tower list", "", R"([{"frame": 3, "do": "tutorial"}])", 8, "tutorial", "", "", false, false, true},
};

class TouchTargetsTest : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        char name[] = "/tmp/k590-touch-XXXXXX";
        folder = mkdtemp(name);
        assets = std::string(K590_SOURCE_DIR) + "/assets";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Exit code 0 also says that every tap of the script found its button.
    void Run(const std::string& label, const std::string& script, int frames, const std::string& options = "", bool hints = false) const {
        std::ofstream(folder + "/" + label + ".json") << script;
        const auto run = K590Test::RunGame("--size 540x960 --assets " + assets + " --data-dir " + folder + "/data --frames " +
                                               std::to_string(frames) + " --script " + folder + "/" + label + ".json " + options,
                                           hints);
        ASSERT_EQ(run.exitCode, 0) << label << ": " << run.output;
    }
    // Takes the saved player past the tutorial, with medals and, for the tower on pedestal 0, evolution
    // points to spare.
    void MakeVeteran() const {
        Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
        const std::string key = Tavrel::K590::Managers::PlayerController::PlayerDataKey;
        auto profile = Tavrel::Engine::ParseJson(store.GetString(key).value_or("null"));
        profile["medal"] = Tavrel::Common::Numerics::Big(900000000.0f);
        profile["tutorialState"] = 18;
        profile["ownedEvolutionPoints"] = Json::array({{{"towerName", "Gattling Gun"}, {"point", 1000}}});
        store.SetString(key, Tavrel::Engine::DumpJson(profile));
        store.Flush();
    }
    void QuickBonuses() {
        const std::string copy = folder + "/assets";
        std::filesystem::copy(assets, copy, std::filesystem::copy_options::recursive);
        std::ofstream(copy + "/bonus/goldBonus.json") << R"({"minimumTimeBetweenClaim": 0.05, "amount": 5000})";
        std::ofstream(copy + "/bonus/gemBonus.json") << R"({"minimumTimeBetweenClaim": 0.05})";
        assets = copy;
    }

    // Plays the screen's way there and its script; what the window showed at the end.
    Json Reach(const Screen& screen, const std::string& options = "") {
        if (screen.quickBonuses) QuickBonuses();
        if (*screen.setup != '\0') {
            Run("setup", screen.setup, 20, options);
            if (HasFatalFailure()) return nullptr;
        }
        if (*screen.sim != '\0') {
            const std::string sim = std::string(K590_SIM_PATH) + " --data-dir " + folder + "/data " + screen.sim + " > /dev/null";
            EXPECT_EQ(std::system(sim.c_str()), 0);
        }
        if (screen.veteran) {
            if (*screen.setup == '\0') Run("setup", "[]", 2, options);
            MakeVeteran();
        }
        Run("screen", screen.script, screen.frames, std::string(screen.options) + " " + options + " --state " + folder + "/state.json",
            screen.hints);
        if (HasFatalFailure()) return nullptr;
        return K590Test::ReadJsonFile(folder + "/state.json");
    }

    std::string folder;
    std::string assets;
};

TEST_P(TouchTargetsTest, EveryButtonIsThumbSizedAndNoneCoversAnother) {
    const Screen& screen = GetParam();
    const Json state = Reach(screen);
    if (HasFatalFailure() || state.is_null()) return;

    struct Box {
        std::string name;
        float x0, y0, x1, y1;
    };
    std::vector<Box> live;
    for (const auto& target : state["tapTargets"]) {
        // A button under an open dialog belongs to the screen beneath, which has its own row.
        if (target["blocked"].get<bool>()) continue;
        const Box box{target["name"].get<std::string>(), target["x"].get<float>(), target["y"].get<float>(),
                      target["x"].get<float>() + target["width"].get<float>(), target["y"].get<float>() + target["height"].get<float>()};
        EXPECT_GE(box.x1 - box.x0, kSmallest - 0.5f) << screen.name << ": \"" << box.name << "\" is too narrow";
        EXPECT_GE(box.y1 - box.y0, kSmallest - 0.5f) << screen.name << ": \"" << box.name << "\" is too low";
        live.push_back(box);
    }
    const bool reached = std::any_of(live.begin(), live.end(), [&](const Box& box) { return box.name == screen.shows; });
    EXPECT_TRUE(reached) << screen.name << ": \"" << screen.shows << "\" takes no tap; the script did not reach the screen";
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            const Box& a = live[i];
            const Box& b = live[j];
            if (kUnderlays.count(a.name) != 0 || kUnderlays.count(b.name) != 0) continue;
            // Half a pixel of shared edge is rounding, not an overlap.
            const bool overlap = std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 0.5f && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 0.5f;
            EXPECT_FALSE(overlap) << screen.name << ": \"" << a.name << "\" overlaps \"" << b.name << "\"";
        }
    }
}

// The words of a text, two letters or more, its markup tags left out.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool inTag = false;
    const auto end = [&] {
        if (word.size() >= 2) words.push_back(word);
        word.clear();
    };
    for (const char c : text) {
        if (c == '<') inTag = true;
        if (!inTag && (std::isalpha(static_cast<unsigned char>(c)) != 0 || (static_cast<unsigned char>(c) & 0x80) != 0)) {
            word += c;
        } else {
            end();
        }
        if (c == '>') inTag = false;
    }
    end();
    return words;
}

// The words a Vietnamese screen may draw: those of the Vietnamese table and the proper names of the
// data (tower kinds, enemies, skills) and of the save's export file, which every language keeps, with the icons' letters made of
// them (a name's first two letters, or the initials of two of its words: "Ga", "AB").
std::set<std::string> VietnameseWords(const std::string& assets) {
    std::set<std::string> words;
    const Json table = K590Test::ReadJsonFile(assets + "/strings/vi.json");
    for (const auto& [key, text] : table.items()) {
        for (const auto& word : Words(text.get<std::string>())) words.insert(word);
    }
    std::function<void(const Json&)> names = [&](const Json& json) {
        if (!json.is_structured()) return;
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (json.is_object() && it.key() == "name" && it->is_string()) {
                const auto named = Words(it->get<std::string>());
                for (std::size_t i = 0; i < named.size(); ++i) {
                    words.insert(named[i]);
                    words.insert(named[i].substr(0, 2));
                    if (i + 1 < named.size()) words.insert(std::string{named[i][0], named[i + 1][0]});
                }
            }
            names(*it);
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().extension() == ".json" && entry.path().parent_path().filename() != "strings") {
            names(K590Test::ReadJsonFile(entry.path().string()));
        }
    }
    // The export file's name, which the save code dialog names in every language.
    for (const auto& word : Words(Tavrel::K590::SaveTransfer::ExportFileName)) words.insert(word);
    return words;
}

// Shown in Vietnamese, a screen draws no word that is neither Vietnamese nor a name: a text left in
// the code or a key missing from the table shows up here, named with the text that holds it.
TEST_P(TouchTargetsTest, InVietnameseEveryTextDrawnComesFromTheVietnameseTable) {
    const Screen& screen = GetParam();
    const Json state = Reach(screen, "--language vi");
    if (HasFatalFailure() || state.is_null()) return;
    const auto allowed = VietnameseWords(std::string(K590_SOURCE_DIR) + "/assets");
    ASSERT_FALSE(state["drawnTexts"].empty()) << screen.name;
    for (const auto& drawn : state["drawnTexts"]) {
        const std::string text = drawn.get<std::string>();
        for (const auto& word : Words(text)) {
            EXPECT_EQ(allowed.count(word), 1u) << screen.name << ": \"" << word << "\" in \"" << text << "\"";
        }
    }
}

std::string ScreenName(const testing::TestParamInfo<Screen>& info) {
    std::string name;
    for (const char* c = info.param.name; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += (name.empty() || c[-1] != ' ') ? *c : static_cast<char>(std::toupper(*c));
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchTargetsTest, testing::ValuesIn(kScreens), ScreenName);

}  // namespace
