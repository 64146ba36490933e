// Filling a skill description's placeholders: the number forms, fixed decimals, and escaped braces.
#include "game/data/skills/SkillDescription.h"

#include "game/common/text/NumberText.h"

#include <cctype>
#include <cstdio>

namespace Tavrel::K590::Data::Skills::Base {

// Fills a template in one pass from left to right: plain characters are copied, doubled braces
// become single ones, and each placeholder is handed to its argument's ToText. That method picks
// the form by the type held: a float takes fixed decimals when the format asks for them and the
// short form otherwise, while a Big or a text ignores the format. A malformed template raises no
// error; the part that cannot be filled is copied as written.
std::string FormatSkillNumber(float value) {
    if (value == 0.0f) return "0";  // also turns -0 into 0
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, Tavrel::Common::Text::ShownDigits(value), static_cast<double>(value));
    return buffer;
}

namespace {

std::string FormatFixed(float value, int decimals) {
    // The largest float has 39 digits before the point; with a sign, the point, nine decimals and
    // the terminator that makes 51 characters, so the cap of nine in FixedDecimals keeps the text
    // whole.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

// The number of decimals of an "F<d>" format, or -1 for any other format.
int FixedDecimals(std::string_view format) {
    if (format.size() < 1 || (format[0] != 'F' && format[0] != 'f')) return -1;
    if (format.size() == 1) return 2;
    int decimals = 0;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(format[i]))) return -1;
        decimals = decimals * 10 + (format[i] - '0');
        // Stopping here also keeps a long run of digits from overflowing the int: "F12" gives 9.
        if (decimals > 9) return 9;
    }
    return decimals;
}

}  // namespace

std::string DescriptionArgument::ToText(std::string_view format) const {
    if (const auto* number = std::get_if<float>(&value)) {
        const int decimals = FixedDecimals(format);
        return decimals >= 0 ? FormatFixed(*number, decimals) : FormatSkillNumber(*number);
    }
    if (const auto* big = std::get_if<Tavrel::Common::Numerics::Big>(&value)) return big->ToString();
    return std::get<std::string>(value);
}

std::string FormatSkillDescription(std::string_view format, const std::vector<DescriptionArgument>& arguments) {
    std::string text;
    text.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Tested before placeholders, so "{{0}}" comes out as "{0}" and is not filled.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            text += c;
            i += 2;
            continue;
        }
        if (c != '{') {
            text += c;
            ++i;
            continue;
        }
        // A placeholder: digits, an optional ":format", then the closing brace.
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            text.append(format.substr(i));
            break;
        }
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(':');
        // Without a colon the length is npos, which takes the whole inside as digits.
        const std::string_view digits = inside.substr(0, colon);
        const std::string_view numberFormat = colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1);
        // At most eight digits count as an index, so a numeric one cannot overflow.
        bool numeric = !digits.empty() && digits.size() < 9;
        std::size_t index = 0;
        for (const char d : digits) {
            if (!std::isdigit(static_cast<unsigned char>(d))) numeric = false;
            // A non-digit spoils the sum too, but numeric is false by then and the index goes
            // unused.
            index = index * 10 + static_cast<std::size_t>(d - '0');
        }
        if (numeric && index < arguments.size()) {
            text += arguments[index].ToText(numberFormat);
        } else {
            text.append(format.substr(i, close - i + 1));
        }
        i = close + 1;
    }
    return text;
}

}  // namespace Tavrel::K590::Data::Skills::Base
