// The layers of the code include downwards only: the engine knows nothing of the game, the game
// nothing of the window or the runners, and inside the game each folder includes only the folders
// below it in docs/architecture.md. Every `#include "..."` of src/ is checked; a break is named with
// the file and the include.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom first. A folder of the game may include itself and anything before it.
const std::vector<std::string> kGameFolders = {"common", "persistence", "data", "battle", "skills",
                                               "player", "rewards",     "managers", "ui"};
// Also bottom first. A folder's position here is the first half of a rank, so engine is 0, game 1,
// frontend 2 and app 3; moving an entry changes which includes are allowed.
const std::vector<std::string> kTopFolders = {"engine", "game", "frontend", "app"};

struct SourceFile {
    std::string path;  // relative to src/, e.g. "game/battle/map/MapController.cpp"
    std::string text;
};

// Cuts a path at each '/'. "game/Game.cpp" gives two parts and an empty path gives none; a leading
// or doubled slash leaves an empty part, which matches no known folder.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream stream(path);
    for (std::string part; std::getline(stream, part, '/');) parts.push_back(part);
    return parts;
}

// The position in the list doubles as the height of the layer. A name that is not listed gives an
// empty result and not a number, so it can't be mistaken for a layer.
std::optional<std::size_t> IndexOf(const std::vector<std::string>& list, const std::string& name) {
    const auto found = std::find(list.begin(), list.end(), name);
    if (found == list.end()) return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

// The rank of a path: its top folder, then (in the game) its folder; a file at the game's root
// (the wiring: Game.cpp, GameAssets) ranks above every folder. Empty for an unknown folder.
std::optional<std::pair<std::size_t, std::size_t>> Rank(const std::string& path) {
    const auto parts = Split(path);
    // A bare name such as "Clock.h" has no folder and so no rank. An include written relative to
    // its neighbour is therefore reported, even when both files share a folder.
    if (parts.size() < 2) return std::nullopt;
    const auto top = IndexOf(kTopFolders, parts[0]);
    if (!top) return std::nullopt;
    // Outside the game the subfolders have no order: two engine files both rank (0, 0) and may
    // include each other.
    if (parts[0] != "game") return std::make_pair(*top, std::size_t{0});
    // With nine game folders, "game/Game.cpp" ranks (1, 9): above ui at (1, 8), yet still below
    // the frontend at (2, 0).
    if (parts.size() == 2) return std::make_pair(*top, kGameFolders.size());
    // Only the folder right below game/ counts, so "game/battle/map/MapController.cpp" ranks (1,
    // 3) like everything else in battle.
    const auto folder = IndexOf(kGameFolders, parts[1]);
    if (!folder) return std::nullopt;
    return std::make_pair(*top, *folder);
}

// Every include that reaches up, or out of the known folders, as "file: include: why".
std::vector<std::string> IncludeBreaks(const std::vector<SourceFile>& files) {
    // The pattern is anchored to the start of the line, so an include behind "//" is passed over,
    // as is one in angle brackets. It is static because building a regex is costly and this runs
    // for several file lists.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> breaks;
    for (const auto& file : files) {
        const auto from = Rank(file.path);
        if (!from) {
            // Without a rank of its own the file has nothing to compare its includes with, so it
            // yields this one entry and its lines are not read.
            breaks.push_back(file.path + ": lies in no folder of the layer order");
            continue;
        }
        std::stringstream lines(file.text);
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string target = match[1];
            // The target is ranked as written, as a path from src/. Whether such a file exists
            // plays no part.
            const auto to = Rank(target);
            if (!to) {
                breaks.push_back(file.path + ": #include \"" + target + "\": names no folder of the layer order");
            } else if (*to > *from) {
                // Pairs compare by top folder first and by game folder second. Data (1, 2)
                // including managers (1, 7) is a break; skills (1, 4) including battle (1, 3) is
                // not. Equal ranks pass, which lets a folder include itself.
                breaks.push_back(file.path + ": #include \"" + target + "\": a lower layer includes a higher one");
            }
        }
    }
    return breaks;
}

