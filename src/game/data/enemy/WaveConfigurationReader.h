// Reads the wave configuration file and checks it against the catalogue: enemy tables by ascending
// last wave, each a cumulative draw table of known kinds rising to 100; hit-point segments that run
// without gap or overlap from wave 1 to the last possible wave; skill tables of known skills; and
// positive counts, delays and gold values.
#pragma once

#include "engine/json/Json.h"
#include "game/data/AssetReport.h"
#include "game/data/enemy/EnemiesDataBank.h"
#include "game/data/enemy/WaveConfiguration.h"

#include <string>

namespace Tavrel::K590::Data::Enemy {

// Every problem found is added to `report` under `file`. The returned configuration points at kinds
// of `enemies` and at skills found through `skills` (an empty look-up knows no skill).
WaveConfiguration ReadWaveConfiguration(const Tavrel::Engine::JsonReader& root, const std::string& file,
                                        const Tavrel::K590::Enemy::EnemiesDataBank& enemies,
                                        const Tavrel::K590::Data::Skills::Enemies::EnemySkillLookup& skills,
                                        AssetReport& report);

}  // namespace Tavrel::K590::Data::Enemy
