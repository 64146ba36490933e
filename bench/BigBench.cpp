// Big arithmetic, comparison and text next to the same loops on plain float: on a small table of
// values a few notations apart, and on a million values of random magnitude (1 to 1e30); and the
// general form the shop's and upgrades' texts write their prices and percentages in.
#include "game/common/numerics/Big.h"
#include "game/common/text/NumberText.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Tavrel::Common::Numerics::Big;
using Tavrel::Common::Numerics::Notation;

constexpr std::size_t kValueMask = 1023;

template <typename T>
std::vector<T> Values() {
    std::vector<T> values;
    for (std::size_t i = 0; i <= kValueMask; ++i) {
        const float numeral = 1.0f + static_cast<float>(i % 997);
        if constexpr (std::is_same_v<T, Big>) {
            values.emplace_back(numeral, static_cast<Notation>(i % 7));
        } else {
            values.push_back(numeral);
        }
    }
    return values;
}

// Applies `operation` to neighbouring pairs of a table of values, so the compiler cannot fold it.
template <typename T, typename Operation>
void PairLoop(benchmark::State& state, Operation operation) {
    const auto values = Values<T>();
    std::size_t i = 0;
    for (auto _ : state) {
        auto result = operation(values[i & kValueMask], values[(i + 1) & kValueMask]);
        benchmark::DoNotOptimize(result);
        ++i;
    }
}

void BigAdd(benchmark::State& state) { PairLoop<Big>(state, [](const Big& a, const Big& b) { return a + b; }); }
void BigMultiply(benchmark::State& state) { PairLoop<Big>(state, [](const Big& a, const Big& b) { return a * b; }); }
void BigCompare(benchmark::State& state) { PairLoop<Big>(state, [](const Big& a, const Big& b) { return a < b; }); }
void BigToString(benchmark::State& state) { PairLoop<Big>(state, [](const Big& a, const Big&) { return a.ToString(); }); }
void FloatAdd(benchmark::State& state) { PairLoop<float>(state, [](float a, float b) { return a + b; }); }
void FloatMultiply(benchmark::State& state) { PairLoop<float>(state, [](float a, float b) { return a * b; }); }
void FloatCompare(benchmark::State& state) { PairLoop<float>(state, [](float a, float b) { return a < b; }); }
void FloatToString(benchmark::State& state) { PairLoop<float>(state, [](float a, float) { return std::to_string(a); }); }
// Whole prices (the table's values), and the same values with a fraction.
void FloatGeneralFormWhole(benchmark::State& state) {
    PairLoop<float>(state, [](float a, float) { return Tavrel::Common::Text::FormatGeneral(a); });
}
void FloatGeneralFormFraction(benchmark::State& state) {
    PairLoop<float>(state, [](float a, float) { return Tavrel::Common::Text::FormatGeneral(a + 0.25f); });
}

// A million magnitudes from 1 to 1e30, log-uniform and in random order, the same on every run.
template <typename T>
const std::vector<T>& RandomMagnitudes() {
    static const std::vector<T> values = [] {
        std::mt19937 engine(590);
        std::vector<T> drawn;
        drawn.reserve(1'000'000);
        while (drawn.size() < 1'000'000) {
            const double digits = 30.0 * static_cast<double>(engine()) / 4294967296.0;
            drawn.emplace_back(static_cast<float>(std::pow(10.0, digits)));
        }
        return drawn;
    }();
    return values;
}

// Applies `operation` to each neighbouring pair of the million, once a benchmark iteration.
template <typename T, typename Operation>
void RandomPairs(benchmark::State& state, Operation operation) {
    // Locals, so that DoNotOptimize's memory barrier does not reload the vector's bounds.
    const T* const values = RandomMagnitudes<T>().data();
    const std::size_t count = RandomMagnitudes<T>().size();
    for (auto _ : state) {
        for (std::size_t i = 1; i < count; ++i) {
            auto result = operation(values[i - 1], values[i]);
            benchmark::DoNotOptimize(result);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * (count - 1)));
}

void BigAddRandom(benchmark::State& state) { RandomPairs<Big>(state, [](const Big& a, const Big& b) { return a + b; }); }
// The product is compared with the middle of the products' range (1e30), so that it stays live.
void BigMultiplyCompareRandom(benchmark::State& state) {
    const Big threshold(1.0f, Notation::AI);
    RandomPairs<Big>(state, [threshold](const Big& a, const Big& b) { return a * b > threshold; });
}
void BigCompareRandom(benchmark::State& state) { RandomPairs<Big>(state, [](const Big& a, const Big& b) { return a < b; }); }
void FloatAddRandom(benchmark::State& state) { RandomPairs<float>(state, [](float a, float b) { return a + b; }); }
void FloatMultiplyCompareRandom(benchmark::State& state) {
    const float threshold = 1e30f;
    RandomPairs<float>(state, [threshold](float a, float b) { return a * b > threshold; });
}
void FloatCompareRandom(benchmark::State& state) { RandomPairs<float>(state, [](float a, float b) { return a < b; }); }

BENCHMARK(BigAdd);
BENCHMARK(BigMultiply);
BENCHMARK(BigCompare);
BENCHMARK(BigToString);
BENCHMARK(FloatAdd);
BENCHMARK(FloatMultiply);
BENCHMARK(FloatCompare);
BENCHMARK(FloatToString);
BENCHMARK(FloatGeneralFormWhole);
BENCHMARK(FloatGeneralFormFraction);
BENCHMARK(BigAddRandom)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloatAddRandom)->Unit(benchmark::kMicrosecond);
BENCHMARK(BigMultiplyCompareRandom)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloatMultiplyCompareRandom)->Unit(benchmark::kMicrosecond);
BENCHMARK(BigCompareRandom)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloatCompareRandom)->Unit(benchmark::kMicrosecond);

}  // namespace
