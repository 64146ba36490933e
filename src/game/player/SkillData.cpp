// The saved form of an owned player skill.
#include "game/player/SkillData.h"

namespace Tavrel::K590::Player {

void to_json(Tavrel::Engine::Json& json, const SkillData& skill) {
    json = Tavrel::Engine::Json::object();
    json["skillId"] = skill.SkillId();
    json["level"] = skill.Level();
}

SkillData ReadSkillData(const Tavrel::Engine::JsonReader& reader) {
    reader.ExpectObject();
    SkillData skill(reader.GetString("skillId", ""));
    if (skill.skillId.empty()) (reader.Has("skillId") ? reader["skillId"] : reader).Fail("SkillId is null");
    skill.level = reader.GetInt("level", skill.level);
    return skill;
}

}  // namespace Tavrel::K590::Player
