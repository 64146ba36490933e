// The summon packs' data: the draw through cumulative group bounds, the prices by currency, the
// daily allowance of a video pack across midnight, the escalating medal price, the rarity tiers of
// the offers, the usage record in the store, the shipped packs' shares, and the catalogue's checks.
#include "engine/store/KeyValueStore.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"
#include "game/common/time/BinaryTimeStamp.h"
#include "game/data/shop/LastUsedData.h"
#include "game/data/shop/Merchandise.h"
#include "game/data/shop/MerchandiseTypes.h"
#include "game/data/shop/RarityTiers.h"
#include "game/data/summon/SummonCatalogue.h"
#include "game/data/summon/SummonPackData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using K590::Data::Common::PriceType;
using K590::Data::Summon::AdPackData;
using K590::Data::Summon::AdvancePackData;
using K590::Data::Summon::SummonGroup;
using K590::Data::Summon::SummonPackData;
using K590::Data::Summon::SummonPackDefinition;
using Common::Numerics::Big;

// Groups with one tower each, named after their position.
SummonPackDefinition Pack(std::vector<float> bounds, PriceType type = PriceType::Gem) {
    SummonPackDefinition definition;
    definition.name = "Test Pack";
    definition.priceType = type;
    // The three prices differ, so a test can tell from the number alone which field a price came
    // from.
    definition.gemPrice = 40.0f;
    definition.voucherPrice = 2.0f;
    definition.medalPrice = Big(300.0f);
    // Each bound is the upper end of its group on a scale to 100, not the group's own share:
    // bounds of 5 and 25 give g1 the rolls up to 5 and g2 those above 5 up to 25. Names count from
    // 1, so index 0 is g1.
    for (std::size_t i = 0; i < bounds.size(); ++i) definition.groups.push_back({bounds[i], {"g" + std::to_string(i + 1)}});
    return definition;
}

// Gives each test an empty store, a clock it can move and a seeded random source, tied together by
// one context. Packs built on that context share their usage records through the store, which is
// how the tests check what was really saved.
class SummonPackTest : public testing::Test {
protected:
    // The clock at `hours` past the fixture's midnight.
    void At(double hours) { clock.Set(K590Test::kFixedNow + static_cast<std::int64_t>(hours * Engine::kTicksPerHour)); }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    Engine::RandomSources random{3};
    std::vector<std::string> messages;
    // Writes each message into the vector above, which must therefore be declared first and live
    // as long as the log.
    Engine::Log log = Engine::Log::Recording(messages);
    // Built from the members above it, and members are initialised in the order they are declared,
    // so it has to stay last.
    K590::GameContext context{store, clock, random, log};
};

TEST_F(SummonPackTest, ARollFallsToTheFirstGroupWhoseBoundReachesIt) {
    const SummonPackData pack(Pack({5.0f, 25.0f, 60.0f, 100.0f}));
    const struct {
        float roll;
        const char* group;
    } cases[] = {{0.0f, "g1"}, {5.0f, "g1"}, {5.01f, "g2"}, {25.0f, "g2"}, {60.0f, "g3"}, {60.5f, "g4"}, {100.0f, "g4"}};
    // Bounds are inclusive: 5.0 still falls to g1 and 5.01 to g2. With one tower in each group,
    // the tower's name tells which group was hit.
    for (const auto& c : cases) EXPECT_EQ(pack.Pick(c.roll, random.play), c.group) << c.roll;
    // Past the last bound there is nothing to give.
    EXPECT_EQ(SummonPackData(Pack({50.0f, 90.0f})).Pick(95.0f, random.play), "");
}

TEST_F(SummonPackTest, APackWithoutGroupsOrAGroupWithoutTowersFailsItsDraw) {
    try {
        // The draw fails before any group is looked at, and the message tells this case from the
        // empty group below.
        SummonPackData(Pack({})).SummonTower(random.play);
        FAIL() << "a pack without groups drew";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "No summon groups");
    }
    // The single group reaches to 100, so the roll finds it and the failure can only come from its
    // empty list of towers.
    auto empty = Pack({100.0f});
    empty.groups[0].towers.clear();
    try {
        SummonPackData(empty).SummonTower(random.play);
        FAIL() << "an empty group drew";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "IList is null or empty");
    }
}

