// The player controller on a memory store with the shipped data: the first start, a restart that
// gives back exactly what was saved, broken stored entries, the currencies, adding and deploying
// towers, the affordability checks, the modifiers, the skip-wave draw and the tutorial.
#include "engine/scene/Scene.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"
#include "game/GameAssets.h"
#include "game/battle/SessionData.h"
#include "game/data/tower/TowersDataBank.h"
#include "game/managers/PlayerController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using K590::Managers::PlayerController;
using K590::Data::Achievements::AchievementType;
using K590::Data::Common::Upgrade;
using Common::Numerics::Big;
using Common::Numerics::Notation;

// The gold, the mana and the achievement counters have entries of their own beside the profile, so
// a test can damage or delete one of them and leave the other texts as they were.
constexpr const char* kProfile = PlayerController::PlayerDataKey;
constexpr const char* kGold = PlayerController::PlayerDataGoldKey;
constexpr const char* kMana = PlayerController::PlayerDataManaKey;
constexpr const char* kCounters = PlayerController::PlayerDataAchievementsKey;

// A memory store that can also hold what a store file may: a number too large for a float.
class TestStore final : public Engine::KeyValueStore {
public:
    // Opens the base class's LoadUnfitFloat to the tests. The number comes with the text it was
    // written as, since that text, not the number, is what a later start has to keep aside.
    void LoadHugeNumber(const std::string& key, double value, const std::string& text) { LoadUnfitFloat(key, value, text); }

protected:
    // Nothing goes further than memory. What one start writes reaches the next only because the
    // fixture holds the store while the scenes come and go.
    void Commit(const Changes&) override {}
};

// Everything a start reads from outlives the controller: the store, clock, random sources, log and
// session are members, and only the scene is replaced. The context is built from the members above
// it, so it must stay declared after them. The scene comes after them all and is therefore
// destroyed before them.
class PlayerControllerTest : public testing::Test {
protected:
    // Runs before any fixture object is built, which the settings member relies on: its
    // initialiser already reads through this pointer.
    static void SetUpTestSuite() { assets = &K590Test::ShippedAssets(); }

    // A fresh scene with a new controller on the fixture's store, initialised: a start of the game.
    PlayerController& Start() {
        // The controller belongs to the old scene, so the pointer is cleared before that scene
        // goes. Nothing is saved on the way out here, so a second start sees just what the code
        // under test had already written.
        player = nullptr;
        scene = std::make_unique<Engine::Scene>();
        player = &scene->CreateObject(PlayerController::TypeName)
                      .AddComponent<PlayerController>(PlayerController::Setup{context, settings, assets->tower.Tables()});
        // Initialize comes after the component is added and reads the settings and session as they
        // stand now. A test that wants other initial towers or pedestals must therefore change
        // them before calling Start.
        player->Initialize(session);
        return *player;
    }
    std::string Stored(const std::string& key) const { return store.GetString(key).value_or("<none>"); }
    // The count passes through a float, which is exact for whole numbers up to 16777216; larger
    // counts could be rounded before they are compared.
    int Count(AchievementType type) const { return static_cast<int>((*player)[type]->Count().ToFloat()); }
    // A played profile: every kind owned, levelled and ranked past the enhancements that act on all towers.
    void Play() {
        // Walks the catalogue by rarity so that a kind added to it later joins the played profile
        // by itself. Kinds the player already owns from the first start only gain evolution
        // points.
        for (std::int32_t r = 0; r < K590::Data::Tower::kTowerRarityCount; ++r) {
            for (const auto& kind : assets->tower.towersDataBank.Towers(static_cast<K590::Data::Tower::TowerRarity>(r))) {
                player->Towers().AddTower(kind.Name(), 3);
            }
        }
        // Gives each tower different amounts, so that values swapped between two towers would
        // show. The first gets 60 and 180, the second 105 and 220. The index moves on only in the
        // RankUp call, after both have used it.
        int i = 0;
        for (auto* tower : player->Towers().OwnedTowers()) {
            tower->LevelUp(random.play, 60 + 45 * i);
            tower->RankUp(180 + 40 * i++);
        }
        player->ReceiveGold(Big(4.5f, Notation::M));
        player->ReceiveGem(Big(12.0f));
        // Received gold only waits for a later write, so the helper ends with an explicit save
        // before the tests read or damage the store.
        player->SavePlayerData();
    }

    static const K590::GameAssets* assets;
    TestStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    // The fixed seed makes the draws repeat from run to run. The sources are not reseeded by
    // Start, so a second start goes on where the first one stopped drawing.
    Engine::RandomSources random{5};
    // Collects what the log is told over all starts of a test. A test that wants only the latest
    // start's messages must clear it first.
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    K590::GameContext context{store, clock, random, log};
    // A copy of the shipped settings, so a test can change the initial towers without touching the
    // assets shared by the whole suite.
    K590::Player::PlayerSettings settings = assets->player;
    K590::Data::SessionData session;
    std::unique_ptr<Engine::Scene> scene;
    PlayerController* player = nullptr;
};

const K590::GameAssets* PlayerControllerTest::assets = nullptr;

