// Checking the tutorial's hint texts in the English table.
#include "game/data/tutorial/TutorialHints.h"

#include "engine/text/StringTable.h"

#include <algorithm>
#include <iterator>

namespace Tavrel::K590::Data::Tutorial {

// Compares the tutorial's hint keys with the English string table in both directions. The first
// pass goes from the keys to the table and reports missing or empty texts; the second goes from
// the table back to the keys and reports entries no hint uses.
void CheckTutorialHints(const Text::LanguageTables& tables, const std::string& englishFile, AssetReport& report) {
    const auto english = tables.find(std::string_view(Tavrel::Engine::StringTable::kDefaultLanguage));
    // The string tables' own check names a missing English table.
    if (english == tables.end()) return;
    for (const char* key : kHintKeys) {
        const auto found = english->second.find(HintTextKey(key));
        if (found == english->second.end()) {
            report.Add(englishFile, "$", "\"" + HintTextKey(key) + "\" is missing: a hint of the tutorial shows it");
        } else if (found->second.empty()) {
            report.Add(englishFile, "$." + found->first, "a hint needs a text");
        }
    }
    const std::string prefix = kHintPrefix;
    for (const auto& [key, text] : english->second) {
        // A key shorter than the prefix compares as different and is skipped, so the substr below
        // starts within the key.
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string hint = key.substr(prefix.size());
        // Comparing a std::string with each const char* tests the characters, not the pointers.
        if (std::find_if(std::begin(kHintKeys), std::end(kHintKeys), [&](const char* used) { return hint == used; }) == std::end(kHintKeys)) {
            report.Add(englishFile, "$." + key, "no hint of the tutorial has this key");
        }
    }
}

}  // namespace Tavrel::K590::Data::Tutorial
