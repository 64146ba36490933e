// The PCG32 generator: seeding, the next number, and unbiased integer and float ranges.
#include "engine/random/Random.h"

namespace Tavrel::Engine {

// Steps a 64-bit state by a multiply and an add, and scrambles the old state into 32 output bits.
// Both ranges are built on that one draw, so each draw shifts what later calls return.
Random::Random(std::uint64_t seed, std::uint64_t stream) { Seed(seed, stream); }

void Random::Seed(std::uint64_t seed, std::uint64_t stream) {
    state = 0;
    // The lowest bit is forced on because the step visits all 2^64 states only with an odd
    // increment; stream 1 gives 3, stream 2 gives 5.
    increment = (stream << 1u) | 1u;
    NextUInt();
    state += seed;
    NextUInt();
}

std::uint32_t Random::NextUInt() {
    const std::uint64_t previous = state;
    state = previous * 6364136223846793005ULL + increment;
    const auto xorShifted = static_cast<std::uint32_t>(((previous >> 18u) ^ previous) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(previous >> 59u);
    // When rotation is 0 the mask turns a shift by 32, undefined for a 32-bit value, into a shift
    // by 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::int32_t Random::Range(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's unbiased bounded draw.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This is 2^32 modulo span: for span 6 it is 4, so low values 0 to 3 are drawn again.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(product >> 32u));
}

float Random::Range(float min, float max) {
    // 24 random bits over [0, 2^24], so both ends can come out.
    const std::uint32_t bits = NextUInt() % ((1u << 24u) + 1u);
    const float unit = static_cast<float>(bits) / static_cast<float>(1u << 24u);
    return min + (max - min) * unit;
}

}  // namespace Tavrel::Engine
