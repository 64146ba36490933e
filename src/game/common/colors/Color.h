// A plain RGBA colour with channels from 0 to 1, the value the front end draws with.
#pragma once

namespace Tavrel::Common::Colors {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace Tavrel::Common::Colors
