// The save folder's text files on disk: a new file never replaces one already there, whoever made it,
// and a read stops just past the limit it is given.
#include "engine/store/SaveFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using Tavrel::Engine::FolderSaveFiles;
using Tavrel::Engine::StoreError;

// Every test gets a new, empty folder, so the names that count as taken depend on that test alone.
class SaveFilesTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // literal. The result points into the array and is copied into the folder string before
        // the array goes.
        char name[] = "/tmp/k590-files-XXXXXX";
        folder = mkdtemp(name);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Text(const std::string& name) const {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string folder;
};

TEST_F(SaveFilesTest, ANewFileTakesTheFirstFreeNameAndReplacesNone) {
    FolderSaveFiles files(folder);
    // Put there before any write, so the numbering has to step over it: the first backup gets the
    // plain name, the second finds both that and 2 taken and gets 3, the third gets 4.
    std::ofstream(folder + "/backup-2.txt") << "made by hand";
    EXPECT_EQ(files.WriteNew("backup", ".txt", "first"), "backup.txt");
    EXPECT_EQ(files.WriteNew("backup", ".txt", "second"), "backup-3.txt");
    EXPECT_EQ(files.WriteNew("backup", ".txt", "third"), "backup-4.txt");
    EXPECT_EQ(Text("backup.txt"), "first");
    EXPECT_EQ(Text("backup-2.txt"), "made by hand");
    EXPECT_EQ(Text("backup-3.txt"), "second");

    // A plain write replaces its file.
    files.Write("save.txt", "one");
    files.Write("save.txt", "two");
    EXPECT_EQ(files.Read("save.txt", 100), "two");
}

TEST_F(SaveFilesTest, AReadStopsPastItsLimitAndAMissingFileIsNamed) {
    FolderSaveFiles files(folder);
    files.Write("long.txt", std::string(200000, 'x'));
    // One byte more than the limit comes back, which lets a caller tell a file that is too long
    // from one that just fits.
    EXPECT_EQ(files.Read("long.txt", 1000).size(), 1001u);
    EXPECT_EQ(files.Read("long.txt", 500000).size(), 200000u);
    try {
        files.Read("missing.txt", 10);
        FAIL() << "read a file that is not there";
    } catch (const StoreError& error) {
        EXPECT_NE(std::string(error.what()).find(folder + "/missing.txt"), std::string::npos) << error.what();
    }
    // The parent folders do not exist either; both kinds of write must report that as a
    // StoreError.
    FolderSaveFiles nowhere(folder + "/no/such/folder");
    EXPECT_THROW(nowhere.WriteNew("backup", ".txt", "x"), StoreError);
    EXPECT_THROW(nowhere.Write("save.txt", "x"), StoreError);
}

}  // namespace
