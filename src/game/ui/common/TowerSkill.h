// The small skill widget of the tower views: a tower skill's name, description and icon name. It
// shares its name with the skill data but only shows one.
#pragma once

#include "engine/text/StringTable.h"
#include "game/data/tower/ITowerSkill.h"

#include <string>

namespace Tavrel::K590::UI::Common {

class TowerSkill {
public:
    // Shows the skill; nothing changes for none (a kind without a skill keeps an empty widget).
    void Initialize(const Data::Tower::ITowerSkill* skill);
    // The same, the description in the language of `strings` ("skill.tower.<id>") where it has one.
    void Initialize(const Data::Tower::ITowerSkill* skill, const Tavrel::Engine::StringTable& strings);
    void Reset();

    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    // The sprite the icon shows; the skill's id, empty for none.
    const std::string& Icon() const { return icon; }

private:
    std::string name;
    std::string description;
    std::string icon;
};

}  // namespace Tavrel::K590::UI::Common
