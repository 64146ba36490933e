// Reading a data file: what the folder source refuses to read (missing files, folders, devices,
// named pipes, files past the size limit), and the keys given twice or numbers near the float limit
// that parsing would otherwise hide, each named with its file, JSON path and rule.
#include "engine/assets/AssetSource.h"
#include "game/data/AssetReport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using namespace Tavrel;
using K590::Data::AssetReport;
namespace fs = std::filesystem;

// A fresh folder for one test, removed afterwards.
class AssetFolder {
public:
    // The process id separates test programs running at once, and the counter separates folders
    // within one program. Clearing the path first removes what an earlier process with the same id
    // may have left.
    AssetFolder() : path(fs::temp_directory_path() / ("k590-assets-" + std::to_string(::getpid()) + "-" + std::to_string(next++))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    // Removal deletes symbolic links themselves and does not follow them, so the link to a device
    // in these tests leaves the device alone.
    ~AssetFolder() { fs::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }
    const fs::path path;

private:
    static inline int next = 0;
};

// One way for data.json to be unreadable. The name becomes part of the test's name, so it must be
// unique and made of letters and digits; the rule is a fragment looked for in the reported text.
struct RefusedFile {
    const char* name;
    std::function<void(const AssetFolder&)> make;  // makes "data.json" in the folder
    const char* rule;
};

// GoogleTest finds this by argument type and prints the name; without it, a failure would show the
// parameter as raw bytes.
void PrintTo(const RefusedFile& c, std::ostream* os) { *os << c.name; }

class RefusedFileTest : public testing::TestWithParam<RefusedFile> {};

// Both entry points must refuse the file, but ReadText only returns nothing, while ReadAssetJson
// also records why. Since no document was parsed, the problem is placed at the root path, $.
TEST_P(RefusedFileTest, IsNotReadAndIsNamedWithWhy) {
    const AssetFolder folder;
    GetParam().make(folder);
    const Engine::DirectoryAssetSource source(folder.path.string());
    EXPECT_FALSE(source.ReadText("data.json").has_value());
    AssetReport report;
    EXPECT_FALSE(K590::Data::ReadAssetJson(source, "data.json", report).has_value());
    // This has to stop the test on failure, because the lines below index the first problem.
    ASSERT_EQ(report.Problems().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Problems()[0].file, folder.File("data.json"));
    EXPECT_EQ(report.Problems()[0].path, "$");
    EXPECT_NE(report.Problems()[0].rule.find(GetParam().rule), std::string::npos) << report.Problems()[0].rule;
}

// Links are judged by what they lead to: one to a device is not a regular file, and one to nowhere
// counts as missing. The pipe has no writer, so an ordinary blocking open would hang; the kind of
// file has to be settled before waiting on it.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    testing::Values(
        RefusedFile{"Missing", [](const AssetFolder&) {}, "file is missing"},
        RefusedFile{"AFolder", [](const AssetFolder& f) { fs::create_directory(f.File("data.json")); }, "not a regular file"},
        RefusedFile{"ANamedPipe", [](const AssetFolder& f) { ASSERT_EQ(::mkfifo(f.File("data.json").c_str(), 0600), 0); },
                    "not a regular file"},
        RefusedFile{"ALinkToAnEndlessDevice",
                    [](const AssetFolder& f) { fs::create_symlink("/dev/zero", f.File("data.json")); }, "not a regular file"},
        RefusedFile{"ABrokenLink", [](const AssetFolder& f) { fs::create_symlink(f.File("nowhere.json"), f.File("data.json")); },
                    "file is missing"},
        RefusedFile{"PastTheSizeLimit",
                    [](const AssetFolder& f) {
                        std::ofstream out(f.File("data.json"), std::ios::binary);
                        // Brackets around spaces are valid JSON, so size is the one reason left to
                        // refuse it: the limit plus two bytes. The stream closes as the lambda
                        // ends, before the file is read.
                        out << "[" << std::string(Engine::AssetSource::MaximumFileSize, ' ') << "]";
                    },
                    "larger than the 1048576 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetFileTest, ARegularFileAndALinkToOneAreRead) {
    const AssetFolder folder;
    { std::ofstream(folder.File("real.json")) << R"({"a": 1})"; }
    // The refusals above are about what a link leads to, not about links themselves, so one to a
    // regular file must still work.
    fs::create_symlink(folder.File("real.json"), folder.File("data.json"));
    const Engine::DirectoryAssetSource source(folder.path.string());
    EXPECT_EQ(source.ReadText("real.json"), std::optional<std::string>(R"({"a": 1})"));
    EXPECT_EQ(source.ReadText("data.json"), std::optional<std::string>(R"({"a": 1})"));
}

TEST(AssetFileTest, AFileOfExactlyTheLimitIsRead) {
    const AssetFolder folder;
    {
        std::ofstream out(folder.File("data.json"), std::ios::binary);
        // The two brackets bring the total to exactly the limit, which is inclusive.
        out << "[" << std::string(Engine::AssetSource::MaximumFileSize - 2, ' ') << "]";
    }
    const Engine::DirectoryAssetSource source(folder.path.string());
    AssetReport report;
    EXPECT_TRUE(K590::Data::ReadAssetJson(source, "data.json", report).has_value()) << report.ToString();
    EXPECT_TRUE(report.Ok()) << report.ToString();
}

// A text a parse would take, with the problem it must raise.
struct HiddenInText {
    const char* name;
    const char* text;
    // The JSON path counts array elements from zero, so $.list[1].x is the x of the second
    // element. The rule is again only a fragment of the reported text.
    const char* path;
    const char* rule;
};

void PrintTo(const HiddenInText& c, std::ostream* os) { *os << c.name; }

class HiddenInTextTest : public testing::TestWithParam<HiddenInText> {};

TEST_P(HiddenInTextTest, IsReportedWithFilePathAndRule) {
    const auto& c = GetParam();
    Engine::MemoryAssetSource source;
    source.Put("data.json", c.text);
    AssetReport report;
    // The returned document is not checked, because a problem does not always mean there is none:
    // a repeated key still yields one.
    K590::Data::ReadAssetJson(source, "data.json", report);
    ASSERT_EQ(report.Problems().size(), 1u) << report.ToString();
    // A memory source names the file by its key alone, where the folder source reports the full
    // path.
    EXPECT_EQ(report.Problems()[0].file, "data.json");
    EXPECT_EQ(report.Problems()[0].path, c.path);
    EXPECT_NE(report.Problems()[0].rule.find(c.rule), std::string::npos) << report.Problems()[0].rule;
}

// Keys are tracked per object, and the path must recover after nested arrays and objects close, or
// $.o.k would be misnamed. The number limit is on magnitude and well inside the float range: 3e38
// fits a float and is still refused. The long integer does not fit 64 bits, so it must be caught
// as a number of its size and not slip past as an integer.
INSTANTIATE_TEST_SUITE_P(
    Texts, HiddenInTextTest,
    testing::Values(
        HiddenInText{"KeyTwiceAtTheTop", R"({"a": 1, "b": 2, "a": 3})", "$.a", "duplicate key \"a\""},
        HiddenInText{"KeyTwiceInAnArrayElement", R"({"list": [{"x": 1}, {"x": 1, "y": 2, "x": 4}]})", "$.list[1].x",
                     "duplicate key \"x\""},
        HiddenInText{"KeyTwiceAfterANestedArray", R"({"list": [[1, 2], [3]], "o": {"k": [], "k": {}}})", "$.o.k",
                     "duplicate key \"k\""},
        HiddenInText{"ObjectKeyTwice", R"({"o": {"deep": {"z": 0}}, "o": {}})", "$.o", "duplicate key \"o\""},
        HiddenInText{"NumberNearTheFloatLimit", R"({"list": [1, 2, 3e38]})", "$.list[2]", "at most 1e30"},
        HiddenInText{"NegativeNumberNearTheFloatLimit", R"({"v": {"x": -2e30}})", "$.v.x", "at most 1e30"},
        HiddenInText{"NumberPastTheFloatLimit", R"({"v": 1e39})", "$.v", "at most 1e30"},
        HiddenInText{"IntegerPastTheFloatLimit", R"({"v": 1000000000000000000000000000000000000000})", "$.v", "at most 1e30"},
        HiddenInText{"BrokenJsonStillNamesItsByte", R"({"a": 1,)", "$", "not valid JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

// A repeated key is reported but is not fatal, so one reading can go on to check the rest of the
// file.
TEST(AssetFileTest, AKeyTwiceStillLetsTheRestOfTheFileBeRead) {
    Engine::MemoryAssetSource source;
    source.Put("data.json", R"({"a": 1, "a": 2, "b": 3})");
    AssetReport report;
    const auto document = K590::Data::ReadAssetJson(source, "data.json", report);
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ((*document)["b"].get<int>(), 3);
    EXPECT_EQ(report.Problems().size(), 1u) << report.ToString();
}

TEST(AssetFileTest, KeysAlikeInSeparateObjectsAreFine) {
    Engine::MemoryAssetSource source;
    // The same x appears in sibling objects, in array elements and at the top, each in an object
    // of its own. The value 1e30 sits exactly on the limit, which is allowed.
    source.Put("data.json", R"({"a": {"x": 1}, "b": {"x": 2}, "list": [{"x": 1}, {"x": 2}], "x": 1e30})");
    AssetReport report;
    EXPECT_TRUE(K590::Data::ReadAssetJson(source, "data.json", report).has_value());
    EXPECT_TRUE(report.Ok()) << report.ToString();
}

}  // namespace
