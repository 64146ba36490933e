// The run's record at work: its events, the time away, the pedestals taken from the map, and the
// record written to JSON and read back.
#include "game/battle/SessionData.h"

#include "game/persistence/StoredRecord.h"

#include <algorithm>

namespace Tavrel::K590::Data {

using Tavrel::Common::BinaryTimeStamp;
using Tavrel::Engine::Json;
using Tavrel::Engine::JsonReader;

// Both waves start equal, which fits the rule ReadInto enforces: the reset wave is not above the
// current one.
SessionData::SessionData(std::int32_t currentWave_) : currentWave(currentWave_), lastResetWave(currentWave_) {}

// Raises only on a change, after the field is set, so listeners already read the new value and a
// repeated call is silent.
void SessionData::SetIsStarted(bool value) {
    if (isStarted == value) return;
    isStarted = value;
    OnStarted.Raise(value);
}

void SessionData::SetIsStartable(bool value) {
    if (isStartable == value) return;
    isStartable = value;
    OnStartableChanged.Raise(value);
}

// Minutes since the stamp UpdateTime stored, fraction included. A stamp that does not decode or a
// span under the minimum counts as no time away; a clock set back gives a negative span and ends
// there too.
float SessionData::OfflineTime(const Tavrel::Engine::DeviceClock& clock) const {
    const auto stored = BinaryTimeStamp::DecodeUtcTicks(lastActive);
    if (!stored) return 0.0f;
    const std::int64_t span = clock.UtcNowTicks() - *stored;
    if (span < kMinimumOfflineMinutes * Tavrel::Engine::kTicksPerMinute) return 0.0f;
    return static_cast<float>(static_cast<double>(span) / static_cast<double>(Tavrel::Engine::kTicksPerMinute));
}

// Rebuilds the list from the map on each call. Empty pedestals are recorded with an empty tower
// name, and OnTowerSpawned is raised for every occupied one, not just for those filled since the
// last call.
void SessionData::Update(const std::vector<const SessionPedestal*>& pedestals) {
    pedestalsData.clear();
    bool anyTower = false;
    for (const SessionPedestal* pedestal : pedestals) {
        if (pedestal == nullptr) continue;
        std::string towerName = pedestal->TowerName();
        // Tested before the name is moved into the list, as a moved-from string can no longer be
        // relied on.
        const bool holdsTower = !towerName.empty();
        pedestalsData.emplace_back(pedestal->Index(), std::move(towerName));
        if (holdsTower) {
            anyTower = true;
            OnTowerSpawned.Raise(pedestal->WorldPosition());
        }
    }
    // Left until after the loop so that listeners find the pedestal list complete.
    SetIsStartable(anyTower);
}

// Clamps instead of refusing, so 0 becomes wave 1 and the result is always true. The event is
// raised even when the wave stays the same.
bool SessionData::SetWaveIndex(std::int32_t waveIndex) {
    currentWave = std::clamp(waveIndex, 1, MaxWave);
    OnWaveIndexChanged.Raise(*this);
    return true;
}

void SessionData::UpdateTime(const Tavrel::Engine::DeviceClock& clock) {
    lastActive = BinaryTimeStamp::Encode(clock.UtcNowTicks());
}

// Orders by index with null first. Subtracting the two comparisons gives -1, 0 or 1 (indices 2 and
// 5 give 0 - 1 = -1) without the overflow that subtracting the indices could cause.
int SessionData::ComparePedestalIndex(const PedestalData* compared, const PedestalData* comparer) {
    if (compared == nullptr) return comparer == nullptr ? 0 : -1;
    if (comparer == nullptr) return 1;
    return (compared->Index() > comparer->Index()) - (compared->Index() < comparer->Index());
}

// The startable flag is not written, since Update works it out again from the pedestals.
Json SessionData::ToJson() const {
    Json json = Json::object();
    json["currentWave"] = currentWave;
    json["lastResetWave"] = lastResetWave;
    Json pedestals = Json::array();
    for (const auto& pedestal : pedestalsData) pedestals.push_back(pedestal);
    json["pedestalsData"] = std::move(pedestals);
    json["isStarted"] = isStarted;
    json["lastActive"] = lastActive;
    return json;
}

// Makes the same repairs as the other overload but drops the notes about them.
void SessionData::ReadInto(const JsonReader& reader, SessionData& session) {
    std::vector<std::string> repaired;
    ReadInto(reader, session, repaired);
}

void SessionData::ReadInto(const JsonReader& reader, SessionData& session, std::vector<std::string>& repaired) {
    reader.ExpectObject();
    // Notes gather here first, so a read that throws midway adds nothing to the caller's list.
    std::vector<std::string> found;
    // A wave out of range is brought to its nearest bound, so the player keeps the run.
    std::int32_t wave = 1;
    if (const auto member = reader.Find("currentWave")) {
        wave = member->AsInt();
        if (wave < 1 || wave > MaxWave) {
            const std::int32_t nearest = std::clamp(wave, 1, MaxWave);
            found.push_back(Persistence::OutOfRange(*member, 1, MaxWave) + "; went on with " + std::to_string(nearest));
            wave = nearest;
        }
    }
    std::int32_t resetWave = 0;
    if (const auto member = reader.Find("lastResetWave")) {
        resetWave = member->AsInt();
        // Checked against the wave as already repaired, so this must follow it: a stored wave of 0
        // becomes 1, and a reset wave of 5 is then brought down to 1.
        if (resetWave < 0 || resetWave > wave) {
            const std::int32_t nearest = std::clamp(resetWave, 0, wave);
            found.push_back(Persistence::OutOfRange(*member, 0, wave) + "; went on with " + std::to_string(nearest));
            resetWave = nearest;
        }
    }
    std::vector<PedestalData> pedestals;
    if (const auto list = reader.Find("pedestalsData")) {
        for (const auto& element : list->Elements()) {
            PedestalData pedestal = ReadPedestalData(element);
            if (pedestal.Index() < 0) {
                // Its tower is free again, as for a pedestal the map does not have.
                found.push_back(element.Path() + ".index is " + std::to_string(pedestal.Index()) +
                                ", below 0; left that pedestal out");
                continue;
            }
            pedestals.push_back(std::move(pedestal));
        }
    }
    const bool started = reader.GetBool("isStarted", false);
    const std::int64_t active = reader.GetInt64("lastActive", BinaryTimeStamp::Never);
    // Only assign once everything has been read, so a failure leaves the session as it was.
    session.currentWave = wave;
    session.lastResetWave = resetWave;
    session.pedestalsData = std::move(pedestals);
    // Set directly and not through SetIsStarted, so loading raises no event.
    session.isStarted = started;
    session.lastActive = active;
    // Appended, so notes the caller already holds are kept.
    repaired.insert(repaired.end(), found.begin(), found.end());
}

}  // namespace Tavrel::K590::Data
