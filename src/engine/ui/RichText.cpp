// The rich-text parser: the tags read into a stack of styles and the text cut into runs; named and
// hex colours.
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace Tavrel::Engine {

namespace {

// Turns a marked-up label into runs that each carry one style. Parser walks the label once from
// left to right: plain stretches go to AddText, and the inside of each <...> goes to ApplyTag,
// which pushes or pops a style or adds a sprite. Colour, size and spacing each have their own
// stack, and a new run copies the top of each. The value parsers return nothing for input they
// refuse, ApplyTag then returns false, and the tag is added as text.
struct NamedColor {
    const char* name;
    RichTextColor color;
};

// Names are in lower case because the lookup lowers the text before it compares.
constexpr std::array<NamedColor, 8> kNamedColors{{
    {"black", {0, 0, 0, 255}},
    {"blue", {0, 0, 255, 255}},
    {"green", {0, 255, 0, 255}},
    {"orange", {255, 128, 0, 255}},
    {"purple", {160, 32, 240, 255}},
    {"red", {255, 0, 0, 255}},
    {"white", {255, 255, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
}};

constexpr float kLargestSize = 1000.0f;
constexpr float kLargestSpacing = 200.0f;

// Returns -1 for a character that is not a hex digit, which the colour parser uses to refuse the
// whole value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A value with its optional quotes taken off.
std::string_view Unquote(std::string_view value) {
    value = Trim(value);
    // Both ends must be the same kind of quote, and the size check keeps a lone quote from
    // counting as both. Spaces inside the quotes stay.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

// A whole decimal number, nothing before or after it.
std::optional<float> ParseNumber(std::string_view text) {
    if (text.empty() || text.size() > 32) return std::nullopt;
    // Letting only digits, points and signs through keeps out forms strtof would accept, such as
    // "inf", "nan", "0x10", "1e5" and leading spaces.
    for (const char c : text) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+')) return std::nullopt;
    }
    // strtof needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    // The whole text must be used up: "1.2.3" stops after "1.2" and is refused, as is a sign with
    // no digits.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<RichTextLength> ParseSize(std::string_view text) {
    RichTextLength length;
    // "50%" becomes a relative 0.5. A lone "%" leaves an empty number, which is refused.
    if (!text.empty() && text.back() == '%') {
        text.remove_suffix(1);
        length.relative = true;
    }
    const auto value = ParseNumber(text);
    if (!value || *value <= 0.0f) return std::nullopt;
    length.value = length.relative ? *value / 100.0f : *value;
    // Resolving against 1 gives the stored value itself, so the limit is 1000 pixels for an
    // absolute size and 1000 times the base for a relative one.
    if (length.Resolve(1.0f) > kLargestSize) return std::nullopt;
    return length;
}

std::optional<RichTextLength> ParseSpacing(std::string_view text) {
    RichTextLength length;
    // "0.5em" is stored as a relative 0.5, while "4px" and "4" both mean 4 pixels. A suffix with
    // no number before it is left on and fails as a number. Unlike a size, a spacing may be zero
    // or negative.
    if (text.size() > 2 && text.substr(text.size() - 2) == "em") {
        text.remove_suffix(2);
        length.relative = true;
    } else if (text.size() > 2 && text.substr(text.size() - 2) == "px") {
        text.remove_suffix(2);
    }
    const auto value = ParseNumber(text);
    if (!value || std::fabs(*value) > kLargestSpacing) return std::nullopt;
    length.value = *value;
    return length;
}

class Parser {
public:
    std::vector<RichTextRun> Parse(std::string_view label) {
        std::size_t i = 0;
        while (i < label.size()) {
            if (label[i] != '<') {
                const std::size_t next = label.find('<', i);
                const std::size_t end = next == std::string_view::npos ? label.size() : next;
                AddText(label.substr(i, end - i));
                i = end;
                continue;
            }
            const std::size_t close = label.find('>', i + 1);
            // A '<' that opens another tag before closing is plain text, as is one never closed.
            const std::size_t reopen = label.find('<', i + 1);
            // Only the one '<' is added and the scan goes on right behind it, so in "a < b
            // <color=red>" the second '<' still starts a real tag.
            if (close == std::string_view::npos || (reopen != std::string_view::npos && reopen < close)) {
                AddText(label.substr(i, 1));
                ++i;
                continue;
            }
            const std::string_view tag = label.substr(i, close - i + 1);
            if (!ApplyTag(tag.substr(1, tag.size() - 2))) AddText(tag);
            i = close + 1;
        }
        // The runs are moved out, so a Parser serves a single call.
        return std::move(runs);
    }

private:
    bool ApplyTag(std::string_view body) {
        body = Trim(body);
        if (!body.empty() && body.front() == '/') {
            const std::string name = Lower(Trim(body.substr(1)));
            // A closing tag pops only its own kind, so tags may overlap: in
            // "<color=red><size=20>a</color>b" the "b" loses the colour but keeps the size.
            if (name == "color") return Pop(colors);
            if (name == "size") return Pop(sizes);
            if (name == "cspace") return Pop(spacings);
            return false;
        }
        const std::size_t equals = body.find('=');
        const std::size_t space = body.find(' ');
        // A space before any '=' tells "sprite name=coin" from "sprite=coin". "color = red" has
        // that space too, but its first word is not sprite, so it goes on to the general form
        // below.
        if (space != std::string_view::npos && (equals == std::string_view::npos || space < equals) &&
            Lower(body.substr(0, space)) == "sprite") {
            // <sprite name=...>: the one tag with a named attribute.
            const std::string_view attribute = Trim(body.substr(space + 1));
            const std::size_t attributeEquals = attribute.find('=');
            if (attributeEquals == std::string_view::npos || Lower(Trim(attribute.substr(0, attributeEquals))) != "name")
                return false;
            return AddSprite(Unquote(attribute.substr(attributeEquals + 1)));
        }
        if (equals == std::string_view::npos) return false;
        const std::string name = Lower(Trim(body.substr(0, equals)));
        const std::string_view value = Unquote(body.substr(equals + 1));
        if (name == "color") {
            const auto color = ParseRichTextColor(value);
            if (!color) return false;
            colors.push_back(*color);
            return true;
        }
        if (name == "size") {
            const auto size = ParseSize(value);
            if (!size) return false;
            sizes.push_back(*size);
            return true;
        }
        if (name == "cspace") {
            const auto spacing = ParseSpacing(value);
            if (!spacing) return false;
            spacings.push_back(*spacing);
            return true;
        }
        if (name == "sprite") return AddSprite(value);
        return false;
    }

    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    RichTextRun Styled(RichTextRun::Kind kind, std::string_view text) const {
        RichTextRun run;
        run.kind = kind;
        run.text = std::string(text);
        if (!colors.empty()) run.color = colors.back();
        if (!sizes.empty()) run.size = sizes.back();
        if (!spacings.empty()) run.spacing = spacings.back();
        return run;
    }

    void AddText(std::string_view text) {
        if (text.empty()) return;
        RichTextRun run = Styled(RichTextRun::Kind::Text, text);
        // Merging also rejoins text split by refused tags: "a<b>c" arrives as "a", "<b>" and "c"
        // and ends as one run. A sprite in between keeps the texts on either side apart.
        if (!runs.empty()) {
            RichTextRun& last = runs.back();
            if (last.kind == RichTextRun::Kind::Text && last.color == run.color && last.size == run.size &&
                last.spacing == run.spacing) {
                last.text += run.text;
                return;
            }
        }
        runs.push_back(std::move(run));
    }

    bool AddSprite(std::string_view name) {
        name = Trim(name);
        if (name.empty()) return false;
        // A name with any other character is refused before a run is added, so the tag shows as
        // written.
        for (const char c : name) {
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
        }
        // Sprites are pushed without merging, so two equal ones in a row stay two runs. They carry
        // the open styles as text does.
        runs.push_back(Styled(RichTextRun::Kind::Sprite, name));
        return true;
    }

    std::vector<RichTextRun> runs;
    std::vector<RichTextColor> colors;
    std::vector<RichTextLength> sizes;
    std::vector<RichTextLength> spacings;
};

}  // namespace

std::optional<RichTextColor> ParseRichTextColor(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour. "#FF8000" gives 255, 8 * 16 +
        // 0 = 128, 0 and 255.
        std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
        for (std::size_t c = 0; c < hex.size() / 2; ++c) {
            const int high = HexDigit(hex[2 * c]);
            const int low = HexDigit(hex[2 * c + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            channels[c] = static_cast<std::uint8_t>(high * 16 + low);
        }
        return RichTextColor{channels[0], channels[1], channels[2], channels[3]};
    }
    const std::string name = Lower(text);
    for (const NamedColor& named : kNamedColors) {
        if (name == named.name) return named.color;
    }
    return std::nullopt;
}

// A fresh Parser for each label means a style left open ends with that label.
std::vector<RichTextRun> ParseRichText(std::string_view label) { return Parser().Parse(label); }

std::string PlainRichText(const std::vector<RichTextRun>& runs) {
    std::string plain;
    for (const RichTextRun& run : runs) {
        if (run.kind == RichTextRun::Kind::Sprite) {
            plain += "[" + run.text + "]";
        } else {
            plain += run.text;
        }
    }
    return plain;
}

}  // namespace Tavrel::Engine
