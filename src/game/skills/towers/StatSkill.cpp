// The common work of the stat skills: taking effect once under the mark, growing in force with the
// grade, and the planned end that also runs when the tower leaves the battlefield.
#include "game/skills/towers/StatSkill.h"

#include "game/battle/tower/TowerController.h"
#include "game/data/skills/SkillMarks.h"

namespace Tavrel::K590::Data::Skills::Towers {

// A copy works for no tower yet.
StatSkill::StatSkill(const StatSkill& other) : TowerSkill(other) {}

bool StatSkill::TriggerSkill(TowerController& tower, EnemyController*) {
    auto* data = tower.TowerData();
    if (data == nullptr || Base::HasSkillMark(data->AffectedSkills(), Id())) return false;
    owner = tower.HandleOf(&tower);
    ownerData = data;
    if (!Apply(tower)) return false;
    if (MarksOnTrigger()) Mark(*data);
    return true;
}

void StatSkill::LevelUp(std::int32_t increase) {
    TowerSkill::LevelUp(increase);
    if (InForce()) Adjust(increase);
}

bool StatSkill::InForce() const { return ownerData != nullptr && Base::HasSkillMark(ownerData->AffectedSkills(), Id()); }

Tower::ITowerContext* StatSkill::Player() const { return ownerData != nullptr ? ownerData->Context() : nullptr; }

bool StatSkill::Mark(Tower::TowerData& data) const { return Base::AddSkillMark(data.AffectedSkills(), Id()); }

void StatSkill::Unmark(Tower::TowerData& data) const { Base::RemoveSkillMark(data.AffectedSkills(), Id()); }

void StatSkill::PlanEnd(TowerController& tower, float duration, std::function<void()> end) {
    if (duration <= 0.0f) return;
    tower.Plan(duration, [weak = std::weak_ptr<const bool>(alive), this, end] {
        if (!weak.lock()) return;
        EndPlanned();
        end();
    });
    ownerRemoved = tower.OnRemoved.Subscribe([this, end](TowerController&) {
        EndPlanned();
        end();
    });
}

}  // namespace Tavrel::K590::Data::Skills::Towers
