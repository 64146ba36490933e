// Reads the enemy catalogue file and checks it: both lists hold kinds, every kind has a unique name,
// a positive speed and positive base hit points, a model template and a colour scheme.
#pragma once

#include "engine/json/Json.h"
#include "game/data/AssetReport.h"
#include "game/data/enemy/EnemiesDataBank.h"

#include <string>

namespace Tavrel::K590::Data::Enemy {

// One kind; throws a JsonError at the first broken member.
BaseEnemyData ReadBaseEnemyData(const Tavrel::Engine::JsonReader& reader);

// Every problem found is added to `report` under `file`; the kinds that could be read are returned.
Tavrel::K590::Enemy::EnemiesDataBank ReadEnemiesDataBank(const Tavrel::Engine::JsonReader& root, const std::string& file,
                                                         AssetReport& report);

}  // namespace Tavrel::K590::Data::Enemy
