// A skill table's names as display text, and its random draw.
#include "game/data/enemy/SkillConfiguration.h"

#include <stdexcept>

namespace Tavrel::K590::Data::Enemy {

// Builds a table's display text on first request and draws a random skill in two stages, a chance
// test and then a uniform pick. The text is kept until SetAvailableSkills empties it, which makes
// the next request build it anew.
const std::string& SkillConfiguration::Skills() const {
    if (skills.empty()) skills = ConstructSkillsDisplayText();
    return skills;
}

std::string SkillConfiguration::ConstructSkillsDisplayText() const {
    std::string text;
    for (std::size_t i = 0; i < availableSkills.size(); ++i) {
        if (availableSkills[i] == nullptr) continue;
        if (i > 0) text += ", ";
        text += availableSkills[i]->Name();
    }
    return text;
}

const SkillConfiguration::EnemySkill* SkillConfiguration::Random(bool guaranteed, Tavrel::Engine::Random& random) const {
    // With a percentage of 0.25, a roll of 0.2 goes on to the pick and 0.3 gives null. A
    // guaranteed draw takes no roll.
    if (!guaranteed && random.Value() > percentage) return nullptr;
    if (availableSkills.empty()) throw std::invalid_argument("IList is null or empty");
    const auto index = random.Range(0, static_cast<std::int32_t>(availableSkills.size()));
    return availableSkills[static_cast<std::size_t>(index)];
}

}  // namespace Tavrel::K590::Data::Enemy
