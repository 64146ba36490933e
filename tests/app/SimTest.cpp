// The headless runner from the outside: options, exit codes, and a run that persists across starts;
// and, played in-process, the built-in player's choice of the moment to hold an enemy.
#include "app/SimOptions.h"
#include "app/SimPlayer.h"
#include "app/SimScript.h"
#include "engine/assets/AssetSource.h"
#include "engine/json/Json.h"
#include "engine/store/SqliteStore.h"
#include "game/Game.h"
#include "game/common/numerics/Big.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerController.h"
#include "game/persistence/SaveCode.h"
#include "game/persistence/SaveFolder.h"
#include "game/skills/player/PlayerSkillCatalogue.h"
#include "support/FileText.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>

namespace {

struct SimRun {
    int exitCode;
    std::string output;
};

// `prefix` runs the game through another command (e.g. as another user).
SimRun RunSim(const std::string& arguments, const std::string& prefix = "") {
    const std::string command = prefix + std::string(K590_SIM_PATH) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

class SimTest : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/k590-sim-XXXXXX";
        folder = mkdtemp(name);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string folder;
};

TEST_F(SimTest, HelpAndBadOptions) {
    for (const char* asked : {"--help", "-h"}) {
        const SimRun help = RunSim(asked);
        EXPECT_EQ(help.exitCode, 0) << asked;
        for (const char* option : {"--data-dir DIR", "--go-to-wave N", "--start", "--seed S", "--seconds N", "--speed X", "--script FILE",
                                   "--auto", "--strategy NAME", "--report DIR", "--json", "--assets DIR", "--check-assets DIR", "--help"}) {
            EXPECT_NE(help.output.find(std::string("\n  ") + option + " "), std::string::npos) << option << " in\n" << help.output;
        }
        EXPECT_NE(help.output.find("3 when the script asked for an action the game refused"), std::string::npos) << help.output;
    }
    struct Case {
        const char* arguments;
        const char* message;
    };
    const Case cases[] = {
        {"--bogus", "unknown option \"--bogus\""},
        {"extra", "unexpected argument \"extra\""},
        {"--go-to-wave", "--go-to-wave needs a value"},
        {"--go-to-wave --start", "--go-to-wave needs a value"},
        {"--go-to-wave 0", "--go-to-wave takes a wave number from 1 to 2147483647 in decimal digits, not \"0\""},
        {"--go-to-wave 3x", "--go-to-wave takes a wave number from 1 to 2147483647 in decimal digits, not \"3x\""},
        {"--go-to-wave +3", "--go-to-wave takes a wave number from 1 to 2147483647 in decimal digits, not \"+3\""},
        {"--seed -1", "--seed takes a whole number of 0 or more in decimal digits, not \"-1\""},
        {"--seed 0x1", "--seed takes a whole number of 0 or more in decimal digits, not \"0x1\""},
        {"--seconds abc", "--seconds takes a number of game seconds from 0 to 1000000000 in decimal digits, as 12 or 2.5, not \"abc\""},
        {"--seconds -1", "--seconds takes a number of game seconds from 0 to 1000000000 in decimal digits, as 12 or 2.5, not \"-1\""},
        // Decimal digits only: what strtod would also read as a number is refused.
        {"--seconds 0x10", "--seconds takes a number of game seconds from 0 to 1000000000 in decimal digits, as 12 or 2.5, not \"0x10\""},
        {"--seconds ' 5'", "--seconds takes a number of game seconds from 0 to 1000000000 in decimal digits, as 12 or 2.5, not \" 5\""},
        {"--seconds 1e3", "--seconds takes a number of game seconds from 0 to 1000000000 in decimal digits, as 12 or 2.5, not \"1e3\""},
        {"--seconds inf", "--seconds takes a number of game seconds from 0 to 1000000000 in decimal digits, as 12 or 2.5, not \"inf\""},
        {"--seconds 5.", "--seconds takes a number of game seconds from 0 to 1000000000 in decimal digits, as 12 or 2.5, not \"5.\""},
        {"--speed 0.1", "--speed takes a game speed from 0.25 to 100 in decimal digits, as 12 or 2.5, not \"0.1\""},
        {"--speed=nan", "--speed takes a game speed from 0.25 to 100 in decimal digits, as 12 or 2.5, not \"nan\""},
        {"--speed .5", "--speed takes a game speed from 0.25 to 100 in decimal digits, as 12 or 2.5, not \".5\""},
        {"--speed 2,5", "--speed takes a game speed from 0.25 to 100 in decimal digits, as 12 or 2.5, not \"2,5\""},
        // A value that starts with "-" is another option, not the value this one forgot.
        {"--data-dir --json", "--data-dir needs a folder"},
        {"--data-dir=--json", "--data-dir needs a folder"},
        {"--data-dir -j", "--data-dir needs a folder"},
        {"--script --auto", "--script needs a file"},
        {"--assets=-", "--assets needs a folder"},
        {"--check-assets --json", "--check-assets needs a folder"},
        {"--seconds --json", "--seconds needs a value"},
        {"--speed -x", "--speed needs a value"},
        {"--start=no", "--start takes no value, not \"no\""},
        {"--data-dir ''", "--data-dir needs a folder"},
        {"--check-assets", "--check-assets needs a folder"},
        {"--script ''", "--script needs a file"},
        {"--speed ''", "--speed needs a value"},
    };
    for (const Case& c : cases) {
        const SimRun run = RunSim(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_FALSE(std::filesystem::exists("--json")) << c.arguments << " made a folder of an option";
        EXPECT_EQ(run.output.substr(0, run.output.find('\n')), std::string("k590-sim: ") + c.message) << run.output;
        EXPECT_NE(run.output.find("\nusage: k590-sim [options]\n"), std::string::npos) << run.output;
    }
}

// A save folder the game may not write to, and one that cannot be made (a file stands in its path):
// the reason on standard error, nothing played or saved, exit 1. Root writes everywhere, so as root
// the game runs as the unprivileged user "nobody".
TEST_F(SimTest, ASaveFolderThatCannotBeWrittenIsNamedAndNothingIsPlayed) {
    const std::string readOnly = folder + "/read-only";
    std::filesystem::create_directories(readOnly);
    using std::filesystem::perms;
    std::filesystem::permissions(readOnly, perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                                               perms::others_read | perms::others_exec);
    // mkdtemp's folder is the owner's alone; "nobody" must reach the one inside.
    std::filesystem::permissions(folder, perms::others_exec | perms::group_exec, std::filesystem::perm_options::add);
    std::ofstream(folder + "/file") << "a file, not a folder";
    const std::string unprivileged = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const struct {
        std::string data;
        const char* reason;
    } cases[] = {{readOnly, ": the save folder is read-only; the game cannot save there"},
                 {folder + "/file/data", ": cannot create the save folder ("}};
    for (const auto& c : cases) {
        const SimRun run = RunSim("--data-dir " + c.data + " --go-to-wave 5 --start --json", unprivileged);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_EQ(run.output.rfind("k590-sim: " + c.data + c.reason, 0), 0u) << run.output;
        EXPECT_EQ(run.output.find('{'), std::string::npos) << "nothing is played: " << run.output;
    }
    EXPECT_TRUE(std::filesystem::is_empty(readOnly));
}

TEST_F(SimTest, AWaveAndAStartPersistAcrossRuns) {
    const SimRun first = RunSim("--data-dir " + folder + " --go-to-wave 12 --start");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const SimRun second = RunSim("--data-dir " + folder);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto state = Tavrel::Engine::ParseJson(second.output);
    EXPECT_EQ(state["wave"].get<int>(), 12);
    EXPECT_TRUE(state["started"].get<bool>());
    EXPECT_LT(state["session"]["lastActive"].get<std::int64_t>(), 0);
    // The player made by the first run is the one the second run plays with.
    ASSERT_TRUE(state.contains("player"));
    EXPECT_EQ(Tavrel::Engine::DumpJson(state["player"]), Tavrel::Engine::DumpJson(Tavrel::Engine::ParseJson(first.output)["player"]));
    EXPECT_FALSE(state["player"]["towers"].empty());
}

using K590Test::FileText;

// An exported run imported into an empty folder starts as the run itself starts again: the same
// state, to the hash.
TEST_F(SimTest, AnExportedSaveImportedElsewhereGivesTheSameState) {
    const std::string other = folder + "/other";
    const SimRun played = RunSim("--data-dir " + folder + " --auto --seed 7 --seconds 600 --json --export " + folder + "/code.txt");
    ASSERT_EQ(played.exitCode, 0) << played.output;
    // What the run printed on standard output, and on standard error.
    const auto printed = [&](const std::string& arguments, const std::string& file) {
        const std::string out = folder + "/" + file + ".json";
        const std::string err = folder + "/" + file + ".err";
        const int status = std::system((std::string(K590_SIM_PATH) + " " + arguments + " >" + out + " 2>" + err).c_str());
        EXPECT_EQ(status, 0) << FileText(err);
        return std::make_pair(FileText(out), FileText(err));
    };
    const auto imported = printed("--data-dir " + other + " --import " + folder + "/code.txt --json", "imported");
    EXPECT_NE(imported.second.find("the save was imported; the one before is kept as " + other + "/k590-backup.txt"), std::string::npos)
        << imported.second;
    const auto original = printed("--data-dir " + folder + " --json", "original");
    EXPECT_EQ(imported.first, original.first);
    const auto state = Tavrel::Engine::ParseJson(original.first);
    EXPECT_GT(state["wave"].get<int>(), 1);
    EXPECT_EQ(state["stateHash"], Tavrel::Engine::ParseJson(imported.first)["stateHash"]);
}

TEST_F(SimTest, ARefusedImportSaysWhyAndLeavesTheSave) {
    ASSERT_EQ(RunSim("--data-dir " + folder + " --go-to-wave 9 --export " + folder + "/code.txt").exitCode, 0);
    std::string code = FileText(folder + "/code.txt");
    code[code.size() / 2] = code[code.size() / 2] == 'A' ? 'B' : 'A';
    std::ofstream(folder + "/bad.txt", std::ios::binary) << code;
    // A sound code of a session the start-up would have to repair (wave 0 brought to 1).
    auto contents = Tavrel::K590::Persistence::ReadSaveCode(FileText(folder + "/code.txt"));
    auto& session = contents.records.at(Tavrel::K590::Managers::GameManager::SessionSaveKey);
    auto sessionJson = Tavrel::Engine::ParseJson(std::get<std::string>(session));
    sessionJson["currentWave"] = 0;
    session = Tavrel::Engine::DumpJson(sessionJson);
    std::ofstream(folder + "/repair.txt", std::ios::binary) << Tavrel::K590::Persistence::WriteSaveCode(contents);
    const auto stored = [&] {
        Tavrel::Engine::SqliteStore store(folder + "/" + Tavrel::K590::Persistence::kStoreFileName);
        return store.Entries();
    };
    const auto before = stored();
    // Far past the most a code has: read only that far, and refused.
    std::ofstream(folder + "/huge.txt", std::ios::binary) << std::string(3 * 1048576, 'A');
    struct Case {
        std::string file;
        const char* says;
    };
    const Case cases[] = {
        {folder + "/bad.txt", "the code is damaged: its checksum does not match"},
        {folder + "/huge.txt", "the code is too long (more than 1048576 characters"},
        {folder + "/missing.txt", "cannot read"},
        {folder + "/repair.txt", "its record \"Tavrel.K590.PrevSession\" cannot be used: the stored session has numbers outside "
                                 "their range: $.currentWave is 0, outside 1 to 1000000000"},
    };
    for (const auto& c : cases) {
        const SimRun run = RunSim("--data-dir " + folder + " --go-to-wave 3 --import " + c.file);
        EXPECT_EQ(run.exitCode, Tavrel::K590::App::kSimImportRefusedExitCode) << run.output;
        EXPECT_EQ(run.output.rfind("k590-sim: the import of " + c.file + " is refused: ", 0), 0u) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(stored(), before) << "nothing is played or saved";
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/k590-backup.txt"));
}

TEST(SimOptions, ParsesEveryOption) {
    const char* argv[] = {"k590-sim", "--data-dir", "/tmp/x", "--go-to-wave", "7", "--start", "--seed", "99", "--seconds", "90.5",
                          "--speed", "2.5", "--script", "s.json", "--auto", "--json", "--assets", "/tmp/a", "--check-assets", "/tmp/c",
                          "--away", "28800", "--import", "in.txt", "--export", "out.txt"};
    const auto parsed = Tavrel::K590::App::ParseSimOptions(26, argv);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const auto& o = parsed.options;
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.importFile, "in.txt");
    EXPECT_EQ(o.exportFile, "out.txt");
    EXPECT_EQ(o.goToWave, 7);
    EXPECT_TRUE(o.start);
    EXPECT_EQ(o.seed, 99u);
    EXPECT_EQ(o.seconds, 90.5);
    EXPECT_EQ(o.speed, 2.5f);
    EXPECT_EQ(o.scriptFile, "s.json");
    EXPECT_TRUE(o.automatic);
    EXPECT_TRUE(o.json);
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.checkAssetsDir, "/tmp/c");
    EXPECT_EQ(o.awaySeconds, 28800.0);
    EXPECT_FALSE(o.help);
    const char* none[] = {"k590-sim"};
    const auto defaults = Tavrel::K590::App::ParseSimOptions(1, none).options;
    EXPECT_FALSE(defaults.goToWave.has_value());
    EXPECT_FALSE(defaults.start || defaults.automatic || defaults.json);
    EXPECT_EQ(defaults.seed, 1u);
    EXPECT_EQ(defaults.speed, 1.0f);
    EXPECT_EQ(defaults.awaySeconds, 0.0);
}

TEST(SimOptions, ReadsTheStrategyAndTheReportFolder) {
    using Tavrel::K590::App::SimStrategy;
    struct Case {
        const char* name;
        SimStrategy strategy;
    };
    for (const Case& c : {Case{"idle", SimStrategy::Idle}, Case{"active", SimStrategy::Active}, Case{"resetter", SimStrategy::Resetter}}) {
        const char* argv[] = {"k590-sim", "--strategy", c.name, "--report", "/tmp/r"};
        const auto parsed = Tavrel::K590::App::ParseSimOptions(5, argv);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        EXPECT_EQ(parsed.options.strategy, c.strategy) << c.name;
        // A strategy is a way for the built-in player to play: it turns the player on.
        EXPECT_TRUE(parsed.options.automatic) << c.name;
        EXPECT_EQ(parsed.options.reportDir, "/tmp/r");
    }
    const char* plain[] = {"k590-sim", "--auto"};
    EXPECT_EQ(Tavrel::K590::App::ParseSimOptions(2, plain).options.strategy, SimStrategy::Active);
    const char* bad[] = {"k590-sim", "--strategy", "lazy"};
    EXPECT_EQ(Tavrel::K590::App::ParseSimOptions(3, bad).error, "--strategy takes idle, active or resetter, not \"lazy\"");
}

}  // namespace

