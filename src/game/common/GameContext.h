// The platform services a game is handed: its store, wall clock, random streams and log. Nothing in
// the game reaches them any other way, so a test or a replay can hand in its own.
#pragma once

#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "engine/random/Random.h"
#include "engine/store/KeyValueStore.h"

namespace Tavrel::K590 {

struct GameContext {
    Tavrel::Engine::KeyValueStore& store;
    const Tavrel::Engine::DeviceClock& deviceClock;
    Tavrel::Engine::RandomSources& random;
    const Tavrel::Engine::Log& log;
};

}  // namespace Tavrel::K590
