// One trait of the catalogue's pools: a named bonus of one kind and size that a tower may draw at a
// level milestone, described in the language shown.
#pragma once

#include "engine/text/StringTable.h"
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

    // The kind's text in `strings` with the value shown (× 100 for the percentage kinds); empty for
    // None or a kind outside the enumeration.
    std::string Description(const Tavrel::Engine::StringTable& strings) const;

    // Traits are the same trait when their names are (ordinal comparison).
    bool Equals(const BaseTowerTraitData* other) const { return other != nullptr && other->name == name; }

    // The key of a kind's description ("trait.BaseRange"), "{0}" standing for the shown number in
    // its text; empty for None.
    static std::string DescriptionKey(TowerTraitBonusType type);
    static bool IsShownAsPercentage(TowerTraitBonusType type);

private:
    std::string name;
    float value = 0.0f;
    TowerTraitBonusType type = TowerTraitBonusType::None;
};

}  // namespace Tavrel::K590::Data::Tower