TEST_F(SummonPackTest, APlainPackIsPricedInItsCurrencyAndAMedalPriceIsAskedOfMedalPrice) {
    EXPECT_FLOAT_EQ(SummonPackData(Pack({100.0f}, PriceType::Gem)).Price(), 40.0f);
    // Both kinds of voucher read the same voucherPrice field.
    EXPECT_FLOAT_EQ(SummonPackData(Pack({100.0f}, PriceType::EpicVoucher)).Price(), 2.0f);
    EXPECT_FLOAT_EQ(SummonPackData(Pack({100.0f}, PriceType::LegendVoucher)).Price(), 2.0f);
    EXPECT_TRUE(SummonPackData(Pack({100.0f}, PriceType::LegendVoucher)).IsPriceInVoucher());
    EXPECT_FLOAT_EQ(SummonPackData(Pack({100.0f}, PriceType::Ad)).Price(), 0.0f);
    SummonPackData medal(Pack({100.0f}, PriceType::Medal));
    // Medal prices are Big numbers while Price() gives a float, so it refuses the medal currency
    // and the caller has to ask MedalPrice().
    EXPECT_THROW(medal.Price(), std::invalid_argument);
    EXPECT_EQ(medal.MedalPrice(), Big(300.0f));
    EXPECT_EQ(SummonPackData(Pack({})).TotalPercentage(), "0%");
    // The text adds up the cumulative bounds themselves: 5 + 25.5 + 100 = 130.5. It is not the
    // last bound, so it can exceed 100%.
    EXPECT_EQ(SummonPackData(Pack({5.0f, 25.5f, 100.0f})).TotalPercentage(), "130.5%");
}

TEST_F(SummonPackTest, AnAdPackAndAnAdvancePackKeepTheirCurrencies) {
    AdPackData ad(Pack({100.0f}), context);
    // The setter is accepted but has no effect: an ad pack stays on Ad, and an advance pack below
    // stays on Medal.
    ad.SetPriceType(PriceType::Gem);
    EXPECT_EQ(ad.GetPriceType(), PriceType::Ad);
    AdvancePackData advance(Pack({100.0f}), context);
    advance.SetPriceType(PriceType::Gem);
    EXPECT_EQ(advance.GetPriceType(), PriceType::Medal);
}

TEST_F(SummonPackTest, AVideoPackAllowsItsVideosADayThenAsksItsOutOfAdsPriceUntilMidnight) {
    auto definition = Pack({100.0f});
    definition.totalAdPerDay = 5;
    At(10.0);
    AdPackData pack(definition, context);
    // Each purchase uses up one of the day's five videos. The checks come before the purchase, so
    // they also cover the fifth video, when four have been used.
    for (int used = 0; used < 5; ++used) {
        EXPECT_TRUE(pack.IsEligibleForAd()) << used;
        EXPECT_EQ(pack.ChargeType(), PriceType::Ad);
        EXPECT_FLOAT_EQ(pack.Price(), 0.0f);
        pack.Purchased();
    }
    EXPECT_FALSE(pack.IsEligibleForAd());
    // Once the videos are gone the pack charges in its out-of-ads currency, here gems at the price
    // of 40.
    EXPECT_EQ(pack.ChargeType(), PriceType::Gem);
    EXPECT_FLOAT_EQ(pack.Price(), 40.0f);
    // A purchase out of ads counts too, and what is counted is stored.
    pack.Purchased();
    // A second pack on the same context has only the store to read from, so a count of 5 + 1 = 6
    // shows that the purchases were saved and not just held by the first pack.
    EXPECT_EQ(AdPackData(definition, context).LoadData().TimeUsed(), 6);

    // Half a minute or so past the next midnight. The pack built the day before must notice the
    // new day by itself, without being built again.
    At(24.0 + 0.01);
    EXPECT_TRUE(pack.IsEligibleForAd());
    EXPECT_EQ(AdPackData(definition, context).LoadData().TimeUsed(), 0);
}

