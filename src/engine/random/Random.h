// The seedable random source. Play draws from one stream and cosmetic effects from another, so what
// the player merely sees can never shift what happens; the same seed replays the same run.
#pragma once

#include <cstdint>

namespace Tavrel::Engine {

// PCG32 (O'Neill): small, fast and the same on every platform, unlike the standard distributions.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL, std::uint64_t stream = 0xda3e39cb94b95bdbULL);

    void Seed(std::uint64_t seed, std::uint64_t stream = 0xda3e39cb94b95bdbULL);

    // A uniform integer in [min, max); `min` itself when the range is empty.
    std::int32_t Range(std::int32_t min, std::int32_t max);
    // A uniform float in [min, max], both ends included.
    float Range(float min, float max);
    // A uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    std::uint32_t NextUInt();

    // The whole state, so that a saved run can go on with the same draws.
    struct State {
        std::uint64_t state;
        std::uint64_t increment;
    };
    State GetState() const { return {state, increment}; }
    void SetState(const State& value) { state = value.state; increment = value.increment; }

private:
    std::uint64_t state = 0;
    std::uint64_t increment = 0;
};

// The two streams every game gets.
struct RandomSources {
    explicit RandomSources(std::uint64_t seed) : play(seed, 1), cosmetic(seed, 2) {}
    Random play;
    Random cosmetic;
};

}  // namespace Tavrel::Engine
