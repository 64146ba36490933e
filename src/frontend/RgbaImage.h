// A frame read back from the screen: rows of 8-bit red, green, blue and alpha, top row first, and
// its saving as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Writes `image` to `path`; false with `error` set when the file cannot be written.
bool WritePng(const RgbaImage& image, const std::string& path, std::string& error);

}  // namespace Tavrel::K590::Frontend
