// One trait of the catalogue's pools: a named bonus of one kind and size that a tower may draw at a
// level milestone. Its description is rebuilt whenever its kind or value changes.
#pragma once

#include "game/data/tower/TowerTraitBonusType.h"

#include <string>

namespace Tavrel::K590::Data::Tower {

class BaseTowerTraitData {
public:
    BaseTowerTraitData() = default;
    BaseTowerTraitData(std::string name, float value, TowerTraitBonusType type);

    const std::string& Name() const { return name; }
    void SetName(std::string value);
    float Value() const { return value; }
    void SetValue(float value);
    TowerTraitBonusType Type() const { return type; }
    void SetType(TowerTraitBonusType value);

    const std::string& Description() const { return description; }
    void UpdateDescription();

    // Traits are the same trait when their names are (ordinal comparison).
    bool Equals(const BaseTowerTraitData* other) const { return other != nullptr && other->name == name; }

    // The Vietnamese description format of a kind, "{0}" standing for the shown number.
    static const char* DescriptionFormat(TowerTraitBonusType type);
    static bool IsShownAsPercentage(TowerTraitBonusType type);

private:
    std::string name;
    std::string description;
    float value = 0.0f;
    TowerTraitBonusType type = TowerTraitBonusType::None;
};

}  // namespace Tavrel::K590::Data::Tower