// Starts on an empty store. Missing entries are what a new player has, so unlike a gold entry
// missing beside a saved profile they must be met without a message.
TEST_F(PlayerControllerTest, AFirstStartMakesTheAuthoredPlayerAndWritesAllThreeEntries) {
    settings.initialTowers = {"Gattling Gun", "Cannon"};
    auto& p = Start();
    EXPECT_TRUE(p.IsReady());
    EXPECT_EQ(p.PlayerData()->Gold(), settings.initialGold);
    EXPECT_EQ(p.PlayerData()->Gem(), settings.initialGem);
    EXPECT_FLOAT_EQ(p.PlayerData()->Mana(), settings.initialMana);
    ASSERT_EQ(p.Towers().TotalTowers(), 2);
    // Indexing the towers by a tower gives its evolution points. The first copy already counts as
    // one, which is why a tower just received shows 1 and not 0.
    for (auto* tower : p.Towers().OwnedTowers()) EXPECT_EQ(p.Towers()[tower], 1) << tower->Name();
    EXPECT_EQ(p.Towers().DormantTowers().size(), 2u);
    EXPECT_EQ(Count(AchievementType::CollectTowers), 2);
    // The stored profile holds the two towers, their first points and the count of towers collected.
    const auto stored = Engine::ParseJson(Stored(kProfile));
    ASSERT_EQ(stored["ownedTowers"].size(), 2u);
    EXPECT_EQ(stored["ownedTowers"][0]["name"], "Gattling Gun");
    EXPECT_EQ(stored["ownedTowers"][1]["name"], "Cannon");
    EXPECT_EQ(Engine::DumpJson(stored["ownedEvolutionPoints"]),
              R"([{"towerName":"Gattling Gun","point":1},{"towerName":"Cannon","point":1}])");
    // The record at index 6 carries achievementType 6, and its count of 2 stands for the two
    // initial towers.
    EXPECT_EQ(Engine::DumpJson(stored["achievementData"][6]),
              R"({"achievementType":6,"count":{"numeral":2.0,"notation":0},"claimed":{"numeral":0.0,"notation":0}})");
    // This text is written out in full to pin the stored format, so it depends on the shipped
    // initial gold being 100 and has to change with it.
    EXPECT_EQ(Stored(kGold), R"({"numeral":100.0,"notation":0})");
    EXPECT_EQ(store.GetFloat(kMana), settings.initialMana);
    EXPECT_TRUE(messages.empty());
}

// Float sums of bonuses gathered in another order may differ in their last bits.
void ExpectNear(float a, float b, const std::string& what) {
    // The tolerance is relative above 1 and absolute below it: for b = 200 it is 0.002, for b =
    // 0.5 it is 0.00001. A value that is not a number fails the comparison and is reported.
    EXPECT_LE(std::fabs(a - b), 1e-5f * std::max(1.0f, std::fabs(b))) << what << ": " << a << " vs " << b;
}
// Compares by ratio, because a Big may be too large to turn into a float while the quotient of two
// close ones is near 1. Equal values return first, which also covers two zeros; after that a zero
// b has to fail before the division. For 1000000 against 1000001 the ratio is about 0.999999,
// within the tolerance.
void ExpectNear(const Big& a, const Big& b, const std::string& what) {
    if (a == b) return;
    ASSERT_FALSE(b.IsZero()) << what;
    ExpectNear((a / b).ToFloat(), 1.0f, what);
}

// Holds values rather than a pointer to the tower, because the tower is gone with its scene by the
// time the next start is compared.
struct TowerStatistics {
    std::string name;
    std::int32_t level, rank, tier;
    // Capture fills these fields by position, and several neighbours share a type. Reordering them
    // without reordering Capture would still compile and would put values under the wrong names.
    Big damage, critical, dps, upgradeCost, enhanceCost;
    float attackInterval, range, criticalChance;
};

// The gold is the text of the store's entry, not the live amount, so gold received but not yet
// written does not appear here. The mana is the live value.
struct PlayerState {
    std::string gold;
    float mana;
    std::vector<TowerStatistics> towers;
    std::vector<float> modifiers;
};

PlayerState Capture(const PlayerController& p, const Engine::KeyValueStore& store) {
    PlayerState state{store.GetString(kGold).value_or(""), p.PlayerData()->Mana(), {}, {}};
    for (const auto* t : p.Towers().OwnedTowers()) {
        state.towers.push_back({t->Name(), t->Level(), t->Rank(), t->Tier(), t->Damage(), t->CriticalDamage(), t->DPS(),
                                t->UpgradeCostX1(), t->EnhanceCostX1(), t->AttackInterval(), t->Range(), t->CriticalChance()});
    }
    // The position in this list is the number printed by a failed comparison: "modifier 4" is the
    // damage modifier and "modifier 11" the global damage bonus. The gamble percentage is not
    // captured.
    state.modifiers = {p.Modifiers().AttackSpeedModifier(), p.Modifiers().RangeModifier(),     p.Modifiers().CriticalChanceModifier(), p.Modifiers().CriticalDamageModifier(),
                       p.Modifiers().DamageModifier(),      p.Modifiers().GoldDropModifier(),  p.Modifiers().MaxManaModifier(),        p.Modifiers().MaxManaPercentageModifier(),
                       p.Modifiers().ManaRegenModifier(),   p.Modifiers().MedalModifier(),     p.Modifiers().GoldPurchaseModifier(),   p.GlobalDamageBonus()};
    return state;
}

// Names, levels, ranks, tiers, costs, the gold text and the mana must match exactly. The tower
// statistics that may carry gathered bonuses, and the modifiers, are compared with a tolerance. A
// different number of towers ends the helper at once, before the loop could index past the shorter
// list, but the calling test goes on.
void ExpectSameState(const PlayerState& before, const PlayerState& after) {
    EXPECT_EQ(before.gold, after.gold);
    EXPECT_EQ(before.mana, after.mana);
    ASSERT_EQ(before.towers.size(), after.towers.size());
    for (std::size_t i = 0; i < before.towers.size(); ++i) {
        const auto &a = before.towers[i], &b = after.towers[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.level, b.level);
        EXPECT_EQ(a.rank, b.rank);
        EXPECT_EQ(a.tier, b.tier) << a.name;
        EXPECT_EQ(a.upgradeCost, b.upgradeCost) << a.name;
        EXPECT_EQ(a.enhanceCost, b.enhanceCost) << a.name;
        ExpectNear(a.damage, b.damage, a.name + " damage");
        ExpectNear(a.critical, b.critical, a.name + " critical damage");
        ExpectNear(a.dps, b.dps, a.name + " damage per second");
        ExpectNear(a.attackInterval, b.attackInterval, a.name + " attack interval");
        ExpectNear(a.range, b.range, a.name + " range");
        ExpectNear(a.criticalChance, b.criticalChance, a.name + " critical chance");
    }
    ASSERT_EQ(before.modifiers.size(), after.modifiers.size());
    for (std::size_t i = 0; i < before.modifiers.size(); ++i) {
        ExpectNear(before.modifiers[i], after.modifiers[i], "modifier " + std::to_string(i));
    }
}

