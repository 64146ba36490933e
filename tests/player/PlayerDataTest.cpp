// The player profile on its own, with the shipped tower data: the new profile's saved form, the
// clamping setters, evolution points and grade-ups, counters, deployment, the reading of broken or
// old stored profiles, and played profiles read back from their saved text.
#include "engine/random/Random.h"
#include "game/GameAssets.h"
#include "game/battle/SessionData.h"
#include "game/data/tower/BasicTowerContext.h"
#include "game/data/tower/TowerAssets.h"
#include "game/player/PlayerData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using namespace Tavrel::K590;
using Player::PlayerData;
using Data::Achievements::AchievementType;
using Tavrel::Common::Numerics::Big;
using Tavrel::Engine::Json;
using Tavrel::Engine::JsonReader;

// The tower data is loaded once and shared by all tests here, while the context, the random source
// and the list of problems are new for each test.
class PlayerDataTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const Tavrel::Engine::DirectoryAssetSource source(K590_DEFAULT_ASSETS_DIR);
        Data::AssetReport report;
        assets = new Data::Tower::TowerAssets(Tavrel::K590::LoadTowerAssets(source, report));
        // Stops here with the report's own words if the shipped assets do not load cleanly, before
        // a test can fail for a less clear reason.
        ASSERT_TRUE(report.Ok()) << report.ToString();
    }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }

    // The values the tests below count on: a base maximum mana of 100 and AirStrike as the first
    // skill, which also fills the first slot.
    PlayerData NewPlayer() { return PlayerData(Big(100.0f), Big(50.0f), Big(3.0f), 1, 100.0f, 0.2f, "AirStrike"); }
    // The tower has to be added before its point, because points are refused for a kind the player
    // does not own. The player owns the tower, and the returned pointer is good only as long as
    // that player.
    PlayerData::TowerData* Give(PlayerData& player, const char* name) {
        auto* tower = player.AddTower(std::make_unique<PlayerData::TowerData>(assets->towersDataBank[name]->CreateTower(context)));
        player.AddEvolutionPoint(name);
        return tower;
    }
    std::unique_ptr<PlayerData> Read(const std::string& text) {
        // Each read starts with an empty list, so a test sees the problems of its last read and of
        // the steps that add to the list after it.
        problems.clear();
        const auto document = Tavrel::Engine::ParseJson(text);
        return Player::ReadPlayerData(JsonReader(document), problems);
    }

    static Data::Tower::TowerAssets* assets;
    // Built from the shared assets, so the suite's set-up must have run before any fixture is
    // made.
    Data::Tower::BasicTowerContext context{assets->Tables()};
    Tavrel::Engine::Random random{7};
    std::vector<std::string> problems;
};

Data::Tower::TowerAssets* PlayerDataTest::assets = nullptr;

TEST_F(PlayerDataTest, ANewProfileSavesItsTwentyThreeMembersInOrderWithoutGoldOrMana) {
    const auto player = NewPlayer();
    Json json;
    to_json(json, player);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    // Compares the order as well as the names, so a member that is added, dropped or moved fails
    // here. Gold and mana are not in the list, as the profile does not save them.
    EXPECT_EQ(keys, (std::vector<std::string>{"tutorialState", "level", "gem", "medal", "maxMana", "manaRegen",
                                              "epicVoucher", "legendaryVoucher", "ownedTowers", "ownedEvolutionPoints",
                                              "skills", "skillSlots", "resetTime", "achievementData", "medalBonus",
                                              "skipWaveBonus", "skillCoolDownBonus", "skillDurationBonus",
                                              "skillEffectBonus", "offlineGoldBonus", "damageBoostBonus",
                                              "goldBoostBonus", "resetWaveBonus"}));
    // A new profile starts the tutorial at its first state.
    EXPECT_EQ(json["tutorialState"], 1);
    EXPECT_EQ(Tavrel::Engine::DumpJson(json["skills"]), R"([{"skillId":"AirStrike","level":1}])");
    // All three slots are saved, the locked ones too. Just the first is open, and the last costs
    // twice as much to unlock as the others.
    EXPECT_EQ(Tavrel::Engine::DumpJson(json["skillSlots"]),
              R"([{"isLock":false,"rerollCost":20.0,"unlockCost":50.0,"skillId":"AirStrike"},)"
              R"({"isLock":true,"rerollCost":20.0,"unlockCost":50.0,"skillId":""},)"
              R"({"isLock":true,"rerollCost":20.0,"unlockCost":100.0,"skillId":""}])");
    ASSERT_EQ(json["achievementData"].size(), 8u);
    // The entry at index 3 is of type 3: a new profile holds its counters in the order of their
    // types, each starting at zero.
    EXPECT_EQ(Tavrel::Engine::DumpJson(json["achievementData"][3]),
              R"({"achievementType":3,"count":{"numeral":0.0,"notation":0},"claimed":{"numeral":0.0,"notation":0}})");
    // The same object, not an equal one: the slot points at the skill the profile owns.
    EXPECT_EQ(player.SkillSlots()[0].Skill(), player.Skills()[0].get());
}

