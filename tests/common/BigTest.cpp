// Big: normalisation, arithmetic across notations, ordering by sign and magnitude, text and JSON;
// sums, products and order over many values against the rules written plainly. And the general form
// of a float in the texts: a number made by many small sums shows without the noise of its last digit.
#include "game/common/numerics/Big.h"
#include "game/common/text/NumberText.h"
#include "game/data/skills/SkillDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Tavrel::Common::Numerics::Big;
using Tavrel::Common::Numerics::Notation;
using Tavrel::Engine::Json;
using Tavrel::Engine::JsonError;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// An input pair and the pair the constructor must leave behind. In general the numeral's magnitude
// ends in [1, 1000); plain units may also hold values below one, because no notation lies under
// them.
struct Normalised {
    float numeral;
    Notation notation;
    float expectedNumeral;
    Notation expectedNotation;
};

class BigNormalisation : public testing::TestWithParam<Normalised> {};

TEST_P(BigNormalisation, LandsInItsRange) {
    const auto& c = GetParam();
    const Big value(c.numeral, c.notation);
    // The comparison allows a few units in the last place, since moving between notations
    // multiplies or divides by powers of a thousand and can round.
    EXPECT_FLOAT_EQ(value.Numeral(), c.expectedNumeral);
    EXPECT_EQ(value.GetNotation(), c.expectedNotation);
}

// Notation::NaN stands for plain units here and has nothing to do with a float that is not a
// number; a numeral that is NaN turns into zero. As a trace, 1500000 in plain units is divided by
// a thousand twice, climbing two notations to 1.5M, while 0.002M climbs down one to 2K. Zero drops
// its notation, so there is one form of zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigNormalisation,
    testing::Values(Normalised{1000.0f, Notation::NaN, 1.0f, Notation::K},
                    Normalised{1500000.0f, Notation::NaN, 1.5f, Notation::M},
                    Normalised{999.99f, Notation::NaN, 999.99f, Notation::NaN},
                    Normalised{0.5f, Notation::K, 500.0f, Notation::NaN},
                    Normalised{0.0005f, Notation::K, 0.5f, Notation::NaN},
                    Normalised{0.002f, Notation::M, 2.0f, Notation::K},
                    Normalised{std::nanf(""), Notation::K, 0.0f, Notation::NaN},
                    Normalised{0.0f, Notation::ZZ, 0.0f, Notation::NaN},
                    // Negative values scale like positive ones, so that ordering by magnitude holds.
                    Normalised{-5000.0f, Notation::NaN, -5.0f, Notation::K},
                    // Below one unit the value folds into plain units instead of a negative notation.
                    Normalised{0.0000005f, Notation::K, 0.0005f, Notation::NaN},
                    // Past the last suffix the value caps at the largest one.
                    Normalised{5000.0f, Notation::ZZ, 999.0f, Notation::ZZ}));

// The M given with the infinity is dropped, so an infinity has the same form whatever notation it
// came with. Ordering must therefore recognise infinities before it looks at notations.
TEST(Big, InfinityKeepsPlainUnitsAndPrintsItsSign) {
    const Big positive(kInfinity, Notation::M);
    EXPECT_EQ(positive.GetNotation(), Notation::NaN);
    EXPECT_EQ(positive.ToString(), "∞");
    EXPECT_EQ((-positive).ToString(), "-∞");
}

