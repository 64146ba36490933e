// k590 under SDL's dummy drivers with the summon menu, on a copy of the shipped data whose gem pack
// always gives a Cannon and whose Cannon evolves with 2 points: a summon with gems shows the reveal,
// the new kind waits in the tower list and goes onto a second pedestal, a duplicate adds a point, and
// with both points the tower detail's evolve works. Each step is a restart, so all of it comes back.
// With more packs than the menu holds, the wheel brings the last ones up to be bought.
#include "engine/json/Json.h"
#include "engine/store/SqliteStore.h"

#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Tavrel::Engine::Json;
using K590Test::BigValue;
using K590Test::GameRun;
using K590Test::ReadJsonFile;
using K590Test::RunGame;

class SummonWindowTest : public K590Test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        assets = folder + "/assets";
        std::filesystem::copy(std::string(K590_SOURCE_DIR) + "/assets", assets, std::filesystem::copy_options::recursive);
        auto packs = ReadJsonFile(assets + "/summon/packs.json");
        for (auto& pack : packs["summonPacks"]) {
            // The epic pack asks no voucher, so a new player sees its confirmation.
            if (pack["name"] == "Epic Pack") pack["voucherPrice"] = 0;
            if (pack["name"] != "Gem Pack") continue;
            pack["gemPrice"] = 20;
            pack["groups"] = Json::parse(R"([{"percentage": 100, "towers": ["Cannon"]}])");
        }
        std::ofstream(assets + "/summon/packs.json") << packs.dump();
        auto towers = ReadJsonFile(assets + "/towers/catalogue.json");
        for (auto& tower : towers["towers"]) {
            if (tower["name"] == "Cannon") tower["evolutionPoints"] = Json::parse("[2, 4]");
        }
        std::ofstream(assets + "/towers/catalogue.json") << towers.dump();
    }
    // One run of `frames` frames with the taps of `script`; what the screen showed at its end.
    Json Play(const std::string& name, const std::string& script, int frames) {
        const std::string path = folder + "/" + name + ".json";
        std::ofstream(path) << script;
        const GameRun run = RunGame("--data-dir " + folder + "/data --assets " + assets + " --frames " + std::to_string(frames) +
                                    " --script " + path + " --state " + folder + "/" + name + "-state.json");
        EXPECT_EQ(run.exitCode, 0) << name << ": " << run.output;
        EXPECT_EQ(run.output.find("found no button"), std::string::npos) << name << ": " << run.output;
        return ReadJsonFile(folder + "/" + name + "-state.json");
    }
    Json Profile() const {
        Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
        return Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.PlayerData").value());
    }
    static Json Owned(const Json& profile, const std::string& name) {
        for (const auto& tower : profile["ownedTowers"]) {
            if (tower["name"] == name) return tower;
        }
        return nullptr;
    }
    static int Points(const Json& profile, const std::string& name) {
        for (const auto& points : profile["ownedEvolutionPoints"]) {
            if (points["towerName"] == name) return points["point"].get<int>();
        }
        return -1;
    }
    std::string assets;
};

TEST_F(SummonWindowTest, ASummonedTowerIsRevealedPlacedDuplicatedAndEvolvedAndComesBackAfterEachRestart) {
    // The gun on the first pedestal, the run started, then a summon for gems; the reveal has grown.
    const Json first = Play("summon", R"([{"frame": 5, "tap": "pedestal-0"}, {"frame": 10, "tap": "equip-0"},
        {"frame": 15, "tap": "start"}, {"frame": 30, "tap": "summon"}, {"frame": 45, "tap": "pack-1"}])",
                            300);
    EXPECT_NE(first["summonTower"].get<std::string>().find("Cannon"), std::string::npos) << first.dump();
    EXPECT_EQ(first["summonEvolutionPoints"], "1/2") << first.dump();
    EXPECT_EQ(first["gem"], "80");
    ASSERT_FALSE(Owned(Profile(), "Cannon").is_null());
    EXPECT_NEAR(BigValue(Profile()["gem"]), 80.0f, 1e-3f);

    // After a restart the free pedestal's list offers the Cannon.
    const Json list = Play("list", R"([{"frame": 5, "tap": "pedestal-1"}])", 8);
    bool listed = false;
    for (const auto& cell : list["towerCells"]) listed = listed || cell["name"].get<std::string>().find("Cannon") != std::string::npos;
    EXPECT_TRUE(listed) << list.dump();

    // A second summon is a duplicate: a second point, no second Cannon; the reveal closes, the menu too,
    // and the Cannon goes onto the second pedestal.
    const Json second = Play("duplicate", R"([{"frame": 5, "tap": "summon"}, {"frame": 20, "tap": "pack-1"},
        {"frame": 250, "tap": "summon-close"}, {"frame": 260, "tap": "summon-close"}, {"frame": 270, "tap": "pedestal-1"},
        {"frame": 280, "tap": "equip-0"}])",
                             290);
    EXPECT_EQ(second["gem"], "60");
    auto profile = Profile();
    EXPECT_EQ(Points(profile, "Cannon"), 2);
    int cannons = 0;
    for (const auto& tower : profile["ownedTowers"]) cannons += tower["name"] == "Cannon" ? 1 : 0;
    EXPECT_EQ(cannons, 1);

    // Its detail on the second pedestal evolves it with the two points.
    Play("evolve", R"([{"frame": 5, "tap": "pedestal-1"}, {"frame": 10, "tap": "evolve"}, {"frame": 15, "tap": "evolve"},
        {"frame": 20, "tap": "evolve-confirm"}, {"frame": 160, "tap": "close"}])",
         165);
    profile = Profile();
    EXPECT_EQ(Owned(profile, "Cannon")["grade"], 2) << profile.dump();
    EXPECT_EQ(Points(profile, "Cannon"), 0);

    // And back once more: the Cannon stands on the second pedestal at grade 2.
    const Json detail = Play("back", R"([{"frame": 5, "tap": "pedestal-1"}])", 8);
    EXPECT_NE(detail["towerDetailName"].get<std::string>().find("Cannon"), std::string::npos) << detail.dump();
    EXPECT_EQ(detail["gem"], "60");
}

