// Big: the number of every quantity that grows without bound (gold, damage, hit points, costs). A
// 32-bit float mantissa (`numeral`) scaled by a power of one thousand (`notation`), shown with the
// suffix of that power: 12.5K, 3.1AB. Values stay normalised, so ordering and equality are cheap.
#pragma once

#include "engine/json/Json.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace Tavrel::Common::Numerics {

// The powers of one thousand: NaN (plain units), K, M, B, T, then AA = 5 ... ZZ = 680.
enum class Notation : std::int32_t {
    NaN = 0,
    K = 1,
    M = 2,
    B = 3,
    T = 4,
#define K590_NOTATION_ROW(x, row)                                                                      \
    x##A = 5 + 26 * row, x##B, x##C, x##D, x##E, x##F, x##G, x##H, x##I, x##J, x##K, x##L, x##M, x##N, \
    x##O, x##P, x##Q, x##R, x##S, x##T, x##U, x##V, x##W, x##X, x##Y, x##Z
    K590_NOTATION_ROW(A, 0), K590_NOTATION_ROW(B, 1), K590_NOTATION_ROW(C, 2), K590_NOTATION_ROW(D, 3),
    K590_NOTATION_ROW(E, 4), K590_NOTATION_ROW(F, 5), K590_NOTATION_ROW(G, 6), K590_NOTATION_ROW(H, 7),
    K590_NOTATION_ROW(I, 8), K590_NOTATION_ROW(J, 9), K590_NOTATION_ROW(K, 10), K590_NOTATION_ROW(L, 11),
    K590_NOTATION_ROW(M, 12), K590_NOTATION_ROW(N, 13), K590_NOTATION_ROW(O, 14), K590_NOTATION_ROW(P, 15),
    K590_NOTATION_ROW(Q, 16), K590_NOTATION_ROW(R, 17), K590_NOTATION_ROW(S, 18), K590_NOTATION_ROW(T, 19),
    K590_NOTATION_ROW(U, 20), K590_NOTATION_ROW(V, 21), K590_NOTATION_ROW(W, 22), K590_NOTATION_ROW(X, 23),
    K590_NOTATION_ROW(Y, 24), K590_NOTATION_ROW(Z, 25),
#undef K590_NOTATION_ROW
};

inline constexpr std::int32_t kLastNotation = 680;

// The suffix of a notation ("", "K", ..., "ZZ"); a value outside the enumeration prints as its number.
std::string NotationName(Notation notation);

class Big {
public:
    static const Big Zero;
    static const Big One;
    static Big MaxValue() { return Big(999.0f, static_cast<Notation>(kLastNotation)); }

    static constexpr float SmallestNumeral = 1e30f;
    static constexpr const char* PositiveInfinity = "∞";
    static constexpr const char* NegativeInfinity = "-∞";

    constexpr Big() = default;
    Big(float numeral, Notation notation = Notation::NaN) : numeral(numeral), notation(static_cast<std::int32_t>(notation)) {
        Normalize();
    }
    Big(const Big&) = default;
    Big& operator=(const Big&) = default;

    float Numeral() const { return numeral; }
    Notation GetNotation() const { return static_cast<Notation>(notation); }
    std::int32_t NotationValue() const { return notation; }

    // Writing a different numeral normalises the value again.
    void SetNumeral(float value);
    // Writing a notation keeps the numeral as it is, then folds the value back into range.
    void SetNotation(Notation value);

    bool IsZero() const { return numeral == 0.0f; }
    bool IsNegative() const { return numeral < 0.0f; }
    bool IsInfinite() const { return std::isinf(numeral); }

    // -1, 0 or 1: by sign first, then by magnitude, with the infinities at the two ends.
    inline int CompareTo(const Big& other) const;
    bool Equals(const Big& other) const { return notation == other.notation && numeral == other.numeral; }

    float ToFloat() const;

    std::string ToString() const;
    // With `noDelimiter`, a value without suffix is rounded to a whole number (the gold counter).
    std::string ToString(bool noDelimiter) const;
    std::string Text() const { return ToString(); }

    // The hash of the text form, as equal values print alike.
    std::size_t Hash() const;

    // `base` raised to `exponent`, as a Big: growth curves never overflow to infinity this way.
    static Big Pow(float base, float exponent);
    // `first` + `first`·r + ... + `first`·r^(count−1); with r = 1 that is count × first.
    static Big GeometricSum(const Big& first, float ratio, std::int64_t count);

    friend Big operator+(const Big& augend, const Big& addend);
    friend Big operator-(const Big& minuend, const Big& subtrahend);
    friend Big operator*(const Big& multiplicand, const Big& multiplier);
    friend Big operator*(const Big& multiplicand, float multiplier);
    friend Big operator/(const Big& dividend, const Big& divisor);
    friend Big operator/(const Big& dividend, float divisor);
    friend Big operator-(const Big& big);
    friend Big operator+(const Big& big) { return big; }

