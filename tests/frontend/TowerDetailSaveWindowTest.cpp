// k590 under SDL's dummy drivers on fixture saves: a first short run places and starts the gun, the
// test then gives the stored profile medals, evolution points and gold; the window enhances, evolves
// and levels up from them, and a window killed right after a level-up leaves its level and gold whole.
#include "engine/json/Json.h"
#include "engine/store/SqliteStore.h"
#include "game/GameAssets.h"
#include "game/common/numerics/Big.h"
#include "game/data/achievements/AchievementType.h"
#include "game/managers/PlayerController.h"
#include "game/persistence/SaveFolder.h"
#include "support/KilledChild.h"

#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Tavrel::Common::Numerics::Big;
using Tavrel::Engine::Json;
using Tavrel::K590::Managers::PlayerController;

using K590Test::BigValue;
using K590Test::GameRun;
using K590Test::ReadJsonFile;
using K590Test::RunGame;

// The number a price label ends with, e.g. 5 of "x1 <size=50><sprite name=icon_gold></size> 5".
float PriceOf(const Json& label) {
    const std::string text = label.get<std::string>();
    return std::stof(text.substr(text.rfind(' ') + 1));
}

// How many stars a grade label shows.
int Stars(const Json& label) {
    const std::string text = label.get<std::string>();
    int stars = 0;
    for (auto at = text.find("name=star"); at != std::string::npos; at = text.find("name=star", at + 1)) ++stars;
    return stars;
}

// The points the catalogue asks of the gun for its grade after `grade`.
int PointsForGrade(int grade) {
    const Json catalogue = ReadJsonFile(Tavrel::K590::DefaultAssetsFolder() + "/towers/catalogue.json");
    for (const auto& kind : catalogue["towers"]) {
        if (kind["name"] == "Gattling Gun") return kind["evolutionPoints"].at(grade - 1).get<int>();
    }
    return -1;
}

// What the fixture's profile is given after the first run.
struct Fixture {
    float gold = 100.0f;
    float medals = 0.0f;
    int evolutionPoints = 0;
};

// The stored gun and purse.
struct Stored {
    int level = 0;
    int rank = -1;
    int grade = 0;
    int evolutionPoints = -1;
    float gold = -1.0f;
    float medals = -1.0f;
};