// The video pack plays the house video; once it was watched and its notice has gone, the reveal shows
// the tower, nothing was charged and the day's count holds one video.
TEST_F(SummonWindowTest, AVideoPackIsPaidByTheHouseVideo) {
    const Json state = Play("video", R"([{"frame": 5, "tap": "summon"}, {"frame": 20, "tap": "pack-0"}])", 700);
    EXPECT_NE(state["summonTower"], "") << state.dump();
    EXPECT_EQ(state["gem"], "100");
    // The gun's point and the video's, on a new kind or on the gun.
    const Json profile = Profile();
    int points = 0;
    for (const auto& held : profile["ownedEvolutionPoints"]) points += held["point"].get<int>();
    EXPECT_EQ(points, 2) << profile.dump();
    Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
    EXPECT_EQ(Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.Data.Summon.AdPackData").value())["timeUsed"], 1);
}

// A voucher pack the purse does not cover is greyed; a tap on it buys nothing and is not refused. One
// it covers asks to confirm: cancelled, nothing comes; confirmed, the reveal shows the tower.
TEST_F(SummonWindowTest, AVoucherPackAsksToConfirmAndBuysOnlyWhenConfirmed) {
    const Json greyed = Play("voucher", R"([{"frame": 5, "tap": "summon"}, {"frame": 20, "tap": "pack-5"}])", 40);
    EXPECT_EQ(greyed["summonTower"], "");
    EXPECT_EQ(Profile()["ownedTowers"].size(), 1u);
    const Json cancelled = Play("cancel", R"([{"frame": 5, "tap": "summon"}, {"frame": 20, "tap": "pack-4"},
        {"frame": 30, "tap": "summon-cancel"}])", 160);
    EXPECT_EQ(cancelled["summonTower"], "");
    EXPECT_EQ(Profile()["ownedTowers"].size(), 1u);
    const Json confirmed = Play("confirm", R"([{"frame": 5, "tap": "summon"}, {"frame": 20, "tap": "pack-4"},
        {"frame": 30, "tap": "summon-confirm"}])", 250);
    EXPECT_NE(confirmed["summonTower"], "") << confirmed.dump();
    EXPECT_EQ(Profile()["ownedTowers"].size(), 2u);
}

// Ten packs do not fit the menu: the last row's buttons take no tap until the wheel turns the menu
// down to them, and the last pack is then bought like any other.
TEST_F(SummonWindowTest, MorePacksThanFitScrollIntoView) {
    auto packs = ReadJsonFile(assets + "/summon/packs.json");
    Json gemPack;
    for (const auto& pack : packs["summonPacks"]) {
        if (pack["name"] == "Gem Pack") gemPack = pack;
    }
    ASSERT_FALSE(gemPack.is_null());
    while (packs["summonPacks"].size() < 10) {
        Json copy = gemPack;
        copy["name"] = "Gem Pack " + std::to_string(packs["summonPacks"].size());
        packs["summonPacks"].push_back(copy);
    }
    std::ofstream(assets + "/summon/packs.json") << packs.dump();
    const auto names = [](const Json& state) {
        std::vector<std::string> found;
        for (const auto& target : state["tapTargets"]) found.push_back(target["name"].get<std::string>());
        return found;
    };
    const auto shown = names(Play("menu", R"([{"frame": 5, "tap": "summon"}])", 10));
    EXPECT_NE(std::find(shown.begin(), shown.end(), "pack-0"), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "pack-9"), shown.end());

    const Json bought = Play("scrolled", R"([{"frame": 5, "tap": "summon"}, {"frame": 15, "wheel": -12, "at": [270, 500]},
        {"frame": 25, "tap": "pack-9"}])", 300);
    EXPECT_NE(bought["summonTower"].get<std::string>().find("Cannon"), std::string::npos) << bought.dump();
}

}  // namespace
