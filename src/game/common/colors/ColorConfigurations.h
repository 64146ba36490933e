// The shared base of authored colour schemes: colour codes ("#RRGGBB" or "#RRGGBBAA") to and from
// colours, and rich text coloured by a code.
#pragma once

#include "game/common/colors/Color.h"

#include <string>
#include <string_view>

namespace Tavrel::Common::Colors {

class ColorConfigurations {
public:
    static constexpr const char* ColorCodeFormat = "#{0:00000000}";
    static constexpr const char* DisplayFormat = "<color={0}>{1}</color>";
    static constexpr const char* GroupDisplayFormat = "<color={0}>{1} {2}/{3}</color>";

    // "#" and the eight upper-case hexadecimal digits RRGGBBAA, each channel clamped to 0 … 1.
    static std::string FormatColorCode(const Color& color);
    // A code from text: "#" is added unless the text already starts with it.
    static std::string FormatColorCode(std::string_view color);
    // The colour of a code, with or without "#"; an unreadable code gives transparent black.
    static Color ParseColorCode(std::string_view code);
    // Whether a code reads as a colour.
    static bool IsColorCode(std::string_view code);
    // Appends DisplayFormat with the code and the text.
    static void AppendColorCode(std::string& text, std::string_view colorCode, std::string_view check);
    // DisplayFormat with the code and the text.
    static std::string Display(std::string_view colorCode, std::string_view text);
};

}  // namespace Tavrel::Common::Colors