TEST(Big, ArithmeticAcrossNotations) {
    EXPECT_EQ(Big(999.0f) + Big(1.0f), Big(1.0f, Notation::K));
    // The overload taking a bare float must carry like the one taking a Big: 999 + 1 reaches 1000,
    // which normalises to 1K.
    EXPECT_EQ((Big(999.0f) + 1.0f).ToString(), "1K");
    EXPECT_EQ(Big(1.0f, Notation::K) - Big(1.0f), Big(999.0f));
    // The operand of the higher notation sets the scale even when it is the one subtracted: 5
    // becomes 0.005K, and 0.005 - 3 gives -2.995K.
    EXPECT_EQ(Big(5.0f) - Big(3.0f, Notation::K), Big(-2.995f, Notation::K));
    EXPECT_EQ(Big(2.0f, Notation::K) * Big(3.0f, Notation::M), Big(6.0f, Notation::B));
    EXPECT_EQ(Big(500.0f, Notation::K) * 4.0f, Big(2.0f, Notation::M));
    // 500 / 2 is 250, one notation below plain units, which folds to 0.25. The next case lands two
    // notations below and folds to 0.00025.
    EXPECT_EQ(Big(500.0f, Notation::K) / Big(2.0f, Notation::M), Big(0.25f));
    EXPECT_EQ(Big(500.0f, Notation::K) / Big(2.0f, Notation::B), Big(0.00025f));
    EXPECT_EQ(Big(3.0f) / Big(4.0f), Big(0.75f));
    EXPECT_EQ(Big(3.0f, Notation::K) / 0.5f, Big(6.0f, Notation::K));
    // Thirteen notations apart the smaller operand vanishes.
    EXPECT_EQ(Big(1.0f, Notation::AI) + Big(1.0f), Big(1.0f, Notation::AI));
    // When the left operand vanishes, the result is the right one negated, not the right one as it
    // stands.
    EXPECT_EQ(Big(1.0f) - Big(1.0f, Notation::AI), -Big(1.0f, Notation::AI));
}

TEST(Big, SubtractionKeepsTheSignOfTheDifference) {
    const Big small(2.0f, Notation::K);
    const Big large(3.0f, Notation::M);
    EXPECT_TRUE((small - large).IsNegative());
    // Swapping the operands must change nothing but the sign, whichever of the two supplies the
    // notation.
    EXPECT_EQ(small - large, -(large - small));
    EXPECT_EQ(Big(7.0f) - Big(7.0f), Big::Zero);
}

// Both the Big and the float divisor are checked, because each is a separate overload. A zero
// dividend gives Zero whatever notation the divisor has.
TEST(Big, DivisionByZeroFailsAndZeroDividesToZero) {
    EXPECT_THROW(Big(5.0f) / Big::Zero, std::domain_error);
    EXPECT_THROW(Big(5.0f) / 0.0f, std::domain_error);
    EXPECT_EQ(Big::Zero / Big(3.0f, Notation::K), Big::Zero);
}

TEST(Big, OrderingBySignThenMagnitude) {
    // The notation decides before the numeral: 1M is above 999K although 1 is less than 999. Among
    // negatives the order of magnitudes turns round, so -2M is below -5K.
    EXPECT_GT(Big(1.0f, Notation::M), Big(999.0f, Notation::K));
    EXPECT_LT(Big(-1.0f), Big(1.0f, Notation::K));
    EXPECT_LT(Big(-2.0f, Notation::M), Big(-5.0f, Notation::K));
    EXPECT_GT(Big(-5.0f), Big(-6.0f));
    EXPECT_GT(Big(0.5f), Big::Zero);
    EXPECT_LT(Big(-0.5f), Big::Zero);
    // An infinity carries the plain-unit notation, so comparing notations alone would place it
    // under MaxValue.
    EXPECT_GT(Big(kInfinity), Big::MaxValue());
    EXPECT_LT(Big(-kInfinity), -Big::MaxValue());
    // A default-constructed Big must equal Zero, and neither may come out above or below the
    // other.
    EXPECT_EQ(Big::Zero.CompareTo(Big()), 0);
    EXPECT_FALSE(Big() > Big::Zero);
    EXPECT_FALSE(Big::Zero < Big());
}

