// The achievements: the state rule of one definition, and the manager inside a real game following
// the profile's counters, paying each claim once, in one commit, across a restart and a kill.
#include "engine/store/SqliteStore.h"
#include "game/Game.h"
#include "support/KilledChild.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;
using K590::Data::Achievements::AchievementData;
using K590::Data::Achievements::AchievementMilestone;
using K590::Data::Achievements::AchievementRewardType;
using K590::Data::Achievements::AchievementStatus;
using K590::Data::Achievements::AchievementType;

// Rewards count up from 1 in list order, so Milestones({10, 20}) pays 1 for reaching 10 and 2 for
// reaching 20. The differing rewards let a test tell which milestone was paid.
std::vector<AchievementMilestone> Milestones(std::initializer_list<float> values, AchievementRewardType type = AchievementRewardType::Gem) {
    std::vector<AchievementMilestone> list;
    float reward = 1.0f;
    for (const float value : values) list.emplace_back(Big(value), type, Big(reward++));
    return list;
}

// One row of the state rule: the definition's milestones, the count and the last claimed value put
// in, then the expected status, the next and last milestone values and the next reward. A last of
// 0 means nothing was claimed yet.
struct StateCase {
    const char* name;
    std::vector<float> milestones;
    bool repeatable;
    float count;
    float claimed;
    AchievementStatus status;
    float next;
    float last;
    float nextReward;
};

// GoogleTest finds this by argument-dependent lookup, so a failing row prints its name instead of
// the raw bytes of the struct. It has to stay in the namespace of StateCase.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class AchievementStateTest : public testing::TestWithParam<StateCase> {};

TEST_P(AchievementStateTest, FollowsTheCountAndTheLastClaim) {
    const auto& c = GetParam();
    std::vector<AchievementMilestone> list;
    float reward = 1.0f;
    // Rewards are numbered by position, as in Milestones: with {10, 50, 100}, an expected
    // nextReward of 2 proves that 50 was picked.
    for (const float value : c.milestones) list.emplace_back(Big(value), AchievementRewardType::Gem, Big(reward++));
    // The last argument is the repeat milestone. It is passed for the rows that don't repeat as
    // well, and those must still end as Finished. Its reward of 20 is the base that gives 40 at
    // the first repeat and 80 at the second.
    AchievementData achievement("A", AchievementType::KillMonsters, "Kill {0}", list, c.repeatable,
                                AchievementMilestone(Big(500.0f), AchievementRewardType::Gem, Big(20.0f)));
    // Initialize takes the count and the last claimed milestone value, and returns whether a claim
    // is due. The return value and Status() must agree.
    const bool claimable = achievement.Initialize(Big(c.count), Big(c.claimed));
    EXPECT_EQ(claimable, c.status == AchievementStatus::Claimable);
    EXPECT_EQ(achievement.Status(), c.status);
    EXPECT_EQ(achievement.NextMilestone().Milestone(), Big(c.next));
    EXPECT_EQ(achievement.LastMilestone().Milestone(), Big(c.last));
    EXPECT_EQ(achievement.NextMilestone().Reward(), Big(c.nextReward));
    // The placeholder in the description is filled with the next target, formatted by Big, and not
    // with the current count.
    EXPECT_EQ(achievement.DisplayDescription(), "Kill " + Big(c.next).ToString());
}

