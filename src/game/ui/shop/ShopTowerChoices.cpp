// The day's tower offers: the stored choice record, the pools of owned and new kinds, the draw by
// priority.
#include "game/ui/shop/ShopTowerChoices.h"

#include "game/common/time/BinaryTimeStamp.h"
#include "game/persistence/StoredRecord.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Tavrel::K590::UI::Shop {

using Data::Shop::MerchandiseTower;
using Data::Shop::TowerPriority;
using Data::Tower::BaseTowerData;

// Keeps a tower offer the same within one calendar day and one reset count, even across restarts
// of the process. DefineMerchandiseTower loads the stored record once, drops it when the period
// has changed, then answers from the in-process map, from the record, or by drawing a kind from
// the two pools. The record is what gets saved, while the map holds the priced offers handed out
// by reference, so a purchase has to be marked in both.
void ShopTowerChoices::LoadData() {
    if (lastDefined) return;
    Record record;
    // The fallback when nothing is loaded has no slots but carries the current moment and reset
    // count, so DefineMerchandiseTower takes it as current and draws each slot on demand.
    record.binaryTime = Tavrel::Common::BinaryTimeStamp::Encode(context.deviceClock.UtcNowTicks());
    record.resetCount = player.ResetTime();
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    const auto result = Persistence::LoadStoredRecord(context.store, context.log, Key, "shop choices", [&](const Tavrel::Engine::JsonReader& reader) {
        reader.ExpectObject();
        Record read;
        for (const auto& entry : reader["definedTowers"].Elements()) {
            entry.ExpectObject();
            const std::int32_t index = entry["index"].AsInt();
            if (index < 0) entry["index"].Fail("is " + std::to_string(index) + ", below 0");
            read.definedTowers.push_back({entry["towerName"].AsString(), index, entry.GetBool("hasBought", false)});
        }
        read.binaryTime = Persistence::RequireMomentUpTo(reader, "binaryTime", Tavrel::Common::BinaryTimeStamp::Never,
                                                         Persistence::LatestStoredMoment(context.deviceClock));
        read.timeUsed = Persistence::RequireInRange(reader, "timeUsed", 0, 0, kMost);
        read.resetCount = reader["resetCount"].AsInt();
        if (read.resetCount < 0) reader["resetCount"].Fail("is " + std::to_string(read.resetCount) + ", below 0");
        record = std::move(read);
    });
    lastDefined = std::move(record);
    // The day's choices are cheap to make again: the text set aside gives way to a fresh record at once.
    if (result.outcome == Persistence::RecordLoad::Recovered) SaveData();
}

void ShopTowerChoices::SaveData() {
    if (!lastDefined) lastDefined = Record{{}, 0, 1, player.ResetTime()};
    // The stamp tells when the record was last saved, not when its kinds were drawn. A save renews
    // whatever the record holds, so DefineMerchandiseTower empties it before saving in a new
    // period.
    lastDefined->binaryTime = Tavrel::Common::BinaryTimeStamp::Encode(context.deviceClock.UtcNowTicks());
    Tavrel::Engine::Json towers = Tavrel::Engine::Json::array();
    for (const auto& entry : lastDefined->definedTowers) {
        Tavrel::Engine::Json json = Tavrel::Engine::Json::object();
        json["towerName"] = entry.towerName;
        json["index"] = entry.index;
        json["hasBought"] = entry.hasBought;
        towers.push_back(std::move(json));
    }
    Tavrel::Engine::Json json = Tavrel::Engine::Json::object();
    json["definedTowers"] = std::move(towers);
    json["binaryTime"] = lastDefined->binaryTime;
    json["timeUsed"] = lastDefined->timeUsed;
    json["resetCount"] = lastDefined->resetCount;
    context.store.SetString(Key, Tavrel::Engine::DumpJson(json));
    context.store.Flush();
}

// Fills the slot's map entry in place; the returned reference lasts until the map is cleared for a
// new period. The price covers the whole amount: an amount of 10 at a rarity price of 5 gives 50.
const MerchandiseTower& ShopTowerChoices::Define(const Data::Shop::TowerOfferDefinition& offer, const BaseTowerData& kind, bool hasBought) {
    auto& tower = definedMerchandiseTowers[offer.index];
    tower.towerName = kind.Name();
    tower.amount = offer.amount;
    tower.price = static_cast<float>(offer.amount * shop.Price(kind.Rarity()));
    tower.hasBought = hasBought;
    return tower;
}

