/*
 * Works with very large numbers kept as a float numeral times one thousand to the power of an
 * integer notation, so 1.5 at notation 2 is 1.5 million. Normalising brings each pair to a
 * standard form, on which ordering and text rely: above notation 0 the numeral's size lies from 1
 * up to 1000, and fractions stay at notation 0. The setters change one half and normalise again,
 * while division, powers and JSON reading build a new value from a raw pair. Results beyond the
 * last notation are held at the largest value, and those far below one become zero.
 */
#include "game/common/numerics/Big.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Tavrel::Common::Numerics {

namespace {

// Built once, on first use. Index 0 stays empty for plain units, and the letter pairs follow the
// four single letters: AA is 5, AB is 6, BA is 31 and ZZ is 680.
const std::array<std::string, kLastNotation + 1>& NotationNames() {
    static const std::array<std::string, kLastNotation + 1> names = [] {
        std::array<std::string, kLastNotation + 1> table;
        table[1] = "K";
        table[2] = "M";
        table[3] = "B";
        table[4] = "T";
        for (int first = 0; first < 26; ++first) {
            for (int second = 0; second < 26; ++second) {
                table[5 + 26 * first + second] = {static_cast<char>('A' + first), static_cast<char>('A' + second)};
            }
        }
        return table;
    }();
    return names;
}

// The numeral with at most `decimals` decimals: floats show seven significant digits, which are then
// rounded half away from zero; trailing zeros and a bare point are dropped.
std::string FormatNumeral(float value, int decimals) {
    if (value == 0.0f) return "0";
    char buffer[32];
    // The value must be finite, since the fixed positions read below exist only in this layout.
    // For 12.345 and two decimals the digits are 1234500 with two before the point; four are kept,
    // the next is 5, and the result is 12.35.
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(std::fabs(value)));
    // buffer holds d.dddddde±XX
    std::string digits(1, buffer[0]);
    digits.append(buffer + 2, 6);
    int integerDigits = std::atoi(buffer + 9) + 1;
    if (integerDigits <= 0) {
        // Leading zeros move the point into the digits: 0.05 has exponent -2, gets two zeros, and
        // reads as 0.05 with one integer digit.
        digits.insert(0, static_cast<std::size_t>(1 - integerDigits), '0');
        integerDigits = 1;
    }
    const auto keep = static_cast<std::size_t>(integerDigits + decimals);
    if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');
    const bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    if (roundUp) {
        std::size_t i = keep;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // The carry ran through every kept digit, so the number grows by one: 999.999 with two
        // decimals becomes 1000.
        if (i == 0) {
            digits.insert(0, 1, '1');
            ++integerDigits;
        } else {
            ++digits[i - 1];
        }
    }
    std::string integerPart = digits.substr(0, static_cast<std::size_t>(integerDigits));
    std::string fraction = digits.substr(static_cast<std::size_t>(integerDigits));
    integerPart.erase(0, std::min(integerPart.find_first_not_of('0'), integerPart.size() - 1));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // A small negative value that rounds away, such as -0.001 with two decimals, shows as 0
    // without a minus sign.
    const bool allZero = integerPart == "0" && fraction.empty();
    std::string text = (value < 0.0f && !allZero) ? "-" : "";
    text += integerPart;
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

}  // namespace

std::string NotationName(Notation notation) {
    const auto value = static_cast<std::int32_t>(notation);
    if (value < 0 || value > kLastNotation) return std::to_string(value);
    return NotationNames()[static_cast<std::size_t>(value)];
}

void Big::NormalizeSlow() {
    if (std::isnan(numeral)) {
        *this = Zero;
        return;
    }
    if (std::isinf(numeral)) {
        // Infinity is kept, but always at notation 0, which is where ToString looks for it.
        notation = 0;
        return;
    }
    if (numeral == 0.0f) {
        *this = Zero;
        return;
    }
    float magnitude = std::fabs(numeral);
    if (magnitude >= 1000.0f) {
        // Finds the whole power first and divides once, so 1234567 goes straight to about 1.234567
        // two notations up. Twelve steps are enough, because 1000 to the 12th is 1e36 and a float
        // ends near 3.4e38.
        std::int32_t steps = 1;
        while (steps < 12 && magnitude >= Detail::kPowersOfThousand[steps + 1]) ++steps;
        numeral /= Detail::kPowersOfThousand[steps];
        notation += steps;
        // The division may round up to exactly 1000.
        if (std::fabs(numeral) >= 1000.0f) {
            numeral /= 1000.0f;
            ++notation;
        }
    }
    // Brings a small numeral back into range, as 0.5 at notation 3 becomes 500 at notation 2. It
    // stops at notation 0, where fractions are allowed.
    while (notation > 0 && std::fabs(numeral) < 1.0f) {
        numeral *= 1000.0f;
        --notation;
    }
    if (notation < 0) {
        // Below one unit: the value folds into plain units, or vanishes.
        const std::int32_t steps = -notation;
        numeral = steps >= Detail::kNegligibleNotations ? 0.0f : numeral / Detail::kPowersOfThousand[steps];
        notation = 0;
        if (numeral == 0.0f) *this = Zero;
    } else if (notation > kLastNotation) {
        *this = numeral < 0.0f ? -MaxValue() : MaxValue();
    }
}

Big Big::NormalizedSlowly(Big value) {
    value.NormalizeSlow();
    return value;
}

