// Reading and checking the tutorial's hint texts.
#include "game/data/tutorial/TutorialHints.h"

#include "game/data/AssetReading.h"

#include <algorithm>
#include <iterator>

namespace Tavrel::K590::Data::Tutorial {

const std::string& TutorialHints::Text(const std::string& key) const {
    static const std::string none;
    const auto found = texts.find(key);
    return found == texts.end() ? none : found->second;
}

TutorialHints LoadTutorialHints(const Tavrel::Engine::AssetSource& source, AssetReport& report) {
    TutorialHints hints;
    const auto document = ReadAssetJson(source, TutorialHints::File, report);
    if (!document) return hints;
    const std::string file = source.Describe(TutorialHints::File);
    const Tavrel::Engine::JsonReader reader(*document);
    if (!CollectProblems(report, file, [&] { reader.ExpectObject(); })) return hints;
    ReportUnknownMembers(reader, {"hints"}, file, report);
    CollectProblems(report, file, [&] {
        const auto texts = reader["hints"];
        texts.ExpectObject();
        for (const char* key : TutorialHints::Keys) {
            CollectProblems(report, file, [&] {
                const std::string text = texts[key].AsString();
                if (text.empty()) texts[key].Fail("a hint needs a text");
                hints.Set(key, text);
            });
        }
        for (const auto& member : texts.Value().items()) {
            if (std::find_if(std::begin(TutorialHints::Keys), std::end(TutorialHints::Keys),
                             [&](const char* key) { return member.key() == key; }) == std::end(TutorialHints::Keys)) {
                report.Add(file, texts.Path() + "." + member.key(), "no hint of the tutorial has this key");
            }
        }
    });
    return hints;
}

}  // namespace Tavrel::K590::Data::Tutorial
