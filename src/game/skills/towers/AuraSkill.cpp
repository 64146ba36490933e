// The aura taking effect on its own tower and the marked towers around it, and growing on them with
// the grade.
#include "game/skills/towers/AuraSkill.h"

#include "game/battle/tower/TowerController.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool AuraSkill::Apply(TowerController& owner) {
    auto* own = owner.TowerData();
    Mark(*own);
    Change(*own, percentage);
    for (TowerController* tower : TowersAround(owner)) {
        auto* data = tower ? tower->TowerData() : nullptr;
        // Mark refuses a tower that already bears the mark. The owner was marked above, so it is
        // not raised again if the finder returns it.
        if (data == nullptr || !Mark(*data)) continue;
        Change(*data, percentage);
    }
    return true;
}

// Adds only the growth, by the same sum Grow adds to `percentage`: at 0.05 a level, two levels add
// 0.10, taking a tower raised by 0.15 to 0.25.
void AuraSkill::Adjust(std::int32_t levels) {
    const float step = static_cast<float>(levels) * LevelIncrease();
    auto* own = OwnerData();
    Change(*own, step);
    const auto* owner = OwnerController();
    if (owner == nullptr) return;
    for (TowerController* tower : TowersAround(*owner)) {
        auto* data = tower ? tower->TowerData() : nullptr;
        // The owner has had its step already, and a tower without the mark never received the base
        // amount.
        if (data == nullptr || data == own || !tower->IsUnderSkillEffect(Id())) continue;
        Change(*data, step);
    }
}

Tavrel::Engine::Vector3 AuraSkill::AreaSize(const TowerController& owner) const { return owner.Range(); }

std::vector<AuraSkill::TowerController*> AuraSkill::TowersAround(const TowerController& owner) const {
    const auto* finder = owner.TowerFinder();
    // Without a finder the aura works on its own tower alone.
    if (finder == nullptr) return {};
    return finder->GetTowers(owner.Object().Position(), AreaSize(owner));
}

}  // namespace Tavrel::K590::Data::Skills::Towers
