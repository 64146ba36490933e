// k590 from the outside, under SDL's dummy video and audio drivers: its options and exit codes, a
// screenshot that shows a drawn screen, and a scripted tap on the start button that starts the run
// in the store.
#include "engine/json/Json.h"
#include "game/common/numerics/Big.h"
#include "engine/store/SqliteStore.h"
#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <stb_image.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

struct GameRun {
    int exitCode;
    std::string output;
};

GameRun RunGameWithAudio(const std::string& arguments, const std::string& audioDriver = "dummy") {
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=" + audioDriver + " " + K590_GAME_PATH + " --no-hints " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class GameWindowRunTest : public K590Test::WindowTest {
protected:
    // Runs five frames at `size` and checks the saved frame's size and its variety of colours.
    void ExpectDrawnScreen(const std::string& size, int expectedWidth, int expectedHeight);
    Tavrel::Engine::Json PlayWithQuickSpeedCrate(const std::string& taps, int frames);
};

TEST_F(GameWindowRunTest, HelpAndBadOptions) {
    const GameRun help = RunGameWithAudio("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--screenshot"), std::string::npos);
    EXPECT_NE(help.output.find("3 when a tap of the script found no button on the screen"), std::string::npos) << help.output;
    struct Case {
        const char* arguments;
        const char* message;
    };
    for (const Case& c : {Case{"--bogus", "unknown option \"--bogus\""}, Case{"--frames", "--frames needs a value"},
                          Case{"--frames 0", "from 1 to"}, Case{"--frames 5x", "not \"5x\""},
                          Case{"--screenshot ''", "--screenshot needs a value"}, Case{"--seed -2", "--seed takes"},
                          Case{"--size 540", "--size takes"}, Case{"--size 10x960", "not \"10x960\""}}) {
        const GameRun run = RunGameWithAudio(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("usage: k590"), std::string::npos) << run.output;
    }
}

TEST_F(GameWindowRunTest, AScreenshotShowsADrawnScreen) {
    struct Case {
        const char* size;
        int width;
        int height;
    };
    for (const Case c : {Case{"", 540, 960}, Case{"--size 720x1280", 720, 1280}, Case{"--size 960x540", 960, 540}}) {
        ExpectDrawnScreen(c.size, c.width, c.height);
    }
}

void GameWindowRunTest::ExpectDrawnScreen(const std::string& size, int expectedWidth, int expectedHeight) {
    const std::string png = folder + "/shot.png";
    const GameRun run = RunGameWithAudio("--data-dir " + folder + "/data --frames 5 --screenshot " + png + " " + size);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(width, expectedWidth);
    EXPECT_EQ(height, expectedHeight);
    // A blank or one-colour frame has a handful of colours; the drawn screen has grass, road, stone,
    // text and buttons in many shades.
    std::set<std::uint32_t> colours;
    for (int i = 0; i < width * height; i += 7) {
        colours.insert(static_cast<std::uint32_t>(pixels[i * 4]) << 16 | static_cast<std::uint32_t>(pixels[i * 4 + 1]) << 8 |
                       pixels[i * 4 + 2]);
    }
    stbi_image_free(pixels);
    EXPECT_GT(colours.size(), 200u) << size;
}

// The gold stored in the player's profile, as a number.
float StoredGold(Tavrel::Engine::SqliteStore& store) {
    const auto text = store.GetString("Tavrel.K590.PlayerData.Gold");
    if (!text) return -1.0f;
    const auto json = Tavrel::Engine::ParseJson(*text);
    return json["numeral"].get<float>() * std::pow(1000.0f, json["notation"].get<float>());
}

using K590Test::ReadJsonFile;