namespace {

using Tavrel::K590::App::ParseSimScript;
using Tavrel::K590::App::SimAction;

TEST(SimScript, ReadsActionsInTheOrderOfTheirMoments) {
    const auto actions = ParseSimScript(R"([{"at": 60, "do": "levelUp", "pedestal": 2},
        {"at": 0, "do": "place", "tower": "Gattling Gun", "pedestal": 2}, {"at": 0, "do": "start"},
        {"at": 90, "do": "goToWave", "wave": 5}, {"at": 60, "do": "rankUp", "pedestal": 2}])",
                                        "script.json");
    ASSERT_EQ(actions.size(), 5u);
    EXPECT_EQ(actions[0].kind, SimAction::Kind::Place);
    EXPECT_EQ(actions[0].tower, "Gattling Gun");
    EXPECT_EQ(actions[1].kind, SimAction::Kind::Start);
    EXPECT_EQ(actions[2].kind, SimAction::Kind::LevelUp);
    EXPECT_EQ(actions[3].kind, SimAction::Kind::RankUp);
    EXPECT_EQ(actions[4].wave, 5);
}

TEST(SimScript, ReadsEvolutionsAndPurchaseSteps) {
    using Tavrel::K590::Data::Common::Upgrade;
    const auto actions = ParseSimScript(R"([{"at": 0, "do": "step", "step": "x100"}, {"at": 5, "do": "evolve", "pedestal": 3},
        {"at": 6, "do": "step", "step": "x10"}, {"at": 7, "do": "step", "step": "x1"}])",
                                        "script.json");
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[0].kind, SimAction::Kind::Step);
    EXPECT_EQ(actions[0].upgrade, Upgrade::x100);
    EXPECT_EQ(actions[1].kind, SimAction::Kind::Evolve);
    EXPECT_EQ(actions[1].pedestal, 3);
    EXPECT_EQ(actions[2].upgrade, Upgrade::x10);
    EXPECT_EQ(actions[3].upgrade, Upgrade::x1);
}

