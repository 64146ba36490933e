// A file's whole text for tests that compare what a run wrote: empty when the file is missing.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace K590Test {

inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace K590Test
