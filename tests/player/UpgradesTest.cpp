// The permanent upgrades: the level read from the bonus (rounded, so a float sum of steps never
// reads one short), the price and description, the cap, bundles that sell an upgrade for medals or
// gems in one commit, the effect reaching kill gold, medals and damage, and survival of a reset.
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"
#include "game/battle/SessionData.h"
#include "game/managers/PlayerController.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavrel;
using K590::Data::Common::PriceType;
using K590::Data::Shop::MerchandiseTypes;
using K590::Data::Upgradeable::BaseUpgrade;
using K590::Data::Upgradeable::UpgradeKind;
using K590::Managers::PlayerController;
using Common::Numerics::Big;

// Builds an upgrade whose description shows its total in place of {0}. The last two values are the
// level cap and the amount the price grows per level.
BaseUpgrade Upgrade(UpgradeKind kind, float increased, std::int32_t cap = 100, float priceIncreased = 10.0f) {
    return BaseUpgrade(kind, {"Test", "Total {0}", increased, cap, priceIncreased});
}

TEST(BaseUpgradeTest, TheLevelFollowsTheRunningFloatSumOfPurchases) {
    // The float sum of n steps drifts below n × step; the level still counts every purchase.
    struct Case {
        float step;
        int purchases;
    };
    for (const auto c : {Case{0.01f, 6}, Case{0.05f, 24}, Case{0.1f, 24}, Case{0.25f, 40}, Case{0.5f, 40}, Case{0.02f, 50}}) {
        SCOPED_TRACE(c.step);
        const auto upgrade = Upgrade(UpgradeKind::MedalUpgrade, c.step);
        float bonus = 0.0f;
        // Each level on the way is checked, not just the last, because the float error changes
        // with every addition. The assertion stops at the first wrong level, as the later ones
        // would only repeat it.
        for (int n = 1; n <= c.purchases; ++n) {
            bonus += c.step;
            ASSERT_EQ(upgrade.CurrentLevel(bonus), n);
        }
    }
}

TEST(BaseUpgradeTest, PriceDescriptionAndCapFollowTheLevel) {
    const auto upgrade = Upgrade(UpgradeKind::SkillEffectUpgrade, 0.05f, 2, 10.0f);
    EXPECT_EQ(upgrade.CurrentLevel(0.0f), 0);
    // The price is the base plus 10 for each level owned: 50 at level 0, then 50 + 10 = 60 at
    // level 1.
    EXPECT_FLOAT_EQ(upgrade.Price(0.0f, 50.0f), 50.0f);
    // The description gives the total the next purchase would reach, as a percentage: a bonus of 0
    // with a step of 0.05 reads 5, and a bonus of 0.05 reads 10.
    EXPECT_EQ(upgrade.Description(0.0f), "Total 5");
    EXPECT_EQ(upgrade.CurrentLevel(0.05f), 1);
    EXPECT_FLOAT_EQ(upgrade.Price(0.05f, 50.0f), 60.0f);
    EXPECT_EQ(upgrade.Description(0.05f), "Total 10");
    EXPECT_FALSE(upgrade.IsAtCap(0.05f));
    // A bonus of 0.1 over a step of 0.05 is level 2, which equals the cap, so the cap itself
    // counts as reached.
    EXPECT_TRUE(upgrade.IsAtCap(0.1f));
}

class UpgradesTest : public testing::Test {
protected:
    void SetUp() override { Start(); }
    // Builds a new scene and player over the same store, so a second call acts as a restart: what
    // the player shows afterwards has been read back from saved data. The old scene goes away with
    // its player, so references taken from that player must be fetched again.
    void Start() {
        scene = std::make_unique<Engine::Scene>();
        player = &scene->CreateObject(PlayerController::TypeName)
                      .AddComponent<PlayerController>(PlayerController::Setup{context, settings, K590Test::ShippedAssets().tower.Tables()});
        player->Initialize(session);
    }
    // Goes through the current player at each call, so it follows a restart where a stored
    // reference would not.
    K590::Player::PlayerData& Profile() { return *player->PlayerData(); }
    // The bundle is given the address of the upgrade, so the upgrade must outlive it. The price
    // goes into the gem price field for medals too; the price type decides which purse pays.
    K590::Data::Shop::MerchandiseData Bundle(const BaseUpgrade& upgrade, PriceType type, float price) {
        K590::Data::Shop::MerchandiseData::Authored authored;
        authored.dataKey = "test.bundle";
        authored.priceType = type;
        authored.gemPrice = price;
        authored.ordinary.types = MerchandiseTypes::Upgradeable;
        authored.ordinary.upgradeable = &upgrade;
        return K590::Data::Shop::MerchandiseData(authored, context);
    }