TEST_F(SummonPackTest, AVideoPackRecordOfYesterdayResetsAndOneOfTodayDoesNot) {
    auto definition = Pack({100.0f});
    // With one video a day a single purchase uses up the allowance, so eligibility shows directly
    // whether the record was reset.
    definition.totalAdPerDay = 1;
    const struct {
        double savedAt;  // hours from the fixture's midnight
        bool eligible;
    } cases[] = {{-1.0 / 60.0, true}, {1.0 / 60.0, false}, {0.0, false}, {-23.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.savedAt);
        // Drops the record of the previous case, which would otherwise be loaded and counted in
        // this one.
        store.DeleteKey(SummonPackDefinition::AdPackKey);
        At(c.savedAt);
        AdPackData(definition, context).Purchased();
        At(8.0);
        EXPECT_EQ(AdPackData(definition, context).IsEligibleForAd(), c.eligible);
    }
}

TEST_F(SummonPackTest, AnEligibleVideoPackIsFreeWhateverItsOutOfAdsCurrency) {
    auto definition = Pack({100.0f});
    // Price() throws for a medal price, so a result of 0 also shows that the free video is
    // considered before the out-of-ads currency.
    definition.ooaPriceType = PriceType::Medal;
    AdPackData pack(definition, context);
    EXPECT_FLOAT_EQ(pack.Price(), 0.0f);
}

TEST_F(SummonPackTest, AnAdvancePacksMedalPriceEscalatesWithAStoredUseCount) {
    auto definition = Pack({100.0f});
    definition.multiplier = 5.0f;
    // With nothing stored yet the pack asks its base price, whatever the multiplier.
    EXPECT_EQ(AdvancePackData(definition, context).MedalPrice(), Big(300.0f));
    // Written as raw text, as the store would hold it, and before the next pack is built, which
    // reads its count from there. Three uses with a multiplier of 5 make the price 20 times the
    // base: 300 * 20 = 6000.
    store.SetString(SummonPackDefinition::AdvancePackKey, R"({"usedCount":3})");
    EXPECT_EQ(AdvancePackData(definition, context).MedalPrice(), Big(300.0f) * 20.0f);
}

TEST_F(SummonPackTest, AnUnreadableUsageRecordIsKeptAsideAndAFreshOneUsed) {
    store.SetString("usage", "{not json");
    const auto record = K590::Data::Shop::LastUsedData::Load(context, "usage", 0);
    EXPECT_EQ(record.TimeUsed(), 0);
    // The unreadable text is not lost but moved to the same key with ".bad" added.
    EXPECT_EQ(store.GetString("usage.bad").value_or(""), "{not json");
    // The fresh record is written back during the load, so the store already agrees with what the
    // caller was given.
    EXPECT_EQ(store.GetString("usage").value_or(""), Engine::DumpJson(record.ToJson()));
    ASSERT_FALSE(messages.empty());

    // The second half checks the ordinary way round: a saved count and moment come back unchanged,
    // replacing the fresh record from above.
    K590::Data::Shop::LastUsedData written(K590Test::kFixedNow, 4);
    written.Save(context, "usage");
    const auto read = K590::Data::Shop::LastUsedData::Load(context, "usage", 0);
    EXPECT_EQ(read.TimeUsed(), 4);
    EXPECT_EQ(read.Time(), K590Test::kFixedNow);
}

