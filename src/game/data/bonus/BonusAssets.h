// The authored settings of the three timed bonuses, one file each under "bonus/". A file left out
// keeps the defaults; members left out keep theirs. Every problem goes to the report with its file,
// JSON path and rule; the three store keys must differ, or the records would overwrite each other.
#pragma once

#include "engine/assets/AssetSource.h"
#include "game/data/AssetReport.h"
#include "game/data/bonus/GemBonus.h"
#include "game/data/bonus/GoldBonus.h"
#include "game/data/bonus/MedalBonus.h"

namespace Tavrel::K590::Data::Bonus {

struct BonusAssets {
    static constexpr const char* GemFile = "bonus/gemBonus.json";
    static constexpr const char* GoldFile = "bonus/goldBonus.json";
    static constexpr const char* MedalFile = "bonus/medalBonus.json";

    GemBonus::Settings gem;
    GoldBonus::Settings gold;
    MedalBonus::Settings medal;
};

BonusAssets LoadBonusAssets(const Tavrel::Engine::AssetSource& source, AssetReport& report);

}  // namespace Tavrel::K590::Data::Bonus