TEST_F(GameWindowRunTest, WithoutATowerStartTakesNoTap) {
    const std::string script = Write("start.json", R"([{"frame": 3, "tap": "start"}])");
    const GameRun run = RunGameWithAudio("--data-dir " + folder + "/data --frames 8 --script " + script + " --state " + folder + "/state.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
    EXPECT_FALSE(Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.PrevSession").value())["isStarted"].get<bool>());
    const auto state = ReadJsonFile(folder + "/state.json");
    EXPECT_TRUE(state["startVisible"].get<bool>());
    EXPECT_FALSE(state["startInteractable"].get<bool>());
}

// A new player taps a free pedestal, picks the tower in the list, starts, and watches the tower kill
// and the gold come in; closing and starting again brings back the run, the tower and the gold.
TEST_F(GameWindowRunTest, ANewPlayerPlacesATowerStartsEarnsGoldAndComesBackToIt) {
    const std::string script = Write("play.json", R"([{"frame": 5, "tap": "pedestal-0"}, {"frame": 10, "tap": "equip-0"},
        {"frame": 15, "tap": "start"}])");
    const std::string shot = folder + "/battle.png";
    const GameRun run = RunGameWithAudio("--data-dir " + folder + "/data --frames 1800 --script " + script + " --screenshot " + shot +
                                " --state " + folder + "/state.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("found no button"), std::string::npos) << run.output;
    float gold = 0.0f;
    std::string towerName;
    {
        Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
        const auto session = Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.PrevSession").value());
        EXPECT_TRUE(session["isStarted"].get<bool>());
        for (const auto& pedestal : session["pedestalsData"]) {
            if (!pedestal["towerId"].get<std::string>().empty()) towerName = pedestal["towerId"].get<std::string>();
        }
        EXPECT_FALSE(towerName.empty()) << Tavrel::Engine::DumpJson(session);
        gold = StoredGold(store);
        // A new player starts with 100 gold; kills pay more.
        EXPECT_GT(gold, 100.0f);
    }
    const auto state = ReadJsonFile(folder + "/state.json");
    EXPECT_EQ(std::stof(state["gold"].get<std::string>()), gold) << Tavrel::Engine::DumpJson(state);
    EXPECT_FALSE(state["startVisible"].get<bool>());
    EXPECT_FALSE(state["towerListShown"].get<bool>());

    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    std::set<std::uint32_t> colours;
    for (int i = 0; i < width * height; i += 7) {
        colours.insert(static_cast<std::uint32_t>(pixels[i * 4]) << 16 | static_cast<std::uint32_t>(pixels[i * 4 + 1]) << 8 |
                       pixels[i * 4 + 2]);
    }
    stbi_image_free(pixels);
    EXPECT_GT(colours.size(), 200u);

    const GameRun again = RunGameWithAudio("--data-dir " + folder + "/data --frames 3 --state " + folder + "/again.json");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const auto restored = ReadJsonFile(folder + "/again.json");
    EXPECT_GE(std::stof(restored["gold"].get<std::string>()), gold) << Tavrel::Engine::DumpJson(restored);
    EXPECT_FALSE(restored["startVisible"].get<bool>());
    Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
    const auto session = Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.PrevSession").value());
    EXPECT_TRUE(session["isStarted"].get<bool>());
    EXPECT_NE(Tavrel::Engine::DumpJson(session).find(towerName), std::string::npos);
}

// A run at wave 22: the reset button opens the dialog, the doubled-medals switch shows a gem price and
// is switched off again, and the plain reset ends the run for its medals and starts from wave 1.
TEST_F(GameWindowRunTest, TheResetButtonEndsARunForMedalsAndStartsAgain) {
    const std::string prepare = std::string(K590_SIM_PATH) + " --data-dir " + folder + "/data --seconds 1 --start --go-to-wave 22 > /dev/null";
    ASSERT_EQ(std::system(prepare.c_str()), 0);
    const std::string script = Write("reset.json", R"([{"frame": 3, "tap": "reset"}, {"frame": 5, "tap": "double"},
        {"frame": 7, "tap": "double"}, {"frame": 9, "tap": "reset-confirm"}])");
    const GameRun run = RunGameWithAudio("--data-dir " + folder + "/data --frames 12 --script " + script + " --state " + folder + "/state.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("found no button"), std::string::npos) << run.output;

    Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
    const auto session = Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.PrevSession").value());
    EXPECT_EQ(session["currentWave"].get<int>(), 1);
    EXPECT_FALSE(session["isStarted"].get<bool>());
    const auto profile = Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.PlayerData").value());
    EXPECT_EQ(profile["resetTime"].get<int>(), 1);
    // Wave 22 pays about 57,000 medals, once: the switch was off again when the reset was tapped.
    const float medals = profile["medal"].get<Tavrel::Common::Numerics::Big>().ToFloat();
    EXPECT_GT(medals, 56000.0f);
    EXPECT_LT(medals, 58000.0f);
    EXPECT_EQ(StoredGold(store), 0.0f);
    const auto state = ReadJsonFile(folder + "/state.json");
    EXPECT_TRUE(state["startVisible"].get<bool>());
    EXPECT_EQ(state["gold"].get<std::string>(), "0");
}

// With a phone's notch, the bars keep out of what it covers, and their buttons still take taps.
TEST_F(GameWindowRunTest, ANotchedScreenKeepsTheBarsInItsSafeArea) {
    // The distinct colours of the screenshot's top rows, above where a 88-pixel notch ends.
    const auto topColours = [&](const std::string& extra) {
        const std::string shot = folder + "/top.png";
        const GameRun run = RunGameWithAudio("--data-dir " + folder + "/data --frames 4 --screenshot " + shot + " " + extra);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        int width = 0;
        int height = 0;
        int channels = 0;
        unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 4);
        std::set<std::uint32_t> colours;
        for (int i = 0; pixels != nullptr && i < width * 80; ++i) {
            colours.insert(static_cast<std::uint32_t>(pixels[i * 4]) << 16 | static_cast<std::uint32_t>(pixels[i * 4 + 1]) << 8 |
                           pixels[i * 4 + 2]);
        }
        stbi_image_free(pixels);
        return colours.size();
    };
    EXPECT_GT(topColours(""), 20u);
    EXPECT_LE(topColours("--safe-area 88,0,68,0"), 2u);

    const std::string script = Write("notch.json", R"([{"frame": 2, "tap": "settings"}, {"frame": 4, "tap": "music"}])");
    const GameRun run = RunGameWithAudio("--data-dir " + folder + "/data --frames 6 --safe-area 88,0,68,0 --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
    EXPECT_FALSE(Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.Data.Common.SettingData").value())["isEnableMusic"].get<bool>());
}

// On a data folder whose speed crate drops after one second without touches: a tower is placed and
// the run started, then `taps` (a JSON list's further entries) are played for `frames` frames. The
// state the window wrote at the end.
Tavrel::Engine::Json GameWindowRunTest::PlayWithQuickSpeedCrate(const std::string& taps, int frames) {
    const std::string assets = folder + "/assets";
    std::filesystem::copy(K590_DEFAULT_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    auto airDrop = ReadJsonFile(assets + "/boosters/airDrop.json");
    airDrop["inactiveTime"] = {{"x", 1.0f}, {"y", 1.0f}};
    Write("assets/boosters/airDrop.json", Tavrel::Engine::DumpJson(airDrop));
    const std::string script = Write("crate.json", R"([{"frame": 5, "tap": "pedestal-0"}, {"frame": 10, "tap": "equip-0"},
        {"frame": 15, "tap": "start"}, )" + taps + "]");
    const GameRun run = RunGameWithAudio("--data-dir " + folder + "/data --assets " + assets + " --frames " + std::to_string(frames) +
                                " --script " + script + " --state " + folder + "/state.json");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("found no button"), std::string::npos) << run.output;
    return ReadJsonFile(folder + "/state.json");
}

// The crate flies in, a tap on it opens the speed boost dialog, and its start button (after two
// seconds) starts the boost.
TEST_F(GameWindowRunTest, ADroppedCrateIsTappedAndItsBoostStarted) {
    const auto state = PlayWithQuickSpeedCrate(R"({"frame": 300, "tap": "crate-speed"}, {"frame": 450, "tap": "boost-start"})", 520);
    // A speed boost of one or three minutes, a second or so in.
    const std::string left = state["speedBoost"].get<std::string>();
    EXPECT_TRUE(left == "0:0:59" || left == "0:0:58" || left == "0:2:59" || left == "0:2:58") << Tavrel::Engine::DumpJson(state);
    EXPECT_EQ(state["damageBoost"].get<std::string>(), "");
}

// The same crate tripled for a watched video: the house video plays five seconds, the notice two,
// and then the boost runs for three times its minute.
TEST_F(GameWindowRunTest, ACrateBoostTripledForAWatchedVideo) {
    const auto state = PlayWithQuickSpeedCrate(R"({"frame": 300, "tap": "crate-speed"}, {"frame": 320, "tap": "boost-ad"})", 900);
    EXPECT_EQ(state["speedBoost"].get<std::string>().rfind("0:2:5", 0), 0u) << Tavrel::Engine::DumpJson(state);
}

TEST_F(GameWindowRunTest, SettingsAreStoredAtOnceAndSurviveARestart) {
    const std::string script = Write("settings.json", R"([{"frame": 2, "tap": "settings"}, {"frame": 4, "tap": "music"},
        {"frame": 6, "tap": "postprocessing"}])");
    // The window closes with the menu still open: the switches were stored as they were tapped.
    const GameRun run = RunGameWithAudio("--data-dir " + folder + "/data --frames 8 --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto stored = [&] {
        Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
        return Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.Data.Common.SettingData").value());
    };
    const auto settings = stored();
    EXPECT_FALSE(settings["isEnableMusic"].get<bool>());
    EXPECT_FALSE(settings["isEnablePostProcessing"].get<bool>());
    EXPECT_TRUE(settings["isEnableSound"].get<bool>());

    // Started again, the menu opens with the stored switches; closing it changes nothing.
    const std::string reopen = Write("reopen.json", R"([{"frame": 2, "tap": "settings"}, {"frame": 4, "tap": "close"}])");
    const GameRun again = RunGameWithAudio("--data-dir " + folder + "/data --frames 6 --script " + reopen);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(Tavrel::Engine::DumpJson(stored()), Tavrel::Engine::DumpJson(settings));
}

TEST_F(GameWindowRunTest, ACorruptSettingsRecordIsKeptAsideAndTheDefaultsApply) {
    {
        std::filesystem::create_directories(folder + "/data");
        Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
        store.SetString("Tavrel.K590.Data.Common.SettingData", "{\"isEnableSound\": tru");
        store.Flush();
    }
    const std::string script = Write("settings.json", R"([{"frame": 2, "tap": "settings"}, {"frame": 4, "tap": "sound"}])");
    const GameRun run = RunGameWithAudio("--data-dir " + folder + "/data --frames 6 --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
    EXPECT_EQ(store.GetString("Tavrel.K590.Data.Common.SettingData.bad").value_or("<none>"), "{\"isEnableSound\": tru");
    // The defaults held, and only the tapped switch changed.
    const auto settings = Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.Data.Common.SettingData").value());
    EXPECT_FALSE(settings["isEnableSound"].get<bool>());
    EXPECT_TRUE(settings["isEnableMusic"].get<bool>());
    EXPECT_TRUE(settings["isEnableShadow"].get<bool>());
}

TEST_F(GameWindowRunTest, ABadScriptIsNamedAndNothingRuns) {
    const std::string script = Write("bad.json", R"([{"frame": 3, "tap": "start"}, {"frame": 0, "key": "Escape"}])");
    const GameRun run = RunGameWithAudio("--data-dir " + folder + "/data --frames 5 --script " + script);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("bad.json"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("$[1].frame"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder + "/data/k590.sqlite"));
}

// A tap that finds no button at its frame (a name no screen has, or a button not shown then) is
// listed with its frame and name; the run goes on to its end and saves, and k590 exits with 3.
TEST_F(GameWindowRunTest, ATapThatFindsNoButtonIsListedAndSetsTheExitCode) {
    struct Case {
        std::string taps;
        std::string listed;
    };
    const std::string longName = "no-" + std::string(300, 'q');
    const Case cases[] = {
        {R"([{"frame": 5, "tap": "no-such-button"}])", "k590: the script's tap at frame 5 found no button \"no-such-button\" on the screen\n"},
        // The tower detail's button, with no tower open.
        {R"([{"frame": 3, "tap": "upgrade"}, {"frame": 4, "tap": "settings"}])",
         "k590: the script's tap at frame 3 found no button \"upgrade\" on the screen\n"},
        {R"([{"frame": 2, "tap": ")" + longName + R"("}, {"frame": 6, "tap": "equip-99"}])",
         "k590: the script's tap at frame 2 found no button \"no-" + std::string(77, 'q') + "\u2026\" on the screen\n"
         "k590: the script's tap at frame 6 found no button \"equip-99\" on the screen\n"},
    };
    for (const Case& c : cases) {
        const std::string data = folder + "/data-" + std::to_string(&c - cases);
        const std::string script = Write("missed.json", c.taps);
        const GameRun run = RunGameWithAudio("--data-dir " + data + " --frames 8 --script " + script + " --state " + folder + "/state.json");
        EXPECT_EQ(run.exitCode, 3) << c.taps << "\n" << run.output;
        // What the run says besides the missed taps (the script's end) is for other tests.
        std::string listed;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("k590 info:", 0) != 0) listed += line + "\n";
        }
        EXPECT_EQ(listed, c.listed) << c.taps;
        // The run went on to its end: the state is written and the store saved.
        EXPECT_TRUE(std::filesystem::exists(folder + "/state.json")) << c.taps;
        EXPECT_TRUE(std::filesystem::exists(data + "/k590.sqlite")) << c.taps;
        std::filesystem::remove(folder + "/state.json");
    }
    // Every tap found its button: nothing listed, and all is well.
    const GameRun found = RunGameWithAudio("--data-dir " + folder + "/data --frames 8 --script " +
                                  Write("found.json", R"([{"frame": 3, "tap": "settings"}])"));
    EXPECT_EQ(found.exitCode, 0) << found.output;
    EXPECT_EQ(found.output.find("found no button"), std::string::npos) << found.output;
}

