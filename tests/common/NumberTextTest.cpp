// The general number form of the description texts: whole numbers, fractions, the exponent form past
// seven digits, and the values that are no number.
#include "game/common/text/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

using Tavrel::Common::Text::FormatGeneral;

TEST(NumberText, TheGeneralFormOfAFloat) {
    struct Case {
        float value;
        const char* expected;
    };
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {5.0f, "5"},
        {-42.0f, "-42"},
        {150.0f, "150"},
        {1.5f, "1.5"},
        {0.05f * 100.0f, "5"},
        {12.5f, "12.5"},
        {0.00001f, "1E-05"},
        // Seven digits stay whole; the eighth brings the exponent form.
        {9999999.0f, "9999999"},
        {-9999999.0f, "-9999999"},
        {10000000.0f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {-30000000.0f, "-3E+07"},
        {1e30f, "1E+30"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.expected) << c.value;
}

// Every whole number near the seven-digit edge reads as "%.7G" writes it, and a spread of fractions
// below a million as "%.6G" does (six digits there keep a sum's noise out of the text).
TEST(NumberText, WholeNumbersReadAsTheGeneralFormWritesThem) {
    const auto general = [](const char* format, float value) {
        char text[32];
        std::snprintf(text, sizeof text, format, static_cast<double>(value));
        return std::string(text);
    };
    for (float value = 9999000.0f; value <= 10001000.0f; value += 1.0f) {
        ASSERT_EQ(FormatGeneral(value), general("%.7G", value));
        ASSERT_EQ(FormatGeneral(-value), general("%.7G", -value));
    }
    for (float value = 0.125f; value < 3000.0f; value = value * 1.37f + 0.25f) ASSERT_EQ(FormatGeneral(value), general("%.6G", value));
}

}  // namespace
