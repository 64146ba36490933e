// Every tower and enemy kind's look: the readers refuse unknown shapes naming the file and the kind,
// the shipped kinds share no look, and drawn side by side in a software window (the contact sheet,
// saved to the file K590_KINDS_SHEET names) no two kinds come out alike.
#include "engine/assets/AssetSource.h"
#include "frontend/BattlefieldRenderer.h"
#include "frontend/GameWindow.h"
#include "frontend/RgbaImage.h"
#include "frontend/RichTextRenderer.h"
#include "frontend/Theme.h"
#include "game/GameAssets.h"
#include "game/data/KindLooks.h"
#include "support/ShippedAssets.h"
#include "support/WindowRun.h"
#include "support/SoftwareWindow.h"

#include <gtest/gtest.h>

#include <imgui.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using K590::Data::EnemyLook;
using K590::Data::TowerLook;

// Kinds are checked in two stages, first as JSON text and then as pixels. Small look texts go
// through the readers inside a helper that turns a refusal into its message, so a table of bad
// looks can be matched by substring. A copied data folder with one spoilt word then shows that the
// same refusal reaches the asset report. The shipped kinds are gathered once per test into a flat
// list, which is compared pair by pair, by value and then as drawn cells. Towers are compared only
// with towers and enemies only with enemies.
Engine::Json Parse(const std::string& text) { return Engine::ParseJson(text); }

// What reading `look` throws, or "" when it reads.
template <typename Read>
std::string Problem(const std::string& look, Read read) {
    // Parsed outside the try, so a typing slip in a table's JSON escapes as an exception and fails
    // the test instead of passing for a refusal of the look.
    const Engine::Json json = Parse(look);
    try {
        read(Engine::JsonReader(json));
    } catch (const Engine::JsonError& error) {
        return error.what();
    }
    // An accepted look gives an empty message, in which no expected fragment can be found, so a
    // bad look that reads without complaint fails its case.
    return "";
}

