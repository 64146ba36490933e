// k590 under SDL's dummy drivers with the achievements and the offline gold: a scripted player plays
// until Militant is claimable and the button shows its mark, claims it in the menu and sees the
// medals arrive; then, its tutorial finished, it comes back after a night and takes the night's gold
// doubled for a gem.
#include "engine/json/Json.h"
#include "engine/store/SqliteStore.h"

#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Tavrel::Engine::DumpJson;
using K590Test::BigValue;
using K590Test::GameRun;
using K590Test::ReadJsonFile;
using K590Test::RunGame;

// A counter's text ("12.3K") as a number.
float ShownNumber(const std::string& text) {
    std::size_t used = 0;
    const float numeral = std::stof(text, &used);
    const std::string suffix = text.substr(used);
    return numeral * (suffix == "K" ? 1e3f : suffix == "M" ? 1e6f : suffix == "B" ? 1e9f : 1.0f);
}

class AchievementsWindowTest : public K590Test::WindowTest {
protected:
    // k590 on the test's save for `frames` frames with `script`; what its screen showed at the end.
    Tavrel::Engine::Json Play(const std::string& options, int frames, const std::string& script) {
        const std::string scriptFile = Write("script.json", script);
        const GameRun run = RunGame("--data-dir " + folder + "/data --frames " + std::to_string(frames) + " --script " + scriptFile +
                                    " --state " + folder + "/state.json " + options);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("found no button"), std::string::npos) << run.output;
        return ReadJsonFile(folder + "/state.json");
    }
    Tavrel::Engine::Json StoredProfile() const {
        Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
        return Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.PlayerData").value());
    }
    float StoredGold() const {
        Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
        return BigValue(Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.PlayerData.Gold").value()));
    }
};

TEST_F(AchievementsWindowTest, AClaimPaysItsMedalsAndANightAwayIsTakenDoubledForAGem) {
    // Ten kills make Militant claimable: the button's mark shows.
    const auto played = Play("", 1700, R"([{"frame": 5, "tap": "pedestal-0"}, {"frame": 10, "tap": "equip-0"},
        {"frame": 15, "tap": "start"}])");
    EXPECT_EQ(played["achievementMark"], true) << DumpJson(played);
    EXPECT_EQ(played["medal"], "0");

    const auto claimed = Play("", 16, R"([{"frame": 3, "tap": "achievements"}, {"frame": 8, "tap": "claim-1"}])");
    EXPECT_EQ(claimed["medal"], "20") << DumpJson(claimed);
    EXPECT_EQ(claimed["achievementMark"], false) << DumpJson(claimed);
    const auto& militant = claimed["achievementCells"].at(1);
    EXPECT_EQ(militant["name"], "Militant");
    EXPECT_EQ(militant["claimable"], false);
    EXPECT_NE(militant["progress"].get<std::string>().find("/100"), std::string::npos) << DumpJson(claimed);
    EXPECT_FLOAT_EQ(BigValue(StoredProfile()["medal"]), 20.0f);

    // The menu closes, and a second claim of the same milestone finds a grey button.
    const auto closed = Play("", 20, R"([{"frame": 3, "tap": "achievements"}, {"frame": 8, "tap": "claim-1"},
        {"frame": 12, "tap": "achievements-close"}])");
    EXPECT_EQ(closed["medal"], "20") << DumpJson(closed);
    EXPECT_TRUE(closed["achievementCells"].empty());

    // A player past the tutorial, away for a night: the night's gold is on offer at start.
    {
        Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
        auto profile = Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.PlayerData").value());
        profile["tutorialState"] = 18;
        store.SetString("Tavrel.K590.PlayerData", DumpJson(profile));
        store.Flush();
    }
    const auto offered = Play("--away 28800", 4, "[]");
    ASSERT_NE(offered["offlineGold"], "") << DumpJson(offered);
    const float night = ShownNumber(offered["offlineGold"].get<std::string>());
    // Left without taking it, that night is gone; the next night is taken doubled for a gem.
    const float gold = StoredGold();
    const auto taken = Play("--away 57600", 10, R"([{"frame": 5, "tap": "offline-double-gem"}])");
    EXPECT_EQ(taken["offlineGold"], "") << DumpJson(taken);
    EXPECT_EQ(taken["gem"], "99") << DumpJson(taken);
    EXPECT_NEAR(StoredGold() - gold, 2.0f * night, 0.02f * night);
}

}  // namespace