TEST_F(PlayerDataTest, SettersKeepCurrenciesAtZeroAndManaWithinItsMaximum) {
    auto player = NewPlayer();
    player.SetGem(Big(-5.0f));
    // A negative amount in a higher notation has to be caught too, not just small ones.
    player.SetMedal(Big(-1.0f, Tavrel::Common::Numerics::Notation::M));
    player.SetGold(Big(-0.5f));
    player.SetEpicVoucher(Big(-2.0f));
    player.SetLegendaryVoucher(Big(-2.0f));
    for (const auto* value : {&player.Gem(), &player.Medal(), &player.Gold(), &player.EpicVoucher(), &player.LegendaryVoucher()}) {
        EXPECT_EQ(*value, Big::Zero);
    }
    struct Case {
        float percentage, flat, set, expected;
    };
    // The maximum is 100 * (1 + percentage) + flat. With 0.5 and 10 that is 160, so 150 is kept
    // and 170 is cut to 160. NaN compares false with everything, so an ordinary clamp would let it
    // through; it has to end as 0.
    for (const auto& c : {Case{0.0f, 0.0f, 150.0f, 100.0f}, Case{0.5f, 10.0f, 150.0f, 150.0f}, Case{0.5f, 10.0f, 170.0f, 160.0f},
                          Case{0.0f, 0.0f, -3.0f, 0.0f}, Case{0.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        player.SetMaxManaPercentageModifier(c.percentage);
        player.SetMaxManaModifier(c.flat);
        player.SetMana(c.set);
        EXPECT_FLOAT_EQ(player.Mana(), c.expected) << c.set << " with " << c.percentage << " and " << c.flat;
    }
    // The base values are held at zero as well, before any modifier is applied.
    player.SetMaxMana(-1.0f);
    player.SetManaRegen(-1.0f);
    EXPECT_EQ(player.BaseMaxMana(), 0.0f);
    EXPECT_EQ(player.BaseManaRegen(), 0.0f);
}

TEST_F(PlayerDataTest, EvolutionPointsBelongToOwnedKindsAndAGradeUpSpendsExactlyWhatItAsks) {
    auto player = NewPlayer();
    // The points are refused and leave no entry behind, so the saved profile never names a tower
    // that is not owned.
    EXPECT_FALSE(player.AddEvolutionPoint("Cannon"));
    EXPECT_TRUE(player.OwnedEvolutionPoints().empty());
    // Added without the helper above, to show that a tower by itself brings no points.
    auto* cannon = player.AddTower(std::make_unique<PlayerData::TowerData>(assets->towersDataBank["Cannon"]->CreateTower(context)));
    EXPECT_EQ(player[cannon], 0);
    EXPECT_TRUE(player.AddEvolutionPoint("Cannon"));
    EXPECT_EQ(player[cannon], 1);
    EXPECT_EQ(player["Cannon"], cannon);
    EXPECT_EQ(player.CommonTowers(), (PlayerData::TowerList{cannon}));
    EXPECT_EQ(player.DormantTowers(), (PlayerData::TowerList{cannon}));

    const std::int32_t required = cannon->RequiredEvolutionPoints();
    // Makes sure the amount added next, required - 2, is not negative.
    ASSERT_GT(required, 1);
    // One point is already held, so this brings the total to required - 1, the highest at which a
    // grade-up must still fail. The failed attempt may not spend any of them.
    player.AddEvolutionPoint("Cannon", required - 2);
    EXPECT_FALSE(player.TryGradeUp(cannon));
    EXPECT_EQ(player[cannon], required - 1);
    EXPECT_EQ(cannon->Grade(), 1);
    player.AddEvolutionPoint("Cannon");
    EXPECT_TRUE(player.TryGradeUp(cannon));
    // Exactly the required points are spent, and none were left over.
    EXPECT_EQ(player[cannon], 0);
    EXPECT_EQ(cannon->Grade(), 2);
    EXPECT_FALSE(player.TryGradeUp(nullptr));
}

TEST_F(PlayerDataTest, ClearWavesTakesTheAmountWhileOtherCountersAddIt) {
    auto player = NewPlayer();
    player.CountAchievement(AchievementType::ClearWaves, Big(30.0f));
    // 12 comes after 30 and replaces it, so this counter takes the latest amount and not the
    // highest.
    player.CountAchievement(AchievementType::ClearWaves, Big(12.0f));
    player.CountAchievement(AchievementType::KillMonsters, Big(30.0f));
    // Without an amount the counter goes up by one: 30 + 1 = 31.
    player.CountAchievement(AchievementType::KillMonsters);
    EXPECT_EQ(player.Achievement(AchievementType::ClearWaves)->Count(), Big(12.0f));
    EXPECT_EQ(player.Achievement(AchievementType::KillMonsters)->Count(), Big(31.0f));
}

TEST_F(PlayerDataTest, TowersOnTheSessionsPedestalsAreActiveAndPlacingThenRemovingLeavesThemDormant) {
    auto player = NewPlayer();
    auto* gun = Give(player, "Gattling Gun");
    auto* cannon = Give(player, "Cannon");
    auto* spire = Give(player, "Frost Spire");
    Data::SessionData session;
    // The parsed document is a temporary that lives until the end of this statement, so the
    // session has to be filled within it.
    Data::SessionData::ReadInto(JsonReader(Tavrel::Engine::ParseJson(
                                    R"({"pedestalsData":[{"index":0,"towerId":"Cannon"},{"index":1,"towerId":""},)"
                                    R"({"index":2,"towerId":"Frost Spire"},{"index":3,"towerId":"Unknown"}]})")),
                                session);
    player.UpdateTowersStatus(&session);
    // The pedestals name their towers. The empty name and the unknown one are passed over, and the
    // gun, which stands on none, stays dormant.
    EXPECT_EQ(player.ActiveTowers(), (PlayerData::TowerList{cannon, spire}));
    EXPECT_EQ(player.DormantTowers(), (PlayerData::TowerList{gun}));

    player.EquipTower(gun);
    EXPECT_TRUE(player.IsTowerDeployed(gun));
    player.UnEquipTower(gun);
    // The second removal must not list the tower a second time, which the count below checks.
    player.UnEquipTower(gun);
    EXPECT_FALSE(player.IsTowerDeployed(gun));
    EXPECT_EQ(std::count(player.DormantTowers().begin(), player.DormantTowers().end(), gun), 1);
}

TEST_F(PlayerDataTest, AnOldOrDamagedProfileKeepsWhatItCanAndNamesWhatItLeftOut) {
    // Each list mixes entries to keep with entries to drop. The third Cannon entry can be read by
    // itself and is dropped later, as a duplicate, when the towers are built.
    const auto player = Read(
        R"({"tutorialState":9,"gem":{"numeral":-4,"notation":0},)"
        R"("ownedTowers":[{"name":"Cannon","level":30},{"name":"Cannon","level":-2},{"level":3},{"name":"Nowhere"},{"name":"Cannon"}],)"
        R"("ownedEvolutionPoints":[{"towerName":"Cannon","point":4},{"towerName":"Cannon","point":9},{"towerName":"","point":1}],)"
        R"("skills":[{"skillId":"Gamble","level":1},{"skillId":"","level":1}],)"
        R"("skillSlots":[{"isLock":false,"skillId":"Gamble"},{"isLock":false,"skillId":"Lost"}],)"
        R"("achievementData":[{"achievementType":1,"count":{"numeral":5,"notation":0}},{"achievementType":42}]})");
    // A tower with a level below 1, one without a name, points without a name, a skill without an
    // id and a counter of no type cannot be read at all; the negative gems are named and go as 0.
    EXPECT_EQ(problems.size(), 6u);
    // A tutorial state of 9 is kept as it stands.
    EXPECT_EQ(player->TutorialState(), 9);
    EXPECT_EQ(player->Gem(), Big::Zero);
    // Reading gives only what the text holds. These steps then build the towers from the game
    // data, tie the slots to their skills and add the counters that are lacking, and the first and
    // last report to the same list.
    player->InitializeTowers(context, problems);
    player->InitializeSlots();
    player->InitializeAchievements(problems);
    // The unknown kind and the second Cannon tower and points are left out as well.
    EXPECT_EQ(problems.size(), 9u);
    ASSERT_EQ(player->TotalTowers(), 1);
    // The first entry of a kind wins, for the towers and for the points: level 30 and 4 points,
    // not 9.
    EXPECT_EQ(player->OwnedTowers()[0]->Level(), 30);
    EXPECT_EQ((*player)[player->OwnedTowers()[0]], 4);
    ASSERT_EQ(player->Skills().size(), 1u);
    ASSERT_EQ(player->SkillSlots().size(), 3u);
    EXPECT_EQ(player->SkillSlots()[0].Skill(), player->Skills()[0].get());
    // The slot names a skill the profile does not have, so it stays empty, and no problem is
    // listed for it.
    EXPECT_EQ(player->SkillSlots()[1].Skill(), nullptr);
    // The text held two slots. The third is added locked, at the cost it has in a new profile.
    EXPECT_TRUE(player->SkillSlots()[2].IsLocked());
    EXPECT_FLOAT_EQ(player->SkillSlots()[2].UnlockCost(), 100.0f);
    // Counters kept, and the ones the profile lacked added.
    EXPECT_EQ(player->Achievements().size(), 8u);
    // The count read from the text survives the adding of the missing counters.
    EXPECT_EQ(player->Achievement(AchievementType::KillMonsters)->Count(), Big(5.0f));

    // A member of the wrong kind is no profile at all.
    EXPECT_THROW(Read(R"({"gem":"lots"})"), Tavrel::Engine::JsonError);
    EXPECT_THROW(Read(R"({"maxMana":null})"), Tavrel::Engine::JsonError);
    EXPECT_THROW(Read(R"([1,2])"), Tavrel::Engine::JsonError);
    // A fourth slot is left out.
    const auto slots = Read(R"({"skillSlots":[{},{},{},{"isLock":false}]})");
    EXPECT_EQ(slots->SkillSlots().size(), 3u);
    // One problem, the fourth slot: the empty objects are read as slots without complaint.
    EXPECT_EQ(problems.size(), 1u);
}

// An infinite or NaN number is never written: it would come back as null, which no profile reads.
TEST_F(PlayerDataTest, NoInfiniteOrNaNNumberIsWritten) {
    auto player = NewPlayer();
    // These setters do not turn the value away, so it is the writing that has to deal with it.
    player.SetDamageBoostBonus(std::numeric_limits<float>::infinity());
    player.SetMedalBonus(std::numeric_limits<float>::quiet_NaN());
    player.SetMaxMana(std::numeric_limits<float>::infinity());
    Json json;
    to_json(json, player);
    const std::string text = Tavrel::Engine::DumpJson(json);
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    // The bonus goes into the text as 0, so the profile stays readable at the cost of that one
    // value.
    EXPECT_EQ(json["damageBoostBonus"].get<float>(), 0.0f);
    EXPECT_EQ(json["medalBonus"].get<float>(), 0.0f);
    EXPECT_NO_THROW(Read(text));
}

// Every kind of change a profile goes through is written and read back: the text read back and
// written again is the same text, and the towers come back with their levels, ranks and grades.
TEST_F(PlayerDataTest, APlayedProfileReadsBackAsItWasWrittenAfterEveryKindOfChange) {
    auto player = NewPlayer();
    // Captures the player by reference, so each call writes the profile as it is by then and
    // builds a second one from the text.
    const auto expectReadBack = [&](const char* after) {
        Json json;
        to_json(json, player);
        const std::string text = Tavrel::Engine::DumpJson(json);
        const auto reread = Read(text);
        // Checked once here for the reading and again after the three steps, so a failure tells
        // which of them complained.
        EXPECT_TRUE(problems.empty()) << after;
        reread->InitializeTowers(context, problems);
        reread->InitializeSlots();
        reread->InitializeAchievements(problems);
        EXPECT_TRUE(problems.empty()) << after;
        Json again;
        to_json(again, *reread);
        // Covers every saved member at once. The checks below look at the towers themselves, so a
        // value that is written correctly but not applied to the rebuilt tower is noticed too.
        EXPECT_EQ(Tavrel::Engine::DumpJson(again), text) << after;
        // The loop below uses one index for both lists, so their sizes must agree first. The
        // assertion leaves this helper, not the whole test.
        ASSERT_EQ(reread->TotalTowers(), player.TotalTowers()) << after;
        for (std::size_t i = 0; i < player.OwnedTowers().size(); ++i) {
            const auto* written = player.OwnedTowers()[i];
            const auto* read = reread->OwnedTowers()[i];
            EXPECT_EQ(read->Name(), written->Name()) << after;
            EXPECT_EQ(read->Level(), written->Level()) << after;
            EXPECT_EQ(read->Rank(), written->Rank()) << after;
            EXPECT_EQ(read->Grade(), written->Grade()) << after;
            EXPECT_EQ(read->Pieces(), written->Pieces()) << after;
            // Each profile finds points by its own tower, so the pointer from one must not be
            // handed to the other.
            EXPECT_EQ((*reread)[read], player[written]) << after;
        }
        EXPECT_EQ(reread->Gem(), player.Gem()) << after;
        EXPECT_EQ(reread->Achievement(AchievementType::GoldEarned)->Count(),
                  player.Achievement(AchievementType::GoldEarned)->Count())
            << after;
    };
    // The untouched profile goes first, so a fault in the plain round trip is not blamed on a
    // later change.
    expectReadBack("nothing");
    auto* gun = Give(player, "Gattling Gun");
    auto* lance = Give(player, "Inferno Lance");
    expectReadBack("two towers");
    // The changes pile up on the same profile, so each later check also covers the earlier ones.
    gun->LevelUp(random, 24);
    expectReadBack("a level-up to the first trait");
    gun->LevelUp(random, 100);
    lance->RankUp(250);
    expectReadBack("traits counted again and a rank-up past a tier enhancement");
    player.AddEvolutionPoint("Inferno Lance", 3);
    // Pieces and the grade are set on the tower directly, without going through the profile's
    // points, so the points given to the other tower stay as they are.
    gun->SetPieces(2);
    gun->GradeUp();
    expectReadBack("points, pieces and a grade");
    Give(player, "Cannon");
    // A count in a higher notation and a fractional gem amount show that both parts of a saved
    // number, the numeral and the notation, come back.
    player.CountAchievement(AchievementType::GoldEarned, Big(7.0f, Tavrel::Common::Numerics::Notation::B));
    player.SetGem(Big(1.25f));
    expectReadBack("a third tower, a counter and gems");
}

}  // namespace