TEST(Big, TextForms) {
    EXPECT_EQ(Big(12.5f, Notation::K).ToString(), "12.5K");
    EXPECT_EQ(Big(3.0f, Notation::M).ToString(), "3M");
    EXPECT_EQ(Big(1.256f, Notation::AB).ToString(), "1.26AB");
    EXPECT_EQ(Big(0.333f).ToString(), "0.33");
    EXPECT_EQ(Big(250.0f).ToString(), "250");
    // Rounding to two decimals happens after normalisation and does not carry into the next
    // notation, so this reads 1000K and not 1M.
    EXPECT_EQ(Big(999.996f, Notation::K).ToString(), "1000K");
    // The nearest float to 1.255 lies slightly below it, so rounding its exact binary value would
    // give 1.25. The text has to round the short decimal form instead, with halves going away from
    // zero on both sides.
    EXPECT_EQ(Big(1.255f).ToString(), "1.26");
    EXPECT_EQ(Big(-1.255f).ToString(), "-1.26");
    EXPECT_EQ(Big::MaxValue().ToString(), "999ZZ");
    // The flag asks for whole numbers, but here it acts on plain units alone: 12.5 rounds up to
    // 13, while 12.5K keeps its fraction.
    EXPECT_EQ(Big(12.5f).ToString(true), "13");
    EXPECT_EQ(Big(12.5f, Notation::K).ToString(true), "12.5K");
    EXPECT_EQ(Big::Zero.ToString(), "0");
    // A negative value that rounds to nothing must lose its minus sign as well.
    EXPECT_EQ(Big(-0.001f).ToString(), "0");
    EXPECT_EQ(Big(1.0f, Notation::AZ).ToString(), "1AZ");
    EXPECT_EQ(Big(1.0f, Notation::BA).ToString(), "1BA");
    EXPECT_EQ(Big(1.0f, Notation::ZA).ToString(), "1ZA");
}

// Two-letter notations count in base 26 from AA = 5: BA is 5 + 26 = 31, CA is 5 + 2 * 26 = 57 and
// ZZ is 5 + 25 * 26 + 25 = 680. These numbers are what the JSON stores, so renumbering them would
// change the meaning of saved values.
TEST(Big, NotationValuesFollowTheirLetters) {
    EXPECT_EQ(static_cast<int>(Notation::AA), 5);
    EXPECT_EQ(static_cast<int>(Notation::AZ), 30);
    EXPECT_EQ(static_cast<int>(Notation::BA), 31);
    EXPECT_EQ(static_cast<int>(Notation::CA), 57);
    EXPECT_EQ(static_cast<int>(Notation::ZA), 655);
    EXPECT_EQ(static_cast<int>(Notation::ZZ), 680);
}

TEST(Big, ToFloat) {
    EXPECT_FLOAT_EQ(Big(12.5f, Notation::K).ToFloat(), 12500.0f);
    EXPECT_FLOAT_EQ(Big(2.0f, Notation::AI).ToFloat(), 2e30f);
    EXPECT_FLOAT_EQ(Big(0.25f).ToFloat(), 0.25f);
}

TEST(Big, PowerGrowsWithoutReachingInfinity) {
    // 2 to the tenth is 1024, which normalises to 1.024K; an exponent of zero gives One.
    EXPECT_EQ(Big::Pow(2.0f, 10.0f), Big(1.024f, Notation::K));
    EXPECT_EQ(Big::Pow(1.13f, 0.0f), Big::One);
    // Past the float range, where a float power would have become infinite.
    const Big beyondFloats = Big::Pow(1.13f, 726.0f);
    EXPECT_FALSE(beyondFloats.IsInfinite());
    EXPECT_GT(beyondFloats, Big(3.4e38f));
    // This is about 10 to the 432nd, near notation 144. Exponents one apart differ by only one
    // percent here, so the split into notation and numeral must keep enough precision to tell them
    // apart.
    const Big far = Big::Pow(1.01f, 100000.0f);
    EXPECT_GT(far, Big::Pow(1.01f, 99999.0f));
    EXPECT_LT(far, Big::MaxValue());
    // A curve that outgrows the last suffix stays at the largest value.
    EXPECT_EQ(Big::Pow(1.13f, 100000.0f), Big::MaxValue());
}

