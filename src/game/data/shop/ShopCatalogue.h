// The shop as authored in "shop/shop.json": the permanent upgrades, the rows of offers (titles, rows
// of up to three offers, rows that change with the reset count), the tower offers' prices by rarity
// and pools by reset count, and the bundles. Checked as it loads: file, JSON path and rule.
#pragma once

#include "engine/assets/AssetSource.h"
#include "game/common/colors/Color.h"
#include "game/data/AssetReport.h"
#include "game/data/boosters/BoosterAssets.h"
#include "game/data/shop/Merchandise.h"
#include "game/data/tower/TowersDataBank.h"
#include "game/data/upgradeable/BaseUpgrade.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavrel::K590::Data::Shop {

// Which kind a tower offer sells: one the player owns, one not yet owned, or the owned one that
// still lacks the most evolution points.
enum class TowerPriority : std::int32_t { OldTower = 0, NewTower = 1, NearEvolutionable = 2 };

struct TowerOfferDefinition {
    // The offer's identity in the day's stored choices.
    std::int32_t index = 0;
    std::int32_t amount = 1;
    // After 0 … 4 resets, and after 5 or more.
    std::array<TowerPriority, 6> priorities{};
    TowerPriority fullTower = TowerPriority::OldTower;

    // The priority after `resetTime` resets; `fullTower` once every kind is owned and past two resets.
    TowerPriority Priority(std::int32_t resetTime, bool isFullTowers) const;
};

struct OfferDefinition {
    enum class Kind { Gem, Tower, Ad, Crate, Lock };
    Kind kind = Kind::Lock;
    std::string name;
    MerchandiseGem gem;
    TowerOfferDefinition tower;
    MerchandiseAd::Authored ad;
    MerchandiseCrate::Authored crate;
};

struct MerchandiseGroup {
    // A title row: its name and colour, and no offers.
    std::optional<std::string> groupName;
    Tavrel::Common::Colors::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<OfferDefinition> merchandises;
    // Not empty for a row that stands for the entry of the player's reset count (the last one after more).
    std::vector<MerchandiseGroup> resetDependentMerchandises;

    bool IsTitle() const { return groupName.has_value(); }
    bool IsResetDependent() const { return !resetDependentMerchandises.empty(); }
    // The offers shown after `resetTime` resets.
    const std::vector<OfferDefinition>& Merchandises(std::int32_t resetTime) const;
};

struct ShopDatav2 {
    std::vector<MerchandiseGroup> merchandises;
    // Gem price of a tower offer by its kind's rarity.
    std::array<std::int32_t, 6> prices{1, 1, 1, 1, 1, 1};
    // The kinds tower offers may sell after 0 … 4 resets, and after 5 or more.
    std::array<std::vector<std::string>, 6> resetTowers;

    std::int32_t TotalMerchandises() const { return static_cast<std::int32_t>(merchandises.size()); }
    std::int32_t Price(Tower::TowerRarity rarity) const { return prices[static_cast<std::size_t>(rarity)]; }
    // None once every kind is owned.
    const std::vector<std::string>* AvailableTowers(std::int32_t resetTime, bool isFullTowers) const;
};

struct ShopCatalogue {
    static constexpr const char* File = "shop/shop.json";
    // Shared, so the bundles' pointers hold when the catalogue is copied.
    std::vector<std::shared_ptr<const Upgradeable::BaseUpgrade>> upgrades;
    ShopDatav2 shop;
    // The first-generation bundles (ShopData), permanent upgrades among them.
    std::vector<MerchandiseData::Authored> bundles;
};

// Tower names must be kinds of `catalogue`, boost names boosts of `boosters`; every offer kind's
// tiers reach 100; a reset-wave upgrade is authored but never sold.
ShopCatalogue LoadShopCatalogue(const Tavrel::Engine::AssetSource& source, const Tower::TowersDataBank& catalogue,
                                const Boosters::BoosterAssets& boosters, AssetReport& report);

}  // namespace Tavrel::K590::Data::Shop
