// Numbers as the description texts show them: a float in the general form, with up to seven
// significant digits and no trailing zeros (0.05 × 100 shows as "5", 1.5 as "1.5").
#pragma once

#include <string>

namespace Tavrel::Common::Text {

std::string FormatGeneral(float value);

}  // namespace Tavrel::Common::Text
