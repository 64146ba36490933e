// Working out the achievements from the counters, and paying their claims.
#include "game/managers/AchievementsManager.h"

#include <stdexcept>

namespace Tavrel::K590::Managers {

using Data::Achievements::AchievementRewardType;
using Data::Achievements::AchievementStatus;

// Keeps the achievements in step with the profile's counters and pays out claims. The constructor
// indexes the achievements by type, initialises them without counters and then subscribes to the
// profile store: a ready profile refreshes the whole list, while a single counted change goes
// through UpdateCounter, which raises an event. ClaimReward records the claim, pays through the
// wallet and then recomputes the achievement. The index points into the vector, so the vector must
// not be resized after construction.
AchievementsManager::AchievementsManager(std::vector<AchievementData> baseAchievements_, Player::ProfileStore& profiles_,
                                         Player::Wallet& wallet_)
    : baseAchievements(std::move(baseAchievements_)), profiles(profiles_), wallet(wallet_) {
    for (auto& achievement : baseAchievements) achievements[achievement.GetAchievementType()] = &achievement;
    Initialize();
    // The handlers capture this, so the manager must stay at the same address for as long as they
    // are subscribed.
    subscriptions += profiles.OnProfileReady.Subscribe([this](const Player::PlayerData& profile) { Initialize(profile.Achievements()); });
    subscriptions += profiles.OnAchievementCounted.Subscribe([this](const Player::PlayerAchievementData& counter) { UpdateCounter(counter); });
}

void AchievementsManager::Initialize() {
    for (auto& achievement : baseAchievements) achievement.Initialize();
}

void AchievementsManager::Initialize(const std::map<AchievementType, Player::PlayerAchievementData*>& counters) {
    for (auto& achievement : baseAchievements) {
        const auto found = counters.find(achievement.GetAchievementType());
        if (found == counters.end()) {
            // An achievement the profile has no counter for is initialised afresh, just as at
            // construction, instead of being skipped.
            achievement.Initialize();
        } else {
            achievement.Initialize(found->second->Count(), found->second->Claimed());
        }
    }
}

void AchievementsManager::UpdateCounter(const Player::PlayerAchievementData& counter) {
    auto* achievement = Find(counter.GetAchievementType());
    if (achievement == nullptr) return;
    // The result of Initialize picks the event, so one counter change raises either the claimable
    // event or the updated event, not both.
    if (achievement->Initialize(counter.Count(), counter.Claimed())) {
        OnAchievementClaimable.Raise(*achievement);
    } else {
        OnAchievementUpdated.Raise(*achievement);
    }
}

bool AchievementsManager::ClaimReward(const AchievementData& claimed) {
    auto* found = Find(claimed.GetAchievementType());
    if (found == nullptr) return false;
    auto& achievement = *found;
    // The counter is required before anything is paid, because it is dereferenced after the
    // payment to work out the next state. Without a profile Counter gives null, so the claim is
    // refused here.
    if (achievement.Status() != AchievementStatus::Claimable || Counter(achievement) == nullptr) return false;
    // Held as a copy, so the claim and the payment use the same milestone even if the achievement
    // changes in between.
    const auto milestone = achievement.NextMilestone();
    // The claim and its payment land in one commit: a kill of the game right after the tap finds
    // both or neither.
    {
        const auto batch = profiles.BatchWrites();
        profiles.ClaimAchievement(achievement.GetAchievementType(), milestone.Milestone());
        switch (milestone.RewardType()) {
            case AchievementRewardType::Gold: wallet.ReceiveGold(milestone.Reward()); break;
            case AchievementRewardType::Gem: wallet.ReceiveGem(milestone.Reward()); break;
            case AchievementRewardType::Medal: wallet.ReceiveMedal(milestone.Reward()); break;
            default: throw std::invalid_argument(std::string(Data::Achievements::AchievementRewardTypeName(milestone.RewardType())));
        }
        profiles.SaveProfileAndGold();
    }
    // The next milestone may be reached already: then it is claimable at once.
    const auto* counter = Counter(achievement);
    // Recomputed from the counter after the claim is recorded, so listeners of the event below
    // receive the achievement in its new state.
    achievement.Initialize(counter->Count(), counter->Claimed());
    OnClaimedAchievement.Raise(achievement);
    return true;
}

bool AchievementsManager::AnyClaimableAchievement() const {
    for (const auto& achievement : baseAchievements) {
        if (achievement.Status() == AchievementStatus::Claimable) return true;
    }
    return false;
}

AchievementsManager::AchievementData* AchievementsManager::Find(AchievementType type) {
    const auto found = achievements.find(type);
    return found == achievements.end() ? nullptr : found->second;
}

const Player::PlayerAchievementData* AchievementsManager::Counter(const AchievementData& achievement) const {
    const auto* profile = profiles.Profile();
    return profile ? profile->Achievement(achievement.GetAchievementType()) : nullptr;
}

}  // namespace Tavrel::K590::Managers
