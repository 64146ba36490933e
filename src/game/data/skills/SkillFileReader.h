// Reading a file of authored skills, {"skills": [...]}: every problem is reported with the file, the
// JSON path and the rule it breaks, and a skill with any problem is left out. The tower and enemy
// skill catalogues share it; each says which kinds it knows and what their numbers are.
#pragma once

#include "engine/json/Json.h"
#include "game/data/AssetReport.h"
#include "game/data/skills/BaseSkill.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavrel::K590::Data::Skills::Base {

enum class NumberRule { AnyNumber, NotNegative, Positive, Fraction, WholeAtLeastOne };

class SkillFile {
public:
    SkillFile(std::string name, AssetReport& report) : name(std::move(name)), report(report) {}

    void Problem(const Tavrel::Engine::JsonReader& at, const std::string& rule);
    void Problem(const Tavrel::Engine::JsonError& error);
    std::size_t Problems() const { return problems; }

    // Runs `read`, turning a thrown JsonError into a problem; true when nothing was thrown.
    template <class Read>
    bool Guard(Read&& read) {
        try {
            read();
            return true;
        } catch (const Tavrel::Engine::JsonError& error) {
            Problem(error);
            return false;
        }
    }

    void CheckNumber(const Tavrel::Engine::JsonReader& at, NumberRule rule, float value);
    // A number of the skill at `at`, read whole for WholeAtLeastOne, and checked.
    float ReadNumber(const Tavrel::Engine::JsonReader& at, NumberRule rule);
    // Each member of `skill` that is not among `known` is a problem.
    void CheckMembers(const Tavrel::Engine::JsonReader& skill, const std::vector<std::string>& known, const std::string& kindName);
    // The id, name and description, none of which may be empty.
    void ReadNames(const Tavrel::Engine::JsonReader& reader, BaseSkill& skill);
    // Gives each element of the file's "skills" to `read`, which answers the skill or null when it
    // left it out, and each skill read to `add`; a skill whose id came before is a problem and left
    // out. False when the file's top level cannot be read.
    template <class Skill, class Read, class Add>
    bool ReadSkills(const Tavrel::Engine::Json& json, Read&& read, Add&& add) {
        return Guard([&] {
            const Tavrel::Engine::JsonReader root(json);
            root.ExpectObject();
            for (const auto& item : root.Value().items()) {
                if (item.key() != "skills") Problem(root[item.key()], "is not a known member");
            }
            std::map<std::string, std::string> firstPath;
            for (const auto& element : root["skills"].Elements()) {
                std::unique_ptr<Skill> skill;
                if (!Guard([&] { skill = read(element); }) || !skill) continue;
                const auto [at, added] = firstPath.emplace(skill->Id(), element.Path());
                if (!added) {
                    Problem(element["id"], "duplicate skill id \"" + skill->Id() + "\" (first at " + at->second + ")");
                    continue;
                }
                add(std::move(skill));
            }
        });
    }

private:
    std::string name;
    AssetReport& report;
    std::size_t problems = 0;
};

std::string JoinNames(const std::vector<std::string>& names);

}  // namespace Tavrel::K590::Data::Skills::Base
