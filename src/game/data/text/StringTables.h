// The string tables of the data folder: one file a language in strings/ (strings/en.json, ...), each
// a JSON object of keys to texts, the code taken from the file name. Every table must have every key
// of the English one, no other, and the same placeholders in each text.
#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/text/StringTable.h"
#include "game/data/AssetReport.h"

#include <map>
#include <string>

namespace Tavrel::K590::Data::Text {

inline constexpr const char* kStringsFolder = "strings";
using LanguageTables = std::map<std::string, Tavrel::Engine::TextTable, std::less<>>;

// Every table found; problems go to `report`, a table with problems is still given (its gaps fall
// back to English at run time).
LanguageTables LoadStringTables(const Tavrel::Engine::AssetSource& source, AssetReport& report);

}  // namespace Tavrel::K590::Data::Text