// Makes one integer that sorts like the value. The notation fills the high half and so outweighs
// the numeral: 2 at notation 1 ranks above 999 at notation 0. The bits of a non-negative float
// already sort as integers, infinity gets a scale past the last notation, and negative values
// mirror the key. The pair must be normalised first.
std::int64_t Big::OrderKeySlow(std::uint32_t bits, std::int32_t notation) {
    const std::uint32_t magnitude = bits & 0x7fffffff;
    const std::uint64_t scale = magnitude >= Detail::kInfinityBits ? kLastNotation + 1 : static_cast<std::uint32_t>(notation);
    const auto key = static_cast<std::int64_t>((scale << 32) | magnitude);
    return (bits >> 31) != 0 ? -key : key;
}

void Big::SetNumeral(float value) {
    if (value == numeral) return;
    numeral = value;
    Normalize();
}

void Big::SetNotation(Notation value) {
    if (static_cast<std::int32_t>(value) == notation) return;
    notation = static_cast<std::int32_t>(value);
    Normalize();
}

Big operator/(const Big& dividend, const Big& divisor) {
    if (divisor.numeral == 0.0f) throw std::domain_error("Attempted to divide by zero.");
    if (dividend.numeral == 0.0f) return Big::Zero;
    // The notation difference may be negative: 1K / 2M is 0.5 at notation -1, which is 0.0005.
    return Big(dividend.numeral / divisor.numeral, static_cast<Notation>(dividend.notation - divisor.notation));
}

Big operator/(const Big& dividend, float divisor) {
    if (divisor == 0.0f) throw std::domain_error("Attempted to divide by zero.");
    if (dividend.numeral == 0.0f) return Big::Zero;
    if (divisor == 1.0f) return dividend;
    return Big(dividend.numeral / divisor, static_cast<Notation>(dividend.notation));
}

float Big::ToFloat() const {
    if (notation == 0) return numeral;
    if (notation >= Detail::kNegligibleNotations) return numeral * SmallestNumeral;
    return numeral * Detail::kPowersOfThousand[notation];
}

std::string Big::ToString() const { return ToString(false); }

std::string Big::ToString(bool noDelimiter) const {
    if (notation != 0) return FormatNumeral(numeral, 2) + NotationName(GetNotation());
    if (std::isinf(numeral)) return numeral < 0.0f ? NegativeInfinity : PositiveInfinity;
    // Only plain units heed noDelimiter: 12.5 becomes 13 with it, while values with a notation
    // keep up to two decimals.
    return FormatNumeral(numeral, noDelimiter ? 0 : 2);
}

// Hashes the displayed text, so values that differ only beyond the shown decimals share a hash.
std::size_t Big::Hash() const { return std::hash<std::string>{}(ToString()); }

Big Big::Pow(float base, float exponent) {
    // Tested first, so a zero exponent gives one for any base, zero included.
    if (exponent == 0.0f) return One;
    if (base == 0.0f) return exponent > 0.0f ? Zero : Big(std::numeric_limits<float>::infinity());
    if (std::isnan(base) || std::isnan(exponent)) return Zero;
    double sign = 1.0;
    if (base < 0.0f) {
        const double whole = std::floor(static_cast<double>(exponent));
        if (whole != exponent) return Zero;  // no real value
        // A negative base with an odd whole exponent gives a negative result: -2 to the 3rd is -8.
        if (std::fmod(whole, 2.0) != 0.0) sign = -1.0;
    }
    // 10^digits, split into a power of one thousand and the rest.
    const double digits = static_cast<double>(exponent) * std::log10(std::fabs(static_cast<double>(base)));
    // Rounding down, also below zero, leaves a rest from 0 up to 3 and so a numeral from 1 up to
    // 1000. For 2 to the 100th there are about 30.103 digits: notation 10 and a numeral near 1.27.
    const double thousands = std::floor(digits / 3.0);
    // Both limits are tested while the count is still a double, since converting one too large for
    // the integer would be undefined.
    if (thousands > kLastNotation) return sign > 0 ? MaxValue() : -MaxValue();
    if (thousands < -Detail::kNegligibleNotations) return Zero;
    const double numeral = sign * std::pow(10.0, digits - 3.0 * thousands);
    return Big(static_cast<float>(numeral), static_cast<Notation>(static_cast<std::int32_t>(thousands)));
}

// Adds count terms, each ratio times the one before, by the closed formula. First 10, ratio 2 and
// count 3 give 10 * (8 - 1) / 1 = 70, which is 10 + 20 + 40. A ratio of 1 would divide by zero, so
// it is a plain product.
Big Big::GeometricSum(const Big& first, float ratio, std::int64_t count) {
    if (count <= 0 || first.IsZero()) return Zero;
    if (ratio == 1.0f) return first * static_cast<float>(count);
    return first * ((Pow(ratio, static_cast<float>(count)) - One) / (ratio - 1.0f));
}

void to_json(Tavrel::Engine::Json& json, const Big& big) {
    // JSON has no number for infinity, so it is written as the largest value of the same sign and
    // reads back as finite.
    const Big finite = big.IsInfinite() ? (big.IsNegative() ? -Big::MaxValue() : Big::MaxValue()) : big;
    json = Tavrel::Engine::Json::object();
    json["numeral"] = finite.Numeral();
    json["notation"] = finite.NotationValue();
}

Big ReadBig(const Tavrel::Engine::JsonReader& reader) {
    reader.ExpectObject();
    const float numeral = reader["numeral"].AsFloat();
    const std::int32_t notation = reader["notation"].AsInt();
    return Big(numeral, static_cast<Notation>(notation));
}

void from_json(const Tavrel::Engine::Json& json, Big& big) { big = ReadBig(Tavrel::Engine::JsonReader(json)); }

}  // namespace Tavrel::Common::Numerics
