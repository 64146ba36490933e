// The enemy aura's change to a tower it reaches, undone once when its time is up or the tower leaves
// the battlefield.
#include "game/skills/enemies/TowerAuraSkill.h"

#include "game/battle/tower/TowerController.h"
#include "game/data/skills/SkillDescription.h"
#include "game/data/skills/SkillMarks.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Enemies {

std::string TowerAuraSkill::Description() const {
    return Base::FormatSkillDescription(DescriptionFormat(), {Range(), percentage * 100.0f});
}

bool TowerAuraSkill::ApplySkillEffect(Tavrel::K590::Interfaces::IAffectable* target) {
    auto* tower = dynamic_cast<Tavrel::K590::Tower::TowerController*>(target);
    auto* data = tower ? tower->TowerData() : nullptr;
    if (data == nullptr) return false;
    if (!Base::AddSkillMark(data->AffectedSkills(), Id())) return true;
    const float factor = percentage;
    const Modifier modifier = TowerModifier();
    modifier.change(*data, factor);
    const std::string id = Id();
    // The change is undone once: when its time is up, or when the tower leaves the battlefield first
    // (its timeline, and the plan on it, go with it).
    struct Applied {
        bool undone = false;
        Tavrel::Engine::Subscription removed;
    };
    const auto applied = std::make_shared<Applied>();
    const auto undo = [tower, data, id, factor, modifier](Applied& state) {
        if (state.undone) return;
        state.undone = true;
        if (tower->TowerData() != data) return;
        modifier.undo(*data, factor);
        Base::RemoveSkillMark(data->AffectedSkills(), id);
    };
    // A change that cannot be timed is not made at all.
    if (!tower->Plan(Duration(), [applied, undo] {
            applied->removed.Reset();
            undo(*applied);
        })) {
        undo(*applied);
        return true;
    }
    applied->removed = tower->OnRemoved.Subscribe([applied, undo](Tavrel::K590::Tower::TowerController&) { undo(*applied); });
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