// The stored use and purchase counts and moments: one outside its range (or not a number) sets its
// small record aside with a message naming it, and a fresh record is written in its place at once.
TEST_F(SummonPackTest, AStoredCountOutOfRangeSetsItsRecordAsideAndAFreshOneIsWritten) {
    const std::string advance = SummonPackDefinition::AdvancePackKey;
    // The key is taken from a default Authored because the reader below builds its MerchandiseData
    // from defaults too, and the two must meet at the same key.
    const std::string bundle = K590::Data::Shop::MerchandiseData::Authored{}.dataKey;
    // Reads the count under `key` the way the game does, as text.
    const std::function<std::string(K590::GameContext&)> advanceUses = [](K590::GameContext& c) {
        // A fresh advance record counts from 1, where the other records start at 0. That is why
        // the rows for this reader expect "1".
        return std::to_string(static_cast<int>(AdvancePackData(Pack({100.0f}), c).UsedCount()));
    };
    const std::function<std::string(K590::GameContext&)> purchases = [](K590::GameContext& c) {
        return std::to_string(K590::Data::Shop::MerchandiseData({}, c).PurchasedTimes());
    };
    const std::function<std::string(K590::GameContext&)> uses = [](K590::GameContext& c) {
        return std::to_string(K590::Data::Shop::LastUsedData::Load(c, "usage", 0).TimeUsed());
    };
    const std::string crate = K590::Data::Shop::MerchandiseCrate::DefaultKey;
    const std::function<std::string(K590::GameContext&)> crateFree = [](K590::GameContext& c) {
        // The crate has no count to show, so its state is turned into a word and fits the same
        // column as the numbers.
        return std::string(K590::Data::Shop::MerchandiseCrate({}, c).IsEligible() ? "free" : "waiting");
    };
    // A moment `days` after the clock, as a usage record stores it.
    const auto daysAhead = [&](double days, const char* rest) {
        // The moment is worked out in ticks and then encoded the way records store it. The rest
        // argument is pasted in before the closing brace, so it must start with its own comma.
        const auto stamp = Tavrel::Common::BinaryTimeStamp::Encode(clock.UtcNowTicks() +
                                                                    static_cast<std::int64_t>(days * Engine::kTicksPerDay));
        return "{\"binaryTime\":" + std::to_string(stamp) + rest + "}";
    };
    // Each row stores a damaged text under a key and reads it back through the game's own class.
    // The 1e39 row differs from its neighbours: the number is larger than a float can hold, so it
    // already fails as a number and never reaches the range check.
    const struct {
        std::string key;
        std::string text;
        std::function<std::string(K590::GameContext&)> read;
        // The count the game goes on with, and the message's key words.
        const char* kept;
        const char* message;
    } cases[] = {
        {advance, R"({"usedCount":-2})", advanceUses, "1", "$.usedCount: is -2, outside 0 to 1e+06"},
        {advance, R"({"usedCount":5e9})", advanceUses, "1", "$.usedCount: is 5e+09, outside 0 to 1e+06"},
        {advance, R"({"usedCount":1e39})", advanceUses, "1", "number overflow"},
        {bundle, R"({"purchasedTimes":-1})", purchases, "0", "$.purchasedTimes: is -1, outside 0 to 1000000000"},
        {bundle, R"({"purchasedTimes":2000000000})", purchases, "0", "$.purchasedTimes: is 2000000000, outside 0 to 1000000000"},
        {"usage", R"({"binaryTime":0,"timeUsed":-3})", uses, "0", "$.timeUsed: is -3, outside 0 to 1000000000"},
        {"usage", R"({"binaryTime":0,"timeUsed":1500000000})", uses, "0", "$.timeUsed: is 1500000000, outside 0 to 1000000000"},
        // A day's uses counted from a day that has not come would never be cleared.
        {"usage", daysAhead(1.5, ",\"timeUsed\":3"), uses, "0", "$.binaryTime: is "},
        // The crate's next free draw lies at most one countdown (24 hours) ahead, and a day more.
        {crate, daysAhead(2.5, ",\"timeUsed\":0"), crateFree, "free", "a moment after "},
    };
    for (const auto& c : cases) {
        // A store of its own keeps each row's record and its ".bad" copy away from the others, as
        // several rows use the same key.
        Engine::MemoryStore own;
        K590::GameContext game{own, clock, random, log};
        // The message list is shared by all rows, so it is emptied for the count of one below to
        // belong to this row.
        messages.clear();
        own.SetString(c.key, c.text);
        EXPECT_EQ(c.read(game), c.kept) << c.text;
        // The text set aside must be the stored one, character for character. The fallback shows
        // up in the failure output if nothing was set aside.
        EXPECT_EQ(own.GetString(c.key + ".bad").value_or("<none>"), c.text);
        // Must stop the test when there is no message, because the next line reads the first one.
        ASSERT_EQ(messages.size(), 1u) << c.text;
        EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
        // The fresh count took the text's place: it reads back without a word.
        EXPECT_NE(own.GetString(c.key).value_or(c.text), c.text);
        // A second read gives the same value and adds no message, so the replacement itself passes
        // the checks and the player's record is not set aside again on the next load.
        EXPECT_EQ(c.read(game), c.kept) << c.text;
        EXPECT_EQ(messages.size(), 1u) << messages.back();
    }

    // The countdown a free draw started, 20 of its 24 hours still to run, is kept without a word.
    Engine::MemoryStore own;
    K590::GameContext game{own, clock, random, log};
    messages.clear();
    // 20/24 of a day is 20 hours ahead, within the crate's 24-hour countdown, so this future
    // moment is a valid one.
    own.SetString(crate, daysAhead(20.0 / 24.0, ",\"timeUsed\":0"));
    EXPECT_EQ(crateFree(game), "waiting");
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST(RarityTiersTest, ThresholdsAddTheRarerTiersAndTheRarestReachingTheRollIsDrawn) {
    using K590::Data::Tower::TowerRarity;
    Engine::Random random(1);
    K590::Data::Shop::RarityTiers all;
    const float shares[] = {35.0f, 25.0f, 25.0f, 10.0f, 4.0f, 1.0f};
    for (int r = 0; r < 6; ++r) all.tiers[static_cast<std::size_t>(r)] = {true, {"kind" + std::to_string(r)}, shares[r]};
    // A threshold is the tier's own share plus those of all rarer tiers. The rarest has 1, the
    // next 4 + 1 = 5, then 10 + 5 = 15, and so on up to 100 for the most common.
    const float expected[] = {100.0f, 65.0f, 40.0f, 15.0f, 5.0f, 1.0f};
    for (int r = 0; r < 6; ++r) EXPECT_FLOAT_EQ(all.Threshold(static_cast<TowerRarity>(r)), expected[r]) << r;

    K590::Data::Shop::RarityTiers two;
    two[TowerRarity::Common] = {true, {"common"}, 100.0f};
    two[TowerRarity::Rare] = {true, {"rare"}, 20.0f};
    // A tier that is switched off keeps its share in the data but counts nowhere: its own
    // threshold is 0 and the tiers below it do not add its 50.
    two[TowerRarity::Epic] = {false, {"epic"}, 50.0f};
    EXPECT_FLOAT_EQ(two.Threshold(TowerRarity::Epic), 0.0f);
    // Rare reaches up to 20, the bound included, so 20 draws it and 20.5 falls through to Common.
    EXPECT_EQ(two.Pick(20.0f, random), "rare");
    EXPECT_EQ(two.Pick(20.5f, random), "common");
    two[TowerRarity::Common].has = false;
    // With Common off the highest threshold left is 20, so no tier reaches 50. This throws,
    // whereas SummonPackData::Pick gives an empty name for a roll past its last bound.
    EXPECT_THROW(two.Pick(50.0f, random), std::out_of_range);
}

TEST(MerchandiseTypesTest, TheFlagOperations) {
    using K590::Data::Shop::MerchandiseTypes;
    const auto goods = MerchandiseTypes::Gem | MerchandiseTypes::Tower;
    EXPECT_TRUE(HasFlag(goods, MerchandiseTypes::Tower));
    // None asks for no flag at all, so any set holds it. The next line shows that a joined flag
    // needs all its parts: Tower is there but Boost is not.
    EXPECT_TRUE(HasFlag(goods, MerchandiseTypes::None));
    EXPECT_FALSE(HasFlag(goods, MerchandiseTypes::Tower | MerchandiseTypes::Boost));
    EXPECT_EQ(SetFlag(goods, MerchandiseTypes::Boost), goods | MerchandiseTypes::Boost);
    EXPECT_EQ(RemoveFlag(goods, MerchandiseTypes::Gem), MerchandiseTypes::Tower);
    // Each flag is toggled by itself: Gem was set and goes, Medal was not and comes, Tower is not
    // named and stays.
    EXPECT_EQ(ToggleFlag(goods, MerchandiseTypes::Gem | MerchandiseTypes::Medal), MerchandiseTypes::Tower | MerchandiseTypes::Medal);
}

// Many seeded draws of every shipped pack land in its groups in the authored shares: each group's
// count stays within five standard deviations of its binomial expectation, which a fair draw passes
// all but once in millions of runs, and a share shifted by a few points fails.
TEST(ShippedSummonPacksTest, DrawsFollowTheAuthoredShares) {
    const auto& packs = K590Test::ShippedAssets().summon.summonPacks;
    // Keeps the test from passing without checking anything if the list of packs came back empty
    // or cut short.
    ASSERT_GE(packs.size(), 5u);
    Engine::Random random(11);
    constexpr int kDraws = 40000;
    for (const auto& definition : packs) {
        SCOPED_TRACE(definition.name);
        const SummonPackData pack(definition);
        // Maps each tower back to its group so that a drawn name can be counted. This needs a
        // tower to stand in one group of a pack only, as a repeated name would count entirely for
        // the later group.
        std::map<std::string, std::size_t> groupOf;
        for (std::size_t g = 0; g < definition.groups.size(); ++g) {
            for (const auto& tower : definition.groups[g].towers) groupOf[tower] = g;
        }
        std::vector<int> counts(definition.groups.size(), 0);
        for (int i = 0; i < kDraws; ++i) {
            const auto name = pack.SummonTower(random);
            // Must come before the lookup below, which would add an unknown name to the map and
            // count it for group 0.
            ASSERT_TRUE(groupOf.count(name)) << name;
            ++counts[groupOf[name]];
        }
        float previous = 0.0f;
        for (std::size_t g = 0; g < counts.size(); ++g) {
            // The authored numbers are cumulative, so a group's share is its bound less the one
            // before: bounds of 5 and 25 make shares of 0.05 and 0.20.
            const double share = (definition.groups[g].percentage - previous) / 100.0;
            previous = definition.groups[g].percentage;
            const double expected = kDraws * share;
            const double sigma = std::sqrt(kDraws * share * (1.0 - share));
            // For a share of 5% the expected count is 2000 and sigma is about 44, which allows
            // some 219 either way. The extra 1.0 leaves room where sigma is 0, as for a pack with
            // a single group of 100%.
            EXPECT_NEAR(counts[g], expected, 5.0 * sigma + 1.0) << "group " << g;
        }
    }
}

TEST(ShippedSummonPacksTest, EveryCurrencyAndEveryRarityIsOnOffer) {
    const auto& assets = K590Test::ShippedAssets();
    std::map<SummonPackDefinition::Kind, int> kinds;
    std::map<PriceType, int> currencies;
    std::map<std::string, int> towers;
    for (const auto& pack : assets.summon.summonPacks) {
        ++kinds[pack.kind];
        // An ad pack charges Ad whatever price type its definition holds, so it is counted by its
        // kind and the other packs by their authored currency.
        ++currencies[pack.kind == SummonPackDefinition::Kind::Ad ? PriceType::Ad : pack.priceType];
        for (const auto& group : pack.groups) {
            for (const auto& tower : group.towers) ++towers[tower];
        }
    }
    EXPECT_EQ(kinds[SummonPackDefinition::Kind::Ad], 1);
    EXPECT_EQ(kinds[SummonPackDefinition::Kind::Advance], 1);
    // Medal is not in this list because the advance pack, checked just above, is fixed to that
    // currency.
    for (const auto type : {PriceType::Ad, PriceType::Gem, PriceType::EpicVoucher, PriceType::LegendVoucher}) {
        EXPECT_GE(currencies[type], 1) << K590::Data::Common::PriceTypeName(type);
    }
    for (int r = 0; r < K590::Data::Tower::kTowerRarityCount; ++r) {
        // Goes through every kind in the tower bank rather than the towers in the packs, so a
        // tower that no pack offers is found and named.
        for (const auto& kind : assets.tower.towersDataBank.Towers(static_cast<K590::Data::Tower::TowerRarity>(r))) {
            EXPECT_GE(towers[kind.Name()], 1) << kind.Name();
        }
    }
    // Two to a row: an odd last pack would not be listed.
    EXPECT_EQ(assets.summon.summonPacks.size() % 2, 0u);
}

// A broken pack is named with the file, the JSON path and the rule it breaks.
TEST(SummonCatalogueTest, BrokenPacksAreNamedWithPathAndRule) {
    // Each row is a whole pack with one thing wrong, so the first problem reported is the one
    // meant. The row with the misspelt "grups" leaves the rule empty, which matches any text, and
    // so checks the path alone.
    const struct {
        const char* pack;
        const char* path;
        const char* rule;
    } cases[] = {
        {R"({"name": "A", "priceType": "Gem", "groups": [{"percentage": 100, "towers": ["Nope"]}]})", "$.summonPacks[0].groups[0].towers[0]",
         "names no tower kind"},
        {R"({"name": "A", "priceType": "Gem", "groups": [{"percentage": 60, "towers": ["Cannon"]}, {"percentage": 40, "towers": ["Cannon"]}]})",
         "$.summonPacks[0].groups[1].percentage", "must rise"},
        {R"({"name": "A", "priceType": "Gem", "groups": [{"percentage": 90, "towers": ["Cannon"]}]})", "$.summonPacks[0].groups",
         "must be 100"},
        {R"({"name": "A", "priceType": "Ad", "groups": [{"percentage": 100, "towers": ["Cannon"]}]})", "$.summonPacks[0].priceType",
         "ad pack"},
        {R"({"name": "A", "priceType": "Coins", "groups": [{"percentage": 100, "towers": ["Cannon"]}]})", "$.summonPacks[0].priceType",
         "must be one of"},
        {R"({"name": "A", "priceType": "Gem", "groups": []})", "$.summonPacks[0].groups", "No summon groups"},
        {R"({"kind": "ad", "name": "A", "priceType": "Gem", "groups": [{"percentage": 100, "towers": ["Cannon"]}]})",
         "$.summonPacks[0].priceType", "fixed"},
        {R"({"name": "A", "priceType": "Gem", "gemPrice": -1, "groups": [{"percentage": 100, "towers": ["Cannon"]}]})",
         "$.summonPacks[0].gemPrice", "not negative"},
        {R"({"name": "", "priceType": "Gem", "groups": [{"percentage": 100, "towers": ["Cannon"]}]})", "$.summonPacks[0].name", "needs a name"},
        {R"({"name": "A", "priceType": "Gem", "grups": [], "groups": [{"percentage": 100, "towers": ["Cannon"]}]})", "$.summonPacks[0].grups",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        Engine::MemoryAssetSource source;
        // The pack is wrapped as the only element of the list, which is why the expected paths
        // start with $.summonPacks[0].
        source.Put(K590::Data::Summon::SummonCatalogue::File, std::string(R"({"summonPacks": [)") + c.pack + "]}");
        K590::Data::AssetReport report;
        // The shipped tower kinds are passed in because tower names are checked against them:
        // "Cannon" has to be known for the other rows to fail on their own rule, and "Nope" must
        // not be.
        K590::Data::Summon::LoadSummonCatalogue(source, K590Test::ShippedAssets().tower.towersDataBank, report);
        ASSERT_FALSE(report.Ok());
        // Reading the first problem is valid only after the assertion above has shown that there
        // is one.
        const auto& problem = report.Problems().front();
        EXPECT_EQ(problem.path, c.path);
        EXPECT_NE(problem.rule.find(c.rule), std::string::npos) << problem.rule;
        EXPECT_NE(problem.file.find("packs.json"), std::string::npos);
    }
}

}  // namespace