    friend Big operator+(const Big& augend, float addend) { return augend + Big(addend); }
    friend Big operator-(const Big& minuend, float subtrahend) { return minuend - Big(subtrahend); }

    Big& operator+=(const Big& other) { return *this = *this + other; }
    Big& operator-=(const Big& other) { return *this = *this - other; }
    Big& operator*=(const Big& other) { return *this = *this * other; }
    Big& operator*=(float other) { return *this = *this * other; }
    Big& operator/=(const Big& other) { return *this = *this / other; }
    Big& operator/=(float other) { return *this = *this / other; }

    friend bool operator==(const Big& a, const Big& b) { return a.Equals(b); }
    friend bool operator!=(const Big& a, const Big& b) { return !a.Equals(b); }
    friend bool operator<(const Big& a, const Big& b) { return a.OrderKey() < b.OrderKey(); }
    friend bool operator>(const Big& a, const Big& b) { return a.OrderKey() > b.OrderKey(); }
    friend bool operator<=(const Big& a, const Big& b) { return a.OrderKey() <= b.OrderKey(); }
    friend bool operator>=(const Big& a, const Big& b) { return a.OrderKey() >= b.OrderKey(); }

private:
    // Raw construction of a value already known to be normalised.
    struct Normalised {};
    constexpr Big(float numeral, std::int32_t notation, Normalised) : numeral(numeral), notation(notation) {}

    void Normalize();
    void NormalizeSlow();
    // NormalizeSlow on a copy, and the key of a negative or infinite value: taken and given by value,
    // so that the hot paths that call them keep their values in registers.
    static Big NormalizedSlowly(Big value);
    static std::int64_t OrderKeySlow(std::uint32_t bits, std::int32_t notation);
    inline std::int64_t OrderKey() const;

    float numeral = 0.0f;
    std::int32_t notation = 0;
};
// OrderKey reads the two members as one word.
static_assert(sizeof(Big) == 2 * sizeof(std::uint32_t));

// Persisted as {"numeral": <float>, "notation": <int>}. Reading checks both members, rejects a
// non-finite numeral and normalises; an infinite value is written as the largest finite one.
void to_json(Tavrel::Engine::Json& json, const Big& big);
void from_json(const Tavrel::Engine::Json& json, Big& big);
// The same as from_json, with errors naming the reader's path.
Big ReadBig(const Tavrel::Engine::JsonReader& reader);


// The hot operations stay in the header so that the compiler can inline them into the battle's loops.

inline const Big Big::Zero = Big(0.0f, 0, Big::Normalised{});
inline const Big Big::One = Big(1.0f, 0, Big::Normalised{});

namespace Detail {
// 1000^i as floats, i = 0 ... 12; 1000^13 overflows a float.
inline constexpr float kPowersOfThousand[13] = {1e0f,  1e3f,  1e6f,  1e9f,  1e12f, 1e15f, 1e18f,
                                                1e21f, 1e24f, 1e27f, 1e30f, 1e33f, 1e36f};
// 1000^-i as doubles, i = 0 ... 12. For a float x, float(x * kThousandths[i]) is exactly the float
// quotient x / kPowersOfThousand[i] for i up to 3 (the double's error stays below the distance from
// x / 1000^i to the nearest float rounding midpoint, at least 2^-25 / 5^(3i) relative), without the
// slow division. From i = 4 on it may differ in the last bit, but such a term is then added to a
// numeral of at least 1 and is below half its last bit, so the sum does not change.
inline constexpr double kThousandths[13] = {1e0,   1e-3,  1e-6,  1e-9,  1e-12, 1e-15, 1e-18,
                                            1e-21, 1e-24, 1e-27, 1e-30, 1e-33, 1e-36};
inline constexpr std::int32_t kNegligibleNotations = 13;

// The factors of a sum's two operands for each difference of their notations, augend's minus
// addend's, from -680 to 680: the operand of the lower notation is scaled down to the other's, the
// other kept. The scale stops at 1000^-12. Two tables, each read at the same difference.
inline constexpr std::int32_t kNotationSpan = 680;
template <bool augend>
inline constexpr auto kSumFactorTable = [] {
    std::array<double, 2 * kNotationSpan + 1> factors{};
    for (std::int32_t difference = -kNotationSpan; difference <= kNotationSpan; ++difference) {
        factors[static_cast<std::size_t>(difference + kNotationSpan)] = kThousandths[std::clamp(augend ? -difference : difference, 0, 12)];
    }
    return factors;
}();
inline constexpr const double* kAugendFactors = kSumFactorTable<true>.data() + kNotationSpan;
inline constexpr const double* kAddendFactors = kSumFactorTable<false>.data() + kNotationSpan;

// The bits of a float; positive floats order like their bits.
inline std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
// The bits of 1, 1000, 1e6 and infinity.
inline constexpr std::uint32_t kOneBits = 0x3f800000;
inline constexpr std::uint32_t kThousandBits = 0x447a0000;
inline constexpr std::uint32_t kMillionBits = 0x49742400;
inline constexpr std::uint32_t kInfinityBits = 0x7f800000;
// Whether a float lies in [1, 1000), where any notation keeps it: the fast paths are for positive
// values, negative ones and NaN take the general one.
inline bool InOneToThousand(float numeral) { return Bits(numeral) - kOneBits < kThousandBits - kOneBits; }
}  // namespace Detail

