// The run's record at work: its events, the time away, the pedestals taken from the map, and the
// record written to JSON and read back.
#include "game/battle/SessionData.h"

#include <algorithm>

namespace Tavrel::K590::Data {

using Tavrel::Common::BinaryTimeStamp;
using Tavrel::Engine::Json;
using Tavrel::Engine::JsonReader;

SessionData::SessionData(std::int32_t currentWave_) : currentWave(currentWave_), lastResetWave(currentWave_) {}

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

float SessionData::OfflineTime(const Tavrel::Engine::DeviceClock& clock) const {
    const auto stored = BinaryTimeStamp::DecodeUtcTicks(lastActive);
    if (!stored) return 0.0f;
    const std::int64_t span = clock.UtcNowTicks() - *stored;
    if (span < kMinimumOfflineMinutes * Tavrel::Engine::kTicksPerMinute) return 0.0f;
    return static_cast<float>(static_cast<double>(span) / static_cast<double>(Tavrel::Engine::kTicksPerMinute));
}

void SessionData::Update(const std::vector<const SessionPedestal*>& pedestals) {
    pedestalsData.clear();
    bool anyTower = false;
    for (const SessionPedestal* pedestal : pedestals) {
        if (pedestal == nullptr) continue;
        std::string towerName = pedestal->TowerName();
        const bool holdsTower = !towerName.empty();
        pedestalsData.emplace_back(pedestal->Index(), std::move(towerName));
        if (holdsTower) {
            anyTower = true;
            OnTowerSpawned.Raise(pedestal->WorldPosition());
        }
    }
    SetIsStartable(anyTower);
}

bool SessionData::SetWaveIndex(std::int32_t waveIndex) {
    currentWave = std::max(waveIndex, 1);
    OnWaveIndexChanged.Raise(*this);
    return true;
}

void SessionData::UpdateTime(const Tavrel::Engine::DeviceClock& clock) {
    lastActive = BinaryTimeStamp::Encode(clock.UtcNowTicks());
}

int SessionData::ComparePedestalIndex(const PedestalData* compared, const PedestalData* comparer) {
    if (compared == nullptr) return comparer == nullptr ? 0 : -1;
    if (comparer == nullptr) return 1;
    return (compared->Index() > comparer->Index()) - (compared->Index() < comparer->Index());
}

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

void SessionData::ReadInto(const JsonReader& reader, SessionData& session) {
    reader.ExpectObject();
    const std::int32_t wave = std::max(reader.GetInt("currentWave", 1), 1);
    const std::int32_t resetWave = std::clamp(reader.GetInt("lastResetWave", 0), 0, wave);
    std::vector<PedestalData> pedestals;
    if (const auto list = reader.Find("pedestalsData")) {
        for (const auto& element : list->Elements()) pedestals.push_back(ReadPedestalData(element));
    }
    const bool started = reader.GetBool("isStarted", false);
    const std::int64_t active = reader.GetInt64("lastActive", BinaryTimeStamp::Never);
    // Only assign once everything has been read, so a failure leaves the session as it was.
    session.currentWave = wave;
    session.lastResetWave = resetWave;
    session.pedestalsData = std::move(pedestals);
    session.isStarted = started;
    session.lastActive = active;
}

}  // namespace Tavrel::K590::Data