TEST(SimScript, BrokenScriptsNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {Case{R"({"at": 0})", "script.json: $: must be an array"},
                          Case{R"([{"do": "start"}])", "$[0]: missing member \"at\""},
                          Case{R"([{"at": 0, "do": "dance"}])", "$[0].do: must be one of"},
                          Case{R"([{"at": -1, "do": "start"}])", "$[0].at: must be 0 or more"},
                          Case{R"([{"at": 0, "do": "place", "pedestal": 1}])", "$[0]: missing member \"tower\""},
                          Case{R"([{"at": 0, "do": "levelUp", "pedestal": -2}])", "$[0].pedestal: must be a pedestal index"},
                          Case{R"([{"at": 0, "do": "goToWave", "wave": 0}])", "$[0].wave: must be 1 or more"},
                          Case{R"([{"at": 0, "do": "start"}, {"at": 0, "do": "step", "step": "x5"}])",
                               "$[1].step: must be one of x1, x10, x100, not \"x5\""},
                          Case{R"([{"at": 0, "do": "step", "step": "X10"}])", "$[0].step: must be one of x1, x10, x100, not \"X10\""},
                          Case{R"([{"at": 0, "do": "step"}])", "$[0]: missing member \"step\""},
                          Case{R"([{"at": 0, "do": "step", "step": 10}])", "$[0].step: "},
                          Case{R"([{"at": 0, "do": "start"}, {"at": 0, "do": "evolve"}])", "$[1]: missing member \"pedestal\""},
                          Case{R"([{"at": 0, "do": "evolve", "pedestal": -1}])", "$[0].pedestal: must be a pedestal index"},
                          Case{R"([{"at": 0, "do": "summon"}])", "$[0]: missing member \"pack\""},
                          Case{R"([{"at": 0, "do": "summon", "pack": -1}])", "$[0].pack: must be a pack index, 0 or more"},
                          Case{R"([{"at": 0, "do": "claim"}])", "$[0]: missing member \"achievement\""},
                          Case{R"([{"at": 0, "do": "collectOffline", "double": true, "video": true}])",
                               "$[0].video: doubles by itself: not with \"double\" as well"},
                          Case{R"([{"at": 0, "do": "unlockSlot"}])", "$[0]: missing member \"slot\""},
                          Case{R"([{"at": 0, "do": "reroll", "slot": 3}])", "$[0].slot: must be a skill slot, 0 to 2"},
                          Case{R"([{"at": 0, "do": "useSkill", "slot": -1}])", "$[0].slot: must be a skill slot, 0 to 2"},
                          Case{"[{", "script.json: $: not valid JSON"}}) {
        try {
            ParseSimScript(c.text, "script.json");
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace

namespace {

using Tavrel::Common::Numerics::Big;
using Tavrel::K590::Managers::PlayerController;

// What a fixture save holds: a first run's fresh player given this purse, mana and progress, and
// these evolution points for its Gattling Gun. Cannon, a second kind, waits beside it at level 3,
// rank 4, grade 2 with 7 points.
struct SaveFixture {
    float gold = 100.0f;
    float gems = 100.0f;
    float medals = 0.0f;
    std::int32_t evolutionPoints = 1;
};

class SimPlay : public testing::Test {
protected:
    std::string FixtureSave(const SaveFixture& save) {
        const std::string folder = Folder();
        EXPECT_EQ(RunSim("--data-dir " + folder).exitCode, 0);
        Tavrel::Engine::SqliteStore store(folder + "/" + Tavrel::K590::Persistence::kStoreFileName);
        auto profile = Tavrel::Engine::ParseJson(store.GetString(PlayerController::PlayerDataKey).value_or("null"));
        profile["gem"] = Big(save.gems);
        profile["medal"] = Big(save.medals);
        profile["epicVoucher"] = Big(3.0f);
        profile["legendaryVoucher"] = Big(1.0f);
        profile["level"] = 4;
        profile["resetTime"] = 2;
        profile["tutorialState"] = 18;
        profile["maxMana"] = 120.0f;
        auto cannon = profile["ownedTowers"].at(0);
        cannon["name"] = "Cannon";
        cannon["level"] = 3;
        cannon["rank"] = 4;
        cannon["grade"] = 2;
        profile["ownedTowers"].push_back(cannon);
        profile["ownedEvolutionPoints"] = Tavrel::Engine::Json::array(
            {{{"towerName", "Gattling Gun"}, {"point", save.evolutionPoints}}, {{"towerName", "Cannon"}, {"point", 7}}});
        store.SetString(PlayerController::PlayerDataKey, Tavrel::Engine::DumpJson(profile));
        store.SetString(PlayerController::PlayerDataGoldKey, Tavrel::Engine::DumpJson(Tavrel::Engine::Json(Big(save.gold))));
        store.SetFloat(PlayerController::PlayerDataManaKey, 80.0f);
        store.Flush();
        return folder;
    }
    static void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string FileText(const std::string& path) {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }
    static std::string WriteScript(const std::string& folder, const std::string& text) {
        const std::string script = folder + "/script.json";
        WriteFile(script, text);
        return script;
    }
    std::string Folder() {
        char name[] = "/tmp/k590-play-XXXXXX";
        folders.push_back(mkdtemp(name));
        return folders.back();
    }
    void TearDown() override {
        for (const auto& folder : folders) std::filesystem::remove_all(folder);
    }
    Tavrel::Engine::Json Summary(const std::string& arguments) {
        const SimRun run = RunSim(arguments + " --json");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return Tavrel::Engine::ParseJson(run.output.substr(run.output.find("{\"wave\"")));
    }
    // A copy of the shipped data with the summon menu empty, so that the built-in player's
    // purchases are only what a test counts on.
    std::string AssetsWithoutPacks() {
        const std::string assets = Folder() + "/assets";
        std::filesystem::copy(std::string(K590_SOURCE_DIR) + "/assets", assets, std::filesystem::copy_options::recursive);
        WriteFile(assets + "/summon/packs.json", R"({"summonPacks": []})");
        // Nor a shop whose crates and towers would bring other kinds.
        WriteFile(assets + "/shop/shop.json", R"({"upgrades": [], "towerPrices": {"Common": 1, "Uncommon": 1, "Rare": 1, "Epic": 1,
            "Legendary": 1, "Mystical": 1}, "resetTowers": [[], [], [], [], [], []], "rows": [], "bundles": []})");
        return assets;
    }
    std::vector<std::string> folders;
};

TEST_F(SimPlay, TheBuiltInPlayerPlaysAnHourOfGame) {
    const auto summary = Summary("--data-dir " + Folder() + " --auto --seconds 3600");
    EXPECT_GT(summary["wave"].get<int>(), 5);
    EXPECT_GT(summary["kills"].get<int>(), 100);
    ASSERT_FALSE(summary["towers"].empty());
    EXPECT_GT(summary["towers"][0]["level"].get<int>(), 1);
    // It opened the slot its gems cover and spent mana on its skills.
    EXPECT_TRUE(summary["slots"][1]["unlocked"].get<bool>());
    EXPECT_LT(summary["mana"].get<float>(), summary["maxMana"].get<float>());
}

TEST_F(SimPlay, TheSameSeedAndPlayerGiveTheSameState) {
    const auto first = Summary("--data-dir " + Folder() + " --auto --seconds 600 --seed 3");
    const auto second = Summary("--data-dir " + Folder() + " --auto --seconds 600 --seed 3");
    EXPECT_EQ(first["stateHash"], second["stateHash"]);
    const auto other = Summary("--data-dir " + Folder() + " --auto --seconds 600 --seed 4");
    EXPECT_NE(first["stateHash"], other["stateHash"]);
}

// A run saved and restarted halfway replays the same way every time: nothing in it depends on the
// wall clock or on the process.
TEST_F(SimPlay, ARunSplitAcrossTwoProcessesReplaysExactly) {
    std::vector<std::string> hashes;
    for (int replay = 0; replay < 2; ++replay) {
        const std::string folder = Folder();
        const auto half = Summary("--data-dir " + folder + " --auto --seconds 300 --seed 8");
        const auto whole = Summary("--data-dir " + folder + " --auto --seconds 300 --seed 8");
        EXPECT_GE(whole["wave"].get<int>(), half["wave"].get<int>() - 1);
        hashes.push_back(whole["stateHash"].get<std::string>());
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

TEST_F(SimPlay, AScriptedPlayerIsToldWhatItCouldNotDo) {
    const std::string folder = Folder();
    const std::string script = folder + "/script.json";
    std::FILE* file = std::fopen(script.c_str(), "w");
    std::fputs(R"([{"at": 0, "do": "start"}, {"at": 1, "do": "place", "tower": "No Such Tower", "pedestal": 0},
                   {"at": 2, "do": "goToWave", "wave": 4}])", file);
    std::fclose(file);
    const SimRun run = RunSim("--data-dir " + folder + " --script " + script + " --seconds 5 --json");
    EXPECT_EQ(run.exitCode, Tavrel::K590::App::kSimRefusedExitCode) << run.output;
    EXPECT_NE(run.output.find("start: no tower stands on a pedestal yet"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("owns no \"No Such Tower\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"wave\":4"), std::string::npos) << run.output;
    EXPECT_EQ(RunSim("--data-dir " + folder + " --script " + folder + "/missing.json").exitCode, 2);
}

TEST_F(SimPlay, AScriptedPlayerUnlocksRerollsAndFiresSkillsAndIsToldWhatItCouldNot) {
    const std::string folder = Folder();
    const std::string script = WriteScript(folder, R"([{"at": 0, "do": "place", "tower": "Gattling Gun", "pedestal": 0},
        {"at": 0, "do": "start"}, {"at": 0, "do": "useSkill", "slot": 0}, {"at": 1, "do": "unlockSlot", "slot": 1},
        {"at": 1, "do": "unlockSlot", "slot": 1}, {"at": 2, "do": "reroll", "slot": 1}, {"at": 2, "do": "reroll", "slot": 2},
        {"at": 3, "do": "useSkill", "slot": 2}, {"at": 3, "do": "unlockSlot", "slot": 2}])");
    const SimRun run = RunSim("--data-dir " + folder + " --script " + script + " --seconds 5 --json");
    EXPECT_EQ(run.exitCode, Tavrel::K590::App::kSimRefusedExitCode) << run.output;
    // No enemy walks at the start; the slot opens once; a locked slot has nothing to reroll or fire;
    // the last slot's 100 gems are gone by then.
    for (const char* refusal : {"0.0 s: useSkill: no enemy to strike", "1.0 s: unlockSlot: slot 1 is open already",
                                "2.0 s: reroll: slot 2 is locked", "3.0 s: useSkill: slot 2 holds no skill",
                                "3.0 s: unlockSlot: not enough gems"}) {
        EXPECT_NE(run.output.find(refusal), std::string::npos) << refusal << "\n" << run.output;
    }
    const auto summary = Tavrel::Engine::ParseJson(run.output.substr(run.output.find("{\"wave\"")));
    ASSERT_EQ(summary["slots"].size(), 3u);
    EXPECT_EQ(summary["slots"][0]["skill"], "AirStrike");
    EXPECT_TRUE(summary["slots"][1]["unlocked"].get<bool>());
    EXPECT_TRUE(summary["slots"][1]["skill"].is_string());
    EXPECT_TRUE(summary["slots"][2]["skill"].is_null());
    // 100 gems, 50 for the slot, 20 for the reroll.
    EXPECT_EQ(summary["gems"], "30");
}

TEST_F(SimPlay, AScriptedResetEndsTheRunForMedalsAndStartsAgainFromWaveOne) {
    const std::string folder = Folder();
    const std::string script = folder + "/script.json";
    std::FILE* file = std::fopen(script.c_str(), "w");
    std::fputs(R"([{"at": 0, "do": "place", "tower": "Gattling Gun", "pedestal": 0}, {"at": 0, "do": "start"},
                   {"at": 1, "do": "reset"}, {"at": 2, "do": "goToWave", "wave": 25},
                   {"at": 3, "do": "reset"}])", file);
    std::fclose(file);
    const SimRun run = RunSim("--data-dir " + folder + " --script " + script + " --seconds 5 --json");
    EXPECT_EQ(run.exitCode, Tavrel::K590::App::kSimRefusedExitCode) << run.output;
    // Too early at wave 1; at wave 25 the run starts again from wave 1 for its medals.
    EXPECT_NE(run.output.find("reset: a run can be reset once it has started and reached wave 20"), std::string::npos) << run.output;
    const auto summary = Tavrel::Engine::ParseJson(run.output.substr(run.output.find('{')));
    EXPECT_EQ(summary["wave"].get<int>(), 1);
    EXPECT_EQ(summary["gold"].get<std::string>(), "0");
    EXPECT_TRUE(summary["towers"].empty());
}

}  // namespace

