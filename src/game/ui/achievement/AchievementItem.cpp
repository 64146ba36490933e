// Drawing one achievement's cell from its state and counter.
#include "game/ui/achievement/AchievementItem.h"

#include "game/common/text/NumberText.h"

#include <algorithm>
#include <stdexcept>

namespace Tavrel::K590::UI::Achievement {

using Tavrel::Common::Text::FormatWith;
using Tavrel::Common::Numerics::Big;

namespace {

// The progress label: the count and the goal in the pattern's two places.
std::string ProgressLabel(const std::string& count, const std::string& goal) {
    // The goal's place is filled by hand after the count's, three characters being the length of
    // "{1}": a count of 40 and a goal of 100 give "40/100".
    std::string text = FormatWith(AchievementItem::ProgressFormat, count);
    const auto at = text.find("{1}");
    return at == std::string::npos ? text : text.replace(at, 3, goal);
}

}  // namespace

void AchievementItem::Initialize(const AchievementData* shown) {
    // Null leaves the cell with the achievement and texts it already had.
    if (shown == nullptr) return;
    // Only the pointer is kept, so the achievement has to outlive the cell or be replaced by
    // another Initialize.
    achievement = shown;
    RefreshCellView();
}

void AchievementItem::RefreshCellView() {
    if (achievement == nullptr) return;
    name = achievement->Name();
    // The table's text of the achievement's counter, else the authored one.
    const auto* described = strings.Find("achievement." + std::string(Data::Achievements::AchievementTypeName(achievement->GetAchievementType())));
    // The table's text receives the next milestone's goal, so the description changes as
    // milestones are claimed.
    description = described ? Tavrel::Engine::FillPlaceholders(*described, {achievement->NextMilestone().Milestone().ToString()})
                            : achievement->DisplayDescription();
    const auto status = achievement->Status();
    const auto* counter = achievements.Counter(*achievement);
    const Big& next = achievement->NextMilestone().Milestone();
    const std::string nextText = next.ToString();
    // An achievement may have no counter yet; its count then reads "0".
    const std::string countText = counter ? counter->Count().ToString() : "0";
    background = status;
    switch (status) {
        case AchievementStatus::Available: {
            const Big& last = achievement->LastMilestone().Milestone();
            // The bar runs between two milestones while the label shows the whole count: with a
            // last milestone of 100, a next of 250 and a count of 160, the bar stands at 60 / 150
            // = 0.4 and the label reads "160/250". The check on the span prevents a division by
            // zero when both milestones are equal.
            const Big span = next - last;
            // A count pushed back below the last milestone (fewer waves cleared) shows an empty bar.
            progress = counter && span > Big::Zero ? std::clamp(((counter->Count() - last) / span).ToFloat(), 0.0f, 1.0f) : 0.0f;
            progressText = ProgressLabel(countText, nextText);
            statusText = strings.Text("achievements.reward");
            rewardText = achievement->NextMilestone().DisplayReward();
            checkMark = claimableEffect = false;
            break;
        }
        case AchievementStatus::Claimable:
            progress = 1.0f;
            progressText = ProgressLabel(countText, nextText);
            statusText = strings.Text("achievements.claim");
            rewardText = achievement->NextMilestone().DisplayReward();
            checkMark = false;
            claimableEffect = true;
            break;
        case AchievementStatus::Finished:
            progress = 1.0f;
            // The goal stands on both sides, so a count that ran past the last goal of 250 still
            // reads "250/250".
            progressText = ProgressLabel(nextText, nextText);
            statusText.clear();
            rewardText.clear();
            checkMark = true;
            claimableEffect = false;
            break;
        // The name, description and background are already replaced when this throws; the
        // remaining fields keep their earlier values.
        default: throw std::invalid_argument(std::string(Data::Achievements::AchievementStatusName(status)));
    }
}

void AchievementItem::RefreshCellView(const AchievementData& changed) {
    // The match is by counter type, not by identity, so a change to one achievement redraws a cell
    // holding another of the same type, from the cell's own data.
    if (achievement != nullptr && changed.GetAchievementType() == achievement->GetAchievementType()) RefreshCellView();
}

void AchievementItem::ClaimReward() {
    // The status is asked again instead of relying on the drawn flags, which date from the last
    // redraw.
    if (achievement == nullptr || achievement->Status() != AchievementStatus::Claimable) return;
    // Nothing is redrawn here; the menu's subscription to the claimed event does that.
    achievements.ClaimReward(*achievement);
}

}  // namespace Tavrel::K590::UI::Achievement
