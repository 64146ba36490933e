// The three timed bonuses on their own: the gem bonus's day and stay limits, the spacing between
// claims of every bonus, the calendar day's reset (also after a restart and in another time zone),
// the gold bonus's size, the medal bonus's push-backs and doubling, and the stored records.
#include "engine/store/KeyValueStore.h"
#include "game/data/bonus/GemBonus.h"
#include "game/data/bonus/GoldBonus.h"
#include "game/data/bonus/MedalBonus.h"
#include "game/data/ads/IAdvertisementBroker.h"
#include "game/common/time/BinaryTimeStamp.h"
#include "support/FakePlayer.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;
using K590::Data::Bonus::GemBonus;
using K590::Data::Bonus::GoldBonus;
using K590::Data::Bonus::MedalBonus;

// 2024-01-01 12:00 UTC.
constexpr std::int64_t kNoon = K590Test::kFixedNow + 12 * Engine::kTicksPerHour;

struct FakeBroker : K590::Data::Ads::IAdvertisementBroker {
    bool IsReady() const override { return ready; }
    void RequestVideoAd(std::function<void()> onRewarded) override { onRewarded(); }
    bool ready = true;
};

class TimedBonusTest : public testing::Test {
protected:
    std::string Stored(const std::string& key) const { return store.GetString(key).value_or("<none>"); }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{kNoon};
    Engine::RandomSources random{1};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    K590::GameContext context{store, clock, random, log};
    K590Test::FakePlayer player;
    FakeBroker broker;
};

TEST_F(TimedBonusTest, GemBonusNeedsAReadyVideo) {
    GemBonus gem(context);
    broker.ready = false;
    EXPECT_FALSE(gem.IsEligible(&broker));
    EXPECT_FALSE(gem.IsEligible(nullptr));
    broker.ready = true;
    EXPECT_TRUE(gem.IsEligible(&broker));
}

TEST_F(TimedBonusTest, GemBonusStopsAfterTheStaysAndTheDaysLimits) {
    GemBonus gem(context);
    int claims = 0;
    // Claims spaced by a minute; a return to the foreground after every two.
    for (int stay = 0; stay < 6; ++stay) {
        gem.Online();
        for (int inStay = 0; inStay < 2 && gem.IsEligible(&broker); ++inStay) {
            gem.Claim(player);
            ++claims;
            clock.AdvanceSeconds(60);
        }
        // Two claims reach 4 gems, past the stay's 3.
        EXPECT_FALSE(gem.IsEligible(&broker)) << "stay " << stay;
    }
    EXPECT_EQ(claims, 10);
    EXPECT_EQ(player.gem, Big(20.0f));
    EXPECT_EQ(gem.Data()->TotalReceived(), 20);
    gem.Online();
    EXPECT_FALSE(gem.IsEligible(&broker));
}

// Each bonus is offered again only once more than its spacing has passed since its claim.
struct Spacing {
    const char* name;
    // Seconds per unit of `minimumTimeBetweenClaim`.
    double unit;
};

class SpacingTest : public TimedBonusTest, public testing::WithParamInterface<Spacing> {
protected:
    // Claims the bonus named by the case, then answers its eligibility after `seconds`.
    bool EligibleAfterClaim(double seconds) {
        const std::string name = GetParam().name;
        if (name == "gem") {
            GemBonus gem(context);
            gem.Claim(player);
            gem.Online();
            clock.AdvanceSeconds(seconds);
            return gem.IsEligible(&broker);
        }
        if (name == "gold") {
            GoldBonus gold(context);
            gold.Claim(player, 1, 0);
            clock.AdvanceSeconds(seconds);
            return gold.IsEligible();
        }
        MedalBonus medal(context);
        for (int i = 0; i < 3; ++i) medal.DecreaseWave();
        medal.Claim(player);
        clock.AdvanceSeconds(seconds);
        return medal.IsEligible();
    }
};

