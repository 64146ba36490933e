// The texts the player reads, one table per language (keys to texts), with the language shown and
// the filling of numbered placeholders ("{0}", "{1}"). A key the shown table lacks falls back to the
// default language's text, and a key no table has shows as itself; either is logged once.
#pragma once

#include "engine/core/Log.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::Engine {

using TextTable = std::map<std::string, std::string, std::less<>>;

class StringTable {
public:
    // The language every table is checked against and every missing key falls back to.
    static constexpr const char* kDefaultLanguage = "en";

    // `languages` by code ("en", "vi"); the default language is shown until another is chosen.
    StringTable(std::map<std::string, TextTable, std::less<>> languages, const Log& log);

    // The codes of the tables, in order.
    std::vector<std::string> Codes() const;
    bool Has(std::string_view code) const { return languages.count(code) > 0; }
    const std::string& Language() const { return language; }
    // Shows `code`; an unknown code is an std::invalid_argument naming the known ones.
    void SetLanguage(std::string_view code);
    // Shows the first of `codes` that names a table, in the caller's order of preference (asked for,
    // stored, the system's); an empty code names none, and with none known the language stays.
    void ShowFirstKnown(const std::vector<std::string>& codes);

    const std::string& Text(std::string_view key) const;
    // The text of `key` in the shown table, else in the default one; none when no table has it
    // (the authored text of the data then stands). Nothing is logged.
    const std::string* Find(std::string_view key) const;
    // The text of `key` with "{n}" replaced by values[n].
    std::string Format(std::string_view key, const std::vector<std::string>& values) const;

private:
    std::map<std::string, TextTable, std::less<>> languages;
    const Log& log;
    std::string language = kDefaultLanguage;
    // The keys already logged; a key no table has is shown as its entry here.
    mutable std::set<std::string, std::less<>> reported;
};

// `format` with "{n}" replaced by values[n]; a placeholder without a value stays as written.
std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& values);
// Every placeholder of `text` as written ("{0}", "{1:F2}"), sorted, each once.
std::set<std::string> PlaceholdersOf(std::string_view text);
// The language code of a locale name: "vi_VN.UTF-8" and "vi-VN" give "vi"; "C", "POSIX" and ""
// give nothing.
std::string LanguageOfLocale(std::string_view locale);
// "en, vi": the codes for messages.
std::string JoinCodes(const std::vector<std::string>& codes);

}  // namespace Tavrel::Engine