namespace {

TEST_F(SimPlay, TheSummaryReportsTheWholePlayer) {
    const std::string folder = FixtureSave({.gold = 500.0f, .gems = 250.0f, .medals = 40.0f, .evolutionPoints = 12});
    const std::string script = WriteScript(folder, R"([{"at": 0, "do": "place", "tower": "Gattling Gun", "pedestal": 0},
        {"at": 0, "do": "levelUp", "pedestal": 0}, {"at": 0, "do": "rankUp", "pedestal": 0}, {"at": 0, "do": "evolve", "pedestal": 0}])");
    const SimRun run = RunSim("--data-dir " + folder + " --script " + script + " --seconds 1 --json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto summary = Tavrel::Engine::ParseJson(run.output);
    // One level for 5 gold, the first rank for 5 / 1.09 medals, one grade for 10 of the 12 points;
    // Cannon waits.
    const auto expected = Tavrel::Engine::ParseJson(R"({"wave": 1, "kills": 0, "gold": "495", "gems": "250", "medals": "35.41",
        "epicVouchers": "3", "legendVouchers": "1", "mana": 80.0, "maxMana": 120.0, "playerLevel": 4, "resets": 2,
        "tutorialState": 18,
        "towers": [{"pedestal": 0, "name": "Gattling Gun", "level": 2, "rank": 1, "grade": 2}],
        "owned": [{"name": "Gattling Gun", "level": 2, "rank": 1, "grade": 2, "evolutionPoints": 2},
                  {"name": "Cannon", "level": 3, "rank": 4, "grade": 2, "evolutionPoints": 7}]})");
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(summary[key], value) << key << " in\n" << run.output;
    EXPECT_EQ(summary["stateHash"].get<std::string>().size(), 16u);
}

