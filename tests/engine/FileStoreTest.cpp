// The file store of the browser build: flushed records of both kinds come back on a reopen, nothing
// unflushed does, a deletion sticks, each flush reaches the hook, and a damaged file is kept aside
// under ".bad" with a message while the store starts empty.
#include "engine/store/FileStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Tavrel::Engine;

std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileStore, FlushedRecordsOfBothKindsComeBackAndUnflushedOnesDoNot) {
    K590Test::TempFolder folder("filestore");
    const std::string file = folder.File("k590.json");
    std::vector<std::string> lines;
    {
        FileStore store(file, Log::Recording(lines));
        store.SetString("profile", "{\"gold\":\"12\"}");
        store.SetFloat("volume", 0.1f);
        store.SetString("gone", "x");
        store.Flush();
        store.DeleteKey("gone");
        store.Flush();
        store.SetString("unflushed", "lost");
    }
    FileStore again(file, Log::Recording(lines));
    EXPECT_EQ(again.GetString("profile"), "{\"gold\":\"12\"}");
    EXPECT_EQ(again.GetFloat("volume"), 0.1f);
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_FALSE(again.HasKey("unflushed"));
    EXPECT_EQ(again.Entries().size(), 2u);
    EXPECT_TRUE(lines.empty());
    // No half-written file is left beside it.
    EXPECT_FALSE(fs::exists(file + ".new"));
}

TEST(FileStore, EachFlushThatWritesReachesTheHook) {
    K590Test::TempFolder folder("filestore");
    std::vector<std::string> lines;
    int written = 0;
    FileStore store(folder.File("k590.json"), Log::Recording(lines), [&written] { ++written; });
    store.Flush();
    EXPECT_EQ(written, 0);
    store.SetString("a", "1");
    {
        const auto batch = store.BatchFlushes();
        store.SetString("b", "2");
        store.Flush();
        store.SetString("c", "3");
        store.Flush();
        EXPECT_EQ(written, 0);
    }
    EXPECT_EQ(written, 1);
    EXPECT_NE(ReadAll(folder.File("k590.json")).find("\"c\""), std::string::npos);
}

TEST(FileStore, ADamagedFileIsKeptAsBadAndTheStoreStartsEmpty) {
    K590Test::TempFolder folder("filestore");
    const std::string file = folder.File("k590.json");
    for (const std::string damaged : {"{\"format\":1,\"records\":{\"profile\":{\"te", "{\"format\":2,\"records\":{}}",
                                      "{\"format\":1,\"records\":{\"profile\":{\"text\":3}}}"}) {
        std::ofstream(file, std::ios::binary) << damaged;
        std::vector<std::string> lines;
        FileStore store(file, Log::Recording(lines));
        EXPECT_TRUE(store.Entries().empty());
        ASSERT_EQ(lines.size(), 1u) << damaged;
        EXPECT_NE(lines[0].find("damaged"), std::string::npos) << lines[0];
        // The new store writes its own file and never over the kept one.
        store.SetString("profile", "fresh");
        store.Flush();
        EXPECT_EQ(FileStore(file, Log::Recording(lines)).GetString("profile"), "fresh");
    }
    EXPECT_EQ(ReadAll(file + ".bad"), "{\"format\":1,\"records\":{\"profile\":{\"te");
    EXPECT_EQ(ReadAll(file + ".bad.2"), "{\"format\":2,\"records\":{}}");
    EXPECT_EQ(ReadAll(file + ".bad.3"), "{\"format\":1,\"records\":{\"profile\":{\"text\":3}}}");
}

}  // namespace
