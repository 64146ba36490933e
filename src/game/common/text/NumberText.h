// Numbers as the description texts show them: a float in the general form, with up to six
// significant digits (seven from a million on) and no trailing zeros (0.05 × 100 shows as "5", 1.5
// as "1.5"); and a value put into an authored pattern's "{0}".
#pragma once

#include <string>
#include <string_view>

namespace Tavrel::Common::Text {

std::string FormatGeneral(float value);
// The printf form FormatGeneral writes `value` in ("%.6g", or "%.7g" from a million on).
const char* ShownDigits(float value);
// "{0}" in `pattern` replaced by `value` (every occurrence).
std::string FormatWith(std::string pattern, std::string_view value);

}  // namespace Tavrel::Common::Text
