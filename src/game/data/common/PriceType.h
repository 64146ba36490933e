// The currencies an offer or a summon pack is paid in, and their names as the data files and the
// messages spell them. 1 is not assigned.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrel::K590::Data::Common {

enum class PriceType : std::int32_t {
    Ad = 0,  // a rewarded video watched to the end
    Gem = 2,
    EpicVoucher = 3,
    LegendVoucher = 4,
    Medal = 5,
};

// "Ad", "Gem", ...; the number of a value outside the enumeration.
inline std::string PriceTypeName(PriceType type) {
    switch (type) {
        case PriceType::Ad: return "Ad";
        case PriceType::Gem: return "Gem";
        case PriceType::EpicVoucher: return "EpicVoucher";
        case PriceType::LegendVoucher: return "LegendVoucher";
        case PriceType::Medal: return "Medal";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

inline std::optional<PriceType> ParsePriceType(std::string_view name) {
    for (const auto type : {PriceType::Ad, PriceType::Gem, PriceType::EpicVoucher, PriceType::LegendVoucher, PriceType::Medal}) {
        if (PriceTypeName(type) == name) return type;
    }
    return std::nullopt;
}

inline bool IsVoucher(PriceType type) { return type == PriceType::EpicVoucher || type == PriceType::LegendVoucher; }

}  // namespace Tavrel::K590::Data::Common
