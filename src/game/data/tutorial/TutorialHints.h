// The tutorial's hints, one for each kind of element a hint points at: their texts are the string
// tables' "tutorial.<key>" entries, and the English table must give every hint a text.
#pragma once

#include "game/data/AssetReport.h"
#include "game/data/text/StringTables.h"

#include <string>

namespace Tavrel::K590::Data::Tutorial {

// Every key a hint of the tutorial uses.
inline constexpr const char* kHintKeys[] = {"pedestal",    "equip",        "start",        "shop",       "shopCrate",
                                            "summonClose", "shopClose",    "achievements", "claim",      "achievementsClose",
                                            "towerUpgrade", "towerEnhance", "towerClose",   "skill",      "shopAfterReset"};
inline constexpr const char* kHintPrefix = "tutorial.";

// The string table key of hint `key` ("tutorial.equip").
inline std::string HintTextKey(const std::string& key) { return kHintPrefix + key; }

// Every hint has a text in the English table, and the table has no "tutorial." key that no hint
// uses; problems go to `report`, named with `englishFile`.
void CheckTutorialHints(const Text::LanguageTables& tables, const std::string& englishFile, AssetReport& report);

}  // namespace Tavrel::K590::Data::Tutorial
