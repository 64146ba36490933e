// The kinds of goods an offer holds, as a flag set, with the four set operations the offers use.
#pragma once

#include <cstdint>

namespace Tavrel::K590::Data::Shop {

enum class MerchandiseTypes : std::int32_t {
    None = 0,
    Gold = 1,
    Gem = 2,
    Medal = 4,
    EpicVoucher = 8,
    LegendVoucher = 16,
    Tower = 32,
    Boost = 64,
    Upgradeable = 128,
};

constexpr MerchandiseTypes operator|(MerchandiseTypes a, MerchandiseTypes b) {
    return static_cast<MerchandiseTypes>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// True when every bit of `flag` is in `types` (so None is in every set).
constexpr bool HasFlag(MerchandiseTypes types, MerchandiseTypes flag) {
    return (static_cast<std::int32_t>(types) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
}
constexpr MerchandiseTypes SetFlag(MerchandiseTypes types, MerchandiseTypes flag) { return types | flag; }
constexpr MerchandiseTypes RemoveFlag(MerchandiseTypes types, MerchandiseTypes flag) {
    return static_cast<MerchandiseTypes>(static_cast<std::int32_t>(types) & ~static_cast<std::int32_t>(flag));
}
constexpr MerchandiseTypes ToggleFlag(MerchandiseTypes types, MerchandiseTypes flag) {
    return static_cast<MerchandiseTypes>(static_cast<std::int32_t>(types) ^ static_cast<std::int32_t>(flag));
}

}  // namespace Tavrel::K590::Data::Shop
