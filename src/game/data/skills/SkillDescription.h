// The skill description formatter: fills a format's numbered placeholders ("{0}", "{1:F1}") with a
// kind's numbers. A format may use fewer placeholders than the kind supplies; a placeholder without
// a value stays as written, so a designer sees the slip instead of a crash.
#pragma once

#include "game/common/numerics/Big.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tavrel::K590::Data::Skills::Base {

// One value for a placeholder: a number, a Big or a text.
class DescriptionArgument {
public:
    DescriptionArgument(float value) : value(value) {}
    DescriptionArgument(double value) : value(static_cast<float>(value)) {}
    DescriptionArgument(int value) : value(static_cast<float>(value)) {}
    DescriptionArgument(const Tavrel::Common::Numerics::Big& value) : value(value) {}
    DescriptionArgument(std::string value) : value(std::move(value)) {}
    DescriptionArgument(const char* value) : value(std::string(value)) {}

    // The text of the value; `format` is what follows the colon in the placeholder ("F1": one
    // decimal; empty: the shortest text that shows the float's value).
    std::string ToText(std::string_view format) const;

private:
    std::variant<float, Tavrel::Common::Numerics::Big, std::string> value;
};

// A number as descriptions show it: up to seven significant digits, no trailing zeros (0.5, 1.3, 25).
std::string FormatSkillNumber(float value);

// `format` with "{n}" and "{n:Fd}" replaced by argument n; "{{" and "}}" stand for single braces.
std::string FormatSkillDescription(std::string_view format, const std::vector<DescriptionArgument>& arguments);

}  // namespace Tavrel::K590::Data::Skills::Base
