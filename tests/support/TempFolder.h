// A folder of its own under /tmp for one test, removed with all it holds when the test is done.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace K590Test {

class TempFolder {
public:
    // The folder's name starts with "k590-" and `kind`, so a left-over one tells whose it was.
    explicit TempFolder(const std::string& kind = "test") {
        std::string name = "/tmp/k590-" + kind + "-XXXXXX";
        path = mkdtemp(name.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (std::filesystem::path(path) / name).string(); }

    std::string path;
};

}  // namespace K590Test
