// The summon packs: a plain pack priced in one currency, a pack paid by video a number of times a
// calendar day (then in another currency), and a pack priced in medals whose price may escalate.
// Each draws one tower kind from its groups, whose percentages are cumulative upper bounds of a roll
// in [0, 100]. The authored side is `SummonPackDefinition`; a pack adds its stored usage record.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "game/common/GameContext.h"
#include "game/common/numerics/Big.h"
#include "game/data/common/PriceType.h"
#include "game/data/shop/LastUsedData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavrel::K590::Data::Summon {

using Common::PriceType;

struct SummonGroup {
    float percentage = 0.0f;
    std::vector<std::string> towers;

    float Percentage() const { return percentage; }
    // "IList is null or empty" (std::out_of_range) for a group without towers.
    const std::string& RandomTower(Tavrel::Engine::Random& random) const;
};

struct SummonPackDefinition {
    enum class Kind { Plain, Ad, Advance };
    static constexpr const char* AdPackKey = "Tavrel.K590.Data.Summon.AdPackData";
    static constexpr const char* AdvancePackKey = "Tavrel.K590.Data.Summon.AdvancePackData";

    Kind kind = Kind::Plain;
    std::string name;
    // The icon's name (the front end draws it).
    std::string icon;
    Tavrel::Engine::Vector3 localScale{1.0f, 1.0f, 1.0f};
    PriceType priceType = PriceType::Ad;
    float gemPrice = 1.0f;
    float voucherPrice = 1.0f;
    Tavrel::Common::Numerics::Big medalPrice = Tavrel::Common::Numerics::Big::One;
    std::vector<SummonGroup> groups;
    // Ad and advance packs: where the usage record is stored.
    std::string dataKey;
    // Ad packs.
    std::int32_t totalAdPerDay = 5;
    PriceType ooaPriceType = PriceType::Gem;
    // Advance packs.
    float multiplier = 5.0f;
};

class SummonPackData {
public:
    using Big = Tavrel::Common::Numerics::Big;

    explicit SummonPackData(SummonPackDefinition definition);
    virtual ~SummonPackData() = default;
    SummonPackData(const SummonPackData&) = delete;
    SummonPackData& operator=(const SummonPackData&) = delete;

    const SummonPackDefinition& Definition() const { return definition; }
    const std::string& Name() const { return definition.name; }
    const std::string& Icon() const { return definition.icon; }
    const Tavrel::Engine::Vector3& LocalScale() const { return definition.localScale; }
    const std::vector<SummonGroup>& Groups() const { return definition.groups; }

    virtual PriceType GetPriceType() const { return definition.priceType; }
    virtual void SetPriceType(PriceType value) { definition.priceType = value; }
    // In the pack's currency; a medal price throws std::invalid_argument "Use MedalPrice instead".
    virtual float Price();
    virtual Big MedalPrice() { return definition.medalPrice; }
    virtual bool IsPriceInVoucher() const { return Common::IsVoucher(GetPriceType()); }
    // The currency the next purchase is paid in: the price type, or an ad pack's out-of-ads one.
    virtual PriceType ChargeType() { return GetPriceType(); }
    // Records a delivered purchase; nothing for a plain pack.
    virtual void Purchased() {}

    // One drawn kind name: std::out_of_range "No summon groups" without groups; the empty name for a
    // roll past every group's bound.
    std::string SummonTower(Tavrel::Engine::Random& random) const;
    // The name a roll in [0, 100] yields.
    std::string Pick(float roll, Tavrel::Engine::Random& random) const;
    // The groups' bounds added up, "0%" without groups.
    std::string TotalPercentage() const;

protected:
    // The price of a currency by the plain pack's table.
    float PriceIn(PriceType type) const;

    SummonPackDefinition definition;
};

class AdPackData final : public SummonPackData {
public:
    AdPackData(SummonPackDefinition definition, GameContext& context);

    PriceType GetPriceType() const override { return PriceType::Ad; }
    void SetPriceType(PriceType) override { definition.priceType = PriceType::Ad; }
    float Price() override;
    PriceType ChargeType() override { return IsEligibleForAd() ? PriceType::Ad : definition.ooaPriceType; }
    void Purchased() override;

    float GemPrice() const { return definition.gemPrice; }
    float VoucherPrice() const { return definition.voucherPrice; }
    PriceType OutOfAdPriceType() const { return definition.ooaPriceType; }
    bool IsOOAPRiceInVoucher() const { return Common::IsVoucher(definition.ooaPriceType); }
    // Videos are left today; the first query of a new calendar day starts the count again and saves it.
    bool IsEligibleForAd();
    const Shop::LastUsedData& LoadData();
    void SaveData();

private:
    GameContext& context;
    std::optional<Shop::LastUsedData> lastUsedData;
};

class AdvancePackData final : public SummonPackData {
public:
    AdvancePackData(SummonPackDefinition definition, GameContext& context);

    PriceType GetPriceType() const override { return PriceType::Medal; }
    void SetPriceType(PriceType) override { definition.priceType = PriceType::Medal; }
    // The authored price, escalated by a stored use count above 1.
    Big MedalPrice() override;
    float UsedCount();
    void SaveData();
    // A stored use count past this (or below 0, or NaN) sets the record aside.
    static constexpr float MaxUsedCount = 1'000'000.0f;

private:
    GameContext& context;
    std::optional<float> usedCount;
};

// The pack of the definition's kind.
std::unique_ptr<SummonPackData> MakeSummonPack(const SummonPackDefinition& definition, GameContext& context);

}  // namespace Tavrel::K590::Data::Summon
