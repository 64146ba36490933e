// The shipped string tables showing one language, made once for the whole test program; what the
// view-models of a test are handed to read their texts from.
#pragma once

#include "support/ShippedAssets.h"

#include "engine/text/StringTable.h"

#include <map>
#include <memory>
#include <string>

namespace K590Test {

inline const Tavrel::Engine::StringTable& ShippedStrings(const std::string& language = "en") {
    static const Tavrel::Engine::Log quiet([](Tavrel::Engine::LogLevel, const std::string&) {});
    static std::map<std::string, std::unique_ptr<Tavrel::Engine::StringTable>> tables;
    auto& table = tables[language];
    if (!table) {
        table = std::make_unique<Tavrel::Engine::StringTable>(ShippedAssets().strings, quiet);
        table->SetLanguage(language);
    }
    return *table;
}

}  // namespace K590Test