    // The order matters: the context is built from the store, clock, random sources and log, so
    // they come before it. The scene comes later still and is therefore destroyed before the
    // things its player was built with.
    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    Engine::RandomSources random{5};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    K590::GameContext context{store, clock, random, log};
    K590::Player::PlayerSettings settings = K590Test::ShippedAssets().player;
    K590::Data::SessionData session;
    std::unique_ptr<Engine::Scene> scene;
    PlayerController* player = nullptr;
    // A bundle of an upgrade hands out no boost: any that reaches here fails the test.
    class NoBoosts final : public K590::Data::Boosters::IBoostReceiver {
    public:
        void UseSpeedBoost(const K590::Data::Boosters::SpeedBoostData*, bool) override { ADD_FAILURE() << "a speed boost was handed out"; }
        void UseDamageBoost(const K590::Data::Boosters::DamageBoostData*, bool) override { ADD_FAILURE() << "a damage boost was handed out"; }
        void ReceiveBoostGold(const Big&) override { ADD_FAILURE() << "boost gold was handed out"; }
        Big CurrentWaveGoldDrop() const override { return Big::One; }
    } noBoosts;
};

// Each kind raises its own bonus and nothing else, for good; the reset-wave upgrade raises nothing.
TEST_F(UpgradesTest, EachKindRaisesItsBonusByItsStep) {
    using K590::Data::Upgradeable::kUpgradeKinds;
    // Lists the bonuses in the order of the kinds, so the index of a kind is also the index of its
    // bonus.
    const auto bonuses = [&] {
        std::vector<float> all;
        for (const auto kind : kUpgradeKinds) all.push_back(player->Upgrades().Bonus(kind));
        return all;
    };
    for (std::size_t i = 0; i < kUpgradeKinds.size(); ++i) {
        const auto kind = kUpgradeKinds[i];
        SCOPED_TRACE(K590::Data::Upgradeable::UpgradeKindName(kind));
        const auto upgrade = Upgrade(kind, 0.05f);
        // Taken before the purchase, with the bonuses bought in earlier rounds still in it.
        // Comparing the whole list then shows both that this kind rose and that no other moved.
        auto expected = bonuses();
        const bool raises = kind != UpgradeKind::ResetWaveUpgrade;
        if (raises) expected[i] += 0.05f;
        EXPECT_EQ(player->Upgrade(upgrade), raises);
        EXPECT_EQ(bonuses(), expected);
        EXPECT_EQ(player->Upgrades().Level(upgrade), raises ? 1 : 0);
        // The restart reads the profile from the store again, so a bonus that was raised in memory
        // but not saved would be missing here.
        Start();
        EXPECT_EQ(bonuses(), expected) << "lost on a restart";
    }
}

TEST_F(UpgradesTest, TheCapAndTheProfilesRangeStopPurchases) {
    const auto capped = Upgrade(UpgradeKind::MedalUpgrade, 0.1f, 2);
    EXPECT_TRUE(player->Upgrade(capped));
    EXPECT_TRUE(player->Upgrade(capped));
    EXPECT_FALSE(player->Upgrade(capped));
    // Two steps of 0.1 were bought, and the refused third purchase added nothing.
    EXPECT_FLOAT_EQ(Profile().MedalBonus(), 0.2f);
    // A skip-wave chance never passes certainty, whatever the cap says.
    const auto skip = Upgrade(UpgradeKind::SkipWaveUpgrade, 0.6f, 10);
    // The first purchase takes the chance to 0.6. A second would make it 1.2, above 1, so it is
    // refused at level 1 although the cap is 10.
    EXPECT_TRUE(player->Upgrade(skip));
    EXPECT_FALSE(player->Upgrade(skip));
}

