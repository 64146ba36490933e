// The hash of a game's state that the sim prints and the browser build answers: the session, the
// profile, the mana and skill countdowns and the enemies, so two runs can be told equal or not.
#pragma once

#include "engine/json/Json.h"
#include "game/Game.h"

#include <string>

namespace Tavrel::K590::App {

// The enemies waiting and walking and the boss, as the sim's JSON shows them.
Tavrel::Engine::Json EnemiesJson(const Map::MapController& map);
// Sixteen hex digits.
std::string StateHash(Game& game);

}  // namespace Tavrel::K590::App