// With a ratio of 1 the closed form would divide by zero, so the sum has to be the first term
// times the count: 5 * 10 = 50. With a ratio of 2, ten terms from 1 give 1024 - 1 = 1.023K. No
// terms give Zero, and ratios below one work too: 1 + 0.5 + 0.25.
TEST(Big, GeometricSum) {
    EXPECT_EQ(Big::GeometricSum(Big(5.0f), 1.0f, 10), Big(50.0f));
    EXPECT_EQ(Big::GeometricSum(Big(1.0f), 2.0f, 10), Big(1.023f, Notation::K));
    EXPECT_EQ(Big::GeometricSum(Big(7.0f), 2.0f, 0), Big::Zero);
    EXPECT_NEAR(Big::GeometricSum(Big(1.0f), 0.5f, 3).ToFloat(), 1.75f, 1e-5f);
}

// The second dump is compared with the first as text, so a numeral that drifted by one digit on
// each save and load would be caught even where the values still compare equal.
TEST(Big, JsonRoundTripKeepsTextIdentical) {
    for (const Big value : {Big(12.5f, Notation::K), Big(0.1f), Big(-3.25f, Notation::ZZ), Big::Zero, Big(1.0f / 3.0f, Notation::M)}) {
        const std::string first = Json(value).dump();
        const Big back = Json::parse(first).get<Big>();
        EXPECT_EQ(back, value);
        EXPECT_EQ(Json(back).dump(), first);
    }
    EXPECT_EQ(Json(Big(12.5f, Notation::K)).dump(), R"({"numeral":12.5,"notation":1})");
    // The numeral is written in the short decimal form of the float; widening it to double first
    // would print 0.1 with a tail of extra digits.
    EXPECT_EQ(Json(Big(0.1f)).dump(), R"({"numeral":0.1,"notation":0})");
}

TEST(Big, JsonNeverWritesOrReadsANonFiniteNumeral) {
    // As the largest finite value, 999 of the last notation.
    EXPECT_EQ(Json(Big(kInfinity)).dump(), R"({"numeral":999.0,"notation":680})");
    EXPECT_THROW(Json::parse(R"({"numeral":null,"notation":0})").get<Big>(), JsonError);
    // 1e39 is finite as a double and infinite as a float, so the numeral must be checked against
    // the float range and not just for being a number.
    EXPECT_THROW(Tavrel::Engine::ParseJson(R"({"numeral":1e39,"notation":0})").get<Big>(), JsonError);
    EXPECT_THROW(Json::parse(R"({"numeral":"5","notation":0})").get<Big>(), JsonError);
    EXPECT_THROW(Json::parse(R"({"notation":0})").get<Big>(), JsonError);
    EXPECT_THROW(Json::parse(R"([1,2])").get<Big>(), JsonError);
    // Stored values are normalised as they are read.
    EXPECT_EQ(Json::parse(R"({"numeral":1500,"notation":1})").get<Big>(), Big(1.5f, Notation::M));
}

