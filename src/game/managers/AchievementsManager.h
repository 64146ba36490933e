// The achievements at play: each authored definition's state worked out from the profile's counter
// of its type (again whenever a profile is loaded or a counter changes), the claims paid in gold,
// gems or medals, and the events the achievement menu and the main screen's mark follow.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "game/data/achievements/AchievementData.h"
#include "game/player/ProfileStore.h"
#include "game/player/Wallet.h"

#include <map>
#include <vector>

namespace Tavrel::K590::Managers {

class AchievementsManager : public Tavrel::Engine::Singleton<AchievementsManager> {
public:
    using AchievementData = Data::Achievements::AchievementData;
    using AchievementType = Data::Achievements::AchievementType;

    static constexpr const char* TypeName = "AchievementsManager";

    // `baseAchievements` in display order, at most one per type (the data checks see to it).
    AchievementsManager(std::vector<AchievementData> baseAchievements, Player::ProfileStore& profiles, Player::Wallet& wallet);

    // Every definition from no progress.
    void Initialize();
    // Every definition from the profile's counters; one without a counter of its type starts afresh.
    void Initialize(const std::map<AchievementType, Player::PlayerAchievementData*>& counters);
    // The counter changed: its definition is worked out again.
    void UpdateCounter(const Player::PlayerAchievementData& counter);
    // Pays a claimable definition's next reward; the claim and the payment are written in one commit.
    // Nothing for one that is not claimable. False when nothing was paid.
    bool ClaimReward(const AchievementData& achievement);

    bool AnyClaimableAchievement() const;
    const std::vector<AchievementData>& BaseAchievements() const { return baseAchievements; }
    // The definition following `type`, or null.
    AchievementData* Find(AchievementType type);
    // The counter of `achievement`'s type in the current profile, or null.
    const Player::PlayerAchievementData* Counter(const AchievementData& achievement) const;

    // A counter change made the definition claimable.
    Tavrel::Engine::Event<const AchievementData&> OnAchievementClaimable;
    // A counter changed without making it claimable.
    Tavrel::Engine::Event<const AchievementData&> OnAchievementUpdated;
    // A reward was paid.
    Tavrel::Engine::Event<const AchievementData&> OnClaimedAchievement;

private:
    std::vector<AchievementData> baseAchievements;
    std::map<AchievementType, AchievementData*> achievements;
    Player::ProfileStore& profiles;
    Player::Wallet& wallet;
    Tavrel::Engine::SubscriptionSet subscriptions;
};

}  // namespace Tavrel::K590::Managers
