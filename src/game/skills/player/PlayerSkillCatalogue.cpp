// Reading the player skills: each names its kind, display name, description format, icon, mana cost,
// cooldown, duration and strength. A skill with a problem is left out and the others still load.
#include "game/skills/player/PlayerSkillCatalogue.h"

#include "game/data/skills/SkillFileReader.h"
#include "game/skills/player/PlayerSkillKinds.h"

namespace Tavrel::K590::Data::Skills::Player {

namespace {

using Base::NumberRule;
using Tavrel::Engine::JsonReader;

std::unique_ptr<PlayerSkill> ReadSkill(Base::SkillFile& file, const JsonReader& reader) {
    const auto before = file.Problems();
    reader.ExpectObject();
    const std::string kind = reader["kind"].AsString();
    auto skill = MakePlayerSkill(kind);
    if (!skill) reader["kind"].Fail("must be one of " + Base::JoinNames(PlayerSkillKindNames()));
    file.CheckMembers(reader, {"id", "kind", "name", "description", "icon", "manaCost", "cooldown", "duration", "strength"}, kind);
    file.ReadNames(reader, *skill);
    PlayerSkill::Numbers numbers;
    file.Guard([&] {
        numbers.icon = reader["icon"].AsString();
        if (numbers.icon.empty()) file.Problem(reader["icon"], "must not be empty");
    });
    file.Guard([&] { numbers.manaCost = file.ReadNumber(reader["manaCost"], NumberRule::NotNegative); });
    file.Guard([&] { numbers.cooldown = file.ReadNumber(reader["cooldown"], NumberRule::Positive); });
    // A running effect must end: only the instant kinds go without a duration.
    file.Guard([&] {
        numbers.duration = file.ReadNumber(reader["duration"], skill->IsInstant() ? NumberRule::NotNegative : NumberRule::Positive);
    });
    // The slow is taken off the enemies' clock, whose scale is 1 at most.
    file.Guard([&] {
        numbers.strength = file.ReadNumber(reader["strength"], kind == "OilSpill" ? NumberRule::Fraction : NumberRule::NotNegative);
    });
    if (file.Problems() != before) return nullptr;
    skill->SetAuthored(std::move(numbers));
    skill->SetKind(kind);
    return skill;
}

}  // namespace

bool PlayerSkillCatalogue::Add(std::unique_ptr<PlayerSkill> skill) {
    if (!skill || Find(skill->Id()) != nullptr) return false;
    skills.push_back(std::move(skill));
    return true;
}

const PlayerSkill* PlayerSkillCatalogue::Find(const std::string& skillId) const {
    for (const auto& skill : skills) {
        if (skill->Id() == skillId) return skill.get();
    }
    return nullptr;
}

std::unique_ptr<PlayerSkill> PlayerSkillCatalogue::CreateInstance(const std::string& skillId, IPlayerSkillStage& stage) const {
    const PlayerSkill* authored = Find(skillId);
    if (authored == nullptr) return nullptr;
    auto instance = Base::CreateInstance(*authored);
    instance->Bind(stage);
    return instance;
}

PlayerSkillCatalogue LoadPlayerSkillCatalogue(const Tavrel::Engine::AssetSource& source, AssetReport& report) {
    PlayerSkillCatalogue catalogue;
    const auto json = ReadAssetJson(source, kPlayerSkillsFile, report);
    if (!json) return catalogue;
    Base::SkillFile file(source.Describe(kPlayerSkillsFile), report);
    file.ReadSkills<PlayerSkill>(
        *json, [&](const JsonReader& element) { return ReadSkill(file, element); },
        [&](std::unique_ptr<PlayerSkill> skill) { catalogue.Add(std::move(skill)); });
    return catalogue;
}

}  // namespace Tavrel::K590::Data::Skills::Player
