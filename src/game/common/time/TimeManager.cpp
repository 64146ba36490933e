// The enemies' clock, the real-time and game-time ticks each second, and the game speed.
#include "game/common/time/TimeManager.h"

namespace Tavrel::K590::Managers {

namespace {
// Clock times within this of a due moment count as reached, so float frame steps land on it.
constexpr double kTolerance = 1e-6;
}  // namespace

Tavrel::Engine::Clock& TimeManager::EnemyClock() {
    if (enemyClock == nullptr) enemyClock = &GetScene().Clocks().Create("Enemy", &GameClock());
    return *enemyClock;
}

void TimeManager::Start() {
    started = true;
    running = true;
    nextRealTick = RealClock().Time() + Tick;
    nextGameTick = GameClock().Time() + Tick;
}

void TimeManager::Update() {
    // Each tick plans the next from its own due moment, then raises its event.
    while (RealClock().Time() + kTolerance >= nextRealTick) {
        nextRealTick += Tick;
        OnRealTimeClockTick.Raise();
    }
    while (GameClock().Time() + kTolerance >= nextGameTick) {
        nextGameTick += Tick;
        OnGameTimeClockTick.Raise();
    }
}

void TimeManager::SetGameSpeed(float speed, bool force) {
    auto& clock = GameClock();
    if (force) {
        clock.SetLocalTimeScale(speed);
        return;
    }
    if (!running || clock.LocalTimeScale() == speed || clock.LocalTimeScale() == 0.0f) return;
    clock.SetLocalTimeScale(speed);
}

void TimeManager::SetOccurrence(Tavrel::Engine::Timeline* timeline, std::function<void()> forward, float delay) {
    if (timeline == nullptr) return;
    timeline->Plan(delay, std::move(forward));
}

}  // namespace Tavrel::K590::Managers
