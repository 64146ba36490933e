// The offers' usage records: the daily count of a video offer, the free-draw countdown of a crate
// and the purchase count of a bundle, each loaded on first need and saved at every change.
#include "game/data/shop/Merchandise.h"

#include "game/persistence/StoredRecord.h"

#include <algorithm>

namespace Tavrel::K590::Data::Shop {

bool MerchandiseAd::IsEligible() {
    auto& record = Usage();
    if (record.IsBeforeToday(context.deviceClock)) {
        record.Reset(context.deviceClock.UtcNowTicks());
        SaveData();
        return true;
    }
    return record.TimeUsed() < authored.totalUse;
}

LastUsedData& MerchandiseAd::Usage() {
    if (!lastUsedData) lastUsedData = LastUsedData::Load(context, authored.key, 0);
    return *lastUsedData;
}

void MerchandiseAd::SaveData() {
    if (!lastUsedData) lastUsedData = LastUsedData(context.deviceClock.UtcNowTicks(), 1);
    lastUsedData->SetTime(context.deviceClock.UtcNowTicks());
    lastUsedData->Save(context, authored.key);
}

std::string MerchandiseAd::SummonTower(bool isFinishedTutorial) {
    if (!isFinishedTutorial) return authored.tutorialTower;
    // Drawn before it is counted: a draw that fails counts nothing.
    std::string name = authored.tiers.Draw(context.random.play);
    auto& record = Usage();
    record.SetTimeUsed(record.TimeUsed() + 1);
    SaveData();
    return name;
}

LastUsedData& MerchandiseCrate::Usage() {
    // The stored moment is when the next free draw comes: at most one countdown ahead.
    if (!lastUsedData) lastUsedData = LastUsedData::Load(context, authored.key, 0, FreeTimeTicks());
    return *lastUsedData;
}

std::int64_t MerchandiseCrate::FreeTimeTicks() const {
    // Held below a thousand years, so an authored hour count past reason cannot overflow the ticks.
    constexpr double kLongest = 1000.0 * 365.0 * static_cast<double>(Tavrel::Engine::kTicksPerDay);
    return static_cast<std::int64_t>(std::min(static_cast<double>(authored.freeTime) * Tavrel::Engine::kTicksPerHour, kLongest));
}

bool MerchandiseCrate::IsEligible() {
    const auto at = Usage().Time();
    return !at || *at <= context.deviceClock.UtcNowTicks();
}

std::string MerchandiseCrate::SummonTower(bool free) {
    std::string name = authored.tiers.Draw(context.random.play);
    if (free) {
        auto& record = Usage();
        record.SetTime(context.deviceClock.UtcNowTicks() + FreeTimeTicks());
        record.Save(context, authored.key);
    }
    return name;
}

std::int32_t MerchandiseData::PurchasedTimes() {
    if (!purchasedTimes) {
        std::int32_t count = 0;
        const auto result = Persistence::LoadStoredRecord(
            context.store, context.log, authored.dataKey, "bundle purchases", [&](const Tavrel::Engine::JsonReader& reader) {
                reader.ExpectObject();
                count = Persistence::RequireInRange(reader, "purchasedTimes", 0, 0, MaxPurchasedTimes);
            });
        purchasedTimes = count;
        // The text set aside gives way to the fresh count at once.
        if (result.outcome == Persistence::RecordLoad::Recovered) StorePurchasedTimes();
    }
    return *purchasedTimes;
}

float MerchandiseData::Price(float upgradeBonus) const {
    if (authored.priceType != PriceType::Gem && authored.priceType != PriceType::Medal) return 0.0f;
    const auto* upgrade = Upgradeable();
    return upgrade ? upgrade->Price(upgradeBonus, authored.gemPrice) : authored.gemPrice;
}

bool MerchandiseData::IsLimited() { return authored.isLimited && PurchasedTimes() < authored.limitedTimes; }

void MerchandiseData::Purchased() {
    purchasedTimes = std::min(PurchasedTimes(), MaxPurchasedTimes - 1) + 1;
    StorePurchasedTimes();
}

void MerchandiseData::StorePurchasedTimes() {
    Tavrel::Engine::Json json = Tavrel::Engine::Json::object();
    json["purchasedTimes"] = *purchasedTimes;
    context.store.SetString(authored.dataKey, Tavrel::Engine::DumpJson(json));
    context.store.Flush();
}

}  // namespace Tavrel::K590::Data::Shop
