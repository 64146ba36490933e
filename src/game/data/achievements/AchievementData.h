// An authored achievement: the counter it follows, its ascending milestones with their rewards, and
// the state worked out from the player's count and last claimed milestone (held per copy, never in
// the shared catalogue).
#pragma once

#include "game/common/numerics/Big.h"
#include "game/data/achievements/AchievementType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::K590::Data::Achievements {

enum class AchievementStatus : std::int32_t { Available = 0, Claimable = 1, Finished = 2 };
enum class AchievementRewardType : std::int32_t { Gold = 0, Gem = 1, Medal = 2 };

// The names the data files and messages use.
std::string_view AchievementTypeName(AchievementType type);
std::string_view AchievementStatusName(AchievementStatus status);
std::string_view AchievementRewardTypeName(AchievementRewardType type);

class AchievementMilestone {
public:
    using Big = Tavrel::Common::Numerics::Big;

    static constexpr const char* GoldFormat = "<sprite name=icon_gold> {0}";
    static constexpr const char* GemFormat = "<sprite name=icon_gem> {0}";
    static constexpr const char* MedalFormat = "<sprite name=icon_medal> {0}";

    AchievementMilestone() : AchievementMilestone(Big::Zero, AchievementRewardType::Gold, Big::Zero) {}
    // A reward type outside the three is an std::invalid_argument naming it.
    AchievementMilestone(const Big& milestone, AchievementRewardType rewardType, const Big& reward);

    const Big& Milestone() const { return milestone; }
    AchievementRewardType RewardType() const { return rewardType; }
    void SetRewardType(AchievementRewardType type);
    const Big& Reward() const { return reward; }
    const std::string& DisplayReward() const { return displayReward; }

private:
    Big milestone;
    AchievementRewardType rewardType;
    Big reward;
    std::string displayReward;
};

class AchievementData {
public:
    using Big = Tavrel::Common::Numerics::Big;

    AchievementData(std::string name, AchievementType type, std::string description, std::vector<AchievementMilestone> milestones,
                    bool repeatable = false, AchievementMilestone repeatableMilestone = {});

    // No progress yet: the first milestone ahead. False without milestones.
    bool Initialize();
    // From the player's counter; true exactly when the next milestone is reached and waits for its claim.
    bool Initialize(const Big& count, const Big& claimed);

    const std::string& Name() const { return name; }
    bool Repeatable() const { return repeatable; }
    AchievementType GetAchievementType() const { return achievementType; }
    // Collecting is never repeatable: the kinds run out.
    void SetAchievementType(AchievementType type);
    const std::vector<AchievementMilestone>& Milestones() const { return milestones; }
    const AchievementMilestone& RepeatableMilestone() const { return repeatableMilestone; }
    AchievementStatus Status() const { return achievementStatus; }
    const AchievementMilestone& NextMilestone() const { return nextMilestone; }
    const AchievementMilestone& LastMilestone() const { return lastMilestone; }
    // The description with the next milestone's value.
    std::string DisplayDescription() const;

private:
    std::string name;
    bool repeatable;
    AchievementType achievementType;
    std::string description;
    std::vector<AchievementMilestone> milestones;
    AchievementMilestone repeatableMilestone;
    AchievementStatus achievementStatus = AchievementStatus::Available;
    AchievementMilestone nextMilestone;
    AchievementMilestone lastMilestone;
};

}  // namespace Tavrel::K590::Data::Achievements