// Sums, products and orderings of many values against the rules as plainly written: the operand of
// the lower notation divided down to the other's, a product normalised from scratch, an order by
// sign, then the infinities, the notation and the numeral.
namespace plain {

// The table ends at 1e36 because the next power, 1e39, does not fit in a float. That is why a gap
// of thirteen notations needs its own rule in Sum.
constexpr float kPowersOfThousand[13] = {1e0f, 1e3f, 1e6f, 1e9f, 1e12f, 1e15f, 1e18f, 1e21f, 1e24f, 1e27f, 1e30f, 1e33f, 1e36f};

// The reference for operator+. For 999K + 1M the lead is 1M and the gap is 1, so 999 / 1000 + 1
// gives 1.999M. The result always goes through the constructor, which handles carries, sums that
// shrink below one and the cap.
Big Sum(const Big& a, const Big& b) {
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;
    const bool aLeads = a.NotationValue() >= b.NotationValue();
    const Big& lead = aLeads ? a : b;
    const Big& other = aLeads ? b : a;
    const int difference = lead.NotationValue() - other.NotationValue();
    // An infinity has notation zero and can be the lower operand, so it must not be dropped
    // however wide the gap is. The index is then held at 12, and infinity divided by 1e36 is still
    // infinity.
    if (difference >= 13 && !other.IsInfinite()) return lead;
    return Big(lead.Numeral() + other.Numeral() / kPowersOfThousand[std::min(difference, 12)], lead.GetNotation());
}

// The reference for operator*: numerals multiply and notations add, so 500K * 2M is 1000 at
// notation 3, which normalises to 1 at notation 4. The zero check comes first because zero times
// infinity would be NaN. The sum of notations may pass the last one, and the constructor caps it.
Big Product(const Big& a, const Big& b) {
    if (a.IsZero() || b.IsZero()) return Big::Zero;
    return Big(a.Numeral() * b.Numeral(), static_cast<Notation>(a.NotationValue() + b.NotationValue()));
}

// Returns -1, 0 or 1. For -2M against -5K the signs match, the ranks 2 and 1 give a magnitude of
// 1, and the negative sign flips it to -1.
int Compare(const Big& a, const Big& b) {
    const auto sign = [](const Big& x) { return x.IsZero() ? 0 : x.IsNegative() ? -1 : 1; };
    if (sign(a) != sign(b)) return sign(a) < sign(b) ? -1 : 1;
    // Magnitudes: the infinities beyond every notation, then notation, then numeral.
    const auto rank = [](const Big& x) { return x.IsInfinite() ? 1000 : x.NotationValue(); };
    int magnitude = 0;
    if (rank(a) != rank(b)) {
        magnitude = rank(a) < rank(b) ? -1 : 1;
    } else if (std::fabs(a.Numeral()) != std::fabs(b.Numeral())) {
        magnitude = std::fabs(a.Numeral()) < std::fabs(b.Numeral()) ? -1 : 1;
    }
    return sign(a) < 0 ? -magnitude : magnitude;
}

}  // namespace plain

// Compares floats by representation, which tells -0 from 0 and notices a difference in the last
// bit that a tolerance would hide. Copying the bytes avoids reading a float through a pointer of
// another type.
std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Values at the edges (zero, below one unit, carries, the last notation, the infinities) and many
// of random numeral, sign and notation, near and far apart.
std::vector<Big> SampleValues() {
    // 999.99994 is the largest float below 1000, so slight additions decide whether it carries. AI
    // and AJ are thirteen notations above plain units and K, where the smaller operand starts to
    // vanish. Having both infinities makes one sum NaN, which must become zero.
    std::vector<Big> values = {Big::Zero,          Big(1.0f),           Big(0.5f),
                               Big(1e-30f),        Big(999.99994f),     Big(500.0f, Notation::K),
                               Big(999.0f, Notation::T), Big(1.0f, Notation::AA), Big(-1.0f, Notation::AA),
                               Big(1.0f, Notation::AI), Big(7.5f, Notation::AJ), Big::MaxValue(),
                               -Big::MaxValue(),   Big(kInfinity),      Big(-kInfinity),
                               Big(123.456f, static_cast<Notation>(679)), Big(2.0f, static_cast<Notation>(340))};
    // The seed is fixed so that repeated runs draw the same sequence and a failure can be
    // reproduced.
    std::mt19937 random(590);
    std::uniform_real_distribution<float> numeral(1.0f, 1000.0f);
    std::uniform_real_distribution<float> fraction(0.0f, 1.0f);
    for (int i = 0; i < 600; ++i) {
        // Of each six values, four lie within the first twenty notations, where pairs are often
        // close enough to affect each other. Kind 4 is a fraction in plain units and kind 5 ranges
        // over all 681 notations, 0 to 680. The negative ones are kinds 0 and 3.
        const int kind = i % 6;
        const int notation = kind == 5 ? static_cast<int>(random() % 681) : static_cast<int>(random() % 20);
        const float value = kind == 4 ? fraction(random) : numeral(random);
        values.emplace_back(i % 3 == 0 ? -value : value, static_cast<Notation>(kind == 4 ? 0 : notation));
    }
    return values;
}