TEST_F(PlayerControllerTest, ARestartGivesBackExactlyWhatWasSavedTowersAndModifiersIncluded) {
    Start();
    Play();
    // SetMana changes only the live value, so SaveMana must follow for the restart to find 42.5.
    player->PlayerData()->SetMana(42.5f);
    player->Profile().SaveMana();
    const auto before = Capture(*player, store);
    // The played towers reach bonuses that act on every tower.
    ASSERT_GT(player->Modifiers().DamageModifier(), 0.0f);
    // Were these bonuses zero, a restart that forgot or doubled them would still compare equal and
    // the test would prove nothing.
    ASSERT_GT(player->Modifiers().AttackSpeedModifier(), 0.0f);
    const std::string text = Stored(kProfile);

    Start();
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    // Saving straight after loading must give the same text. A field that is written but not read
    // back, or that is changed by loading, would show up here.
    player->SavePlayerData();
    EXPECT_EQ(Stored(kProfile), text);
    ExpectSameState(before, Capture(*player, store));

    // A second start in the same scene, as a reset does it, counts no bonus twice.
    player->Initialize(session);
    // The towers are rebuilt from the store on a controller that already holds their bonuses. The
    // old ones must be dropped first, or each modifier would come out at twice its value.
    ExpectSameState(before, Capture(*player, store));
}

// Each case damages a played, saved player's store before the next start.
struct BrokenEntry {
    const char* name;
    // Runs after the played profile is saved and before the next start, so it may edit the stored
    // text as well as replace it.
    std::function<void(TestStore&)> damage;
    // Whether the played profile survives (else a new player starts).
    bool profileKept;
    // Where the store keeps a copy aside, and of what; empty when nothing is kept aside.
    std::string keptKey;
    // "<profile>" stands for the whole profile text as it was after the damage, for cases that
    // edit the played profile and so cannot spell out the result beforehand.
    std::string keptText;
    // A part of the first message the damaged start must log; it is searched for, not compared
    // whole.
    std::string message;
};

// Takes WithParamInterface because the fixture is already a testing::Test; TestWithParam would
// bring in that base a second time.
class BrokenEntryTest : public PlayerControllerTest, public testing::WithParamInterface<BrokenEntry> {};

