// The general number form of the description texts.
#include "game/common/text/NumberText.h"

#include <cmath>
#include <cstdio>

namespace Tavrel::Common::Text {

std::string FormatGeneral(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0.0f ? "-Infinity" : "Infinity";
    if (value == 0.0f) return "0";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    std::string text(buffer);
    // The exponent form reads 1E-05, as the game has always shown it.
    for (auto& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

}  // namespace Tavrel::Common::Text
