// Colour codes and coloured rich text.
#include "game/common/colors/ColorConfigurations.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Tavrel::Common::Colors {

namespace {

// Returns -1 for a character that is no hexadecimal digit, which TryParse takes as failure of the
// whole code.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Drops one leading "#" and then needs exactly six or eight digits. Six leave alpha at its preset
// 1: "#FF8000" gives red 1, green 128 / 255 or about 0.502, blue 0 and alpha 1.
std::optional<Color> TryParse(std::string_view code) {
    if (!code.empty() && code.front() == '#') code.remove_prefix(1);
    if (code.size() != 6 && code.size() != 8) return std::nullopt;
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < code.size() / 2; ++i) {
        const int high = HexDigit(code[2 * i]);
        const int low = HexDigit(code[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

void AppendByte(std::string& text, float channel) {
    constexpr const char* kDigits = "0123456789ABCDEF";
    // NaN would pass through clamp and has no defined rounding, so it becomes 0. A channel of 0.5
    // gives 127.5, which rounds to 128 and is written as "80".
    const float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
    const int value = static_cast<int>(std::lround(clamped * 255.0f));
    text += kDigits[value / 16];
    text += kDigits[value % 16];
}

}  // namespace

std::string ColorConfigurations::FormatColorCode(const Color& color) {
    std::string code = "#";
    AppendByte(code, color.r);
    AppendByte(code, color.g);
    AppendByte(code, color.b);
    AppendByte(code, color.a);
    return code;
}

// The digits are not checked: empty text gives just "#".
std::string ColorConfigurations::FormatColorCode(std::string_view color) {
    if (!color.empty() && color.front() == '#') return std::string(color);
    return "#" + std::string(color);
}

// An unreadable code and a valid "#00000000" give the same colour; IsColorCode tells them apart.
Color ColorConfigurations::ParseColorCode(std::string_view code) { return TryParse(code).value_or(Color{}); }

bool ColorConfigurations::IsColorCode(std::string_view code) { return TryParse(code).has_value(); }

// The code goes in unchanged, so a missing "#" is not added here.
void ColorConfigurations::AppendColorCode(std::string& text, std::string_view colorCode, std::string_view check) {
    text += "<color=";
    text += colorCode;
    text += '>';
    text += check;
    text += "</color>";
}

std::string ColorConfigurations::Display(std::string_view colorCode, std::string_view text) {
    std::string result;
    AppendColorCode(result, colorCode, text);
    return result;
}

}  // namespace Tavrel::Common::Colors