// Plays and saves, damages one entry, then starts again and checks the message, the copy kept
// aside and who the player now is. A last start checks that the repaired entries are sound, so the
// damage is reported once and not at every start.
TEST_P(BrokenEntryTest, NeverStopsTheStartNorLosesWhatWasStored) {
    const auto& broken = GetParam();
    Start();
    Play();
    const auto played = Capture(*player, store);
    const std::string goldText = Stored(kGold);
    broken.damage(store);
    // Read before the next start, which may write a repaired profile over the damaged one.
    const std::string damagedProfile = Stored(kProfile);

    Start();
    ASSERT_TRUE(player->IsReady());
    ASSERT_FALSE(messages.empty());
    // Only the first message is looked at, and the list was not cleared, so this also relies on
    // the undamaged start and the play logging nothing.
    EXPECT_NE(messages.front().find(broken.message), std::string::npos) << messages.front();
    if (!broken.keptKey.empty()) {
        EXPECT_EQ(Stored(broken.keptKey), broken.keptText == "<profile>" ? damagedProfile : broken.keptText);
    }
    if (broken.profileKept) {
        // One tower fewer is allowed because the case of the unknown kind loses the renamed tower.
        EXPECT_GE(player->Towers().TotalTowers(), static_cast<std::int32_t>(played.towers.size()) - 1);
    } else {
        // The profile could not be used at all, so the towers are the new player's and none of the
        // played ones remain.
        EXPECT_EQ(player->Towers().TotalTowers(), static_cast<std::int32_t>(settings.initialTowers.size()));
        // The lost profile's gold is kept aside too.
        EXPECT_EQ(Stored(std::string(kGold) + ".bad"), goldText);
    }
    // What the start wrote can be read back cleanly.
    messages.clear();
    // Taken after the repair, so the last comparison is with what the damaged start settled on and
    // not with the profile as played.
    const auto written = Capture(*player, store);
    Start();
    EXPECT_TRUE(messages.empty()) << messages.front();
    ExpectSameState(written, Capture(*player, store));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BrokenEntryTest,
    testing::Values(
        BrokenEntry{"ProfileCutShort", [](auto& s) { s.SetString(kProfile, R"({"tutorialState":1,"gem":{"num)"); }, false,
                    std::string(kProfile) + ".bad", R"({"tutorialState":1,"gem":{"num)", "player profile"},
        BrokenEntry{"ProfileEmpty", [](auto& s) { s.SetString(kProfile, ""); }, false, std::string(kProfile) + ".bad", "",
                    "player profile"},
        BrokenEntry{"ProfileOfTheWrongShape", [](auto& s) { s.SetString(kProfile, R"({"ownedTowers":7})"); }, false,
                    std::string(kProfile) + ".bad", R"({"ownedTowers":7})", "ownedTowers"},
        BrokenEntry{"GoldUnreadable", [](auto& s) { s.SetString(kGold, "lots of gold"); }, true, std::string(kGold) + ".bad",
                    "lots of gold", "gold"},
        BrokenEntry{"GoldMissing", [](auto& s) { s.DeleteKey(kGold); }, true, "", "", "0 gold"},
        BrokenEntry{"ManaAsText", [](auto& s) { s.SetString(kMana, "full"); }, true, std::string(kMana) + ".bad", "full", "mana"},
        BrokenEntry{"CountersCutShort", [](auto& s) { s.SetString(kCounters, R"([{"achievementType":1,"count":{"num)"); }, true,
                    std::string(kCounters) + ".bad", R"([{"achievementType":1,"count":{"num)", "achievement counters"},
        BrokenEntry{"NegativeCounter",
                    [](auto& s) { s.SetString(kCounters, R"([{"achievementType":1,"count":{"numeral":-3.0,"notation":0}}])"); },
                    true, std::string(kCounters) + ".bad", R"([{"achievementType":1,"count":{"numeral":-3.0,"notation":0}}])",
                    "$[0].count: is -3, below 0"},
        BrokenEntry{"CounterOfTheWrongShape", [](auto& s) { s.SetString(kCounters, R"([{"achievementType":1,"count":7}])"); },
                    true, std::string(kCounters) + ".bad", R"([{"achievementType":1,"count":7}])", "achievement counters"},
        BrokenEntry{"UnknownTowerKind",
                    [](auto& s) {
                        auto text = *s.GetString(kProfile);
                        // The eight characters are the six letters and both quotes. Only the first
                        // occurrence is renamed. Should the played profile hold no such tower,
                        // find returns npos and replace throws instead of leaving the profile
                        // undamaged unnoticed.
                        text.replace(text.find("\"Cannon\""), 8, "\"Retired Cannon\"");
                        s.SetString(kProfile, text);
                    },
                    true, std::string(kProfile) + ".bad", "<profile>", "Retired Cannon"},
        BrokenEntry{"EmptySkillId",
                    [](auto& s) {
                        auto text = *s.GetString(kProfile);
                        // The text has to match the stored JSON to the character, so it relies on
                        // a dump without spaces and on AirStrike being the first skill of the
                        // played profile.
                        const std::string skill = R"("skills":[{"skillId":"AirStrike")";
                        text.replace(text.find(skill), skill.size(), R"("skills":[{"skillId":"")");
                        s.SetString(kProfile, text);
                    },
                    true, std::string(kProfile) + ".bad", "<profile>", "SkillId is null"}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored number outside its range: the profile goes on with the field's default, the text is
// kept aside and the message names the field, its value and its range.
struct OutOfRange {
    const char* name;
    // The profile's member and the JSON put there; empty for the gold and mana entries.
    const char* member;
    // JSON text for the profile and the gold. For the mana it must also be a plain number that
    // std::stod can read, since it is stored through LoadHugeNumber.
    const char* stored;
    // What the game goes on with.
    std::function<std::string(const PlayerController&)> kept;
    // Compared as text, so one table can cover amounts, floats, integers and whether a tower is
    // there at all.
    std::string keptValue;
    // The key kept aside ("<profile>" for the profile's); its text must be what was stored.
    std::string keptKey;
    std::string message;
};

class OutOfRangeTest : public PlayerControllerTest, public testing::WithParamInterface<OutOfRange> {};

// Puts one bad value into a played store by one of three ways, since gold and mana have entries of
// their own and the rest lies inside the profile. After the start it checks the value the game
// goes on with, the copy aside and the message, then starts once more to see that the value stays
// and nothing is reported again.
TEST_P(OutOfRangeTest, IsSetAsideAndTheDefaultKept) {
    const auto& bad = GetParam();
    Start();
    Play();
    std::string keptText;
    if (std::string(bad.member) == "gold") {
        store.SetString(kGold, bad.stored);
        keptText = bad.stored;
    } else if (std::string(bad.member) == "mana") {
        // A number such as 1.0e+300 fits a double but not a float, so it cannot be put there as an
        // ordinary float entry. The original spelling goes along because the copy aside and the
        // message must show it unchanged.
        store.LoadHugeNumber(kMana, std::stod(bad.stored), bad.stored);
        keptText = bad.stored;
    } else {
        auto profile = Engine::ParseJson(Stored(kProfile));
        // A member deeper in the profile is given by its JSON pointer.
        auto& member = bad.member[0] == '/' ? profile[Engine::Json::json_pointer(bad.member)] : profile[bad.member];
        // The member is a reference into the parsed document, so this assignment changes the
        // profile that is dumped next. A pointer such as /ownedTowers/0/level reaches the level of
        // the first tower.
        member = Engine::ParseJson(bad.stored);
        // The whole changed document is expected aside, not just the bad member, so the values
        // that were sound can be found there too.
        keptText = Engine::DumpJson(profile);
        store.SetString(kProfile, keptText);
    }
    messages.clear();
    Start();
    ASSERT_TRUE(player->IsReady());
    // Two and not the full count, because a tower whose level is out of range is left out while
    // the others stay.
    EXPECT_GE(player->Towers().TotalTowers(), 2) << "the played towers go on";
    EXPECT_EQ(bad.kept(*player), bad.keptValue);
    const std::string keptKey = bad.keptKey == "<profile>" ? std::string(kProfile) + ".bad" : bad.keptKey;
    EXPECT_EQ(Stored(keptKey), keptText);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.front().find(bad.message), std::string::npos) << messages.front();
    // What the start wrote in its place is read back without a word.
    messages.clear();
    Start();
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(bad.kept(*player), bad.keptValue);
}

// A stream prints 100 as "100" and -1e30 as "-1e+30", where std::to_string would give
// "100.000000", so the expected values in the table can stay short.
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Not every case ends with a field's default. A tower level out of range leaves the tower out, a
// grade of 99 comes down to its kind's last grade 6, and a record with a negative claimed count is
// left out, for which the case checks that the profile's skill is still there.
INSTANTIATE_TEST_SUITE_P(
    Fields, OutOfRangeTest,
    testing::Values(
        OutOfRange{"NegativeGems", "gem", R"({"numeral":-5.0,"notation":0})", [](auto& p) { return p.PlayerData()->Gem().ToString(); },
                   "0", "<profile>", "$.gem is -5, below 0; went on with 0"},
        OutOfRange{"NegativeMedals", "medal", R"({"numeral":-2.0,"notation":3})",
                   [](auto& p) { return p.PlayerData()->Medal().ToString(); }, "0", "<profile>", "$.medal is -2B, below 0"},
        OutOfRange{"NegativeGold", "gold", R"({"numeral":-7.0,"notation":1})", [](auto& p) { return p.PlayerData()->Gold().ToString(); },
                   "0", std::string(kGold) + ".bad", "gold ($: is -7K, below 0)"},
        OutOfRange{"HarmlessTowers", "damageBoostBonus", "-1e30", [](auto& p) { return Number(p.PlayerData()->DamageBoostBonus()); },
                   "0", "<profile>", "$.damageBoostBonus is -1e+30, outside 0 to 1000; went on with 0"},
        OutOfRange{"SkipEveryWave", "skipWaveBonus", "3", [](auto& p) { return Number(p.PlayerData()->SkipWaveBonus()); }, "0",
                   "<profile>", "$.skipWaveBonus is 3, outside 0 to 1"},
        OutOfRange{"EndlessMana", "maxMana", "1e30", [](auto& p) { return Number(p.PlayerData()->BaseMaxMana()); }, "100",
                   "<profile>", "$.maxMana is 1e+30, outside 0 to 1e+06; went on with 100"},
        OutOfRange{"PlayerLevelZero", "level", "0", [](auto& p) { return std::to_string(p.PlayerData()->Level()); }, "1",
                   "<profile>", "$.level is 0, outside 1 to 1000000"},
        OutOfRange{"NegativeResets", "resetTime", "-3", [](auto& p) { return std::to_string(p.PlayerData()->ResetTime()); }, "0",
                   "<profile>", "$.resetTime is -3, outside 0 to"},
        OutOfRange{"TowerPastTheLastLevel", "/ownedTowers/0/level", "2000000",
                   [](auto& p) { return p.Towers()["Gattling Gun"] == nullptr ? "left out" : "kept"; }, "left out", "<profile>",
                   "left out $.ownedTowers[0].level (must be from 1 to 1000000)"},
        OutOfRange{"NegativeTowerPieces", "/ownedTowers/0/pieces", "-3",
                   [](auto& p) { return std::to_string(p.Towers()["Gattling Gun"]->Pieces()); }, "0", "<profile>",
                   "$.ownedTowers[0].pieces is -3, outside 0 to 2147483647; went on with 0"},
        OutOfRange{"TowerPastItsKindsLastGrade", "/ownedTowers/0/grade", "99",
                   [](auto& p) { return std::to_string(p.Towers()["Gattling Gun"]->Grade()); }, "6", "<profile>",
                   "the grade of the tower \"Gattling Gun\" is 99, past its kind's last grade 6; went on with 6"},
        OutOfRange{"SkillLevelZero", "/skills/0/level", "0",
                   [](auto& p) { return std::to_string(p.PlayerData()->Skills().front()->Level()); }, "1", "<profile>",
                   "$.skills[0].level is 0, outside 1 to 1000000; went on with 1"},
        OutOfRange{"NegativeClaimedMilestone", "/achievementData/0/claimed", R"({"numeral":-1.0,"notation":0})",
                   [](auto& p) { return std::to_string(p.PlayerData()->Skills().size()); }, "1", "<profile>",
                   "left out $.achievementData[0].claimed (is -1, below 0)"},
        OutOfRange{"ManaPastAFloat", "mana", "1.0e+300", [](auto& p) { return Number(p.PlayerData()->Mana()); }, "0",
                   std::string(kMana) + ".bad", "the stored mana 1.0e+300 is outside 0 to 1000000"},
        OutOfRange{"NegativeMana", "mana", "-4", [](auto& p) { return Number(p.PlayerData()->Mana()); }, "0",
                   std::string(kMana) + ".bad", "the stored mana -4 is outside"}),
    [](const auto& info) { return std::string(info.param.name); });

// Kills between saves of the whole profile write only the counters' record and the gold; a start
// takes the counters from that record, or from the profile itself for a save made before the record.
TEST_F(PlayerControllerTest, AStartTakesTheCountersFromTheirRecordOrElseFromTheProfile) {
    Start();
    Play();
    const int kills = Count(AchievementType::KillMonsters);
    const int earned = Count(AchievementType::GoldEarned);
    for (int kill = 0; kill < 5; ++kill) player->UpdateAchievement(AchievementType::KillMonsters);
    player->ReceiveGold(Big(7.0f));
    // Kept from before the partial write. It still holds the old counters, so it serves below as a
    // profile that lags behind its record by five kills.
    const std::string profile = Stored(kProfile);
    ASSERT_TRUE(player->SaveChanges());
    EXPECT_EQ(Stored(kProfile), profile);

    // Profile and record now disagree, and the higher counts show that the record wins.
    Start();
    EXPECT_EQ(Count(AchievementType::KillMonsters), kills + 5);
    EXPECT_EQ(Count(AchievementType::GoldEarned), earned + 7);
    // A save of the whole profile brings its own counters up to the record's.
    player->SavePlayerData();
    EXPECT_EQ(Engine::DumpJson(Engine::ParseJson(Stored(kProfile))["achievementData"]), Stored(kCounters));

    // Without the record the counters come from the profile, which the full save above had brought
    // up to date, so the five kills are still there.
    store.DeleteKey(kCounters);
    Start();
    EXPECT_EQ(Count(AchievementType::KillMonsters), kills + 5);
    // Puts back the older profile and removes the record again, which the last start may have
    // written. Only the profile's own count is left to read, so the five kills are gone.
    store.SetString(kProfile, profile);
    store.DeleteKey(kCounters);
    Start();
    EXPECT_EQ(Count(AchievementType::KillMonsters), kills);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(PlayerControllerTest, AMissingGoldEntryKeepsTheProfileWithNoGoldAndNoBonusCountedTwice) {
    Start();
    Play();
    const auto played = Capture(*player, store);
    store.DeleteKey(kGold);
    Start();
    EXPECT_EQ(player->PlayerData()->Gold(), Big::Zero);
    // The start writes the zero amount at once, so the entry is not missing again next time.
    EXPECT_EQ(Stored(kGold), R"({"numeral":0.0,"notation":0})");
    auto after = Capture(*player, store);
    // The gold is meant to differ, so it is made equal here and the comparison covers all the
    // rest, above all that the modifiers were not added twice.
    after.gold = played.gold;
    ExpectSameState(played, after);
}

// A catalogue changed under a saved profile so that its towers can no longer be rebuilt: the start
// goes on with a new player, the profile and its gold are kept aside, and no bonus of the half-built
// profile is left behind.
TEST_F(PlayerControllerTest, AProfileWhoseTowersCannotBeRebuiltIsKeptAsideAndLeavesNoBonus) {
    using namespace K590::Data::Tower;
    // Each kind first has a bonus for all towers' attack speed at 25 and then the given
    // enhancement at 30. The stored tower of rank 40 is past both, so the first can be applied
    // before the second turns out to be unusable.
    const auto kind = [](const char* name, EnhancementType enhancement) {
        BaseTowerData::Fields fields;
        fields.name = name;
        fields.enhancements = {{25, 0.5f, EnhancementType::AttackSpeedAll}, {30, 1.0f, enhancement}};
        return BaseTowerData(std::move(fields));
    };
    // The new player's tower must be a kind of the changed catalogue, which holds only "Old" and
    // "Fresh"; the shipped names would not be found there.
    settings.initialTowers = {"Fresh"};
    settings.initialSkill = "Gamble";
    store.SetString(kProfile, R"({"ownedTowers":[{"name":"Old","rank":40}]})");
    store.SetString(kGold, R"({"numeral":5.0,"notation":1})");
    std::vector<BaseTowerData> changed;
    changed.push_back(kind("Old", static_cast<EnhancementType>(99)));
    changed.push_back(kind("Fresh", EnhancementType::BaseDamage));
    const TowersDataBank broken(std::move(changed), {}, {});
    // Set up by hand because Start always hands over the shipped tables, and this controller needs
    // the changed catalogue.
    scene = std::make_unique<Engine::Scene>();
    TowerTables tables;
    tables.towersDataBank = &broken;
    auto& p = scene->CreateObject(PlayerController::TypeName)
                  .AddComponent<PlayerController>(PlayerController::Setup{context, settings, tables});
    p.Initialize(session);
    ASSERT_TRUE(p.IsReady());
    EXPECT_EQ(p.Towers().OwnedTowers().size(), 1u);
    EXPECT_EQ(p.Towers().OwnedTowers()[0]->Name(), "Fresh");
    // The half-built tower would have left 0.5 here.
    EXPECT_FLOAT_EQ(p.Modifiers().AttackSpeedModifier(), 0.0f);
    EXPECT_EQ(Stored(std::string(kProfile) + ".bad"), R"({"ownedTowers":[{"name":"Old","rank":40}]})");
    EXPECT_EQ(Stored(std::string(kGold) + ".bad"), R"({"numeral":5.0,"notation":1})");
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.front().find("could not rebuild"), std::string::npos) << messages.front();
}

TEST_F(PlayerControllerTest, CurrenciesFollowTheirRulesAndNeverGoBelowZero) {
    auto& p = Start();
    int gold = 0, gems = 0, medals = 0;
    const auto goldEvents = p.Wallet().OnPlayerGoldChanged.Subscribe([&] { ++gold; });
    const auto gemEvents = p.Wallet().OnPlayerGemChanged.Subscribe([&] { ++gems; });
    const auto medalEvents = p.Wallet().OnPlayerMedalChanged.Subscribe([&] { ++medals; });
    // Sets the purse directly, which raises no wallet event: the two gold events counted below
    // both come from ReceiveGold.
    p.PlayerData()->SetGold(Big::Zero);

    p.Modifiers().SetGamblePercentage(2.0f);
    const std::string goldBefore = Stored(kGold);
    p.ReceiveGold(Big(100.0f));
    // The gamble of 2 doubles the 100 received, but the achievement counts the 100 before it is
    // applied.
    EXPECT_EQ(p.PlayerData()->Gold(), Big(200.0f));
    EXPECT_EQ(Count(AchievementType::GoldEarned), 100);
    // Received gold waits for the next write of changes.
    EXPECT_EQ(Stored(kGold), goldBefore);
    EXPECT_TRUE(p.HasUnsavedChanges());
    EXPECT_TRUE(p.SaveChanges());
    EXPECT_EQ(Stored(kGold), R"({"numeral":200.0,"notation":0})");
    // The first call wrote everything that waited, so the second has nothing to do and says so.
    EXPECT_FALSE(p.SaveChanges());
    p.Modifiers().SetGamblePercentage(0.0f);
    // Receiving no gold still raises the event and marks a change, unlike receiving no gems, which
    // does neither the one checked below nor alters the count.
    p.ReceiveGold(Big::Zero);
    EXPECT_EQ(gold, 2);
    EXPECT_TRUE(p.HasUnsavedChanges());

    p.ReceiveGem(Big::Zero);
    EXPECT_EQ(gems, 0);
    p.PlayerData()->SetGem(Big(3.0f));
    p.UseGem(5.0f);
    // Spending 5 out of 3 stops at zero instead of going to -2. It counts as one change, while
    // spending nothing raises no event.
    EXPECT_EQ(p.PlayerData()->Gem(), Big::Zero);
    p.UseGem(0.0f);
    EXPECT_EQ(gems, 1);
    EXPECT_FALSE(p.IsEnoughGem(1.0f));
    EXPECT_TRUE(p.IsEnoughGem(0.0f));

    p.PlayerData()->SetMedalBonus(0.2f);
    p.Modifiers().SetMedalModifier(0.05f);
    p.ReceiveMedal(Big(10.0f));
    // The two bonuses are added before they are applied: 10 × (1 + 0.2 + 0.05) = 12.5. Applied one
    // after the other they would give 12.6.
    EXPECT_EQ(p.PlayerData()->Medal(), Big(12.5f));
    EXPECT_EQ(medals, 1);
    // The payment takes 20 from 12.5 and stops at zero. The second argument is how far the
    // achievement counter moves.
    p.EnhanceTower(Big(20.0f), 2);
    EXPECT_EQ(p.PlayerData()->Medal(), Big::Zero);
    EXPECT_EQ(Count(AchievementType::EnhanceTowers), 2);
    p.UpgradeTower(Big(1.0f, Notation::K), 10);
    EXPECT_EQ(p.PlayerData()->Gold(), Big::Zero);
    EXPECT_EQ(Count(AchievementType::UpgradeTowers), 10);
    // A price of nothing buys nothing and counts nothing.
    p.UpgradeTower(Big::Zero, 5);
    EXPECT_EQ(Count(AchievementType::UpgradeTowers), 10);
    // Everything above was saved: the payments wrote what waited with them.
    EXPECT_FALSE(p.HasUnsavedChanges());
    Start();
    EXPECT_EQ(player->PlayerData()->Gold(), Big::Zero);
    EXPECT_EQ(player->PlayerData()->Gem(), Big::Zero);
    EXPECT_EQ(player->PlayerData()->Medal(), Big::Zero);
    EXPECT_EQ(Count(AchievementType::GoldEarned), 100);
    EXPECT_EQ(Count(AchievementType::EnhanceTowers), 2);
    EXPECT_EQ(Count(AchievementType::UpgradeTowers), 10);
}

TEST_F(PlayerControllerTest, ASecondCopyOfAKindIsAnEvolutionPointAndAnUnknownNameAddsNothing) {
    // With no initial towers, the points and counts below come only from the calls made here.
    settings.initialTowers = {};
    auto& p = Start();
    int received = 0;
    const auto events = p.Towers().OnPlayerReceiveAdditionalTower.Subscribe([&] { ++received; });
    p.Towers().AddTower("Cannon");
    // The event is raised for a kind not owned before. Further copies, a count of zero and an
    // empty name leave it at 1.
    EXPECT_EQ(received, 1);
    p.Towers().AddTowers({"Cannon", "Cannon"});
    p.Towers().AddTower("Cannon", 0);
    p.Towers().AddTower("", 3);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(p.Towers().TotalTowers(), 1);
    // The inner index finds the tower by name, the outer one gives its points: 1 for the first
    // copy and 2 for the pair.
    EXPECT_EQ(p.Towers()[p.Towers()["Cannon"]], 3);
    EXPECT_EQ(Count(AchievementType::CollectTowers), 1);
    p.Towers().AddTower("Frost Spire", 4);
    EXPECT_EQ(p.Towers()[p.Towers()["Frost Spire"]], 4);
    EXPECT_EQ(p.Towers().RarityTowers(K590::Data::Tower::TowerRarity::Uncommon).size(), 1u);
    p.Towers().AddTower("Paper Tower");
    EXPECT_EQ(p.Towers().TotalTowers(), 2);
    // Just one message, so the empty name was passed over silently while the unknown one was
    // reported.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Paper Tower"), std::string::npos);
    EXPECT_FALSE(p.Towers().IsFullTowers());
    std::vector<std::string> others;
    for (int rarity = 0; rarity <= 5; ++rarity) {
        for (const auto& kind : K590Test::ShippedAssets().tower.towersDataBank.Towers(static_cast<K590::Data::Tower::TowerRarity>(rarity))) {
            if (kind.Name() != "Cannon" && kind.Name() != "Frost Spire") others.push_back(kind.Name());
        }
    }
    // Adds all the remaining kinds but the last, so that the two checks stand on either side of
    // the moment the collection becomes full.
    p.Towers().AddTowers({others.begin(), others.end() - 1});
    EXPECT_FALSE(p.Towers().IsFullTowers());
    p.Towers().AddTowers({others.back()});
    EXPECT_TRUE(p.Towers().IsFullTowers());
}

// A profile whose towers are all of kinds the catalogue lacks keeps the rest and gets the new
// player's towers, once: the next start finds them stored.
TEST_F(PlayerControllerTest, AProfileLeftWithNoKnownTowerGetsTheNewPlayersTowersBack) {
    Start();
    player->ReceiveGem(Big(7.0f));
    player->SavePlayerData();
    const Big gem = player->PlayerData()->Gem();
    auto profile = Engine::ParseJson(Stored(kProfile));
    ASSERT_FALSE(profile["ownedTowers"].empty());
    // Each kind is renamed to one the catalogue lacks, while the gems and the other members stay
    // as saved.
    for (auto& tower : profile["ownedTowers"]) tower["name"] = "Retired " + tower["name"].get<std::string>();
    store.SetString(kProfile, Engine::DumpJson(profile));
    messages.clear();

    auto& p = Start();
    ASSERT_EQ(p.Towers().TotalTowers(), static_cast<std::int32_t>(settings.initialTowers.size()));
    for (const auto& name : settings.initialTowers) EXPECT_NE(p.Towers()[name], nullptr) << name;
    // The gems show that the profile itself went on and was not replaced by a new player's.
    EXPECT_EQ(p.PlayerData()->Gem(), gem);
    // Searches all the messages, because the unknown kinds may be reported before the towers are
    // given back.
    const bool told = std::any_of(messages.begin(), messages.end(),
                                  [](const std::string& m) { return m.find("new player's towers") != std::string::npos; });
    EXPECT_TRUE(told);
    messages.clear();
    Start();
    EXPECT_EQ(player->Towers().TotalTowers(), static_cast<std::int32_t>(settings.initialTowers.size()));
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(PlayerControllerTest, TheTowersOfTheSessionsPedestalsStartDeployed) {
    settings.initialTowers = {"Gattling Gun", "Cannon", "Frost Spire"};
    // The first start makes the three towers owned and stores them. The pedestals are put into the
    // session only afterwards, so the second start has to match them with towers read from the
    // store.
    Start();
    K590::Data::SessionData::ReadInto(
        Engine::JsonReader(Engine::ParseJson(R"({"pedestalsData":[{"index":0,"towerId":"Frost Spire"},{"index":1,"towerId":""}]})")),
        session);
    auto& p = Start();
    EXPECT_TRUE(p.Towers().IsTowerDeployed(p.Towers()["Frost Spire"]));
    // Three towers are owned and one stands on a pedestal, which leaves two; the pedestal with no
    // tower deploys nothing.
    EXPECT_EQ(p.Towers().DormantTowers().size(), 2u);
    p.EquipTower(p.Towers()["Cannon"]);
    p.UnEquipTower(p.Towers()["Frost Spire"]);
    EXPECT_EQ(p.Towers().ActiveTowers(), (PlayerController::TowerList{p.Towers()["Cannon"]}));
    EXPECT_FALSE(p.Towers().IsTowerDeployed(nullptr));
}

// Affordability at each step, with the purse just at one price.
TEST_F(PlayerControllerTest, EachStepComparesItsOwnPrice) {
    auto& p = Start();
    auto* tower = p.Towers().OwnedTowers().front();
    tower->RankUp(3);
    struct Case {
        Upgrade purse;
        Upgrade asked;
        bool affordable;
    };
    // Gives the tower's price at a step, in gold for an upgrade or in medals for an enhancement.
    // x100 leaves the switch and is answered by the last return.
    const auto price = [&](bool gold, Upgrade step) {
        switch (step) {
            case Upgrade::x1: return gold ? tower->UpgradeCostX1() : tower->EnhanceCostX1();
            case Upgrade::x10: return gold ? tower->UpgradeCostX10() : tower->EnhanceCostX10();
            case Upgrade::x100: break;
        }
        return gold ? tower->UpgradeCostX100() : tower->EnhanceCostX100();
    };
    // A purse holding exactly the price is enough, and the same purse fails at the next step up.
    // The last case asks for a step that does not exist, which must be refused however much is in
    // the purse.
    for (const auto& c : {Case{Upgrade::x1, Upgrade::x1, true}, Case{Upgrade::x1, Upgrade::x10, false},
                          Case{Upgrade::x10, Upgrade::x10, true}, Case{Upgrade::x10, Upgrade::x100, false},
                          Case{Upgrade::x100, Upgrade::x100, true}, Case{Upgrade::x100, static_cast<Upgrade>(7), false}}) {
        p.PlayerData()->SetGold(price(true, c.purse));
        p.PlayerData()->SetMedal(price(false, c.purse));
        EXPECT_EQ(p.Towers().CanUpgrade(tower, c.asked), c.affordable) << static_cast<int>(c.purse) << " " << static_cast<int>(c.asked);
        EXPECT_EQ(p.Towers().CanEnhance(tower, c.asked), c.affordable) << static_cast<int>(c.purse) << " " << static_cast<int>(c.asked);
    }
    EXPECT_FALSE(p.Towers().CanUpgrade(nullptr));
    EXPECT_FALSE(p.Towers().CanEvolve(nullptr));
    EXPECT_FALSE(p.Towers().CanEvolve(tower));
    // The tower holds one point from its first copy, so adding one fewer than required brings it
    // exactly to the number needed.
    p.Towers().AddTower(tower->Name(), tower->RequiredEvolutionPoints() - 1);
    EXPECT_TRUE(p.Towers().CanEvolve(tower));
    p.Towers().EvolveTower(tower);
    EXPECT_EQ(tower->Grade(), 2);
    EXPECT_EQ(Count(AchievementType::EvolutionTowers), 1);
}

TEST_F(PlayerControllerTest, ModifiersRecomputeTheTowersOnlyOnARealChange) {
    auto& p = Start();
    auto* tower = p.Towers().OwnedTowers().front();
    int ranges = 0, intervals = 0;
    const auto rangeEvents = tower->OnRangeChanged.Subscribe([&] { ++ranges; });
    const auto intervalEvents = tower->OnAttackIntervalChanged.Subscribe([&] { ++intervals; });
    const float range = tower->Range();
    p.Modifiers().SetRangeModifier(1.5f);
    // Sets the same value again: nothing is recomputed and the event count stays at 1.
    p.Modifiers().SetRangeModifier(1.5f);
    EXPECT_FLOAT_EQ(tower->Range(), range * 1.5f);
    EXPECT_EQ(ranges, 1);
    const float interval = tower->AttackInterval();
    p.Modifiers().SetAttackSpeedModifier(0.5f);
    EXPECT_LT(tower->AttackInterval(), interval);
    EXPECT_EQ(intervals, 1);
    const Big damage = tower->Damage();
    p.Modifiers().SetDamageModifier(1.0f);
    // The damage modifier is added to 1, so 1.0 doubles the damage, while the range modifier of
    // 1.5 above multiplies the range by 1.5 itself. The critical chance further down is a plain
    // sum.
    EXPECT_FLOAT_EQ(p.GlobalDamageBonus(), 2.0f);
    ExpectNear(tower->Damage(), damage * 2.0f, "damage");
    const float chance = tower->CriticalChance();
    p.Modifiers().SetCriticalChanceModifier(0.25f);
    EXPECT_FLOAT_EQ(tower->CriticalChance(), chance + 0.25f);
}

TEST_F(PlayerControllerTest, TheSkipWaveDrawIsFreshEveryTimeAndNeverWinsAtNoChance) {
    auto& p = Start();
    const auto wins = [&](float chance) {
        p.PlayerData()->SetSkipWaveBonus(chance);
        int won = 0;
        for (int i = 0; i < 2000; ++i) won += p.CanSkipWave() ? 1 : 0;
        return won;
    };
    EXPECT_EQ(wins(0.0f), 0);
    EXPECT_EQ(wins(1.0f), 2000);
    const int some = wins(0.25f);
    // A chance of 0.25 should win about 500 of 2000 draws. The limits lie some five standard
    // deviations away, and the fixed seed makes the result the same in each run.
    EXPECT_GT(some, 400);
    EXPECT_LT(some, 600);
    // Every read draws once from the play stream.
    Engine::Random copy = random.play;
    p.CanSkipWave();
    copy.Value();
    EXPECT_EQ(random.play.NextUInt(), copy.NextUInt());
}

TEST_F(PlayerControllerTest, TheTutorialIsDoneAfterItsSeventeenthStateAndNeverGoesBack) {
    auto& p = Start();
    std::vector<int> states;
    const auto events = p.OnTutorialStateChanged.Subscribe([&](std::int32_t state) { states.push_back(state); });
    p.SetTutorialState(17);
    // 17 is still part of the tutorial; only a higher state finishes it.
    EXPECT_FALSE(p.IsFinishedTutorial());
    p.SetTutorialState(18);
    EXPECT_TRUE(p.IsFinishedTutorial());
    p.SetTutorialState(4);
    EXPECT_EQ(p.TutorialState(), 18);
    // The step back to 4 neither changes the state nor raises the event.
    EXPECT_EQ(states, (std::vector<int>{17, 18}));
    // No save is called in this test, so the new state was written by SetTutorialState itself.
    EXPECT_NE(Stored(kProfile).find(R"("tutorialState":18)"), std::string::npos);
}

}  // namespace