class TowerDetailSaveWindowTest : public K590Test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        data = folder + "/data";
    }

    Json Play(const std::string& name, const std::string& script, int frames) const {
        const GameRun run = RunGame("--data-dir " + data + " --frames " + std::to_string(frames) + " --script " + Write(name + ".json", script) +
                                    " --state " + folder + "/" + name + "-state.json");
        EXPECT_EQ(run.exitCode, 0) << name << ": " << run.output;
        EXPECT_EQ(run.output.find("found no button"), std::string::npos) << name << ": " << run.output;
        return ReadJsonFile(folder + "/" + name + "-state.json");
    }

    // The first run places the gun, starts and opens its detail; its state shows the x1 prices. Then
    // the stored profile gets the fixture's purse and points.
    Json MakeFixture(const Fixture& fixture) const {
        const Json state = Play("first", R"([{"frame": 5, "tap": "pedestal-0"}, {"frame": 10, "tap": "equip-0"},
            {"frame": 15, "tap": "start"}, {"frame": 20, "tap": "pedestal-0"}])",
                                24);
        Tavrel::Engine::SqliteStore store(data + "/" + Tavrel::K590::Persistence::kStoreFileName);
        auto profile = Tavrel::Engine::ParseJson(store.GetString(PlayerController::PlayerDataKey).value_or("null"));
        profile["medal"] = Big(fixture.medals);
        profile["ownedEvolutionPoints"] = Json::array({{{"towerName", "Gattling Gun"}, {"point", fixture.evolutionPoints}}});
        store.SetString(PlayerController::PlayerDataKey, Tavrel::Engine::DumpJson(profile));
        store.SetString(PlayerController::PlayerDataGoldKey, Tavrel::Engine::DumpJson(Json(Big(fixture.gold))));
        store.Flush();
        return state;
    }

    Stored ReadStore() const {
        Tavrel::Engine::SqliteStore store(data + "/" + Tavrel::K590::Persistence::kStoreFileName);
        Stored stored;
        const auto profile = Tavrel::Engine::ParseJson(store.GetString(PlayerController::PlayerDataKey).value());
        for (const auto& tower : profile["ownedTowers"]) {
            if (tower["name"] != "Gattling Gun") continue;
            stored.level = tower["level"].get<int>();
            stored.rank = tower["rank"].get<int>();
            stored.grade = tower["grade"].get<int>();
        }
        for (const auto& points : profile["ownedEvolutionPoints"]) {
            if (points["towerName"] == "Gattling Gun") stored.evolutionPoints = points["point"].get<int>();
        }
        stored.medals = BigValue(profile["medal"]);
        stored.gold = BigValue(Tavrel::Engine::ParseJson(store.GetString(PlayerController::PlayerDataGoldKey).value()));
        return stored;
    }

    // The window plays `script` and is killed `pause` microseconds after it says the script ended.
    K590Test::KilledChild KillAfterScript(const std::string& script, useconds_t pause) const {
        const std::string file = Write("buy.json", script);
        const std::string game = K590_GAME_PATH;
        return K590Test::RunUntilKilled(
            [&](const K590Test::Report& report) {
                dup2(report.PipeEnd(), STDOUT_FILENO);
                dup2(report.PipeEnd(), STDERR_FILENO);
                setenv("SDL_VIDEODRIVER", "dummy", 1);
                setenv("SDL_AUDIODRIVER", "dummy", 1);
                execl(game.c_str(), "k590", "--no-hints", "--data-dir", data.c_str(), "--frames", "1000000", "--script", file.c_str(), nullptr);
                _exit(127);
            },
            [](const std::vector<std::string>& lines) {
                return !lines.empty() && lines.back().find("the script ended at frame") != std::string::npos;
            },
            pause);
    }

    // The stored count of all the gold the player has received.
    float StoredGoldEarned() const {
        Tavrel::Engine::SqliteStore store(data + "/" + Tavrel::K590::Persistence::kStoreFileName);
        const auto counters = Tavrel::Engine::ParseJson(store.GetString(PlayerController::PlayerDataAchievementsKey).value_or("[]"));
        for (const auto& counter : counters) {
            if (counter["achievementType"] == static_cast<int>(Tavrel::K590::Data::Achievements::AchievementType::GoldEarned)) {
                return BigValue(counter["count"]);
            }
        }
        return -1.0f;
    }

    std::string data;
};

TEST_F(TowerDetailSaveWindowTest, EnhancesWithTheFixturesMedalsAndARestartShowsTheRank) {
    const Json first = MakeFixture({.medals = 40.0f});
    const float price = PriceOf(first["towerDetailEnhance"]);
    ASSERT_GT(price, 0.0f) << Tavrel::Engine::DumpJson(first);

    const Json state = Play("enhance", R"([{"frame": 3, "tap": "pedestal-0"}, {"frame": 6, "tap": "enhance"}])", 10);
    const Stored stored = ReadStore();
    EXPECT_EQ(stored.rank, 1);
    EXPECT_EQ(stored.level, 1);
    // The label rounds the price to two decimals.
    EXPECT_NEAR(stored.medals, 40.0f - price, 0.01f);
    EXPECT_GE(stored.gold, 100.0f - 0.01f);
    EXPECT_NE(state["towerDetailName"].get<std::string>().find(" +1"), std::string::npos) << Tavrel::Engine::DumpJson(state);
    EXPECT_NEAR(std::stof(state["medal"].get<std::string>()), stored.medals, 0.01f) << Tavrel::Engine::DumpJson(state);

    const Json again = Play("again", R"([{"frame": 3, "tap": "pedestal-0"}])", 6);
    EXPECT_NE(again["towerDetailName"].get<std::string>().find(" +1"), std::string::npos) << Tavrel::Engine::DumpJson(again);
    EXPECT_NEAR(std::stof(again["medal"].get<std::string>()), stored.medals, 0.01f) << Tavrel::Engine::DumpJson(again);
    EXPECT_EQ(ReadStore().rank, 1);
}

