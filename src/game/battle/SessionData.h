// The player's current run on the map: the wave being fought, the wave of the last reset that kept
// it, the pedestals in use with their towers, whether the run has started, and when the game was
// last active. Stored as JSON under "Tavrel.K590.PrevSession".
#pragma once

#include "engine/core/Event.h"
#include "engine/device/DeviceClock.h"
#include "engine/json/Json.h"
#include "engine/math/Vector3.h"
#include "game/battle/PedestalData.h"
#include "game/common/time/BinaryTimeStamp.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tavrel::K590::Data {

// What the session needs of a pedestal on the map.
class SessionPedestal {
public:
    virtual ~SessionPedestal() = default;
    virtual std::int32_t Index() const = 0;
    // The tower kind standing on it, or empty when free.
    virtual std::string TowerName() const = 0;
    virtual Tavrel::Engine::Vector3 WorldPosition() const = 0;
};

class SessionData {
public:
    // A session is resettable from this wave on.
    static constexpr std::int32_t ResetCap = 20;
    // The highest stored wave read back: far past what the wave tables reach (their gold and hit
    // point curves stop at the largest Big long before), and far from the int32 limit.
    static constexpr std::int32_t MaxWave = 1'000'000'000;
    // Away for less than six whole minutes counts as not away.
    static constexpr std::int64_t kMinimumOfflineMinutes = 6;

    SessionData() = default;
    // A run that begins at `currentWave` after a reset that kept the wave.
    explicit SessionData(std::int32_t currentWave);

    SessionData(const SessionData&) = delete;
    SessionData& operator=(const SessionData&) = delete;

    std::int32_t CurrentWave() const { return currentWave; }
    std::int32_t LastResetWave() const { return lastResetWave; }
    const std::vector<PedestalData>& CurrentPedestals() const { return pedestalsData; }
    std::int64_t LastActive() const { return lastActive; }

    bool IsStarted() const { return isStarted; }
    void SetIsStarted(bool value);
    bool IsStartable() const { return isStartable; }
    void SetIsStartable(bool value);
    bool IsResettable() const { return currentWave >= ResetCap; }

    // Minutes since the game was last active, 0 when that was under six minutes ago, never, or in
    // the future (a clock set back).
    float OfflineTime(const Tavrel::Engine::DeviceClock& clock) const;

    // Rebuilds the pedestal list from the map's pedestals in order, skipping null entries.
    void Update(const std::vector<const SessionPedestal*>& pedestals);
    void StartSession() { SetIsStarted(true); }
    // Stores the wave (anything below 1 becomes 1) and raises OnWaveIndexChanged; always true.
    bool SetWaveIndex(std::int32_t waveIndex);
    void UpdateTime(const Tavrel::Engine::DeviceClock& clock);

    // Orders by index; a null entry comes first.
    static int ComparePedestalIndex(const PedestalData* compared, const PedestalData* comparer);

    Tavrel::Engine::Event<bool> OnStarted;
    Tavrel::Engine::Event<bool> OnStartableChanged;
    Tavrel::Engine::Event<const SessionData&> OnWaveIndexChanged;
    Tavrel::Engine::Event<Tavrel::Engine::Vector3> OnTowerSpawned;

    Tavrel::Engine::Json ToJson() const;
    // Reads a stored record: missing members keep their defaults, members of the wrong kind are a
    // JsonError naming them; a wave outside 1 to MaxWave and a reset wave outside 0 to the wave are
    // brought to their nearest bound, and a pedestal with a negative index is left out.
    static void ReadInto(const Tavrel::Engine::JsonReader& reader, SessionData& session);
    // The same, naming in `repaired` each wave brought into its range and each pedestal left out.
    static void ReadInto(const Tavrel::Engine::JsonReader& reader, SessionData& session, std::vector<std::string>& repaired);

private:
    std::int32_t currentWave = 1;
    std::int32_t lastResetWave = 0;
    std::vector<PedestalData> pedestalsData;
    bool isStarted = false;
    std::int64_t lastActive = Tavrel::Common::BinaryTimeStamp::Never;

    bool isStartable = false;
};

}  // namespace Tavrel::K590::Data
