// The game's clocks, its two one-second heartbeats and its speed. Under the game clock it makes the
// "Enemy" clock, which every enemy's own clock hangs from. The real-time tick ignores the game speed
// (boost countdowns); the game-time tick follows it (mana, crates, per-second skills). Each tick is
// planned from its due moment, not from the frame it fired in, so at game speed 3 the game tick fires
// three times a real second whatever the frame rate.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/time/Timeline.h"

#include <functional>

namespace Tavrel::K590::Managers {

class TimeManager : public Tavrel::Engine::Singleton<TimeManager> {
public:
    static constexpr const char* TypeName = "TimeManager";
    static constexpr double Tick = 1.0;

    // The clock that carries the game speed (its local scale) and the one that never scales.
    Tavrel::Engine::Clock& GameClock() const { return GetScene().Clocks().Game(); }
    Tavrel::Engine::Clock& RealClock() const { return GetScene().Clocks().Real(); }
    // The enemies' clock under the game clock: what slows or stops every enemy at once.
    Tavrel::Engine::Clock& EnemyClock();

    // The game clock's effective scale while the game runs, else −1.
    float GameTimeScale() const { return running ? GameClock().TimeScale() : -1.0f; }
    // Game seconds of this frame while the game runs, else 0.
    float DeltaTime() const { return running ? GameClock().DeltaTime() : 0.0f; }

    // A stopped game clock is only restarted with `force`.
    void SetGameSpeed(float speed, bool force = false);
    float GetGameSpeed() const { return GameClock().LocalTimeScale(); }

    // Plans `forward` once on `timeline` after `delay` seconds of its time.
    static void SetOccurrence(Tavrel::Engine::Timeline* timeline, std::function<void()> forward, float delay = 1.0f);

    Tavrel::Engine::Event<> OnRealTimeClockTick;
    Tavrel::Engine::Event<> OnGameTimeClockTick;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { running = false; }
    void OnEnable() override { running = started; }

private:
    Tavrel::Engine::Clock* enemyClock = nullptr;
    bool started = false;
    bool running = false;
    double nextRealTick = 0.0;
    double nextGameTick = 0.0;
};

}  // namespace Tavrel::K590::Managers