TEST_F(GameWindowRunTest, BrokenDataIsListedAndTheGameDoesNotStart) {
    std::filesystem::create_directories(folder + "/assets");
    const GameRun run = RunGameWithAudio("--assets " + folder + "/assets --data-dir " + folder + "/data --frames 3");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("the game does not start"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(".json"), std::string::npos) << "names the missing files: " << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder + "/data/k590.sqlite"));
}

TEST_F(GameWindowRunTest, WithoutASoundDeviceTheGameGoesOnSilently) {
    const GameRun run = RunGameWithAudio("--data-dir " + folder + "/data --frames 3", "no-such-driver");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("no sound"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find('\n'), run.output.rfind('\n')) << "one line, not more: " << run.output;
}

TEST_F(GameWindowRunTest, EscapeAndExitQuitAndSave) {
    const std::string script = Write("quit.json", R"([{"frame": 2, "key": "Escape"}, {"frame": 4, "tap": "exit"}])");
    const GameRun run = RunGameWithAudio("--data-dir " + folder + "/data --frames 1000 --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
    const auto session = Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.PrevSession").value());
    EXPECT_LT(session["lastActive"].get<std::int64_t>(), 0);
}

// Bonuses offered within a second through a data folder of their own: back on a started run, the gold
// icon's claim pays its gold, and the gem icon's house video, watched to the end, pays the gems once
// its notice has gone.
TEST_F(GameWindowRunTest, TheBonusIconsOpenTheirDialogsAndTheClaimsPay) {
    const std::string assets = folder + "/assets";
    std::filesystem::copy(K590_DEFAULT_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    Write("assets/bonus/goldBonus.json", R"({"minimumTimeBetweenClaim": 0.05, "amount": 5000})");
    Write("assets/bonus/gemBonus.json", R"({"minimumTimeBetweenClaim": 0.5})");
    const std::string start = Write("start.json", R"([{"frame": 5, "tap": "pedestal-0"}, {"frame": 10, "tap": "equip-0"},
        {"frame": 15, "tap": "start"}])");
    const GameRun first = RunGameWithAudio("--assets " + assets + " --data-dir " + folder + "/data --frames 20 --script " + start);
    ASSERT_EQ(first.exitCode, 0) << first.output;

    const std::string claims = Write("claims.json", R"([{"frame": 50, "tap": "bonus-gold"}, {"frame": 55, "tap": "claim"},
        {"frame": 60, "tap": "bonus-gem"}, {"frame": 65, "tap": "claim"}])");
    const GameRun second = RunGameWithAudio("--assets " + assets + " --data-dir " + folder + "/data --frames 520 --script " + claims +
                                   " --state " + folder + "/state.json");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("found no button"), std::string::npos) << second.output;
    const auto state = ReadJsonFile(folder + "/state.json");
    EXPECT_EQ(state["gem"].get<std::string>(), "102") << Tavrel::Engine::DumpJson(state);
    Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
    // A new player's 100 and the bonus's 5000; a few kills of wave 1 pay far less than that.
    EXPECT_GE(StoredGold(store), 5100.0f);
    EXPECT_LT(StoredGold(store), 5200.0f);
    const auto gold = Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.Data.Bonus.GoldBonus").value());
    EXPECT_NE(gold["lastClaim"].get<std::int64_t>(), 0);
    const auto gem = Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.Data.Bonus.GemBonus").value());
    EXPECT_EQ(gem["totalReceived"].get<int>(), 2);
}

}  // namespace

