// The save error screen's title and button in the language of the table it is handed, and in the
// English of the shipped table when the data has no table at all.
#include "frontend/SaveErrorScreen.h"
#include "support/HeadlessImGui.h"
#include "support/ShippedAssets.h"

#include <gtest/gtest.h>

#include <imgui.h>

#include <string>

namespace {

using Tavrel::Engine::StringTable;
using Tavrel::K590::Frontend::SaveErrorScreen;

TEST(SaveErrorScreenTest, DrawsItsTextsInTheTablesLanguageOrInEnglishWithoutTables) {
    K590Test::HeadlessImGui imgui;
    const Tavrel::Engine::Log quiet([](Tavrel::Engine::LogLevel, const std::string&) {});
    const auto& shipped = K590Test::ShippedAssets().strings;
    const auto& english = shipped.at("en");
    const struct {
        const char* language;
        bool tables;
        const Tavrel::Engine::TextTable& expected;
    } cases[] = {{"en", true, english}, {"vi", true, shipped.at("vi")}, {"en", false, english}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.tables ? " with tables" : " without tables"));
        StringTable strings(c.tables ? shipped : Tavrel::K590::Data::Text::LanguageTables{}, quiet);
        if (c.tables) strings.SetLanguage(c.language);
        SaveErrorScreen screen(imgui.fonts, strings, "the save folder is read-only");
        ImGui::NewFrame();
        screen.Draw();
        ImGui::EndFrame();
        const auto& drawn = screen.DrawnTexts();
        for (const char* key : {"saveError.title", "saveError.quit"}) {
            EXPECT_EQ(drawn.count(c.expected.at(key)), 1u) << key;
        }
        // The reason as the screen shows it: the store's words, as the player's notices write them.
        ASSERT_EQ(screen.ShownNotices().size(), 1u);
        EXPECT_EQ(drawn.count(screen.ShownNotices().front()), 1u);
        EXPECT_EQ(screen.Targets().All().count("quit"), 1u);
    }
}

}  // namespace