TEST_F(SimPlay, ScriptedEvolutionsAndPurchaseSteps) {
    struct Case {
        const char* name;
        SaveFixture save;
        // Played after the Gattling Gun is placed on pedestal 0.
        const char* actions;
        // Empty when every action is carried out.
        const char* refusal;
        int level, rank, grade, evolutionPoints;
        // The step the settings hold in the next run: 0 x1, 1 x10, 2 x100.
        int step;
    };
    const Case cases[] = {
        {"evolve with the points", {.evolutionPoints = 12}, R"({"at": 0, "do": "evolve", "pedestal": 0})", "", 1, 0, 2, 2, 0},
        {"evolve twice", {.evolutionPoints = 30}, R"({"at": 0, "do": "evolve", "pedestal": 0}, {"at": 0, "do": "evolve", "pedestal": 0})", "",
         1, 0, 3, 0, 0},
        {"evolve short of points", {.evolutionPoints = 3}, R"({"at": 0, "do": "evolve", "pedestal": 0})",
         "0.0 s: evolve: not enough evolution points (3 of 10)", 1, 0, 1, 3, 0},
        {"evolve an empty pedestal", {}, R"({"at": 0, "do": "evolve", "pedestal": 2})", "0.0 s: evolve: no tower on pedestal 2", 1, 0, 1, 1, 0},
        {"evolve off the map", {}, R"({"at": 0, "do": "evolve", "pedestal": 99})", "0.0 s: evolve: no pedestal 99", 1, 0, 1, 1, 0},
        {"ten levels at x10", {.gold = 1e6f}, R"({"at": 0, "do": "step", "step": "x10"}, {"at": 0, "do": "levelUp", "pedestal": 0})", "",
         11, 0, 1, 1, 1},
        {"a hundred levels at x100", {.gold = 1e12f}, R"({"at": 0, "do": "step", "step": "x100"}, {"at": 0, "do": "levelUp", "pedestal": 0})",
         "", 101, 0, 1, 1, 2},
        {"x10 ranks cost more medals than held", {.medals = 40.0f},
         R"({"at": 0, "do": "step", "step": "x10"}, {"at": 0, "do": "rankUp", "pedestal": 0})", "0.0 s: rankUp: not enough medals", 1, 0, 1,
         1, 1},
        {"back to x1 for one rank", {.medals = 40.0f},
         R"({"at": 0, "do": "step", "step": "x10"}, {"at": 1, "do": "step", "step": "x1"}, {"at": 1, "do": "rankUp", "pedestal": 0})", "",
         1, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        const std::string folder = FixtureSave(c.save);
        const std::string script = WriteScript(
            folder, std::string(R"([{"at": 0, "do": "place", "tower": "Gattling Gun", "pedestal": 0}, )") + c.actions + "]");
        const SimRun run = RunSim("--data-dir " + folder + " --script " + script + " --seconds 2 --json");
        ASSERT_EQ(run.exitCode, *c.refusal ? Tavrel::K590::App::kSimRefusedExitCode : 0) << c.name << "\n" << run.output;
        const std::string refusals = run.output.substr(0, run.output.find("{\"wave\""));
        EXPECT_EQ(refusals, *c.refusal ? std::string("k590-sim: ") + c.refusal + "\n" : "") << c.name;
        const auto tower = Tavrel::Engine::ParseJson(run.output.substr(refusals.size()))["owned"].at(0);
        EXPECT_EQ(tower["level"].get<int>(), c.level) << c.name;
        EXPECT_EQ(tower["rank"].get<int>(), c.rank) << c.name;
        EXPECT_EQ(tower["grade"].get<int>(), c.grade) << c.name;
        EXPECT_EQ(tower["evolutionPoints"].get<int>(), c.evolutionPoints) << c.name;
        const SimRun next = RunSim("--data-dir " + folder);
        ASSERT_EQ(next.exitCode, 0) << c.name << "\n" << next.output;
        EXPECT_EQ(Tavrel::Engine::ParseJson(next.output)["settings"]["upgrade"].get<int>(), c.step) << c.name;
    }
}

// Every action the game refuses is listed with its moment and reason, and the run still plays to its
// end and saves, but ends with its own exit code; a name from the script is cut in the message.
TEST_F(SimPlay, RefusedActionsAreListedAndSetTheExitCode) {
    const std::string folder = FixtureSave({.gold = 0.0f});
    const std::string longName = "Gun" + std::string(200, 'z');
    const std::string script = WriteScript(folder, R"([{"at": 0, "do": "place", "tower": "Gattling Gun", "pedestal": 0},
        {"at": 0.5, "do": "levelUp", "pedestal": 0}, {"at": 1, "do": "place", "tower": "Cannon", "pedestal": 99},
        {"at": 1.5, "do": "place", "tower": ")" + longName + R"(", "pedestal": 2}, {"at": 1.5, "do": "start"}])");
    const SimRun run = RunSim("--data-dir " + folder + " --script " + script + " --seconds 3 --json");
    EXPECT_EQ(run.exitCode, Tavrel::K590::App::kSimRefusedExitCode) << run.output;
    const std::string refusals = run.output.substr(0, run.output.find("{\"wave\""));
    EXPECT_EQ(refusals, "k590-sim: 0.5 s: levelUp: not enough gold\n"
                        "k590-sim: 1.0 s: place: no pedestal 99\n"
                        "k590-sim: 1.5 s: place: the player owns no \"Gun" + std::string(77, 'z') + "\u2026\"\n")
        << run.output;
    // The summary is printed and what was carried out is saved for the next run.
    const auto summary = Tavrel::Engine::ParseJson(run.output.substr(refusals.size()));
    ASSERT_EQ(summary["towers"].size(), 1u) << run.output;
    const SimRun next = RunSim("--data-dir " + folder + " --json");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(Tavrel::Engine::ParseJson(next.output)["towers"], summary["towers"]) << next.output;
    // Without a refusal the same start ends well.
    const std::string good = WriteScript(Folder(), R"([{"at": 0, "do": "place", "tower": "Gattling Gun", "pedestal": 0}])");
    EXPECT_EQ(RunSim("--data-dir " + FixtureSave({}) + " --script " + good + " --seconds 1 --json").exitCode, 0);
}