TEST_P(SpacingTest, ExactlyTheSpacingIsNotEnoughOneSecondMoreIs) {
    const double spacing = 10.0 * GetParam().unit;
    EXPECT_FALSE(EligibleAfterClaim(spacing));
    for (const char* key : {GemBonus::DefaultKey, GoldBonus::DefaultKey, MedalBonus::DefaultKey}) store.DeleteKey(key);
    clock.Set(kNoon);
    EXPECT_TRUE(EligibleAfterClaim(spacing + 1.0));
}

INSTANTIATE_TEST_SUITE_P(Bonuses, SpacingTest, testing::Values(Spacing{"gem", 1.0}, Spacing{"gold", 3600.0}, Spacing{"medal", 60.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimedBonusTest, TheFirstTestAfterLocalMidnightClearsTheDayOnceAlsoAfterARestart) {
    // Two hours ahead of UTC: local midnight is 22:00 UTC.
    clock.SetOffset(2 * Engine::kTicksPerHour);
    {
        GemBonus gem(context);
        MedalBonus medal(context);
        for (int i = 0; i < 3; ++i) medal.DecreaseWave();
        for (int i = 0; i < 10; ++i) {
            gem.Claim(player);
            medal.Claim(player);
        }
        clock.AdvanceSeconds(3600);
        gem.Online();
        EXPECT_FALSE(gem.IsEligible(&broker));
        EXPECT_FALSE(medal.IsEligible());
        EXPECT_EQ(medal.Data()->Claimed(), 20);
    }
    // 21:59 UTC is still the same local day, after a restart too.
    clock.Set(kNoon + 9 * Engine::kTicksPerHour + 59 * Engine::kTicksPerMinute);
    {
        GemBonus gem(context);
        MedalBonus medal(context);
        for (int i = 0; i < 3; ++i) medal.DecreaseWave();
        EXPECT_FALSE(gem.IsEligible(&broker));
        EXPECT_FALSE(medal.IsEligible());
        EXPECT_EQ(gem.Data()->TotalReceived(), 20);
    }
    // 22:01 UTC: a new local day.
    clock.AdvanceSeconds(120);
    GemBonus gem(context);
    MedalBonus medal(context);
    for (int i = 0; i < 3; ++i) medal.DecreaseWave();
    EXPECT_TRUE(gem.IsEligible(&broker));
    EXPECT_TRUE(medal.IsEligible());
    EXPECT_EQ(gem.Data()->TotalReceived(), 0);
    EXPECT_EQ(gem.Data()->LastClaim(), 0);
    EXPECT_EQ(Stored(GemBonus::DefaultKey),
              R"({"totalReceived":0,"binaryTime":)" + std::to_string(gem.Data()->BinaryTime()) + R"(,"lastClaim":0})");
    EXPECT_EQ(Stored(MedalBonus::DefaultKey),
              R"({"binaryTime":)" + std::to_string(medal.Data()->BinaryTime()) + R"(,"claimed":0,"lastClaimed":0})");

    // A claim later that day is not cleared by the next test, nor after a restart.
    gem.Claim(player);
    clock.AdvanceSeconds(3600);
    EXPECT_TRUE(gem.IsEligible(&broker));
    EXPECT_EQ(gem.Data()->TotalReceived(), 2);
    GemBonus restarted(context);
    EXPECT_TRUE(restarted.IsEligible(&broker));
    EXPECT_EQ(restarted.Data()->TotalReceived(), 2);
    EXPECT_NE(restarted.Data()->LastClaim(), 0);
}

struct GoldCase {
    float amount;
    float waveMultiplier;
    float resetMultiplier;
    std::int32_t wave;
    std::int32_t resets;
    float expected;
};

TEST_F(TimedBonusTest, GoldBonusGrowsWithTheWaveAndTheResetsFromWaveThree) {
    for (const GoldCase& c : {GoldCase{1000.0f, 0.5f, 2.0f, 40, 3, 26000.0f}, GoldCase{1000.0f, 0.5f, 2.0f, 2, 3, 1000.0f},
                              GoldCase{1000.0f, 0.5f, 2.0f, 1, 3, 1000.0f}, GoldCase{1000.0f, 0.5f, 2.0f, 3, 0, 1500.0f},
                              GoldCase{1.0f, 1.0f, 1.0f, 10, 2, 12.0f}}) {
        GoldBonus gold(context, {GoldBonus::DefaultKey, 10.0f, Big(c.amount), c.resetMultiplier, c.waveMultiplier});
        EXPECT_EQ(gold.GoldAmount(c.wave, c.resets), Big(c.expected)) << "wave " << c.wave << ", resets " << c.resets;
    }
    GoldBonus gold(context);
    gold.SetWaveMultiplier(50.0f);
    EXPECT_FLOAT_EQ(gold.GetSettings().waveMultiplier, 0.5f);
    EXPECT_FLOAT_EQ(gold.WaveMultiplier(), 50.0f);
    EXPECT_FLOAT_EQ(gold.ResetMultiplier(), 100.0f);
}

TEST_F(TimedBonusTest, GoldBonusPaysWhatWasShown) {
    GoldBonus gold(context, {GoldBonus::DefaultKey, 10.0f, Big(1000.0f), 2.0f, 0.5f});
    EXPECT_TRUE(gold.IsEligible());
    EXPECT_EQ(gold.GoldAmount(40, 3), Big(26000.0f));
    // The run moved on while the dialog was open: the claim still pays what it showed.
    gold.Claim(player, 41, 3);
    EXPECT_EQ(player.gold, Big(26000.0f));
    EXPECT_FALSE(gold.IsEligible());

    // A claim with nothing shown pays the amount of the moment.
    clock.AdvanceSeconds(11 * 3600);
    GoldBonus fresh(context, {GoldBonus::DefaultKey, 10.0f, Big(1000.0f), 2.0f, 0.5f});
    EXPECT_TRUE(fresh.IsEligible());
    fresh.Claim(player, 2, 0);
    EXPECT_EQ(player.gold, Big(27000.0f));
}

TEST_F(TimedBonusTest, MedalBonusComesAfterTheThirdPushBackAndAReturnClearsTheCount) {
    MedalBonus medal(context);
    medal.DecreaseWave();
    medal.DecreaseWave();
    EXPECT_FALSE(medal.IsEligible());
    medal.DecreaseWave();
    EXPECT_TRUE(medal.IsEligible());
    medal.IncreaseWave();
    EXPECT_EQ(medal.TotalDecreasedInSession(), 0);
    EXPECT_FALSE(medal.IsEligible());
}

TEST_F(TimedBonusTest, DoublingPaysTwiceTheMedalsButCountsTheAmount) {
    MedalBonus medal(context);
    medal.ClaimDouble(player);
    EXPECT_EQ(player.medal, Big(4.0f));
    EXPECT_EQ(medal.Data()->Claimed(), 2);
    medal.Claim(player);
    EXPECT_EQ(player.medal, Big(6.0f));
    EXPECT_EQ(medal.Data()->Claimed(), 4);
    // Eight more doubled claims reach the day's 20 (counted before doubling).
    for (int i = 0; i < 8; ++i) medal.ClaimDouble(player);
    for (int i = 0; i < 3; ++i) medal.DecreaseWave();
    clock.AdvanceSeconds(3600);
    EXPECT_EQ(medal.Data()->Claimed(), 20);
    EXPECT_FALSE(medal.IsEligible());
}

TEST_F(TimedBonusTest, RecordsAreStoredUnderTheirKeysAndReadBack) {
    GemBonus gem(context, {"My.Gem", 20, 3, 2, 10.0f});
    gem.Claim(player);
    // Both moments are the clock's noon, 638 397 072 000 000 000 ticks, stored with the local-time
    // mark (the top bit): 638 397 072 000 000 000 − 2^63.
    EXPECT_EQ(Stored("My.Gem"), R"({"totalReceived":2,"binaryTime":-8584974964854775808,"lastClaim":-8584974964854775808})");
    GemBonus again(context, {"My.Gem", 20, 3, 2, 10.0f});
    again.LoadData();
    EXPECT_EQ(again.Data()->TotalReceived(), 2);
    EXPECT_EQ(again.Data()->LastClaim(), gem.Data()->LastClaim());
    EXPECT_FALSE(store.HasKey(GemBonus::DefaultKey));

    GoldBonus gold(context);
    gold.Claim(player, 1, 0);
    EXPECT_EQ(Stored(GoldBonus::DefaultKey), R"({"binaryTime":-8584974964854775808,"lastClaim":-8584974964854775808})");
    EXPECT_TRUE(messages.empty());
}

struct BrokenRecord {
    const char* key;
    std::string text;
};

// A record whose `member` names a moment two days after the test's clock: a last claim there would
// hold the bonus back for as long.
std::string TwoDaysAhead(const char* member) {
    const auto stamp = Tavrel::Common::BinaryTimeStamp::Encode(kNoon + 2 * Engine::kTicksPerDay);
    return std::string("{\"") + member + "\":" + std::to_string(stamp) + "}";
}

class BrokenBonusRecordTest : public TimedBonusTest, public testing::WithParamInterface<BrokenRecord> {};

// The unreadable text stays under ".bad", the game says so, and the bonus starts from a new record.
TEST_P(BrokenBonusRecordTest, IsKeptAsideAndANewRecordIsUsed) {
    const BrokenRecord& broken = GetParam();
    store.SetString(broken.key, broken.text);
    const std::string key = broken.key;
    bool eligible = false;
    if (key == GemBonus::DefaultKey) {
        GemBonus gem(context);
        eligible = gem.IsEligible(&broker);
    } else if (key == GoldBonus::DefaultKey) {
        GoldBonus gold(context);
        eligible = gold.IsEligible();
    } else {
        MedalBonus medal(context);
        for (int i = 0; i < 3; ++i) medal.DecreaseWave();
        eligible = medal.IsEligible();
    }
    EXPECT_TRUE(eligible);
    EXPECT_EQ(Stored(key + ".bad"), broken.text);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(key + ".bad"), std::string::npos) << messages[0];
    // The new record took the broken one's place at once, so the same damage is not set aside twice.
    EXPECT_NE(Stored(key), broken.text);
    if (key == GemBonus::DefaultKey) {
        GemBonus again(context);
        again.IsEligible(&broker);
    } else if (key == GoldBonus::DefaultKey) {
        GoldBonus again(context);
        again.IsEligible();
    } else {
        MedalBonus again(context);
        again.IsEligible();
    }
    EXPECT_EQ(messages.size(), 1u) << messages.back();
    EXPECT_FALSE(store.HasKey(key + ".bad.2"));
}

INSTANTIATE_TEST_SUITE_P(Texts, BrokenBonusRecordTest,
                         testing::Values(BrokenRecord{GemBonus::DefaultKey, R"({"totalReceived":"many"})"},
                                         BrokenRecord{GemBonus::DefaultKey, R"({"totalReceived":-4,"binaryTime":0,"lastClaim":0})"},
                                         BrokenRecord{GemBonus::DefaultKey, "{\"totalRec"},
                                         BrokenRecord{GoldBonus::DefaultKey, R"({"lastClaim":true})"},
                                         BrokenRecord{GoldBonus::DefaultKey, "[]"},
                                         BrokenRecord{GemBonus::DefaultKey, R"({"totalReceived":1500000000})"},
                                         BrokenRecord{MedalBonus::DefaultKey, R"({"claimed":-1})"},
                                         BrokenRecord{MedalBonus::DefaultKey, R"({"claimed":2000000000})"},
                                         BrokenRecord{MedalBonus::DefaultKey, ""},
                                         BrokenRecord{GemBonus::DefaultKey, TwoDaysAhead("lastClaim")},
                                         BrokenRecord{GoldBonus::DefaultKey, TwoDaysAhead("lastClaim")},
                                         BrokenRecord{GoldBonus::DefaultKey, TwoDaysAhead("binaryTime")},
                                         BrokenRecord{MedalBonus::DefaultKey, TwoDaysAhead("lastClaimed")}));

}  // namespace
