// Saves a frame read back from the screen as a PNG file through stb_image_write; an empty frame or a
// file that cannot be written comes back as an error message.
#include "frontend/RgbaImage.h"

#include "engine/core/ShownName.h"

#include <stb_image_write.h>

namespace Tavrel::K590::Frontend {

bool WritePng(const RgbaImage& image, const std::string& path, std::string& error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        error = "there is no frame to save";
        return false;
    }
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) == 0) {
        error = "cannot write the screenshot \"" + Tavrel::Engine::ShownName(path) + "\"";
        return false;
    }
    return true;
}

}  // namespace Tavrel::K590::Frontend
