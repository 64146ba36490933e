// Grade look-ups of a tower kind and the making of an owned tower from it.
#include "game/data/tower/BaseTowerData.h"

#include "game/data/tower/TowerData.h"

namespace Tavrel::K590::Data::Tower {

// Answers grade questions about a tower kind from its authored lists and creates owned towers from
// it. Grades count from 1 and list entries from 0, so both look-ups subtract one and clamp grades
// outside the list to its ends.
const TowerModel* BaseTowerData::Model(std::int32_t grade) const {
    const auto& models = fields.models;
    if (models.empty()) return nullptr;
    if (grade <= 1) return &models.front();
    if (grade >= 6) return &models.back();
    const auto index = static_cast<std::size_t>(grade - 1);
    return index < models.size() ? &models[index] : &models.back();
}

// With the points {10, 20}, grade 1 needs 10 and grade 2 needs 20; grade 3, already the MaxGrade,
// still answers 20.
std::int32_t BaseTowerData::GetEvolutionPointRequired(std::int32_t currentGrade) const {
    const auto& points = fields.evolutionPoints;
    if (points.empty()) return 0;
    if (currentGrade < 1) return points.front();
    if (static_cast<std::size_t>(currentGrade) > points.size()) return points.back();
    return points[static_cast<std::size_t>(currentGrade - 1)];
}

TowerData BaseTowerData::CreateTower(ITowerContext& context) const {
    TowerData tower;
    tower.Initialize(this, context);
    return tower;
}

}  // namespace Tavrel::K590::Data::Tower
