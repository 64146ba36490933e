// The general number form of the description texts.
#include "game/common/text/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Tavrel::Common::Text {

std::string FormatGeneral(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0.0f ? "-Infinity" : "Infinity";
    if (value == 0.0f) return "0";
    // A whole number of up to seven digits reads as its digits, the general form's own result
    // without the formatting's cost (prices and most percentages are such numbers).
    if (std::fabs(value) < 1e7f && value == std::trunc(value)) return std::to_string(static_cast<std::int32_t>(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    std::string text(buffer);
    // The exponent form reads 1E-05, as the game has always shown it.
    for (auto& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

std::string FormatWith(std::string pattern, std::string_view value) {
    for (auto at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at + value.size())) {
        pattern.replace(at, 3, value);
    }
    return pattern;
}

}  // namespace Tavrel::Common::Text
