// The shop's goods as the receiving operations meet them: a gem pack, a tower drawn for a video (a
// few times a day), a crate drawn for gems or free once per countdown, one tower kind for gems, and
// the first-generation bundle with its limited contents. Usage records live in the store under each
// offer's key; the shop catalogue that lists the offers is not here.
#pragma once

#include "game/common/GameContext.h"
#include "game/common/numerics/Big.h"
#include "game/data/boosters/BaseBoostData.h"
#include "game/data/common/PriceType.h"
#include "game/data/shop/LastUsedData.h"
#include "game/data/shop/MerchandiseTypes.h"
#include "game/data/shop/RarityTiers.h"
#include "game/data/upgradeable/BaseUpgrade.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tavrel::K590::Data::Shop {

using Common::PriceType;

struct MerchandiseGem {
    std::string merchandiseName;
    std::int32_t amount = 1;
    float price = 0.0f;
};

// A tower drawn for a watched video, `totalUse` times a calendar day.
class MerchandiseAd {
public:
    static constexpr const char* DefaultKey = "Tavrel.K590.Data.Shop.MerchandiseAd";

    struct Authored {
        std::string key = DefaultKey;
        std::int32_t totalUse = 1;
        // Evolution points given with the drawn kind.
        std::int32_t amount = 1;
        std::string tutorialTower;
        RarityTiers tiers;
    };

    MerchandiseAd(Authored authored, GameContext& context) : authored(std::move(authored)), context(context) {}

    const Authored& Settings() const { return authored; }
    std::int32_t Amount() const { return authored.amount; }
    // A new calendar day starts the count again (and saves it).
    bool IsEligible();
    // Counts the use and saves it, then draws; while the tutorial runs, the tutorial's tower uncounted.
    std::string SummonTower(bool isFinishedTutorial);
    LastUsedData& Usage();

private:
    void SaveData();

    Authored authored;
    GameContext& context;
    std::optional<LastUsedData> lastUsedData;
};

// A tower drawn for gems, free once every `freeTime` hours; the record's time is when the next free
// draw comes.
class MerchandiseCrate {
public:
    static constexpr const char* DefaultKey = "Tavrel.K590.Data.Shop.MerchandiseCrate";

    struct Authored {
        std::string key = DefaultKey;
        float price = 0.0f;
        Tavrel::Common::Numerics::Big medals = Tavrel::Common::Numerics::Big::Zero;
        std::int32_t pieces = 1;
        float freeTime = 24.0f;
        RarityTiers tiers;
    };

    MerchandiseCrate(Authored authored, GameContext& context) : authored(std::move(authored)), context(context) {}

    const Authored& Settings() const { return authored; }
    float Price() const { return authored.price; }
    // The next draw is free (a crate never drawn is free at once).
    bool IsEligible();
    // A free draw restarts the countdown before it draws; a paid one leaves it.
    std::string SummonTower(bool free);
    LastUsedData& Usage();

private:
    // The countdown between two free draws.
    std::int64_t FreeTimeTicks() const;

    Authored authored;
    GameContext& context;
    std::optional<LastUsedData> lastUsedData;
};

// One tower kind sold for gems; the shop menu chooses the kind.
struct MerchandiseTower {
    std::string towerName;
    std::int32_t amount = 1;
    float price = 0.0f;
    bool hasBought = false;
};

// The first-generation bundle: ordinary contents, and limited ones for its first `limitedTimes`
// purchases. Only the purchase count is stored. Paid by video, in gems, or (a permanent upgrade) in medals.
class MerchandiseData {
public:
    static constexpr const char* DefaultKey = "Tavrel.K590.Data.Shop.MerchandiseData";

    struct Contents {
        MerchandiseTypes types = MerchandiseTypes::None;
        std::int32_t gold = 0, gem = 0, medal = 0, epicVoucher = 0, legendVoucher = 0;
        std::vector<std::string> towers;
        std::vector<const Boosters::BaseBoostData*> boosters;
        // Raised by one level per purchase; its price grows with its level.
        const Upgradeable::BaseUpgrade* upgradeable = nullptr;
    };
    struct Authored {
        std::string dataKey = DefaultKey;
        std::string name;
        PriceType priceType = PriceType::Ad;
        // In gems, or in medals for a medal price.
        float gemPrice = 0.0f;
        // The cell's value label ("+50%") and amount label (hidden at 1).
        std::string valuePercentage;
        std::int32_t amount = 1;
        bool isLimited = false;
        std::int32_t limitedTimes = 1;
        // What the ribbon of a limited bundle multiplies ("x2"); none at 1.
        std::int32_t limitedMultiplier = 2;
        Contents ordinary;
        // Limited gold is never granted.
        Contents limited;
    };

    MerchandiseData(Authored authored, GameContext& context) : authored(std::move(authored)), context(context) {}

    const Authored& Settings() const { return authored; }
    PriceType GetPriceType() const { return authored.priceType; }
    // In the record's currency (0 for a video); with an upgrade among the contents, the upgrade's
    // price at `upgradeBonus` (the bonus it raises) on top of the authored one.
    float Price(float upgradeBonus = 0.0f) const;
    const Upgradeable::BaseUpgrade* Upgradeable() const { return Has(MerchandiseTypes::Upgradeable) ? authored.ordinary.upgradeable : nullptr; }
    bool Has(MerchandiseTypes flag) const { return HasFlag(authored.ordinary.types, flag); }
    bool HasLimited(MerchandiseTypes flag) const { return authored.isLimited && HasFlag(authored.limited.types, flag); }
    // A limited offer bought fewer than `limitedTimes` times.
    bool IsLimited();
    std::int32_t PurchasedTimes();
    // Counts a purchase and saves the count.
    void Purchased();
    // A stored purchase count past this (or below 0) sets the record aside; a purchase never passes it.
    static constexpr std::int32_t MaxPurchasedTimes = 1'000'000'000;

private:
    Authored authored;
    GameContext& context;
    std::optional<std::int32_t> purchasedTimes;
    void StorePurchasedTimes();
};

}  // namespace Tavrel::K590::Data::Shop
