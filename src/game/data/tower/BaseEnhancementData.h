// One rank bonus of a tower kind: the rank that grants it, its kind and its size, and the text that
// describes it in the tower views.
#pragma once

#include "engine/text/StringTable.h"
#include "game/data/tower/EnhancementType.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::Data::Tower {

class BaseEnhancementData {
public:
    BaseEnhancementData() = default;
    BaseEnhancementData(std::int32_t rank, float value, EnhancementType enhancementType)
        : rank(rank), value(value), enhancementType(enhancementType) {}

    std::int32_t Rank() const { return rank; }
    float Value() const { return value; }
    EnhancementType GetEnhancementType() const { return enhancementType; }

    // The kind's text in `strings` with the value shown (× 100 for the percentage kinds). A kind
    // outside the enumeration throws std::invalid_argument.
    std::string Description(const Tavrel::Engine::StringTable& strings) const;

    // The key of a kind's description ("enhancement.Medal"), "{0}" standing for the shown number in
    // its text; empty for None.
    static std::string DescriptionKey(EnhancementType type);
    // Whether the value of a kind is shown as a percentage.
    static bool IsShownAsPercentage(EnhancementType type);

private:
    std::int32_t rank = 25;
    float value = 0.0f;
    EnhancementType enhancementType = EnhancementType::None;
};

}  // namespace Tavrel::K590::Data::Tower
