// The packs' prices, their draw and the usage records of the video and medal packs.
#include "game/data/summon/SummonPackData.h"

#include "game/persistence/StoredRecord.h"

#include <cstdio>
#include <stdexcept>

namespace Tavrel::K590::Data::Summon {

namespace {

// Prices the packs, draws towers from them and keeps the usage records. The draw is shared: a roll
// picks a group, then a second random number picks a tower in it. Ad and advance packs load their
// record from the context's store on first use, keep it in memory and write it back under their
// dataKey. An ad pack's record decides whether the next purchase is a video or the other currency,
// and an advance pack's count scales its medal price.
std::string GeneralText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

const std::string& SummonGroup::RandomTower(Tavrel::Engine::Random& random) const {
    if (towers.empty()) throw std::out_of_range("IList is null or empty");
    // The index stays inside the list only if the integer Range leaves out its upper bound.
    return towers[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(towers.size())))];
}

SummonPackData::SummonPackData(SummonPackDefinition definition_) : definition(std::move(definition_)) {}

float SummonPackData::PriceIn(PriceType type) const {
    switch (type) {
        case PriceType::Ad: return 0.0f;
        case PriceType::Gem: return definition.gemPrice;
        case PriceType::EpicVoucher:
        case PriceType::LegendVoucher: return definition.voucherPrice;
        // Medal prices are Big values and this table answers in float, so the caller must go to
        // MedalPrice.
        case PriceType::Medal: throw std::invalid_argument("Use MedalPrice instead");
    }
    return 0.0f;
}

// GetPriceType is virtual, so on an advance pack, whose type is always Medal, this throws.
float SummonPackData::Price() { return PriceIn(GetPriceType()); }

std::string SummonPackData::SummonTower(Tavrel::Engine::Random& random) const {
    if (definition.groups.empty()) throw std::out_of_range("No summon groups");
    return Pick(random.Range(0.0f, 100.0f), random);
}

std::string SummonPackData::Pick(float roll, Tavrel::Engine::Random& random) const {
    for (const auto& group : definition.groups) {
        // The first bound that reaches the roll wins, so the groups must be in rising order. With
        // bounds 60, 90, 100 a roll of 60 takes the first group and 75 the second, whose share is
        // therefore 30.
        if (group.percentage >= roll) return group.RandomTower(random);
    }
    return {};
}

std::string SummonPackData::TotalPercentage() const {
    float sum = 0.0f;
    for (const auto& group : definition.groups) sum += group.percentage;
    return GeneralText(sum) + "%";
}

AdPackData::AdPackData(SummonPackDefinition definition_, GameContext& context)
    : SummonPackData(std::move(definition_)), context(context) {
    definition.priceType = PriceType::Ad;
    // Ad packs authored without a key all fall back to the same one and so share a single stored
    // count.
    if (definition.dataKey.empty()) definition.dataKey = SummonPackDefinition::AdPackKey;
}

// Asking the price can write to the store, since the eligibility check resets and saves the record
// on a new day.
float AdPackData::Price() { return IsEligibleForAd() ? 0.0f : PriceIn(definition.ooaPriceType); }

const Shop::LastUsedData& AdPackData::LoadData() {
    if (!lastUsedData) lastUsedData = Shop::LastUsedData::Load(context, definition.dataKey, 0);
    return *lastUsedData;
}

void AdPackData::SaveData() {
    if (!lastUsedData) lastUsedData = Shop::LastUsedData(context.deviceClock.UtcNowTicks(), 1);
    // Every save stamps the current time, and the new-day check goes by that stamp.
    lastUsedData->SetTime(context.deviceClock.UtcNowTicks());
    lastUsedData->Save(context, definition.dataKey);
}

bool AdPackData::IsEligibleForAd() {
    LoadData();
    if (lastUsedData->IsBeforeToday(context.deviceClock)) {
        lastUsedData->Reset(context.deviceClock.UtcNowTicks());
        SaveData();
        return true;
    }
    // With a limit of 5, a count of 4 still allows a video and a count of 5 does not.
    return lastUsedData->TimeUsed() < definition.totalAdPerDay;
}

void AdPackData::Purchased() {
    // Fills lastUsedData, which is empty until the first load and is dereferenced next.
    LoadData();
    lastUsedData->SetTimeUsed(lastUsedData->TimeUsed() + 1);
    SaveData();
}

AdvancePackData::AdvancePackData(SummonPackDefinition definition_, GameContext& context)
    : SummonPackData(std::move(definition_)), context(context) {
    definition.priceType = PriceType::Medal;
    if (definition.dataKey.empty()) definition.dataKey = SummonPackDefinition::AdvancePackKey;
}

float AdvancePackData::UsedCount() {
    if (!usedCount) {
        // Stays at 1, which leaves the price unescalated, unless the record supplies another
        // count.
        float count = 1.0f;
        const auto result = Persistence::LoadStoredRecord(
            context.store, context.log, definition.dataKey, "advance pack uses", [&](const Tavrel::Engine::JsonReader& reader) {
                reader.ExpectObject();
                count = Persistence::RequireInRange(reader, "usedCount", 1.0f, 0.0f, MaxUsedCount);
            });
        // Must be set before SaveData, which calls UsedCount again; with the count still empty
        // that call would load the record a second time.
        usedCount = count;
        // The text set aside gives way to the fresh count at once.
        if (result.outcome == Persistence::RecordLoad::Recovered) SaveData();
    }
    return *usedCount;
}

AdvancePackData::Big AdvancePackData::MedalPrice() {
    const float count = UsedCount();
    // With a price of 100, a multiplier of 5 and a count of 3, the result is 100 * (4 * 5) = 2000;
    // a count of 1 or less gives 100.
    if (count > 1.0f) return definition.medalPrice * ((count + 1.0f) * definition.multiplier);
    return definition.medalPrice;
}

void AdvancePackData::SaveData() {
    Tavrel::Engine::Json json = Tavrel::Engine::Json::object();
    json["usedCount"] = UsedCount();
    context.store.SetString(definition.dataKey, Tavrel::Engine::DumpJson(json));
    context.store.Flush();
}

// The pack gets its own copy of the definition, but ad and advance packs keep a reference to the
// context, which must outlive them.
std::unique_ptr<SummonPackData> MakeSummonPack(const SummonPackDefinition& definition, GameContext& context) {
    switch (definition.kind) {
        case SummonPackDefinition::Kind::Ad: return std::make_unique<AdPackData>(definition, context);
        case SummonPackDefinition::Kind::Advance: return std::make_unique<AdvancePackData>(definition, context);
        case SummonPackDefinition::Kind::Plain: break;
    }
    return std::make_unique<SummonPackData>(definition);
}

}  // namespace Tavrel::K590::Data::Summon