inline void Big::Normalize() {
    const float magnitude = std::fabs(numeral);
    const bool inRange = static_cast<std::uint32_t>(notation) < static_cast<std::uint32_t>(kLastNotation);
    if (magnitude < 1000.0f) {
        // Already in range: the common case after an operation on normalised values.
        if ((magnitude >= 1.0f || (notation == 0 && magnitude > 0.0f)) && (inRange || notation == kLastNotation)) return;
    } else if (magnitude < 1e6f && inRange) {
        // One step up: what a product of two numerals or a carry in a sum needs.
        numeral /= 1000.0f;
        ++notation;
        if (std::fabs(numeral) < 1000.0f) return;
    }
    *this = NormalizedSlowly(*this);
}

// A key that orders normalised values as numbers: sign, then notation, then the numeral's magnitude
// (the bits of a positive float order like the float); the infinities sit beyond the last notation.
// A positive finite value's key is its notation and numeral bits side by side, as they lie in memory.
inline std::int64_t Big::OrderKey() const {
    std::uint64_t raw;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&raw, this, sizeof raw);
    } else {
        raw = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(notation)) << 32) | Detail::Bits(numeral);
    }
    if (static_cast<std::uint32_t>(raw) < Detail::kInfinityBits) [[likely]] return static_cast<std::int64_t>(raw);
    return OrderKeySlow(Detail::Bits(numeral), notation);
}

inline int Big::CompareTo(const Big& other) const {
    const std::int64_t key = OrderKey();
    const std::int64_t otherKey = other.OrderKey();
    return (key > otherKey) - (key < otherKey);
}

// Each operand is scaled by its own factor, 1 for the one of the higher notation, so that no branch
// decides which operand leads. A zero operand (always in plain units) scales to zero and leaves the
// other as it is. Past twelve notations the smaller operand (unless infinite) is far below half the
// last bit of the larger one's numeral (at least 1), as when it is dropped. Notations of normalised
// values lie in [0, 680], so every difference has its factor.
inline Big operator+(const Big& augend, const Big& addend) {
    const std::ptrdiff_t difference = static_cast<std::ptrdiff_t>(augend.notation) - addend.notation;
    const float sum = static_cast<float>(static_cast<double>(augend.numeral) * Detail::kAugendFactors[difference]) +
                      static_cast<float>(static_cast<double>(addend.numeral) * Detail::kAddendFactors[difference]);
    const std::int32_t notation = std::max(augend.notation, addend.notation);
    if (Detail::InOneToThousand(sum)) return Big(sum, notation, Big::Normalised{});
    return Big(sum, static_cast<Notation>(notation));
}

inline Big operator-(const Big& big) {
    if (big.numeral == 0.0f) return Big::Zero;
    return Big(-big.numeral, big.notation, Big::Normalised{});
}

inline Big operator-(const Big& minuend, const Big& subtrahend) { return minuend + (-subtrahend); }

// Two numerals' product needs a step up (from [1000, 1e6)) about half of the time, at random: the
// step is taken, or not, without a branch. Anything else, zero and infinity among them, goes
// through Normalize from the start.
inline Big operator*(const Big& multiplicand, const Big& multiplier) {
    const float product = multiplicand.numeral * multiplier.numeral;
    const std::int32_t notation = multiplicand.notation + multiplier.notation;
    const std::uint32_t bits = Detail::Bits(product);
    const bool up = bits >= Detail::kThousandBits;
    const std::int32_t stepped = notation + static_cast<std::int32_t>(up);
    // A positive product in [1, 1e6) lands in [1, 1000) with at most one step: the product times 1
    // or 1000^-1. Negative products take the general path.
    if (bits - Detail::kOneBits < Detail::kMillionBits - Detail::kOneBits &&
        static_cast<std::uint32_t>(stepped) <= static_cast<std::uint32_t>(kLastNotation)) {
        const float numeral = static_cast<float>(static_cast<double>(product) * Detail::kThousandths[up ? 1 : 0]);
        return Big(numeral, stepped, Big::Normalised{});
    }
    return Big(product, static_cast<Notation>(notation));
}

inline Big operator*(const Big& multiplicand, float multiplier) {
    if (multiplicand.numeral == 0.0f || multiplier == 0.0f) return Big::Zero;
    if (multiplier == 1.0f) return multiplicand;
    return Big(multiplicand.numeral * multiplier, static_cast<Notation>(multiplicand.notation));
}

}  // namespace Tavrel::Common::Numerics

template <>
struct std::hash<Tavrel::Common::Numerics::Big> {
    std::size_t operator()(const Tavrel::Common::Numerics::Big& big) const { return big.Hash(); }
};
