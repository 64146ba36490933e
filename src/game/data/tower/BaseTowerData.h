// One tower kind of the catalogue: its base statistics, its skill (by id), its model per grade, the
// evolution points each grade needs and the bonuses its ranks grant. Authored, never changed in play.
#pragma once

#include "engine/math/Vector3.h"
#include "game/common/numerics/Big.h"
#include "game/data/tower/BaseEnhancementData.h"
#include "game/data/KindLooks.h"
#include "game/data/tower/TowerModel.h"
#include "game/data/tower/TowerRarity.h"
#include "game/data/tower/TowerTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tavrel::K590::Data::Tower {

class TowerData;
class ITowerContext;

class BaseTowerData {
public:
    using Big = Tavrel::Common::Numerics::Big;
    using Vector3 = Tavrel::Engine::Vector3;

    // The authored fields, in the catalogue's order.
    struct Fields {
        std::string name = "TODO: add tower's name";
        TowerRarity rarity = TowerRarity::Common;
        TowerTypes types = TowerTypes::Normal;
        Big damage = Big::One;
        Big upgradeCost = Big::One;
        std::int32_t range = 50;
        float attackInterval = 1.0f;
        float splashRange = 0.0f;
        float criticalChance = 0.0f;
        float criticalMultiplier = 1.5f;
        // The id of the kind's skill; empty for a kind without one.
        std::string skill;
        Vector3 mapScale{1.0f, 1.0f, 1.0f};
        Vector3 uiScale{50.0f, 50.0f, 50.0f};
        std::vector<std::int32_t> evolutionPoints;
        std::vector<BaseEnhancementData> enhancements;
        std::vector<TowerModel> models;
        // How the front end draws the kind, at every grade.
        TowerLook look;
    };

    BaseTowerData() = default;
    explicit BaseTowerData(Fields fields) : fields(std::move(fields)) {}

    const std::string& Name() const { return fields.name; }
    TowerRarity Rarity() const { return fields.rarity; }
    TowerTypes Types() const { return fields.types; }
    const Big& Damage() const { return fields.damage; }
    const Big& UpgradeCost() const { return fields.upgradeCost; }
    std::int32_t Range() const { return fields.range; }
    float AttackInterval() const { return fields.attackInterval; }
    float SplashRange() const { return fields.splashRange; }
    float CriticalChance() const { return fields.criticalChance; }
    float CriticalMultiplier() const { return fields.criticalMultiplier; }
    const std::string& Skill() const { return fields.skill; }
    bool HasSkill() const { return !fields.skill.empty(); }
    const std::vector<std::int32_t>& EvolutionPoints() const { return fields.evolutionPoints; }
    const std::vector<BaseEnhancementData>& Enhancements() const { return fields.enhancements; }
    const std::vector<TowerModel>& Models() const { return fields.models; }
    const TowerLook& Look() const { return fields.look; }
    const Vector3& MapScale() const { return fields.mapScale; }
    const Vector3& UIScale() const { return fields.uiScale; }

    bool CanSplash() const { return TowerTypesExtension::HasFlag(fields.types, TowerTypes::Splash); }

    float MapScaleValue() const { return fields.mapScale.x; }
    void SetMapScaleValue(float value) { fields.mapScale = {value, value, value}; }
    float UIScaleValue() const { return fields.uiScale.x; }
    void SetUIScaleValue(float value) { fields.uiScale = {value, value, value}; }

    // The model of a grade: the first for grade 1 and below, the last from grade 6 on; none without
    // models.
    const TowerModel* Model(std::int32_t grade) const;

    // Evolution points needed to evolve from `currentGrade` to the next: 0 without a list, the last
    // entry past its end.
    std::int32_t GetEvolutionPointRequired(std::int32_t currentGrade) const;

    // The last grade a tower of this kind reaches: one more than the evolutions its list prices (1
    // without a list).
    std::int32_t MaxGrade() const { return static_cast<std::int32_t>(fields.evolutionPoints.size()) + 1; }

    // A new owned tower of this kind, initialised from it.
    TowerData CreateTower(ITowerContext& context) const;

private:
    Fields fields;
};

}  // namespace Tavrel::K590::Data::Tower
