// The general number form of the description texts.
#include "game/common/text/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Tavrel::Common::Text {

const char* ShownDigits(float value) {
    // Six significant digits below a million: a float's seventh is the noise of the sums that made
    // it (fifty-one steps of 0.05 show 2.55, not 2.549999). From a million on seven, so that whole
    // numbers up to ten million still show whole.
    return std::fabs(value) < 1e6f ? "%.6g" : "%.7g";
}

std::string FormatGeneral(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0.0f ? "-Infinity" : "Infinity";
    if (value == 0.0f) return "0";
    // A whole number of up to seven digits reads as its digits, the general form's own result
    // without the formatting's cost (prices and most percentages are such numbers).
    if (std::fabs(value) < 1e7f && value == std::trunc(value)) return std::to_string(static_cast<std::int32_t>(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, ShownDigits(value), static_cast<double>(value));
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
