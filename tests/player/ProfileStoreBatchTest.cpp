// The profile store's batch: a burst of saves, nested or not, commits once when the last batch ends,
// and what it commits is the profile as it stands then, as an unbatched save would write it.
#include "game/player/ProfileStore.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavrel;
using Big = Common::Numerics::Big;
using K590::Player::ProfileStore;

TEST(ProfileStoreBatchTest, ABurstOfSavesCommitsOnceTheProfileAsItStandsAtTheEnd) {
    struct Case {
        int depth;
        int saves;
    };
    for (const auto c : {Case{1, 1}, Case{1, 4}, Case{2, 3}, Case{3, 5}}) {
        SCOPED_TRACE(testing::Message() << c.depth << " batches, " << c.saves << " saves");
        Engine::MemoryStore store;
        const Engine::ManualDeviceClock clock{K590Test::kFixedNow};
        Engine::RandomSources random{5};
        std::vector<std::string> messages;
        const Engine::Log log = Engine::Log::Recording(messages);
        K590::GameContext context{store, clock, random, log};
        ProfileStore profiles(context, [] { return 0.0; });
        auto& profile = profiles.Create(K590Test::ShippedAssets().player);
        // An unbatched save comes first, so the text and flush count read below describe a store
        // that already holds a committed profile.
        ASSERT_TRUE(profiles.SaveProfile());
        const auto before = store.GetString(ProfileStore::PlayerDataKey);
        const auto flushes = store.FlushCount();
        {
            // Held by pointer so the test can end batches one at a time; the block's closing brace
            // ends the last one.
            std::vector<std::unique_ptr<ProfileStore::Batch>> batches;
            for (int d = 0; d < c.depth; ++d) batches.push_back(std::make_unique<ProfileStore::Batch>(profiles));
            for (int s = 1; s <= c.saves; ++s) {
                // The medal count differs at each save, 100, 200 and so on, so a commit of an
                // early state would not match the final profile.
                profile.SetMedal(Big(100.0f * static_cast<float>(s)));
                EXPECT_TRUE(profiles.SaveProfile());
            }
            EXPECT_EQ(store.GetString(ProfileStore::PlayerDataKey), before);
            // Leaves one batch open: at depth 3 two batches end here, and neither may flush.
            while (batches.size() > 1) {
                batches.pop_back();
                EXPECT_EQ(store.FlushCount(), flushes);
            }
        }
        EXPECT_EQ(store.FlushCount(), flushes + 1);
        const auto committed = store.GetString(ProfileStore::PlayerDataKey);
        EXPECT_NE(committed, before);
        // With no batch open this save writes at once. The profile has not changed and the clock
        // has not moved, so the text must equal what the batch committed.
        ASSERT_TRUE(profiles.SaveProfile());
        EXPECT_EQ(store.GetString(ProfileStore::PlayerDataKey), committed);
        EXPECT_TRUE(messages.empty());
    }
}

}  // namespace