// A claim is due once the count reaches the milestone after the last claimed one: with 10 claimed
// and a count of 60, 50 is due and pays 2. In FirstRepeat the target after 1000 is 2000, and 1999
// is one short. The row names become test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Rule, AchievementStateTest,
    testing::Values(StateCase{"Fresh", {10, 50, 100}, false, 0, 0, AchievementStatus::Available, 10, 0, 1},
                    StateCase{"SecondReachedFirstClaimed", {10, 50, 100}, false, 60, 10, AchievementStatus::Claimable, 50, 10, 2},
                    StateCase{"SecondClaimed", {10, 50, 100}, false, 60, 50, AchievementStatus::Available, 100, 50, 3},
                    StateCase{"FinishedWhateverTheCount", {10, 50, 100}, false, 5000, 100, AchievementStatus::Finished, 100, 100, 3},
                    // Past the list, each repeat doubles the target and the reward.
                    StateCase{"FirstRepeat", {10, 1000}, true, 1999, 1000, AchievementStatus::Available, 2000, 1000, 40},
                    StateCase{"SecondRepeat", {10, 1000}, true, 4000, 2000, AchievementStatus::Claimable, 4000, 2000, 80}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST(AchievementDataTest, WithoutMilestonesItIsNeverClaimableAndCollectingNeverRepeats) {
    // It is repeatable and has a proper repeat milestone, so the empty list alone must keep it
    // from becoming claimable, even at the count of a million below.
    AchievementData empty("E", AchievementType::KillMonsters, "", {}, true, AchievementMilestone(Big(5.0f), AchievementRewardType::Gem, Big(1.0f)));
    EXPECT_FALSE(empty.Initialize());
    EXPECT_FALSE(empty.Initialize(Big(1e6f), Big::Zero));
    EXPECT_NE(empty.Status(), AchievementStatus::Claimable);
    // The constructor is asked for a repeatable achievement here, but the CollectTowers type
    // overrides that flag.
    AchievementData collecting("C", AchievementType::CollectTowers, "", Milestones({2}), true);
    EXPECT_FALSE(collecting.Repeatable());
    // A reward type outside the enumeration is refused when the milestone is built, before any
    // claim could try to pay it.
    EXPECT_THROW(AchievementMilestone(Big::One, static_cast<AchievementRewardType>(7), Big::One), std::invalid_argument);
    EXPECT_EQ(AchievementMilestone(Big::One, AchievementRewardType::Medal, Big(1500.0f)).DisplayReward(), "<sprite name=icon_medal> 1.5K");
}

// Keeps everything in memory and counts the commits.
class CountingStore final : public Engine::KeyValueStore {
public:
    // Tests compare this before and after a claim, so the commits made during start-up don't
    // matter.
    int commits = 0;

protected:
    // The changes are not copied anywhere. A second game on the same store object still reads the
    // earlier values, because the base class holds them in memory.
    void Commit(const Changes&) override { ++commits; }
};

class AchievementsGameTest : public testing::Test {
protected:
    // The shipped data with achievements of known milestones, loaded once for the suite.
    static void SetUpTestSuite() {
        // A function-local static is built on the first call and lives until the program ends, so
        // the pointer kept in `shared` stays valid for the whole suite.
        static K590::GameAssets loaded = [] {
            const Engine::DirectoryAssetSource source(K590::DefaultAssetsFolder());
            K590::Data::AssetReport report;
            return K590::LoadGameAssets(source, report);
        }();
        // Just the achievement list is replaced; the rest of the shipped data stays. Militant uses
        // a different currency for each milestone, so a payment into the wrong one shows up.
        loaded.achievements = {
            AchievementData("Militant", AchievementType::KillMonsters, "Kill {0} enemies",
                            {AchievementMilestone(Big(10.0f), AchievementRewardType::Medal, Big(5.0f)),
                             AchievementMilestone(Big(100.0f), AchievementRewardType::Gem, Big(2.0f)),
                             AchievementMilestone(Big(1000.0f), AchievementRewardType::Gold, Big(300.0f))}),
            AchievementData("Conqueror", AchievementType::ClearWaves, "Clear {0} waves", Milestones({10, 20})),
            AchievementData("Tycoon", AchievementType::GoldEarned, "Earn {0} gold", Milestones({2000})),
            AchievementData("Collector", AchievementType::CollectTowers, "Own {0} kinds", Milestones({1, 2})),
        };
        shared = &loaded;
    }

    // The store is passed in so that a test can start a second game on the same one, or use a
    // store on disk. It must outlive the returned game. One frame has already run when the caller
    // gets the game.
    std::unique_ptr<K590::Game> Start(Engine::KeyValueStore& on) {
        auto game = std::make_unique<K590::Game>(K590::Game::Services{on, clock, log, 3, *shared});
        game->Frame();
        return game;
    }

    // The reference points into the game's own list, so tests can hold it across claims and see
    // the status change, but not past the life of the game. An unknown name throws, which fails
    // the test at once.
    const AchievementData& Named(K590::Game& game, const std::string& name) {
        for (const auto& achievement : game.Achievements().BaseAchievements()) {
            if (achievement.Name() == name) return achievement;
        }
        throw std::runtime_error("no achievement " + name);
    }

    static const K590::GameAssets* shared;
    // Store, clock and log belong to the fixture while each game is a local of its test, so the
    // game is destroyed first.
    CountingStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    const Engine::Log log{[](Engine::LogLevel, const std::string&) {}};
};

const K590::GameAssets* AchievementsGameTest::shared = nullptr;

// A thousand kills at once pass three milestones: each becomes claimable in turn and pays its own
// currency once; the claim is one commit with its payment.
TEST_F(AchievementsGameTest, MilestonesCrossedAtOnceAreClaimedOneByOne) {
    auto game = Start(store);
    auto& achievements = game->Achievements();
    const auto& militant = Named(*game, "Militant");
    int claimable = 0;
    int claimed = 0;
    auto s1 = achievements.OnAchievementClaimable.Subscribe([&](const AchievementData&) { ++claimable; });
    auto s2 = achievements.OnClaimedAchievement.Subscribe([&](const AchievementData&) { ++claimed; });
    // The new player's tower was collected: the first Collector milestone waits already.
    EXPECT_TRUE(achievements.AnyClaimableAchievement());
    EXPECT_EQ(Named(*game, "Collector").Status(), AchievementStatus::Claimable);

    // One update passes 10, 100 and 1000 together, yet the claimable notice is raised once, for
    // the milestone that is next in line.
    game->Player().UpdateAchievement(AchievementType::KillMonsters, Big(1000.0f));
    EXPECT_EQ(claimable, 1);
    EXPECT_EQ(militant.Status(), AchievementStatus::Claimable);
    const auto* profile = game->Player().PlayerData();
    // The balances are noted before the claims, so the checks below work on differences and don't
    // depend on what a new player starts with.
    const Big medals = profile->Medal();
    const Big gems = profile->Gem();
    const Big gold = profile->Gold();

    // The milestone on offer before a claim, and the status expected after it.
    struct Step {
        float next;
        AchievementStatus after;
    };
    // The count stays at 1000 throughout. Claiming 10 leaves 100 due, claiming 100 leaves 1000
    // due, and claiming 1000 ends the list.
    for (const Step step : {Step{10, AchievementStatus::Claimable}, Step{100, AchievementStatus::Claimable}, Step{1000, AchievementStatus::Finished}}) {
        EXPECT_EQ(militant.NextMilestone().Milestone(), Big(step.next));
        const int commits = store.commits;
        EXPECT_TRUE(achievements.ClaimReward(militant));
        EXPECT_EQ(store.commits, commits + 1) << step.next;
        EXPECT_EQ(militant.Status(), step.after) << step.next;
        // The profile records the claimed milestone's value, not its position: after the second
        // claim it holds 100.
        EXPECT_EQ(game->Player()[AchievementType::KillMonsters]->Claimed(), Big(step.next));
    }
    EXPECT_EQ(claimed, 3);
    // Medals are raised by the player's medal bonus, while the gems and gold below are paid
    // exactly as listed.
    EXPECT_EQ(profile->Medal(), medals + Big(5.0f) * (1.0f + game->Player().MedalBonus()));
    EXPECT_EQ(profile->Gem(), gems + Big(2.0f));
    EXPECT_EQ(profile->Gold(), gold + Big(300.0f));
    // Finished: a further claim pays nothing and writes nothing.
    const int commits = store.commits;
    EXPECT_FALSE(achievements.ClaimReward(militant));
    EXPECT_EQ(store.commits, commits);
    EXPECT_EQ(profile->Gold(), gold + Big(300.0f));
}

// Claiming a gold reward earns gold: the gold counter moves and may make its achievement claimable.
TEST_F(AchievementsGameTest, AGoldRewardCountsAsGoldEarned) {
    auto game = Start(store);
    auto& achievements = game->Achievements();
    // UpdateAchievement adds to this counter, and starting a game may already have moved it.
    // Adding the difference brings it to exactly 1800.
    game->Player().UpdateAchievement(AchievementType::GoldEarned, Big(1800.0f) - game->Player()[AchievementType::GoldEarned]->Count());
    game->Player().UpdateAchievement(AchievementType::KillMonsters, Big(1000.0f));
    const auto& militant = Named(*game, "Militant");
    // The first two claims pay medals and gems, so the gold counter stays at 1800, below Tycoon's
    // 2000.
    achievements.ClaimReward(militant);
    achievements.ClaimReward(militant);
    EXPECT_EQ(Named(*game, "Tycoon").Status(), AchievementStatus::Available);
    // The third claim pays 300 gold: 1800 + 300 = 2100, which passes 2000.
    achievements.ClaimReward(militant);
    EXPECT_EQ(game->Player()[AchievementType::GoldEarned]->Count(), Big(2100.0f));
    EXPECT_EQ(Named(*game, "Tycoon").Status(), AchievementStatus::Claimable);
}

// The wave counter is set, not added: wave 21 reaches both milestones, a push back to 20 counts 19.
TEST_F(AchievementsGameTest, ClearedWavesFollowTheWaveUpAndDown) {
    auto game = Start(store);
    auto& manager = game->Manager();
    manager.StartGame();
    // Standing in wave 21 means 20 waves are cleared, which covers the milestones at 10 and 20.
    manager.GoToWave(21);
    const auto& conqueror = Named(*game, "Conqueror");
    EXPECT_EQ(game->Player()[AchievementType::ClearWaves]->Count(), Big(20.0f));
    EXPECT_EQ(conqueror.Status(), AchievementStatus::Claimable);
    game->Achievements().ClaimReward(conqueror);
    // Claiming 10 moves on to 20, and the count of 20 already meets it, so the status remains
    // Claimable.
    EXPECT_EQ(conqueror.Status(), AchievementStatus::Claimable);
    EXPECT_EQ(conqueror.NextMilestone().Milestone(), Big(20.0f));
    // The count drops to 19, one short of the milestone at 20, so an offer that was not yet
    // claimed is withdrawn.
    manager.GoToPreviousWave();
    EXPECT_EQ(game->Player()[AchievementType::ClearWaves]->Count(), Big(19.0f));
    EXPECT_EQ(conqueror.Status(), AchievementStatus::Available);
}

// What was claimed stays claimed in the next game on the store, and a reset (which reads the profile
// back) keeps it too.
TEST_F(AchievementsGameTest, ClaimsSurviveARestartAndAReset) {
    // Declared outside the block because the first game is gone when the value is compared.
    Big gems;
    {
        auto game = Start(store);
        // 50 lies between the milestones at 10 and 100, so exactly one claim is due and the second
        // game must find nothing to pay.
        game->Player().UpdateAchievement(AchievementType::KillMonsters, Big(50.0f));
        game->Achievements().ClaimReward(Named(*game, "Militant"));
        gems = game->Player().PlayerData()->Gem();
        // The first game quits and is destroyed before another opens the same store, so the second
        // can know of the claim solely through what was stored.
        game->Quit();
    }
    auto game = Start(store);
    const auto& militant = Named(*game, "Militant");
    EXPECT_EQ(militant.Status(), AchievementStatus::Available);
    EXPECT_EQ(militant.NextMilestone().Milestone(), Big(100.0f));
    EXPECT_EQ(militant.LastMilestone().Milestone(), Big(10.0f));
    EXPECT_FALSE(game->Achievements().ClaimReward(militant));
    EXPECT_EQ(game->Player().PlayerData()->Gem(), gems);

    game->Manager().StartGame();
    // The reset is asked for from a started run at wave 20. If it were refused the test stops,
    // since the checks after it would prove nothing.
    game->Manager().GoToWave(20);
    ASSERT_TRUE(game->Manager().ResetGame(false, false));
    // The reference taken before the reset is used again, so the reset must keep the achievement
    // object as well as its claim.
    EXPECT_EQ(militant.NextMilestone().Milestone(), Big(100.0f));
    EXPECT_EQ(game->Player()[AchievementType::KillMonsters]->Claimed(), Big(10.0f));
}

// A child claims on the on-disk store and is killed right after the tap: the next start has the claim
// and its payment, and pays the same milestone no second time.
TEST_F(AchievementsGameTest, AGameKilledRightAfterAClaimKeepsTheClaimAndItsPayment) {
    // The process id in the folder name keeps test runs at the same time out of each other's
    // files.
    const auto folder = std::filesystem::temp_directory_path() / ("k590-claim-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "store.sqlite").string();
    // The first function runs in the child. The second looks at the lines reported so far, and the
    // kill follows as soon as there is one.
    const auto run = K590Test::RunUntilKilled(
        [&](const K590Test::Report& report) {
            Engine::SqliteStore disk(file);
            auto game = Start(disk);
            // 150 covers the milestones at 10 and 100, so the two claims pay medals and then gems.
            game->Player().UpdateAchievement(AchievementType::KillMonsters, Big(150.0f));
            game->Achievements().ClaimReward(Named(*game, "Militant"));
            game->Achievements().ClaimReward(Named(*game, "Militant"));
            // The balances are reported after both claims have returned. The parent acts on this
            // line, so the claims must be on disk by then without any orderly shutdown.
            report(Engine::DumpJson(Engine::Json(game->Player().PlayerData()->Gem())) + "|" +
                   Engine::DumpJson(Engine::Json(game->Player().PlayerData()->Medal())));
            // Waiting here keeps the destructors of the game and the store from running, as they
            // might write what the claim had not. pause() returns after a handled signal, hence
            // the loop.
            for (;;) pause();
        },
        [](const std::vector<std::string>& lines) { return !lines.empty(); });
    ASSERT_FALSE(run.lines.empty()) << run.Ended();
    // Without a real kill the child would have ended in some other way and the restart below would
    // show nothing about lost writes.
    ASSERT_TRUE(run.killed) << run.Ended();
    {
        Engine::SqliteStore disk(file);
        auto game = Start(disk);
        const auto* profile = game->Player().PlayerData();
        // Both sides are dumped by the same JSON code, so the stored balances must equal the
        // child's last ones to the final digit.
        EXPECT_EQ(Engine::DumpJson(Engine::Json(profile->Gem())) + "|" + Engine::DumpJson(Engine::Json(profile->Medal())), run.lines.front());
        EXPECT_EQ(game->Player()[AchievementType::KillMonsters]->Claimed(), Big(100.0f));
        const auto& militant = Named(*game, "Militant");
        EXPECT_EQ(militant.NextMilestone().Milestone(), Big(1000.0f));
        // With 10 and 100 claimed and a count of 150, the next milestone is 1000, so nothing is
        // due and nothing may be paid again.
        EXPECT_FALSE(game->Achievements().ClaimReward(militant));
    }
    // The block above has closed the database by now, so its folder can be removed.
    std::filesystem::remove_all(folder);
}

}  // namespace