// The 617 samples are paired in both orders and with themselves, about 380,000 pairs. Equality is
// by bits, so the operators must round exactly as the plain rules do; a shortcut such as
// multiplying by 0.001 in place of dividing by 1000 can fail here.
TEST(Big, SumsProductsAndOrderFollowThePlainRules) {
    const auto values = SampleValues();
    int mismatches = 0;
    for (const Big& a : values) {
        for (const Big& b : values) {
            const Big sum = a + b;
            const Big expectedSum = plain::Sum(a, b);
            const Big product = a * b;
            const Big expectedProduct = plain::Product(a, b);
            const int order = plain::Compare(a, b);
            const bool same = Bits(sum.Numeral()) == Bits(expectedSum.Numeral()) && sum.NotationValue() == expectedSum.NotationValue() &&
                              Bits(product.Numeral()) == Bits(expectedProduct.Numeral()) &&
                              product.NotationValue() == expectedProduct.NotationValue() && a.CompareTo(b) == order &&
                              (a < b) == (order < 0) && (a > b) == (order > 0) && (a <= b) == (order <= 0) && (a >= b) == (order >= 0);
            // The counter rises at each mismatch, but only the first ten are described, so a
            // broken operator does not flood the output. The total is checked after the loops.
            if (!same && ++mismatches <= 10) {
                ADD_FAILURE() << a.Numeral() << "@" << a.NotationValue() << " and " << b.Numeral() << "@" << b.NotationValue()
                              << ": sum " << sum.Numeral() << "@" << sum.NotationValue() << " (plainly " << expectedSum.Numeral() << "@"
                              << expectedSum.NotationValue() << "), product " << product.Numeral() << "@" << product.NotationValue()
                              << " (plainly " << expectedProduct.Numeral() << "@" << expectedProduct.NotationValue() << "), order "
                              << a.CompareTo(b) << " (plainly " << order << ")";
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(Big, HashFollowsText) {
    // Equal values must hash alike however they were written: 1000 in plain units is already 1K
    // once constructed.
    EXPECT_EQ(std::hash<Big>{}(Big(1000.0f)), std::hash<Big>{}(Big(1.0f, Notation::K)));
}

namespace numbers {

using Tavrel::Common::Text::FormatGeneral;
using Tavrel::K590::Data::Skills::Base::FormatSkillNumber;

// `step` added `times` to a float, as the profile's bonuses grow purchase by purchase.
float Summed(float step, int times) {
    float total = 0.0f;
    for (int i = 0; i < times; ++i) total += step;
    return total;
}

TEST(NumberTextTest, ShowsTheNumberAndNotTheNoiseOfItsSums) {
    struct Case {
        float value;
        const char* shown;
    };
    // Fractions are held to six significant digits, which hides the error of the sums, while whole
    // numbers keep seven: 1234567 would lose its last digit under the six-digit rule.
    const Case cases[] = {
        {Summed(0.05f, 51) * 100.0f, "255"},          // an upgrade's percentage after fifty purchases
        {(Summed(0.05f, 42) - 1.0f) * 100.0f + 100.0f, "210"},
        {5.0f * (1.0f + Summed(0.05f, 10)), "7.5"},   // a skill's duration with its bonus
        {0.05f * 100.0f, "5"},
        {1.5f, "1.5"},
        {20.0f / 60.0f, "0.333333"},
        {0.99f, "0.99"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {0.00001f, "1E-05"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.shown) << c.value;
    EXPECT_EQ(FormatGeneral(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(FormatGeneral(-std::numeric_limits<float>::infinity()), "-Infinity");
}

// The rounding matches FormatGeneral, but the exponent is written with a small e here and a
// capital one there, so the two are not interchangeable for tiny values.
TEST(NumberTextTest, ASkillsNumbersFollowTheSameRule) {
    EXPECT_EQ(FormatSkillNumber(5.0f * (1.0f + Summed(0.05f, 10))), "7.5");
    EXPECT_EQ(FormatSkillNumber(Summed(0.1f, 30) * 100.0f), "300");
    EXPECT_EQ(FormatSkillNumber(-0.0f), "0");
    EXPECT_EQ(FormatSkillNumber(0.00001f), "1e-05");
}

}  // namespace numbers

}  // namespace
