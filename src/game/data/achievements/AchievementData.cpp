// The milestones' shown rewards and the state rule of an achievement: which milestone is next, which
// was the last, and whether the next waits for its claim.
#include "game/data/achievements/AchievementData.h"

#include "game/common/text/NumberText.h"

#include <algorithm>
#include <stdexcept>

namespace Tavrel::K590::Data::Achievements {

using Tavrel::Common::Numerics::Big;
using Tavrel::Common::Text::FormatWith;

// Gives the enums their text names, builds the reward text of a milestone, and works out where a
// player stands in an achievement. The state is not kept up to date by itself: Initialize must be
// called again with the current count and claimed value whenever either changes, and it then sets
// the status and the next and last milestones together. The name functions give an empty text for
// a value outside their enum. The catalogue matches file text against these names, so renaming one
// here changes what the data files must say.
std::string_view AchievementTypeName(AchievementType type) {
    switch (type) {
        case AchievementType::ClearWaves: return "ClearWaves";
        case AchievementType::KillMonsters: return "KillMonsters";
        case AchievementType::ResetWaves: return "ResetWaves";
        case AchievementType::GoldEarned: return "GoldEarned";
        case AchievementType::UpgradeTowers: return "UpgradeTowers";
        case AchievementType::EnhanceTowers: return "EnhanceTowers";
        case AchievementType::CollectTowers: return "CollectTowers";
        case AchievementType::EvolutionTowers: return "EvolutionTowers";
    }
    return "";
}

std::string_view AchievementStatusName(AchievementStatus status) {
    switch (status) {
        case AchievementStatus::Available: return "Available";
        case AchievementStatus::Claimable: return "Claimable";
        case AchievementStatus::Finished: return "Finished";
    }
    return "";
}

std::string_view AchievementRewardTypeName(AchievementRewardType type) {
    switch (type) {
        case AchievementRewardType::Gold: return "Gold";
        case AchievementRewardType::Gem: return "Gem";
        case AchievementRewardType::Medal: return "Medal";
    }
    return "";
}

// The body runs after the reward is stored, which SetRewardType needs to build the display text.
// An unknown type throws here, so no milestone can exist with one.
AchievementMilestone::AchievementMilestone(const Big& milestone_, AchievementRewardType rewardType_, const Big& reward_)
    : milestone(milestone_), rewardType(rewardType_), reward(reward_) {
    SetRewardType(rewardType_);
}

void AchievementMilestone::SetRewardType(AchievementRewardType type) {
    const char* format = type == AchievementRewardType::Gold    ? GoldFormat
                         : type == AchievementRewardType::Gem   ? GemFormat
                         : type == AchievementRewardType::Medal ? MedalFormat
                                                                : nullptr;
    // Thrown before anything is assigned, so a refused type leaves the milestone as it was.
    if (format == nullptr) throw std::invalid_argument(std::to_string(static_cast<std::int32_t>(type)));
    rewardType = type;
    // The text is stored, not built on request. It stays right because the reward has no setter
    // and the type changes only through this method.
    displayReward = FormatWith(format, reward.ToString());
}

AchievementData::AchievementData(std::string name_, AchievementType type, std::string description_,
                                 std::vector<AchievementMilestone> milestones_, bool repeatable_, AchievementMilestone repeatableMilestone_)
    : name(std::move(name_)),
      repeatable(repeatable_),
      achievementType(type),
      description(std::move(description_)),
      milestones(std::move(milestones_)),
      repeatableMilestone(std::move(repeatableMilestone_)) {
    // Run again through the setter so that its rule for CollectTowers also overrides the
    // repeatable argument.
    SetAchievementType(type);
}

void AchievementData::SetAchievementType(AchievementType type) {
    achievementType = type;
    // The flag is only ever cleared here: changing the type away from CollectTowers later does not
    // bring it back.
    if (type == AchievementType::CollectTowers) repeatable = false;
}

// True means only that there are milestones, unlike the overload below, where true means a reward
// can be claimed. Without milestones the earlier state is left untouched.
bool AchievementData::Initialize() {
    if (milestones.empty()) return false;
    achievementStatus = AchievementStatus::Available;
    nextMilestone = milestones.front();
    // Nothing has been claimed yet, so a milestone at zero stands in as the last one.
    lastMilestone = AchievementMilestone(Big::Zero, nextMilestone.RewardType(), nextMilestone.Reward());
    return true;
}

// `claimed` is the value of the last claimed milestone, not the number of claims: after claiming
// the milestone at 50 it is 50.
bool AchievementData::Initialize(const Big& count, const Big& claimed) {
    if (milestones.empty()) return false;
    const AchievementMilestone& last = milestones.back();
    achievementStatus = AchievementStatus::Available;
    nextMilestone = milestones.front();
    // The milestones ascend, so reaching the last one means all the others are behind it.
    if (claimed >= last.Milestone()) {
        // Every listed milestone is claimed.
        if (!repeatable || !(repeatableMilestone.Milestone() > Big::Zero)) {
            achievementStatus = AchievementStatus::Finished;
            // A finished achievement shows its final milestone as both next and last, and returns
            // false because nothing is left to claim.
            nextMilestone = lastMilestone = last;
            return false;
        }
        const AchievementMilestone& step = repeatableMilestone;
        lastMilestone = AchievementMilestone(claimed, step.RewardType(), step.Reward());
        // Each repeat roughly doubles the target and the reward.
        const Big times = claimed / step.Milestone();
        // With a step of 50 for a reward of 5 and 100 claimed, times is 2, so the next target is
        // 200 for 10; once 200 is claimed, times is 4 and the target 400 for 20. The max keeps the
        // reward from falling below the step's own when the claimed value is smaller than the
        // step.
        nextMilestone = AchievementMilestone(claimed + step.Milestone() * times, step.RewardType(),
                                             step.Reward() * std::max(times, Big::One));
    } else {
        // The search always finds one, because the last milestone is above `claimed` in this
        // branch; that makes the dereference below valid. With milestones 10, 50 and 100 and 10
        // claimed, next is 50 and last is 10.
        const auto next = std::find_if(milestones.begin(), milestones.end(),
                                       [&claimed](const AchievementMilestone& m) { return m.Milestone() > claimed; });
        nextMilestone = *next;
        lastMilestone = next == milestones.begin() ? AchievementMilestone(Big::Zero, next->RewardType(), next->Reward()) : *(next - 1);
    }
    // Reaching the target exactly is enough. Only one milestone is offered at a time: with a count
    // of 120 and nothing claimed, 10 is claimable first, and 50 follows once 10 has been claimed.
    achievementStatus = count >= nextMilestone.Milestone() ? AchievementStatus::Claimable : AchievementStatus::Available;
    return achievementStatus == AchievementStatus::Claimable;
}

std::string AchievementData::DisplayDescription() const { return FormatWith(description, nextMilestone.Milestone().ToString()); }

}  // namespace Tavrel::K590::Data::Achievements