// Summons in each currency from the fixture's purse (100 gems, 3 epic and 1 legendary voucher):
// every pack delivered adds a tower or a point, what the purse no longer covers is refused, and the
// summary's packs show the day's videos used up. The next run has it all.
TEST_F(SimPlay, ScriptedSummonsPayInEachCurrencyAndAreSaved) {
    const std::string folder = FixtureSave({});
    std::string actions = R"([{"at": 0, "do": "summon", "pack": 1}, {"at": 0, "do": "summon", "pack": 4},
        {"at": 0, "do": "summon", "pack": 5}, {"at": 0, "do": "summon", "pack": 5}, {"at": 0, "do": "summon", "pack": 6})";
    for (int video = 0; video < 6; ++video) actions += R"(, {"at": 1, "do": "summon", "pack": 0})";
    const std::string script = WriteScript(folder, actions + "]");
    const SimRun run = RunSim("--data-dir " + folder + " --script " + script + " --seconds 2 --json");
    EXPECT_EQ(run.exitCode, Tavrel::K590::App::kSimRefusedExitCode) << run.output;
    const std::string refusals = run.output.substr(0, run.output.find("{\"wave\""));
    EXPECT_EQ(refusals, "k590-sim: 0.0 s: summon: the purse does not cover \"Legendary Pack\" (LegendVoucher)\n"
                        "k590-sim: 0.0 s: summon: no pack 6 (the menu lists 6)\n")
        << run.output;
    const auto summary = Tavrel::Engine::ParseJson(run.output.substr(refusals.size()));
    EXPECT_EQ(summary["gems"], "20");
    EXPECT_EQ(summary["epicVouchers"], "2");
    EXPECT_EQ(summary["legendVouchers"], "0");
    int points = 0;
    for (const auto& tower : summary["owned"]) points += tower["evolutionPoints"].get<int>();
    // The fixture's 1 + 7 points and one for each of the nine towers delivered.
    EXPECT_EQ(points, 8 + 9) << summary["owned"];
    const auto& packs = summary["packs"];
    ASSERT_EQ(packs.size(), 6u);
    EXPECT_EQ(packs[0], Tavrel::Engine::ParseJson(R"({"name":"Video Pack","priceType":"Gem","price":"30","usesLeftToday":0})"));
    EXPECT_EQ(packs[3]["priceType"], "Medal");
    EXPECT_EQ(packs[3]["price"], "500");
    EXPECT_TRUE(packs[1]["usesLeftToday"].is_null());
    const auto next = Summary("--data-dir " + folder);
    EXPECT_EQ(next["owned"], summary["owned"]);
    EXPECT_EQ(next["packs"], summary["packs"]);
}

// Vouchers are earned in the shop: the voucher bundle's first purchase brings its limited contents,
// which the epic and legendary packs then take; the offer's name must be one the shop shows, and a
// second bundle the purse no longer covers is refused. The next run has the vouchers left.
TEST_F(SimPlay, TheShopsVoucherBundlePaysForTheVoucherPacks) {
    const std::string folder = FixtureSave({.gems = 200.0f});
    const std::string script = WriteScript(folder, R"([{"at": 0, "do": "buy", "offer": "Voucher Bundle"},
        {"at": 0, "do": "buy", "offer": "Nothing Sold"}, {"at": 1, "do": "summon", "pack": 5}, {"at": 1, "do": "summon", "pack": 4},
        {"at": 1, "do": "buy", "offer": "Voucher Bundle"}, {"at": 1, "do": "buy", "offer": "Voucher Bundle"}])");
    const SimRun run = RunSim("--data-dir " + folder + " --script " + script + " --seconds 2 --json");
    EXPECT_EQ(run.exitCode, Tavrel::K590::App::kSimRefusedExitCode) << run.output;
    const std::string refusals = run.output.substr(0, run.output.find("{\"wave\""));
    EXPECT_NE(refusals.find("0.0 s: buy: "), std::string::npos) << refusals;
    EXPECT_NE(refusals.find("1.0 s: buy: \"Voucher Bundle\""), std::string::npos) << refusals;
    const auto summary = Tavrel::Engine::ParseJson(run.output.substr(refusals.size()));
    // 200 gems less two bundles of 100. To the fixture's 3 epic and 1 legendary voucher the first
    // bundle added its limited 4 and 2, the second its ordinary 2 and 1, and one of each went to a pack.
    EXPECT_EQ(summary["gems"], "0");
    EXPECT_EQ(summary["epicVouchers"], "8");
    EXPECT_EQ(summary["legendVouchers"], "3");
    const auto next = Summary("--data-dir " + folder);
    EXPECT_EQ(next["epicVouchers"], "8");
}

// The built-in player spends its vouchers before anything else of its summon turn: with medals enough
// for every medal pack of the turn, the fixture's 3 epic and 1 legendary voucher still go to their packs.
TEST_F(SimPlay, TheBuiltInPlayerSpendsItsVouchersEvenWhenItsMedalsCoverTheWholeTurn) {
    const std::string folder = FixtureSave({.gems = 0.0f, .medals = 1.0e6f});
    const auto summary = Summary("--data-dir " + folder + " --auto --seconds 1");
    EXPECT_EQ(summary["epicVouchers"], "0") << summary;
    EXPECT_EQ(summary["legendVouchers"], "0") << summary;
}

