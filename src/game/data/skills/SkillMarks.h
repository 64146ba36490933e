// Skill marks: while a skill acts on a tower or an enemy, the skill's id stands in that holder's list
// of affected skills, and a holder that bears the mark refuses the same skill again. Marks of
// different skills are independent of each other.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::K590::Data::Skills::Base {

inline bool HasSkillMark(const std::vector<std::string>& marks, std::string_view skillId) {
    return std::find(marks.begin(), marks.end(), skillId) != marks.end();
}

// Adds the mark; false, with nothing changed, when the holder already bears it.
inline bool AddSkillMark(std::vector<std::string>& marks, std::string_view skillId) {
    if (HasSkillMark(marks, skillId)) return false;
    marks.emplace_back(skillId);
    return true;
}

// Removes the mark; false when the holder did not bear it.
inline bool RemoveSkillMark(std::vector<std::string>& marks, std::string_view skillId) {
    const auto found = std::find(marks.begin(), marks.end(), skillId);
    if (found == marks.end()) return false;
    marks.erase(found);
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Base
