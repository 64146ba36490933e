// k590 under SDL's dummy drivers with the shop: a scripted player opens the shop from its button, opens
// the crate's detail and draws it for free, buys a tower offer with gems, turns the list a page and buys an upgrade with the
// crate's medals; after a restart the crate costs its gems, and four hours away it is free again. A
// bundle's cell shows every one of its boosts whole, in either language and on the phone's screen.
#include "engine/json/Json.h"
#include "engine/store/SqliteStore.h"

#include "support/ShippedAssets.h"
#include "support/ShippedStrings.h"
#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using K590Test::BigValue;
using K590Test::GameRun;
using K590Test::RunGame;

class ShopWindowTest : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/k590-shop-XXXXXX";
        folder = mkdtemp(name);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    GameRun Play(const std::string& options, int frames, const std::string& script) {
        const std::string path = folder + "/script.json";
        std::ofstream(path) << script;
        return RunGame("--data-dir " + folder + "/data --frames " + std::to_string(frames) + " --script " + path + " " + options);
    }
    Tavrel::Engine::Json Stored(const std::string& key) const {
        Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
        return Tavrel::Engine::ParseJson(store.GetString(key).value_or("null"));
    }
    std::string folder;
};

TEST_F(ShopWindowTest, ACrateATowerOfferAndAnUpgradeAreBoughtAndTheCrateIsFreeAgainAfterItsCountdown) {
    const auto played = Play("", 570, std::string(R"([{"frame": 5, "tap": "shop"}, {"frame": 20, "tap": "shop-buy-4"},
        {"frame": 30, "tap": "crate-buy"}, {"frame": 270, "tap": "summon-close"}, {"frame": 285, "tap": "shop-buy-0"},
        {"frame": 530, "tap": "summon-close"}, {"frame": 540, "key": "PageDown"}, {"frame": 550, "tap": "shop-buy-9"}])"));
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const auto profile = Stored("Tavrel.K590.PlayerData");
    // The crate was free and brought its 50 medals, which the upgrade took; the tower offer took gems.
    EXPECT_FLOAT_EQ(BigValue(profile["medal"]), 0.0f) << profile.dump();
    EXPECT_FLOAT_EQ(profile["damageBoostBonus"].get<float>(), 0.05f);
    EXPECT_LT(BigValue(profile["gem"]), 100.0f);
    const auto choices = Stored("Tavrel.K590.UI.Shop.LastDefined");
    ASSERT_FALSE(choices["definedTowers"].empty()) << choices.dump();
    EXPECT_EQ(choices["definedTowers"][0]["hasBought"], true) << choices.dump();

    // After a restart the crate is on its countdown: the draw costs its 60 gems.
    const auto early = Play("", 310, R"([{"frame": 5, "tap": "shop"}, {"frame": 20, "tap": "shop-buy-4"},
        {"frame": 30, "tap": "crate-buy"}, {"frame": 270, "tap": "summon-close"}])");
    EXPECT_EQ(early.exitCode, 0) << early.output;
    const auto gems = BigValue(Stored("Tavrel.K590.PlayerData")["gem"]);
    EXPECT_FLOAT_EQ(gems, BigValue(profile["gem"]) - 60.0f);
    EXPECT_FLOAT_EQ(BigValue(Stored("Tavrel.K590.PlayerData")["medal"]), 50.0f);
    // Four hours after the free draw it is free again.
    const auto later = Play("--away 14500", 310, R"([{"frame": 5, "tap": "shop"}, {"frame": 20, "tap": "shop-buy-4"},
        {"frame": 30, "tap": "crate-buy"}, {"frame": 270, "tap": "summon-close"}])");
    EXPECT_EQ(later.exitCode, 0) << later.output;
    EXPECT_FLOAT_EQ(BigValue(Stored("Tavrel.K590.PlayerData")["gem"]), gems);
    EXPECT_FLOAT_EQ(BigValue(Stored("Tavrel.K590.PlayerData")["medal"]), 100.0f);
}

// The list turned to the bundles: each boost a bundle holds is drawn with its whole description, its
// lines as the cell broke them.
TEST_F(ShopWindowTest, ABundleCellShowsEveryBoostItHoldsWhole) {
    class NoBoosts final : public Tavrel::K590::Data::Boosters::IBoostReceiver {
    public:
        void UseSpeedBoost(const Tavrel::K590::Data::Boosters::SpeedBoostData*, bool) override {}
        void UseDamageBoost(const Tavrel::K590::Data::Boosters::DamageBoostData*, bool) override {}
        void ReceiveBoostGold(const Tavrel::Common::Numerics::Big&) override {}
        Tavrel::Common::Numerics::Big CurrentWaveGoldDrop() const override { return Tavrel::Common::Numerics::Big::One; }
    } noBoosts;
    struct Case {
        const char* language;
        const char* size;
    };
    for (const Case c : {Case{"en", "540x960"}, Case{"vi", "390x844"}}) {
        const auto played = Play(std::string("--language ") + c.language + " --size " + c.size + " --state " + folder + "/state.json", 12,
                                 R"([{"frame": 3, "tap": "shop"}, {"frame": 6, "key": "PageDown"}, {"frame": 8, "key": "PageDown"}])");
        ASSERT_EQ(played.exitCode, 0) << played.output;
        const auto state = K590Test::ReadJsonFile(folder + "/state.json");
        std::vector<std::string> drawn;
        for (const auto& text : state["drawnTexts"]) {
            std::string joined = text.get<std::string>();
            std::replace(joined.begin(), joined.end(), '\n', ' ');
            drawn.push_back(joined);
        }
        int boosts = 0;
        for (const auto& bundle : K590Test::ShippedAssets().shop.bundles) {
            for (const auto* boost : (bundle.isLimited ? bundle.limited : bundle.ordinary).boosters) {
                const std::string description = boost->DisplayDescription(noBoosts, K590Test::ShippedStrings(c.language));
                EXPECT_NE(std::find(drawn.begin(), drawn.end(), description), drawn.end()) << description << " (" << c.language << ", " << c.size << ")";
                ++boosts;
            }
        }
        EXPECT_GE(boosts, 2);
    }
}

}  // namespace