// With gems beyond its two skill slots it buys voucher bundles, at most five a turn, and the vouchers
// go to the voucher packs, which take the turn's ten summons (epic first).
TEST_F(SimPlay, TheBuiltInPlayerBuysVoucherBundlesWithItsGems) {
    const std::string folder = FixtureSave({.gems = 1000.0f});
    const auto summary = Summary("--data-dir " + folder + " --auto --seconds 1");
    Tavrel::Engine::SqliteStore store(folder + "/" + Tavrel::K590::Persistence::kStoreFileName);
    const auto bought = Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.Data.Shop.MerchandiseData.Voucher").value_or("null"));
    EXPECT_EQ(bought.value("purchasedTimes", 0), 5) << bought;
    // 3 epic and 1 legendary voucher, the first bundle's limited 4 and 2, four ordinary 2 and 1:
    // 15 and 7, of which ten epic ones were summoned.
    EXPECT_EQ(summary["epicVouchers"], "5") << summary;
    EXPECT_EQ(summary["legendVouchers"], "7") << summary;
}

// The built-in player summons what its purse covers and places the new kinds on free pedestals.
TEST_F(SimPlay, TheBuiltInPlayerSummonsAndPlacesTheNewKinds) {
    const auto summary = Summary("--data-dir " + Folder() + " --auto --seconds 5");
    EXPECT_GT(summary["owned"].size(), 1u);
    EXPECT_EQ(summary["towers"].size(), summary["owned"].size()) << summary;
    EXPECT_EQ(summary["packs"][0]["usesLeftToday"], 0);
}

// A started run left for a night offers its gold on the next start; a start after another night
// takes it doubled for the last gem, and a claim pays its medals once.
TEST_F(SimPlay, ANightAwayOffersOfflineGoldAndAClaimPaysOnce) {
    const std::string folder = FixtureSave({.gems = 1.0f});
    const std::string play = WriteScript(Folder(), R"([{"at": 0, "do": "place", "tower": "Gattling Gun", "pedestal": 0},
        {"at": 0, "do": "start"}])");
    const auto first = Summary("--data-dir " + folder + " --script " + play + " --seconds 40");
    EXPECT_TRUE(first["offlineGold"].is_null());
    ASSERT_EQ(first["achievements"].size(), 8u);
    const auto& militant = first["achievements"][1];
    EXPECT_EQ(militant["name"], "Militant");
    EXPECT_GE(std::stoi(militant["count"].get<std::string>()), 10) << first;
    EXPECT_EQ(militant["nextMilestone"], "10");
    EXPECT_EQ(militant["claimable"], true);

    const auto away = Summary("--data-dir " + folder + " --away 28800");
    ASSERT_TRUE(away["offlineGold"].is_string()) << away;
    // Not taken, the offer went with the game; the same night is not offered again.
    EXPECT_TRUE(Summary("--data-dir " + folder + " --away 28800")["offlineGold"].is_null());

    const std::string take = WriteScript(Folder(), R"([{"at": 0, "do": "collectOffline", "double": true},
        {"at": 0, "do": "claim", "achievement": "Militant"}])");
    const auto taken = Summary("--data-dir " + folder + " --away 57600 --script " + take);
    EXPECT_TRUE(taken["offlineGold"].is_null());
    EXPECT_EQ(taken["gems"], "0");
    EXPECT_GT(Tavrel::Common::Numerics::ReadBig(Tavrel::Engine::JsonReader(Tavrel::Engine::ParseJson(
                  Tavrel::Engine::SqliteStore(folder + "/" + Tavrel::K590::Persistence::kStoreFileName)
                      .GetString(PlayerController::PlayerDataGoldKey)
                      .value_or("0")))),
              Big(100.0f));
    EXPECT_EQ(taken["medals"], "20");
    EXPECT_EQ(taken["achievements"][1]["nextMilestone"], "100");

    const std::string again = WriteScript(Folder(), R"([{"at": 0, "do": "claim", "achievement": "Militant"},
        {"at": 0, "do": "collectOffline"}, {"at": 0, "do": "claim", "achievement": "Nobody"}])");
    const SimRun refused = RunSim("--data-dir " + folder + " --script " + again + " --json");
    EXPECT_EQ(refused.exitCode, Tavrel::K590::App::kSimRefusedExitCode);
    EXPECT_EQ(refused.output.substr(0, refused.output.find("{\"wave\"")),
              "k590-sim: 0.0 s: claim: \"Militant\" has no reward waiting\n"
              "k590-sim: 0.0 s: collectOffline: no offline gold waits\n"
              "k590-sim: 0.0 s: claim: no achievement \"Nobody\"\n");
}

// With medals and evolution points the built-in player spends both on the tower it placed.
TEST_F(SimPlay, TheBuiltInPlayerBuysRanksAndEvolvesWithWhatItHas) {
    const std::string assets = AssetsWithoutPacks();
    const auto rich = Summary("--data-dir " + FixtureSave({.gold = 0.0f, .medals = 40.0f, .evolutionPoints = 12}) + " --assets " + assets +
                              " --auto --seconds 2");
    // The stronger Cannon takes the first pedestal. Rank r + 1 costs 5 × 1.09^(r − 1) medals, the
    // cheapest first: the Gun's five ranks (27.46) and the Cannon's fifth (6.48) leave 6.07, short of
    // the 7.06 a sixth asks. The Gun's 12 points buy its second grade; the Cannon's 7 are short of 20.
    const auto expected = Tavrel::Engine::ParseJson(R"([{"pedestal": 0, "name": "Cannon", "level": 3, "rank": 5, "grade": 2},
        {"pedestal": 2, "name": "Gattling Gun", "level": 1, "rank": 5, "grade": 2}])");
    EXPECT_EQ(rich["towers"], expected) << rich.dump();
    EXPECT_EQ(rich["medals"].get<std::string>(), "6.07");
    EXPECT_EQ(rich["owned"][0]["evolutionPoints"].get<int>(), 2);
    EXPECT_EQ(rich["owned"][1]["evolutionPoints"].get<int>(), 7);
    // Without medals or points nothing of the kind is bought.
    const auto poor = Summary("--data-dir " + FixtureSave({.gold = 0.0f}) + " --assets " + assets + " --auto --seconds 2");
    const auto untouched = Tavrel::Engine::ParseJson(R"([{"pedestal": 0, "name": "Cannon", "level": 3, "rank": 4, "grade": 2},
        {"pedestal": 2, "name": "Gattling Gun", "level": 1, "rank": 0, "grade": 1}])");
    EXPECT_EQ(poor["towers"], untouched) << poor.dump();
    EXPECT_EQ(poor["medals"].get<std::string>(), "0");
}

// A kind whose catalogue entry lists no evolution points asks none, so the game would let it evolve
// for nothing at every look; the built-in player leaves such a kind at its grade.
TEST_F(SimPlay, TheBuiltInPlayerDoesNotEvolveAKindThatAsksNoPoints) {
    const std::string assets = AssetsWithoutPacks();
    const std::string catalogue = assets + "/towers/catalogue.json";
    auto kinds = Tavrel::Engine::ParseJson(FileText(catalogue));
    for (auto& kind : kinds["towers"]) kind["evolutionPoints"] = Tavrel::Engine::Json::array();
    WriteFile(catalogue, Tavrel::Engine::DumpJson(kinds));
    const auto summary = Summary("--data-dir " + Folder() + " --assets " + assets + " --auto --seconds 5");
    ASSERT_EQ(summary["towers"].size(), 1u) << summary.dump();
    EXPECT_EQ(summary["towers"][0]["grade"].get<int>(), 1);
}

