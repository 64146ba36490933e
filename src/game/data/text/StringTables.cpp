// Reading every language's table and checking each against the English one: keys and placeholders.
#include "game/data/text/StringTables.h"

namespace Tavrel::K590::Data::Text {

using Tavrel::Engine::StringTable;

namespace {

// Loads one table per language file, then holds the others against the English one.
// LoadStringTables drives it: ReadTable turns a file into keys and texts, and CheckAgainstDefault
// compares the results once the English table is found. Problems are collected in the shared
// report instead of stopping the load, so a faulty table is still returned with whatever could be
// read.
std::string Joined(const std::set<std::string>& placeholders) {
    std::string joined;
    for (const auto& placeholder : placeholders) joined += (joined.empty() ? "" : " ") + placeholder;
    return joined.empty() ? "none" : joined;
}

// A file that gives no JSON, or whose root is not an object, yields an empty table; another
// language is then also reported for each key the English table has.
Tavrel::Engine::TextTable ReadTable(const Tavrel::Engine::AssetSource& source, const std::string& path, AssetReport& report) {
    Tavrel::Engine::TextTable table;
    const auto json = ReadAssetJson(source, path, report);
    if (!json) return table;
    if (!json->is_object()) {
        report.Add(source.Describe(path), "$", "must be an object of keys to texts");
        return table;
    }
    for (const auto& [key, text] : json->items()) {
        // Skipping the entry drops its key from the table. In the English table this means that
        // languages which do have the key are reported for an extra one.
        if (!text.is_string()) {
            report.Add(source.Describe(path), "$." + key, "must be a text");
            continue;
        }
        table.emplace(key, text.get<std::string>());
    }
    return table;
}

void CheckAgainstDefault(const std::string& file, const Tavrel::Engine::TextTable& table, const Tavrel::Engine::TextTable& english,
                         AssetReport& report) {
    for (const auto& [key, text] : english) {
        const auto found = table.find(key);
        if (found == table.end()) {
            report.Add(file, "$." + key, "is missing (the English table has it)");
            continue;
        }
        // Sets are compared, so the order and repetition of placeholders within a text do not
        // matter.
        const auto wanted = Tavrel::Engine::PlaceholdersOf(text);
        const auto given = Tavrel::Engine::PlaceholdersOf(found->second);
        if (wanted != given) {
            report.Add(file, "$." + key, "has the placeholders " + Joined(given) + " where the English text has " + Joined(wanted));
        }
    }
    for (const auto& [key, text] : table) {
        if (english.count(key) == 0) report.Add(file, "$." + key, "is not a key of the English table");
    }
}

}  // namespace

LanguageTables LoadStringTables(const Tavrel::Engine::AssetSource& source, AssetReport& report) {
    LanguageTables tables;
    const std::string folder = kStringsFolder;
    const std::string extension = ".json";
    for (const auto& name : source.ListFiles(folder, extension)) {
        // The language code is the file name less the five characters of the extension: en.json
        // gives en.
        tables.emplace(name.substr(0, name.size() - extension.size()), ReadTable(source, folder + "/" + name, report));
    }
    const auto english = tables.find(std::string_view(StringTable::kDefaultLanguage));
    const std::string englishPath = folder + "/" + StringTable::kDefaultLanguage + extension;
    // Without an English table there is nothing to compare with, and the loop below would
    // dereference the end iterator.
    if (english == tables.end()) {
        report.Add(source.Describe(englishPath), "$", "is missing: the English table is the one every text falls back to");
        return tables;
    }
    for (const auto& [code, table] : tables) {
        if (code != StringTable::kDefaultLanguage) {
            CheckAgainstDefault(source.Describe(folder + "/" + code + extension), table, english->second, report);
        }
    }
    return tables;
}

}  // namespace Tavrel::K590::Data::Text