TEST_F(TowerDetailSaveWindowTest, EvolvesWithTheFixturesPointsAndARestartShowsTheGrade) {
    const int needed = PointsForGrade(1);
    ASSERT_GT(needed, 0);
    MakeFixture({.evolutionPoints = needed + 2});

    // The detail, its evolution pages, the page's evolve button and the dialog's; the new model grows
    // in for two seconds before the dialog may close.
    Play("evolve", R"([{"frame": 3, "tap": "pedestal-0"}, {"frame": 6, "tap": "evolve"}, {"frame": 9, "tap": "evolve"},
        {"frame": 12, "tap": "evolve-confirm"}, {"frame": 150, "tap": "close"}])",
         155);
    const Stored stored = ReadStore();
    EXPECT_EQ(stored.grade, 2);
    EXPECT_EQ(stored.evolutionPoints, 2);
    EXPECT_EQ(stored.level, 1);

    const Json detail = Play("detail", R"([{"frame": 3, "tap": "pedestal-0"}])", 6);
    EXPECT_EQ(Stars(detail["towerDetailGrade"]), 2) << Tavrel::Engine::DumpJson(detail);
    // The evolution page of grade 2 shows the points left and what grade 3 asks.
    const Json pages = Play("pages", R"([{"frame": 3, "tap": "pedestal-0"}, {"frame": 6, "tap": "evolve"}])", 9);
    EXPECT_NE(pages["evolutionPoints"].get<std::string>().find(" 2/" + std::to_string(PointsForGrade(2))), std::string::npos)
        << Tavrel::Engine::DumpJson(pages);
}

// Killed at moments after the frame that bought a level: the store holds the new level and the gold
// less its price (kill gold may have come in those few frames, never a whole level's price).
TEST_F(TowerDetailSaveWindowTest, AKilledWindowKeepsALevelUpWhole) {
    for (const useconds_t pause : {0u, 2000u, 50000u}) {
        const Json first = MakeFixture({.gold = 100.0f});
        const float price = PriceOf(first["towerDetailUpgrade"]);
        ASSERT_GT(price, 0.0f) << Tavrel::Engine::DumpJson(first);
        const auto run = KillAfterScript(R"([{"frame": 3, "tap": "pedestal-0"}, {"frame": 6, "tap": "upgrade"}])", pause);
        ASSERT_TRUE(run.killed) << "pause " << pause << ": " << run.Ended();

        const Stored stored = ReadStore();
        EXPECT_EQ(stored.level, 2) << "pause " << pause;
        const float expected = 100.0f - price * static_cast<float>(stored.level - 1);
        EXPECT_GE(stored.gold, expected - 0.01f) << "pause " << pause;
        EXPECT_LT(stored.gold, expected + price) << "pause " << pause;
        std::filesystem::remove_all(data);
    }
}

// Kills land before the level-up: their gold waits for its once-a-second write and goes with the
// purchase's. Killed right after the frame that bought the level, the store holds the level, and gold
// that is the fixture's less the price plus exactly the gold the stored counter says was earned.
TEST_F(TowerDetailSaveWindowTest, AKilledWindowKeepsTheKillGoldEarnedBeforeALevelUp) {
    const Json first = MakeFixture({.gold = 100.0f});
    const float price = PriceOf(first["towerDetailUpgrade"]);
    ASSERT_GT(price, 0.0f) << Tavrel::Engine::DumpJson(first);
    const float earnedBefore = StoredGoldEarned();
    ASSERT_GE(earnedBefore, 0.0f);
    // By frame 900 the gun has been killing for fifteen seconds of the resumed run.
    const auto run = KillAfterScript(R"([{"frame": 897, "tap": "pedestal-0"}, {"frame": 900, "tap": "upgrade"}])", 0);
    ASSERT_TRUE(run.killed) << run.Ended();

    const Stored stored = ReadStore();
    EXPECT_EQ(stored.level, 2);
    const float earned = StoredGoldEarned() - earnedBefore;
    EXPECT_GT(earned, 0.0f) << "no kill landed before the purchase";
    EXPECT_NEAR(stored.gold, 100.0f - price + earned, 0.01f) << "earned " << earned << ", price " << price;
}

}  // namespace
