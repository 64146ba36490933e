// One cell of the achievement menu as a view-model: the achievement's name and description, its
// background by status, the progress bar and label, the reward, the check mark of a finished one and
// the claim button of a claimable one.
#pragma once

#include "engine/text/StringTable.h"
#include "game/managers/AchievementsManager.h"

#include <string>

namespace Tavrel::K590::UI::Achievement {

class AchievementItem {
public:
    using AchievementData = Data::Achievements::AchievementData;
    using AchievementStatus = Data::Achievements::AchievementStatus;

    static constexpr const char* ProgressFormat = "{0}/{1}";

    AchievementItem(Managers::AchievementsManager& achievements, const Tavrel::Engine::StringTable& strings)
        : achievements(achievements), strings(strings) {}

    // Remembers the achievement and draws it; nothing for none.
    void Initialize(const AchievementData* achievement);
    // Draws the remembered achievement again.
    void RefreshCellView();
    // Draws again only when `changed` follows the same counter as the cell's.
    void RefreshCellView(const AchievementData& changed);
    // The claim button's tap: the reward of a claimable achievement is paid.
    void ClaimReward();

    const AchievementData* Data() const { return achievement; }
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    // The background's colour follows the status.
    AchievementStatus Background() const { return background; }
    float Progress() const { return progress; }
    const std::string& ProgressText() const { return progressText; }
    const std::string& StatusText() const { return statusText; }
    const std::string& RewardText() const { return rewardText; }
    bool IsCheckMarkShown() const { return checkMark; }
    bool IsClaimableEffectShown() const { return claimableEffect; }
    bool IsClaimInteractable() const { return claimableEffect; }

private:
    Managers::AchievementsManager& achievements;
    const Tavrel::Engine::StringTable& strings;
    const AchievementData* achievement = nullptr;
    std::string name;
    std::string description;
    AchievementStatus background = AchievementStatus::Available;
    float progress = 0.0f;
    std::string progressText;
    std::string statusText;
    std::string rewardText;
    bool checkMark = false;
    bool claimableEffect = false;
};

}  // namespace Tavrel::K590::UI::Achievement
