// Big arithmetic, comparison and text next to the same loops on plain float.
#include "game/common/numerics/Big.h"

#include <benchmark/benchmark.h>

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

BENCHMARK(BigAdd);
BENCHMARK(BigMultiply);
BENCHMARK(BigCompare);
BENCHMARK(BigToString);
BENCHMARK(FloatAdd);
BENCHMARK(FloatMultiply);
BENCHMARK(FloatCompare);
BENCHMARK(FloatToString);

}  // namespace
