// Filling the skill widget from a tower's skill, and emptying it.
#include "game/ui/common/TowerSkill.h"

#include "game/data/skills/BaseSkill.h"

namespace Tavrel::K590::UI::Common {

void TowerSkill::Initialize(const Data::Tower::ITowerSkill* skill) {
    // The hooks a tower calls are a view of one of the skill kinds, which name and describe themselves.
    const auto* described = dynamic_cast<const Data::Skills::Base::BaseSkill*>(skill);
    if (described == nullptr) return;
    name = described->Name();
    description = described->Description();
    icon = described->Id();
}

void TowerSkill::Initialize(const Data::Tower::ITowerSkill* skill, const Tavrel::Engine::StringTable& strings) {
    Initialize(skill);
    const auto* described = dynamic_cast<const Data::Skills::Base::BaseSkill*>(skill);
    if (described == nullptr) return;
    const std::string* format = strings.Find("skill.tower." + described->Id());
    if (format == nullptr) return;
    // A copy with the language's format describes itself with the skill's own numbers.
    auto copy = described->Clone();
    copy->SetDescription(*format);
    description = copy->Description();
}

void TowerSkill::Reset() {
    name.clear();
    description.clear();
    icon.clear();
}

}  // namespace Tavrel::K590::UI::Common