namespace {

// Text that no record reader accepts.
constexpr const char* kBrokenRecord = "{\"not\": json";

// The lines the game wrote on standard error at the warning level.
std::vector<std::string> WarningLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    const std::string mark = "k590 warning: ";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(mark, 0) == 0) lines.push_back(line.substr(mark.size()));
    }
    return lines;
}

}  // namespace

// A save with two broken records: the window tells the player of both, one after the other, each for
// a few seconds, while standard error still has every word.
TEST_F(GameWindowRunTest, BrokenRecordsInTheSaveShowAsNoticesOneAfterAnother) {
    struct Case {
        int frames;
        // Which of the messages on standard error shows on screen; -1 for none.
        int shown;
    };
    for (const Case c : {Case{3, 0}, Case{200, 0}, Case{400, 1}, Case{700, -1}}) {
        const std::string data = folder + "/data-" + std::to_string(c.frames);
        std::filesystem::create_directories(data);
        {
            Tavrel::Engine::SqliteStore store(data + "/k590.sqlite");
            store.SetString("Tavrel.K590.Data.Common.SettingData", kBrokenRecord);
            store.SetString("Tavrel.K590.PrevSession", kBrokenRecord);
            store.Flush();
        }
        const std::string stateFile = data + "/state.json";
        const GameRun run = RunGameWithAudio("--data-dir " + data + " --frames " + std::to_string(c.frames) + " --state " + stateFile);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto warnings = WarningLines(run.output);
        ASSERT_EQ(warnings.size(), 2u) << run.output;
        EXPECT_NE(warnings[0].find(".bad"), std::string::npos) << warnings[0];
        const auto state = ReadJsonFile(stateFile);
        ASSERT_TRUE(state.contains("notices")) << Tavrel::Engine::DumpJson(state);
        const auto& notices = state["notices"];
        if (c.shown < 0) {
            EXPECT_TRUE(notices.empty()) << c.frames << " frames: " << Tavrel::Engine::DumpJson(notices);
            continue;
        }
        ASSERT_EQ(notices.size(), 1u) << c.frames << " frames: " << Tavrel::Engine::DumpJson(notices);
        const std::string notice = notices[0].get<std::string>();
        // The screen's copy is the log's line, its first letter capitalised, cut when long.
        const std::string& line = warnings[static_cast<std::size_t>(c.shown)];
        EXPECT_LE(notice.size(), 160u) << notice;
        const std::size_t kept = notice.size() >= 3 && notice.substr(notice.size() - 3) == "..." ? notice.size() - 3 : notice.size();
        EXPECT_EQ(notice.substr(1, kept - 1), line.substr(1, kept - 1)) << c.frames << " frames";
        EXPECT_EQ(notice[0], static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])))) << notice;
    }
}

