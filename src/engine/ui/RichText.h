// The labels' small markup: <color=#RRGGBB>, <color=#RRGGBBAA> or a colour name, <size=N> (pixels)
// or <size=N%>, <cspace=N> (pixels, or N em), each closed by </color>, </size>, </cspace>, and the
// inline <sprite name=...>. A label parses into runs of one style each. A tag that cannot be
// understood, and a closing tag with nothing open, stay in the text as they were written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::Engine {

struct RichTextColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(const RichTextColor&, const RichTextColor&) = default;
};

// A length that is absolute (pixels) or relative to the label's base size (a fraction, 0.5 = 50 %, or em).
struct RichTextLength {
    float value = 0.0f;
    bool relative = false;
    float Resolve(float baseSize) const { return relative ? value * baseSize : value; }
    friend bool operator==(const RichTextLength&, const RichTextLength&) = default;
};

struct RichTextRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    // The text of a text run; the sprite's name for a sprite.
    std::string text;
    // Unset: the label's own colour and size; spacing 0.
    std::optional<RichTextColor> color;
    std::optional<RichTextLength> size;
    RichTextLength spacing;
    friend bool operator==(const RichTextRun&, const RichTextRun&) = default;
};

// Never throws on any text; runs of the same style next to each other are merged.
std::vector<RichTextRun> ParseRichText(std::string_view label);
// The text a reader sees, without the markup; a sprite counts as its name in brackets.
std::string PlainRichText(const std::vector<RichTextRun>& runs);
// A colour by name or #RRGGBB / #RRGGBBAA.
std::optional<RichTextColor> ParseRichTextColor(std::string_view text);

}  // namespace Tavrel::Engine
