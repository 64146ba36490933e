// The summon menu's packs, in the menu's order, authored in "summon/packs.json" and checked as they
// load: each problem names the file, the JSON path and the rule broken.
#pragma once

#include "engine/assets/AssetSource.h"
#include "game/data/AssetReport.h"
#include "game/data/summon/SummonPackData.h"
#include "game/data/tower/TowersDataBank.h"

#include <vector>

namespace Tavrel::K590::Data::Summon {

struct SummonCatalogue {
    static constexpr const char* File = "summon/packs.json";
    std::vector<SummonPackDefinition> summonPacks;
};

// Every group's towers must be kinds of `catalogue`; the bounds rise and the last reaches 100, so a
// paid roll always yields a tower.
SummonCatalogue LoadSummonCatalogue(const Tavrel::Engine::AssetSource& source, const Tower::TowersDataBank& catalogue,
                                    AssetReport& report);

}  // namespace Tavrel::K590::Data::Summon
