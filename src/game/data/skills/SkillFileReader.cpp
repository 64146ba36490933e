// The skill file reader's checks: the problems it reports, the number rules, unknown members, and the
// id, name and description every skill needs.
#include "game/data/skills/SkillFileReader.h"

namespace Tavrel::K590::Data::Skills::Base {

using Tavrel::Engine::JsonReader;

// Gathers problems instead of stopping at the first: a broken rule and a caught JsonError both end
// in a Problem overload, which writes to the shared report and raises this file's own count.
// Reading goes on after a problem, so one load can show several slips in the same skill, and the
// count is what tells a caller that something went wrong.
void SkillFile::Problem(const JsonReader& at, const std::string& rule) {
    report.Add(name, at.Path(), rule);
    ++problems;
}

void SkillFile::Problem(const Tavrel::Engine::JsonError& error) {
    report.Add(name, error);
    ++problems;
}

void SkillFile::CheckNumber(const JsonReader& at, NumberRule rule, float value) {
    switch (rule) {
        case NumberRule::AnyNumber: break;
        case NumberRule::NotNegative:
            if (value < 0.0f) Problem(at, "must not be negative");
            break;
        case NumberRule::Positive:
            if (value <= 0.0f) Problem(at, "must be greater than 0");
            break;
        case NumberRule::Fraction:
            if (value < 0.0f || value > 1.0f) Problem(at, "must be a fraction from 0 to 1");
            break;
        case NumberRule::WholeAtLeastOne:
            if (value < 1.0f) Problem(at, "must be at least 1");
            break;
    }
}

float SkillFile::ReadNumber(const JsonReader& at, NumberRule rule) {
    const float value = rule == NumberRule::WholeAtLeastOne ? static_cast<float>(at.AsInt()) : at.AsFloat();
    // The value is returned even when it breaks the rule: -3 under NotNegative is reported and
    // still handed back, so the result alone does not show success.
    CheckNumber(at, rule, value);
    return value;
}

void SkillFile::CheckMembers(const JsonReader& skill, const std::vector<std::string>& known, const std::string& kindName) {
    for (const auto& item : skill.Value().items()) {
        bool found = false;
        for (const auto& key : known) found = found || item.key() == key;
        // Indexing by the key gives a reader whose path points at the stray member, not at the
        // whole skill.
        if (!found) Problem(skill[item.key()], "is not a member of a " + kindName + " skill");
    }
}

void SkillFile::ReadNames(const JsonReader& reader, BaseSkill& skill) {
    // Each text has its own Guard, so an id that cannot be read does not hide an empty name or
    // description.
    Guard([&] {
        skill.SetId(reader["id"].AsString());
        if (skill.Id().empty()) Problem(reader["id"], "must not be empty");
    });
    Guard([&] {
        skill.SetName(reader["name"].AsString());
        if (skill.Name().empty()) Problem(reader["name"], "must not be empty");
    });
    Guard([&] {
        skill.SetDescription(reader["description"].AsString());
        if (skill.DescriptionFormat().empty()) Problem(reader["description"], "must not be empty");
    });
}

// The separator goes before each name once the text has content: "a" and "b" give "a, b", and an
// empty list gives an empty text.
std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace Tavrel::K590::Data::Skills::Base