// Medal or gem price: enabled, charged and delivered agree, in one flush; a purse short or an upgrade
// at its cap changes nothing.
TEST_F(UpgradesTest, ABundleSellsAnUpgradeForItsGrowingPriceInOneCommit) {
    using P = K590::Player::PlayerData;
    struct Case {
        PriceType type;
        // Pointers to the setter and getter let the same steps run against either purse.
        void (P::*set)(const Big&);
        const Big& (P::*get)() const;
    };
    for (const auto c : {Case{PriceType::Medal, &P::SetMedal, &P::Medal}, Case{PriceType::Gem, &P::SetGem, &P::Gem}}) {
        SCOPED_TRACE(K590::Data::Common::PriceTypeName(c.type));
        // Each currency sells a different kind. The profile carries over between the two cases, so
        // selling one kind twice would start the second case at its cap of 2.
        const auto upgrade = Upgrade(c.type == PriceType::Medal ? UpgradeKind::GoldBoostUpgrade : UpgradeKind::OfflineGoldUpgrade, 0.05f, 2, 10.0f);
        auto bundle = Bundle(upgrade, c.type, 50.0f);
        // Belongs to the current player and is stale after the restart at the end of the case, so
        // each case fetches it anew.
        auto& receiver = player->Merchandise();
        (Profile().*c.set)(Big(49.0f));
        // The purse holds 49 against a price of 50, one short.
        EXPECT_FALSE(receiver.CanBuy(bundle));
        EXPECT_FALSE(player->ReceiveMerchandise(bundle, noBoosts));
        EXPECT_EQ((Profile().*c.get)(), Big(49.0f));
        EXPECT_EQ(player->Upgrades().Level(upgrade), 0);

        (Profile().*c.set)(Big(120.0f));
        EXPECT_TRUE(receiver.CanBuy(bundle));
        const auto flushes = store.FlushCount();
        player->ReceiveMerchandise(bundle, noBoosts);
        // The charge and the raised bonus reach the store in a single flush, so a save never holds
        // one without the other.
        EXPECT_EQ(store.FlushCount(), flushes + 1);
        // 120 less the first price of 50 leaves 70. The price then grows to 60, and the second
        // purchase leaves 10.
        EXPECT_EQ((Profile().*c.get)(), Big(70.0f));
        EXPECT_FLOAT_EQ(receiver.Price(bundle), 60.0f);
        player->ReceiveMerchandise(bundle, noBoosts);
        EXPECT_EQ((Profile().*c.get)(), Big(10.0f));
        (Profile().*c.set)(Big(500.0f));
        // The purse now covers the price easily, so the refusal can come only from the cap of 2.
        EXPECT_FALSE(receiver.CanBuy(bundle)) << "past its cap";
        EXPECT_FALSE(player->ReceiveMerchandise(bundle, noBoosts));
        EXPECT_EQ((Profile().*c.get)(), Big(500.0f));
        Start();
        EXPECT_EQ(player->Upgrades().Level(upgrade), 2);
    }
}

// Through the game: the next kill pays more gold, the next medal reward more medals, the towers hit
// harder, and a reset keeps it all.
TEST(UpgradeEffectsTest, AnUpgradeReachesTheRuleItRaisesAndSurvivesAReset) {
    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    const Engine::Log log = Engine::Log::Recording(messages);
    K590::Game game(K590::Game::Services{store, clock, log, 5, K590Test::ShippedAssets()});
    game.Frame();
    auto& manager = game.Manager();
    auto& player = game.Player();
    // Spawning takes no position, so the pedestal has to be selected first.
    manager.SelectPedestal(game.MapController().SessionPedestals().front());
    manager.SpawnTower(player.Towers()["Gattling Gun"]);
    manager.StartGame();
    const Big killGold = manager.KillGold();
    ASSERT_TRUE(player.Upgrade(Upgrade(UpgradeKind::GoldBoostUpgrade, 0.5f)));
    // A new profile has no gold bonus yet, so a step of 0.5 multiplies the kill gold by 1 + 0.5.
    EXPECT_EQ(manager.KillGold(), killGold * 1.5f);

    // Copied, because the profile returns its medals by reference and the value would otherwise
    // change with the reward below.
    const Big medals = player.PlayerData()->Medal();
    ASSERT_TRUE(player.Upgrade(Upgrade(UpgradeKind::MedalUpgrade, 1.0f)));
    player.ReceiveMedal(Big(10.0f));
    // A medal bonus of 1.0 doubles the reward: 10 × (1 + 1) = 20.
    EXPECT_EQ(player.PlayerData()->Medal(), medals + Big(20.0f));

    const auto& gun = *player.Towers()["Gattling Gun"];
    const Big damage = gun.Damage();
    const float bonus = manager.GlobalDamageBonus();
    ASSERT_TRUE(player.Upgrade(Upgrade(UpgradeKind::DamageBoostUpgrade, 0.25f)));
    // Measured against the bonus read before the purchase, so the check holds whatever the gun
    // already contributes.
    EXPECT_FLOAT_EQ(manager.GlobalDamageBonus(), bonus + 0.25f);
    EXPECT_GT(gun.Damage(), damage);

    manager.GoToWave(25);
    // The reset must succeed, otherwise the checks below would pass without the upgrades having
    // gone through one.
    ASSERT_TRUE(manager.ResetGame(false, false));
    EXPECT_FLOAT_EQ(player.PlayerData()->GoldBoostBonus(), 0.5f);
    EXPECT_FLOAT_EQ(player.PlayerData()->MedalBonus(), 1.0f);
    EXPECT_FLOAT_EQ(manager.GlobalDamageBonus(), bonus + 0.25f);
}

}  // namespace