TEST(KindLooksTest, ABadTowerLookIsRefusedNamingTheKindAndWhatWasWrong) {
    struct Case {
        const char* look;
        const char* named;
    };
    const Case cases[] = {
        {R"({"body": "blob", "barrel": "gun", "accent": "#102030"})", "unknown body \"blob\""},
        {R"({"body": "round", "barrel": "catapult", "accent": "#102030"})", "unknown barrel \"catapult\""},
        {R"({"body": "round", "barrel": "gun", "accent": "#102030", "emblem": "moon"})", "unknown emblem \"moon\""},
        {R"({"body": "round", "barrel": "gun", "barrels": 0, "accent": "#102030"})", "barrels must be between 1 and 4"},
        {R"({"body": "round", "barrel": "gun", "barrels": 5, "accent": "#102030"})", "barrels must be between 1 and 4"},
        {R"({"body": "round", "barrel": "gun", "accent": "red"})", "#RRGGBB"},
        {R"({"body": "round", "barrel": "gun", "accent": "#10203G"})", "#RRGGBB"},
        {R"({"body": "round", "barrel": "gun", "accent": "#102030", "colour": 1})", "not a member of a look"},
    };
    for (const Case& c : cases) {
        const std::string problem = Problem(c.look, [](const Engine::JsonReader& r) { K590::Data::ReadTowerLook(r, "Cannon"); });
        // Both halves are needed: the kind tells a data author where to look, the fragment proves
        // that the intended rule refused it and not some other one.
        EXPECT_NE(problem.find("tower \"Cannon\""), std::string::npos) << c.look << " -> " << problem;
        EXPECT_NE(problem.find(c.named), std::string::npos) << c.look << " -> " << problem;
    }
    // The good look sets every member away from the plain case, and its accent mixes upper and
    // lower case digits: "#A0b0C0" must read as 0xA0B0C0. The JSON stays a named local so that it
    // outlives the reader working on it.
    const TowerLook read = [] {
        const Engine::Json json = Parse(R"({"body": "gear", "barrel": "launcher", "barrels": 3, "accent": "#A0b0C0", "emblem": "bolt"})");
        return K590::Data::ReadTowerLook(Engine::JsonReader(json), "Cannon");
    }();
    EXPECT_EQ(read.body, K590::Data::TowerBody::Gear);
    EXPECT_EQ(read.barrel, K590::Data::TowerBarrel::Launcher);
    EXPECT_EQ(read.barrels, 3);
    EXPECT_EQ(read.accent, 0xA0B0C0u);
    EXPECT_EQ(read.emblem, K590::Data::TowerEmblem::Bolt);
}

TEST(KindLooksTest, ABadEnemyLookIsRefusedNamingTheKindAndWhatWasWrong) {
    struct Case {
        const char* look;
        const char* named;
    };
    // The sizes lie on either side of the allowed range, 0.2 below 0.5 and 3 above 2. The last
    // look leaves out its accent, so the message has to name the missing member.
    const Case cases[] = {
        {R"({"body": "cube", "accent": "#102030"})", "unknown body \"cube\""},
        {R"({"body": "round", "limbs": "wheels", "accent": "#102030"})", "unknown limbs \"wheels\""},
        {R"({"body": "round", "crest": "hat", "accent": "#102030"})", "unknown crest \"hat\""},
        {R"({"body": "round", "accent": "#102030", "size": 0.2})", "size must be between 0.5 and 2"},
        {R"({"body": "round", "accent": "#102030", "size": 3})", "size must be between 0.5 and 2"},
        {R"({"body": "round"})", "accent"},
    };
    for (const Case& c : cases) {
        const std::string problem = Problem(c.look, [](const Engine::JsonReader& r) { K590::Data::ReadEnemyLook(r, "Wasp"); });
        EXPECT_NE(problem.find(c.named), std::string::npos) << c.look << " -> " << problem;
    }
    // The loop above matches only the fault; that an enemy's message also carries its kind is
    // checked here, on the first case alone.
    EXPECT_NE(Problem(cases[0].look, [](const Engine::JsonReader& r) { K590::Data::ReadEnemyLook(r, "Wasp"); }).find("enemy \"Wasp\""),
              std::string::npos);
}

// Adds nothing to the base fixture, which supplies the `folder` the copies are made in.
class KindLooksFolderTest : public K590Test::WindowTest {};

// The whole data folder, as --check-assets reads it, with one kind's look spoilt.
TEST_F(KindLooksFolderTest, TheDataCheckNamesTheFileAndTheKindOfAnUnknownShape) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* kind;
    };
    // Each `from` must match the shipped file to the letter, spacing included, and its first
    // occurrence must belong to the kind named in the last column. Reordering a catalogue or
    // giving an earlier kind the same shape means changing this table.
    const Case cases[] = {
        {"towers/catalogue.json", R"("barrel": "rail")", R"("barrel": "railgun")", "tower \"Rail Sniper\""},
        {"enemies/catalogue.json", R"("body": "shell")", R"("body": "turtle")", "enemy \"Shellback\""},
    };
    for (const Case& c : cases) {
        const std::string copy = folder + "/assets";
        // Starts each case from unspoilt data. Without it the second copy would stop at files that
        // already exist, since the copy options don't allow overwriting.
        std::filesystem::remove_all(copy);
        std::filesystem::copy(K590::DefaultAssetsFolder(), copy, std::filesystem::copy_options::recursive);
        std::stringstream text;
        text << std::ifstream(copy + "/" + c.file).rdbuf();
        std::string spoilt = text.str();
        const auto at = spoilt.find(c.from);
        // Stops here if the shipped data no longer holds the text, because replacing at npos would
        // throw and hide the reason.
        ASSERT_NE(at, std::string::npos) << c.from;
        spoilt.replace(at, std::string(c.from).size(), c.to);
        // The temporary stream closes at the end of this statement, so the spoilt text is on disk
        // before the source below reads the folder.
        std::ofstream(copy + "/" + c.file) << spoilt;
        const Engine::DirectoryAssetSource source(copy);
        K590::Data::AssetReport report;
        K590::LoadGameAssets(source, report);
        const std::string told = report.ToString();
        EXPECT_FALSE(report.Ok());
        EXPECT_NE(told.find(c.file), std::string::npos) << told;
        EXPECT_NE(told.find(c.kind), std::string::npos) << told;
    }
}

// Only the look that matches `tower` is filled in; the other stays at its defaults and must not be
// compared. Enemies carry rarity 0.
struct Kind {
    std::string name;
    bool tower = true;
    int rarity = 0;
    TowerLook towerLook;
    EnemyLook enemyLook;
};

// The order matters to the contact sheet: towers by rising rarity, then common enemies, then
// bosses. Its row breaks look only at the change from one kind to the next.
std::vector<Kind> ShippedKinds() {
    const auto& assets = K590Test::ShippedAssets();
    std::vector<Kind> kinds;
    for (int rarity = 0; rarity < K590::Data::Tower::kTowerRarityCount; ++rarity) {
        for (const auto& tower : assets.tower.towersDataBank.Towers(static_cast<K590::Data::Tower::TowerRarity>(rarity))) {
            kinds.push_back({tower.Name(), true, rarity, tower.Look(), {}});
        }
    }
    for (const auto* list : {&assets.enemy.enemies.CommonEnemies(), &assets.enemy.enemies.BossEnemies()}) {
        for (const auto& enemy : *list) kinds.push_back({enemy.Name(), false, 0, {}, enemy.Look()});
    }
    return kinds;
}

TEST(KindLooksTest, NoTwoShippedKindsShareALook) {
    const std::vector<Kind> kinds = ShippedKinds();
    // Also keeps the loops below from passing on an empty or shortened list. With 30 towers and 12
    // enemies they compare 435 + 66 = 501 pairs.
    ASSERT_EQ(kinds.size(), 42u) << "30 tower kinds and 12 enemy kinds ship";
    for (std::size_t a = 0; a < kinds.size(); ++a) {
        for (std::size_t b = a + 1; b < kinds.size(); ++b) {
            if (kinds[a].tower != kinds[b].tower) continue;
            // Rarity and name take no part, so two towers of different rarities with equal looks
            // still count as the same.
            const bool same = kinds[a].tower ? kinds[a].towerLook == kinds[b].towerLook : kinds[a].enemyLook == kinds[b].enemyLook;
            EXPECT_FALSE(same) << kinds[a].name << " and " << kinds[b].name << " look the same";
        }
    }
}

// Drawn as every screen draws them: towers in rows by rarity, then the enemies, all in one colour
// scheme so that only the look tells them apart.
TEST(KindLooksTest, OnTheContactSheetEveryTwoKindsDifferVisibly) {
    constexpr int kColumns = 6;
    constexpr float kCell = 120.0f;
    constexpr float kModel = 92.0f;
    constexpr float kTop = 40.0f;
    K590::Frontend::WindowSettings settings = K590Test::HeadlessSoftwareWindow();
    settings.width = static_cast<int>(kCell) * kColumns;
    // Room for the title strip and eight rows: 40 + 8 * 120 = 1000. The pixel comparison below has
    // no bounds check of its own, so a ninth row needs a taller window.
    settings.height = 1040;
    K590::Frontend::GameWindow window(settings);
    const std::vector<Kind> kinds = ShippedKinds();

    // Runs parallel to `kinds`: the cell at an index is the top left corner of the kind at that
    // index.
    std::vector<ImVec2> cells;
    window.BeginFrame();
    ImDrawList& d = *ImGui::GetBackgroundDrawList();
    d.AddRectFilled(ImVec2(0, 0), ImVec2(static_cast<float>(settings.width), static_cast<float>(settings.height)), IM_COL32(26, 32, 48, 255));
    K590::Frontend::TextStyle title;
    title.size = 22.0f;
    title.bold = true;
    K590::Frontend::DrawLabel(d, window.Fonts(), "Tower kinds by rarity, then enemy kinds", ImVec2(10.0f, 8.0f), title);
    int row = 0;
    int column = 0;
    int lastRarity = 0;
    bool lastTower = true;
    for (const Kind& kind : kinds) {
        // A new row starts when the current one is full, when the rarity changes and at the first
        // enemy. Seven towers of one rarity would take a row of six and a row of one.
        if (column == kColumns || (kind.tower && kind.rarity != lastRarity) || (!kind.tower && lastTower)) {
            // At the very first kind the column is still 0, so a list that doesn't begin with
            // rarity 0 leaves no empty row at the top.
            if (column > 0) ++row;
            column = 0;
        }
        lastRarity = kind.rarity;
        lastTower = kind.tower;
        const ImVec2 corner(static_cast<float>(column) * kCell, kTop + static_cast<float>(row) * kCell);
        const ImVec2 center(corner.x + kCell * 0.5f, corner.y + kModel * 0.5f);
        cells.push_back(corner);
        if (kind.tower) {
            K590::Frontend::BattlefieldRenderer::DrawTowerModel(d, center, 26.0f, kind.towerLook, kind.rarity, 0.7f);
        } else {
            K590::Frontend::BattlefieldRenderer::DrawEnemyModel(d, center, 22.0f, IM_COL32(200, 60, 60, 255), IM_COL32(250, 220, 120, 255),
                                                                kind.enemyLook, -1.5707964f, 0.3f);
        }
        K590::Frontend::TextStyle label;
        label.size = 13.0f;
        // The name is centred 12 pixels below the model area, outside the part that is compared.
        // Otherwise differing names alone would make two equal models look different.
        K590::Frontend::DrawLabel(d, window.Fonts(), kind.name, ImVec2(center.x, corner.y + kModel + 12.0f), label, ImVec2(0.5f, 0.5f));
        ++column;
    }
    K590::Frontend::RgbaImage image;
    window.EndFrame(&image);
    // The width serves as the row stride when pixels are looked up, so a mismatch ends the test
    // before any are read.
    ASSERT_EQ(image.width, settings.width);
    // Written before the comparison, so the sheet is there to look at even when two kinds turn out
    // alike.
    if (const char* file = std::getenv("K590_KINDS_SHEET")) {
        std::string error;
        EXPECT_TRUE(K590::Frontend::WritePng(image, file, error)) << error;
    }

    // The mean difference of two cells' model areas, per channel, 0 to 255.
    const auto difference = [&](ImVec2 a, ImVec2 b) {
        double sum = 0.0;
        for (int y = 0; y < static_cast<int>(kModel); ++y) {
            for (int x = 0; x < static_cast<int>(kCell); ++x) {
                const auto at = [&](ImVec2 corner, int channel) {
                    const int px = static_cast<int>(corner.x) + x;
                    const int py = static_cast<int>(corner.y) + y;
                    // Four bytes a pixel, row after row. For the cell at (120, 40) in an image 720
                    // wide, the first red byte is at (40 * 720 + 120) * 4 = 115680.
                    return static_cast<int>(image.pixels[(static_cast<std::size_t>(py) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(px)) * 4 + static_cast<std::size_t>(channel)]);
                };
                // Three channels only: alpha is left out of both the sum and the divisor.
                for (int channel = 0; channel < 3; ++channel) sum += std::abs(at(a, channel) - at(b, channel));
            }
        }
        // The divisor is 92 * 120 * 3 = 33120, so a mean of 2 needs a summed difference of 66240,
        // about what 87 pixels turning from black to white would give.
        return sum / (kModel * kCell * 3.0);
    };
    // Enough changed pixels for an eye to see at a glance: a few hundred, not a stray edge.
    constexpr double kVisible = 2.0;
    for (std::size_t a = 0; a < kinds.size(); ++a) {
        for (std::size_t b = a + 1; b < kinds.size(); ++b) {
            if (kinds[a].tower != kinds[b].tower) continue;
            EXPECT_GT(difference(cells[a], cells[b]), kVisible) << kinds[a].name << " and " << kinds[b].name << " look alike";
        }
    }
}

}  // namespace