// A language the data has no table for is refused before anything is played, naming the ones it has.
TEST(SimLanguage, AnUnknownCodeIsRefusedNamingTheKnownOnes) {
    const SimRun run = RunSim("--language xx --seconds 1");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output, "k590-sim: --language: unknown language \"xx\"; known: en, vi\n");
    const std::string folder = std::filesystem::temp_directory_path().string() + "/k590-sim-vi-" + std::to_string(::getpid());
    EXPECT_EQ(RunSim("--language vi --seconds 1 --data-dir " + folder).exitCode, 0);
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

// The moments of the tutorial taps that walk a new player from the first hint to the last: the
// pedestal, equip and start; the shop once its hint's ten seconds are over, the crate, its reveal,
// the shop closed, the second tower, Collector; the gun's two levels; Militant once its ten kills are
// made, the gun's two ranks, Scientist, and the first skill.
std::string TutorialWalk() {
    std::string script = "[";
    for (const double at : {0.0, 0.2, 0.5, 11.0, 11.5, 12.0, 12.5, 13.0, 13.5, 14.0, 14.5, 15.0, 15.5, 16.0, 16.5, 17.0, 25.0, 25.5, 26.0,
                            26.5, 27.0, 27.5, 28.0, 28.5, 29.0, 29.5, 30.0}) {
        script += (script.size() > 1 ? ", " : "") + std::string("{\"at\": ") + std::to_string(at) + ", \"do\": \"tutorial\"}";
    }
    return script + "]";
}

TEST_F(SimPlay, AScriptWalksTheTutorialHeadlessByItsHints) {
    const std::string folder = Folder();
    const auto summary = Summary("--data-dir " + folder + " --seconds 31 --script " + WriteScript(folder, TutorialWalk()));
    EXPECT_EQ(summary["tutorialState"], 18) << Tavrel::Engine::DumpJson(summary);
    ASSERT_EQ(summary["towers"].size(), 2u);
    EXPECT_EQ(summary["towers"][0]["name"], "Gattling Gun");
    EXPECT_EQ(summary["towers"][0]["level"], 3);
    EXPECT_EQ(summary["towers"][0]["rank"], 2);
    EXPECT_EQ(summary["owned"].size(), 2u) << "the tutorial crate's tower";

    // A tap while no hint shows is refused, and so is one after the end.
    const std::string early = Folder();
    const SimRun run = RunSim("--data-dir " + early + " --seconds 1 --json --script " +
                              WriteScript(early, R"([{"at": 0, "do": "tutorial"}, {"at": 0.1, "do": "tutorial"}, {"at": 0.15, "do": "tutorial"}])"));
    EXPECT_EQ(run.exitCode, Tavrel::K590::App::kSimRefusedExitCode) << run.output;
    EXPECT_NE(run.output.find("tutorial: no hint shows now"), std::string::npos) << run.output;
    const SimRun after = RunSim("--data-dir " + folder + " --seconds 1 --json --script " + WriteScript(folder, R"([{"at": 0, "do": "tutorial"}])"));
    EXPECT_NE(after.output.find("tutorial: the tutorial is finished"), std::string::npos) << after.output;
}

using Tavrel::Common::Numerics::Big;

std::string ReadWhole(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// The shipped data with one regular enemy a wave and a boss too tough to fall before it has walked
// through a tower's range, and no other tower to be had.
Tavrel::K590::GameAssets OneEnemyAndAToughBossAWave() {
    const std::filesystem::path folder = Tavrel::K590::DefaultAssetsFolder();
    Tavrel::Engine::MemoryAssetSource source;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) source.Put(entry.path().lexically_relative(folder).generic_string(), ReadWhole(entry.path()));
    }
    auto waves = Tavrel::Engine::ParseJson(ReadWhole(folder / "waves.json"));
    waves["maxEnemy"] = 1;
    source.Put("waves.json", Tavrel::Engine::DumpJson(waves));
    // Nor a summon pack or shop row that would bring the player other towers.
    source.Put("summon/packs.json", R"({"summonPacks": []})");
    source.Put("shop/shop.json", R"({"upgrades": [], "towerPrices": {"Common": 1, "Uncommon": 1, "Rare": 1, "Epic": 1, "Legendary": 1,
        "Mystical": 1}, "resetTowers": [[], [], [], [], [], []], "rows": [], "bundles": []})");
    auto enemies = Tavrel::Engine::ParseJson(ReadWhole(folder / "enemies/catalogue.json"));
    for (auto& kind : enemies["bossEnemies"]) kind["hp"] = Big(1.0e6f);
    source.Put("enemies/catalogue.json", Tavrel::Engine::DumpJson(enemies));
    Tavrel::K590::Data::AssetReport report;
    auto assets = Tavrel::K590::LoadGameAssets(source, report);
    EXPECT_TRUE(report.Ok()) << report.ToString();
    return assets;
}

// Absolute Zero holds one enemy, Oil Spill slows whatever walks: fired at once, on an enemy at the
// road's start or with the field empty, either only keeps the wave longer from the towers; kept for
// the boss in reach, it keeps the boss under fire.
TEST(SimPlayerSkills, AHoldWaitsForTheBossInTheTowersReach) {
    const Tavrel::K590::GameAssets assets = OneEnemyAndAToughBossAWave();
    for (const char* kind : {"AbsoluteZero", "OilSpill"}) {
        SCOPED_TRACE(kind);
        Tavrel::Engine::MemoryStore store;
        const Tavrel::Engine::ManualDeviceClock clock;
        std::vector<std::string> messages;
        const auto log = Tavrel::Engine::Log::Recording(messages);
        Tavrel::K590::Game game({store, clock, log, 3, assets});
        game.Frame();
        auto& profile = *game.Player().PlayerData();

        // The gun stands beside the road's second stretch, out of reach of its start.
        auto& map = game.MapController();
        Tavrel::K590::Map::Pedestal* beside = nullptr;
        for (auto* pedestal : map.SessionPedestals()) {
            if (pedestal->Index() >= 4 && pedestal->Index() <= 7) beside = pedestal;
        }
        ASSERT_NE(beside, nullptr);
        game.Manager().SelectPedestal(beside);
        game.Manager().SpawnTower(game.Player().Towers()["Gattling Gun"]);
        game.Manager().SelectPedestal(nullptr);

        auto& hold = profile.AddSkill(std::make_unique<Tavrel::K590::Player::SkillData>(kind));
        hold.Initialize(assets.playerSkills.CreateInstance(kind, game.Skills()));
        game.Player().Skills().GetSkillSlot(0)->Unlock(&hold);
        profile.SetMana(100.0f);

        Tavrel::K590::App::SimPlayer player(game, {}, true, Tavrel::K590::App::SimStrategy::Active);
        const auto* tower = beside->Tower();
        int secondsOutOfReach = 0;
        bool heldInReach = false;
        for (int second = 0; second < 150; ++second) {
            player.Step(second);
            const auto& inReach = tower->Enemies();
            if (hold.IsActive()) {
                heldInReach = std::find(inReach.begin(), inReach.end(), map.ActiveBoss()) != inReach.end();
                break;
            }
            if (!game.Skills().Enemies().empty() && inReach.empty()) ++secondsOutOfReach;
            game.Frames(60);
        }
        // The enemies walked out of reach for a while with the mana there, and the boss was held in reach.
        EXPECT_GT(secondsOutOfReach, 3);
        EXPECT_TRUE(hold.IsActive());
        EXPECT_TRUE(heldInReach);
    }
}

}  // namespace