const MerchandiseTower& ShopTowerChoices::DefineMerchandiseTower(const Data::Shop::TowerOfferDefinition& offer) {
    LoadData();
    const auto stamp = Tavrel::Common::BinaryTimeStamp::DecodeUtcTicks(lastDefined->binaryTime);
    // An undecodable stamp, a save from before today's local midnight or another reset count ends
    // the period. A record saved at 23:50 is stale at 00:10.
    if (!stamp || *stamp < context.deviceClock.LocalMidnightUtcTicks() || lastDefined->resetCount != player.ResetTime()) {
        lastDefined = Record{{}, 0, 0, player.ResetTime()};
        SaveData();
        // Forced, because the pools may still lack the kinds drawn in the last period, and the
        // owned towers may have changed since.
        BuildTowersList(true);
        definedMerchandiseTowers.clear();
    }
    if (const auto found = definedMerchandiseTowers.find(offer.index); found != definedMerchandiseTowers.end()) return found->second;
    auto& defined = lastDefined->definedTowers;
    const auto entry = std::find_if(defined.begin(), defined.end(), [&](const DefinedTowerData& data) { return data.index == offer.index; });
    if (entry != defined.end()) {
        if (const auto* kind = catalogue[entry->towerName]) return Define(offer, *kind, entry->hasBought);
        // Erased so that the draw below adds the slot's only entry; otherwise find_if would keep
        // meeting the unknown kind first.
        defined.erase(entry);
    }
    // Refills both pools, but only when no owned kind is left. With two owned kinds and three
    // slots asking for owned ones, the first two draws take both and the third starts from full
    // pools again, so a kind can repeat.
    BuildTowersList(false);
    const auto* kind = GetTowers(offer.Priority(player.ResetTime(), player.Towers().IsFullTowers()));
    if (!kind) {
        // No kind at all to offer: an empty slot that cannot be bought.
        auto& empty = definedMerchandiseTowers[offer.index];
        // Kept in the map alone and not in the record, so a restart within the same day tries the
        // draw again.
        empty = MerchandiseTower{};
        empty.hasBought = true;
        return empty;
    }
    // Saved before the offer is returned, so a restart shows the same kind instead of drawing
    // another.
    defined.push_back({kind->Name(), offer.index, false});
    SaveData();
    return Define(offer, *kind, false);
}

// Sets the flag in the priced offer, which the running shop reads, and in the record, which brings
// it back after a restart.
void ShopTowerChoices::UpdateMerchandiseOnPurchase(std::int32_t index) {
    LoadData();
    if (const auto found = definedMerchandiseTowers.find(index); found != definedMerchandiseTowers.end()) found->second.hasBought = true;
    for (auto& entry : lastDefined->definedTowers) {
        if (entry.index == index) entry.hasBought = true;
    }
    SaveData();
}

void ShopTowerChoices::BuildTowersList(bool force) {
    if (!force && !oldTowers.empty()) return;
    oldTowers.clear();
    newTowers.clear();
    for (const auto* tower : player.Towers().OwnedTowers()) {
        if (tower && tower->BaseData()) oldTowers.push_back(tower->BaseData());
    }
    const auto* available = shop.AvailableTowers(player.ResetTime(), player.Towers().IsFullTowers());
    if (!available) return;
    for (const auto& name : *available) {
        const auto* kind = catalogue[name];
        if (kind && std::find(oldTowers.begin(), oldTowers.end(), kind) == oldTowers.end() &&
            std::find(newTowers.begin(), newTowers.end(), kind) == newTowers.end()) {
            newTowers.push_back(kind);
        }
    }
}

const BaseTowerData* ShopTowerChoices::GetTowers(TowerPriority priority) {
    switch (priority) {
        case TowerPriority::OldTower: return GetOldTowers();
        case TowerPriority::NewTower: return GetNewTowers();
        case TowerPriority::NearEvolutionable: return GetNearEvolutionable();
    }
    throw std::invalid_argument("Not supported tower priority");
}

namespace {
// Removes the kind it draws, so later slots get other kinds until the pools are refilled. The pool
// must not be empty, which the callers check first.
const BaseTowerData* TakeAny(std::vector<const BaseTowerData*>& pool, Tavrel::Engine::Random& random) {
    const auto at = pool.begin() + random.Range(0, static_cast<std::int32_t>(pool.size()));
    const auto* kind = *at;
    pool.erase(at);
    return kind;
}
}  // namespace

const BaseTowerData* ShopTowerChoices::GetOldTowers() {
    if (oldTowers.empty()) return newTowers.empty() ? nullptr : TakeAny(newTowers, context.random.play);
    return TakeAny(oldTowers, context.random.play);
}

const BaseTowerData* ShopTowerChoices::GetNewTowers() {
    if (newTowers.empty()) return oldTowers.empty() ? nullptr : TakeAny(oldTowers, context.random.play);
    return TakeAny(newTowers, context.random.play);
}

// The owned kind with the most evolution points still missing; it stays in the pool.
const BaseTowerData* ShopTowerChoices::GetNearEvolutionable() {
    if (oldTowers.empty()) return GetNewTowers();
    const auto missing = [&](const BaseTowerData* kind) {
        // A kind that requires 50 points with 20 held misses 30 and wins over one missing 5. On a
        // tie max_element keeps the first in the pool.
        const auto* owned = player.Towers()[kind->Name()];
        return owned ? owned->RequiredEvolutionPoints() - player.Towers()[owned] : 0;
    };
    return *std::max_element(oldTowers.begin(), oldTowers.end(),
                             [&](const BaseTowerData* a, const BaseTowerData* b) { return missing(a) < missing(b); });
}

}  // namespace Tavrel::K590::UI::Shop