// A save that cannot be opened (another copy of the game holds it, or its folder cannot be made
// because a file stands where a folder of its path should be, as on a device that refuses the
// folder): the reason on standard error, the window shows it with a QUIT button, and the game does
// not start.
TEST_F(GameWindowRunTest, ASaveThatCannotBeOpenedIsShownInTheWindowAndTheGameDoesNotStart) {
    const std::string held = folder + "/held";
    std::filesystem::create_directories(held);
    Tavrel::Engine::SqliteStore holder(held + "/k590.sqlite");
    holder.SetString("held", "by this test");
    holder.Flush();
    std::ofstream(folder + "/file") << "a file, not a folder";
    const struct {
        std::string data;
        const char* reason;
    } cases[] = {{held, "in use by another copy"}, {folder + "/file/data", "cannot create the save folder"}};
    const std::string script = Write("quit.json", R"([{"frame": 4, "tap": "quit"}])");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const std::string shot = folder + "/refused.png";
        std::filesystem::remove(shot);
        std::filesystem::remove(folder + "/state.json");
        const GameRun run = RunGameWithAudio("--data-dir " + c.data + " --frames 60 --script " + script + " --state " + folder +
                                    "/state.json" + " --screenshot " + shot);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("the save cannot be opened: " + c.data), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("found no button"), std::string::npos) << run.output;
        const auto state = ReadJsonFile(folder + "/state.json");
        EXPECT_TRUE(state["saveError"].get<bool>());
        ASSERT_EQ(state["notices"].size(), 1u) << Tavrel::Engine::DumpJson(state);
        EXPECT_NE(state["notices"][0].get<std::string>().find(c.reason), std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(shot));
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/file/data"));
}
