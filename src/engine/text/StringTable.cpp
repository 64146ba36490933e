// Looking texts up in the shown language's table, falling back to the default language's, and
// filling their placeholders.
#include "engine/text/StringTable.h"

#include <cctype>
#include <stdexcept>

namespace Tavrel::Engine {

StringTable::StringTable(std::map<std::string, TextTable, std::less<>> languages_, const Log& log_)
    : languages(std::move(languages_)), log(log_) {}

// The codes come out in the map's key order, so the list SetLanguage puts in its error message is
// sorted.
std::vector<std::string> StringTable::Codes() const {
    std::vector<std::string> codes;
    for (const auto& [code, table] : languages) codes.push_back(code);
    return codes;
}

// An unknown code throws before `language` is touched, so the language shown so far stays in
// force.
void StringTable::SetLanguage(std::string_view code) {
    if (!Has(code)) {
        throw std::invalid_argument("unknown language \"" + std::string(code) + "\"; known: " + JoinCodes(Codes()));
    }
    if (language == code) return;
    language = std::string(code);
}

// Earlier codes win. When none has a table, the current language stays as it is; the Has test
// keeps SetLanguage from throwing here.
void StringTable::ShowFirstKnown(const std::vector<std::string>& codes) {
    for (const auto& code : codes) {
        if (!code.empty() && Has(code)) {
            SetLanguage(code);
            return;
        }
    }
}

// Falls from the shown table to the default one and then to the key itself, so the caller gets
// something to show even for an unknown key.
const std::string& StringTable::Text(std::string_view key) const {
    const auto shown = languages.find(language);
    if (shown != languages.end()) {
        const auto found = shown->second.find(key);
        if (found != shown->second.end()) return found->second;
    }
    const auto fallback = languages.find(std::string_view(kDefaultLanguage));
    // Reached only when the shown table lacks the key. `reported` remembers it, so a text asked
    // for again and again is logged just the first time.
    const bool first = reported.insert(std::string(key)).second;
    if (fallback != languages.end()) {
        const auto found = fallback->second.find(key);
        if (found != fallback->second.end()) {
            if (first) log.Warning("the \"" + language + "\" texts lack \"" + std::string(key) + "\"; shown in English");
            return found->second;
        }
    }
    if (first) log.Error("no text has the key \"" + std::string(key) + "\"");
    // The result is a reference, so it must not point at a temporary: the copy of the key held in
    // `reported` serves, and the insert above guarantees that it is found.
    return *reported.find(key);
}

// Same order of tables as Text, but a miss logs nothing, leaves `reported` alone and gives null.
const std::string* StringTable::Find(std::string_view key) const {
    for (const std::string_view code : {std::string_view(language), std::string_view(kDefaultLanguage)}) {
        const auto table = languages.find(code);
        if (table == languages.end()) continue;
        const auto found = table->second.find(key);
        if (found != table->second.end()) return &found->second;
    }
    return nullptr;
}

std::string StringTable::Format(std::string_view key, const std::vector<std::string>& values) const {
    return FillPlaceholders(Text(key), values);
}

namespace {

// The index of the placeholder starting at `open` ("{12}" gives 12) and its length, or -1.
int PlaceholderAt(std::string_view text, std::size_t open, std::size_t& length) {
    std::size_t at = open + 1;
    int index = 0;
    bool digits = false;
    // The bound on `index` keeps the int from overflowing: "{1234}" still gives 1234, but with
    // "{12345}" the loop stops before the 5, which is no closing brace, and the result is -1.
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0 && index < 1000) {
        index = index * 10 + (text[at] - '0');
        digits = true;
        ++at;
    }
    if (!digits || at >= text.size()) return -1;
    // A label may follow the number, as in "{0:name}", and is skipped. A second "{" before the "}"
    // rejects it, so in "{0:a{1}" only "{1}" counts.
    if (text[at] == ':') {
        while (at < text.size() && text[at] != '}' && text[at] != '{') ++at;
        if (at >= text.size() || text[at] != '}') return -1;
    } else if (text[at] != '}') {
        return -1;
    }
    // Both braces are counted: 4 for "{12}".
    length = at + 1 - open;
    return index;
}

}  // namespace

std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& values) {
    std::string filled;
    filled.reserve(format.size());
    for (std::size_t at = 0; at < format.size();) {
        std::size_t length = 0;
        const int index = format[at] == '{' ? PlaceholderAt(format, at, length) : -1;
        if (index >= 0 && static_cast<std::size_t>(index) < values.size()) {
            // The value goes straight to the output and is not scanned again, so a "{1}" inside a
            // value stays literal.
            filled += values[static_cast<std::size_t>(index)];
            at += length;
        } else {
            // Just this one character is copied, so a brace that opens no placeholder, or one
            // whose index has no value, appears unchanged in the result.
            filled += format[at];
            ++at;
        }
    }
    return filled;
}

std::set<std::string> PlaceholdersOf(std::string_view text) {
    std::set<std::string> found;
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t length = 0;
        // The whole spelling is kept, label included: "{0}" and "{0:name}" are two entries, while
        // a repeated "{0}" is one.
        if (text[at] == '{' && PlaceholderAt(text, at, length) >= 0) found.insert(std::string(text.substr(at, length)));
    }
    return found;
}

// Takes the leading letters in lower case: "de_DE.UTF-8" gives "de".
std::string LanguageOfLocale(std::string_view locale) {
    std::string code;
    for (const char c : locale) {
        if (std::isalpha(static_cast<unsigned char>(c)) == 0) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C" and "POSIX" name no language; "C.UTF-8" is also cut to "c" and gives an empty code,
    // which ShowFirstKnown skips.
    if (code == "c" || code == "posix") return {};
    return code;
}

std::string JoinCodes(const std::vector<std::string>& codes) {
    std::string joined;
    for (const auto& code : codes) joined += (joined.empty() ? "" : ", ") + code;
    return joined;
}

}  // namespace Tavrel::Engine