// Reads the bytes unchanged. A file that can't be opened gives an empty string and no error, which
// the test of the architecture page relies on to notice a missing page.
std::string ReadSource(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::vector<SourceFile> SourceTree() {
    const fs::path root = fs::path(K590_SOURCE_DIR) / "src";
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        // The path is made relative so that its first part is the top folder, and generic so that
        // it has forward slashes on every platform; Split knows no other separator.
        files.push_back({fs::relative(entry.path(), root).generic_string(), ReadSource(entry.path())});
    }
    // Directory iteration has no fixed order. Sorting keeps the list of breaks the same from run
    // to run.
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(IncludeOrder, EveryIncludeOfTheSourceTreePointsDown) {
    const auto files = SourceTree();
    // An almost empty tree would yield no breaks and pass, so the number of files is checked
    // before the result is believed.
    ASSERT_GT(files.size(), 100u) << "the source tree was not found under " << K590_SOURCE_DIR;
    const auto breaks = IncludeBreaks(files);
    EXPECT_TRUE(breaks.empty()) << Joined(breaks);
}

// One row of the table below: a file, the single include planted in it and the reason expected for
// the break.
struct PlantedInclude {
    const char* name;
    const char* file;
    const char* include;
    // Empty when the include is allowed.
    const char* why;
};

class PlantedIncludes : public testing::TestWithParam<PlantedInclude> {};

TEST_P(PlantedIncludes, AreNamedWithTheirFileAndInclude) {
    const auto& planted = GetParam();
    // The comment and the angle-bracket include stand before the planted line to show that neither
    // adds an entry of its own.
    const SourceFile file{planted.file, "// a file\n#include <vector>\n#include \"" + std::string(planted.include) + "\"\n"};
    const auto breaks = IncludeBreaks({file});
    if (std::string(planted.why).empty()) {
        EXPECT_TRUE(breaks.empty()) << Joined(breaks);
    } else {
        // Fatal on a wrong count, because the next line reads the first entry.
        ASSERT_EQ(breaks.size(), 1u) << Joined(breaks);
        EXPECT_EQ(breaks[0], std::string(planted.file) + ": #include \"" + planted.include + "\": " + planted.why);
    }
}

// Has to match the text built in IncludeBreaks letter for letter, since whole messages are
// compared.
constexpr const char* kUp = "a lower layer includes a higher one";

// Each name becomes part of a test's name through the lambda at the end, so it must be unique and
// hold only letters and digits, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlantedIncludes,
    testing::Values(
        PlantedInclude{"DataIncludesManagers", "game/data/boosters/SpeedBoostData.cpp", "game/managers/GameManager.h", kUp},
        PlantedInclude{"BattleIncludesSkillKinds", "game/battle/tower/TowerController.h", "game/skills/towers/Slow.h", kUp},
        PlantedInclude{"SkillsIncludeThePlayer", "game/skills/towers/StatSkill.cpp", "game/player/PlayerData.h", kUp},
        PlantedInclude{"AFolderIncludesTheWiring", "game/ui/main/MainMenu.cpp", "game/Game.h", kUp},
        PlantedInclude{"EngineIncludesTheGame", "engine/time/Clock.h", "game/common/numerics/Big.h", kUp},
        PlantedInclude{"GameIncludesTheWindow", "game/Game.cpp", "frontend/GameWindow.h", kUp},
        PlantedInclude{"GameIncludesARunner", "game/ui/main/MainMenu.cpp", "app/SimOptions.h", kUp},
        PlantedInclude{"WindowIncludesARunner", "frontend/HudScreen.cpp", "app/GameOptions.h", kUp},
        PlantedInclude{"UnknownFolder", "game/ui/main/MainMenu.cpp", "game/shop/ShopMenu.h",
                       "names no folder of the layer order"},
        PlantedInclude{"SkillKindsIncludeBattle", "game/skills/towers/Slow.cpp", "game/battle/enemy/EnemyController.h", ""},
        PlantedInclude{"SameFolder", "game/data/tower/TowerData.cpp", "game/data/tower/TowerData.h", ""},
        PlantedInclude{"TheWiringIncludesAnyFolder", "game/Game.cpp", "game/ui/main/MainMenu.h", ""},
        PlantedInclude{"WindowIncludesTheGame", "frontend/HudScreen.cpp", "game/Game.h", ""},
        PlantedInclude{"RunnerIncludesTheWindow", "app/GameMain.cpp", "frontend/GameWindow.h", ""}),
    [](const testing::TestParamInfo<PlantedInclude>& info) { return info.param.name; });

// The file lies in an unknown folder but includes a known one. A single entry proves that the file
// itself is named and its include is not judged.
TEST(IncludeOrder, AFileOutsideTheKnownFoldersIsNamed) {
    const auto breaks = IncludeBreaks({{"game/shop/ShopMenu.cpp", "#include \"game/common/numerics/Big.h\"\n"}});
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0], "game/shop/ShopMenu.cpp: lies in no folder of the layer order");
}

// docs/architecture.md lists the game's folders in the order this test enforces.
TEST(IncludeOrder, TheArchitecturePageListsTheGameFoldersInThisOrder) {
    const auto page = ReadSource(fs::path(K590_SOURCE_DIR) / "docs" / "architecture.md");
    ASSERT_FALSE(page.empty()) << "docs/architecture.md is missing";
    // The first folder has no predecessor, so any offset past the start of the page will do for
    // it.
    std::size_t previous = 0;
    for (const auto& folder : kGameFolders) {
        // The first mention in exactly this form, backticks and closing slash included, decides
        // the position. Mentioning a folder this way earlier on the page would count as its place
        // in the list.
        const auto at = page.find("`src/game/" + folder + "/`");
        // Stops the test here, so that npos, the largest offset there is, never becomes the
        // position the next folder has to exceed.
        ASSERT_NE(at, std::string::npos) << "docs/architecture.md does not list src/game/" << folder << "/";
        EXPECT_GT(at, previous) << "src/game/" << folder << "/ is listed out of order";
        previous = at;
    }
}

}  // namespace
