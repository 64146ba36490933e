// Big arithmetic, comparison and text next to the same loops on plain float.
#include "game/common/numerics/Big.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Tavrel::Common::Numerics::Big;
using Tavrel::Common::Numerics::Notation;

std::vector<Big> Values() {
    std::vector<Big> values;
    for (int i = 0; i < 1024; ++i) values.emplace_back(1.0f + static_cast<float>(i % 997), static_cast<Notation>(i % 7));
    return values;
}

std::vector<float> Floats() {
    std::vector<float> values;
    for (int i = 0; i < 1024; ++i) values.push_back(1.0f + static_cast<float>(i % 997));
    return values;
}

void BigAdd(benchmark::State& state) {
    const auto values = Values();
    Big total = Big::One;
    std::size_t i = 0;
    for (auto _ : state) {
        total = values[i & 1023] + values[(i + 1) & 1023];
        benchmark::DoNotOptimize(total);
        ++i;
    }
}
BENCHMARK(BigAdd);

void BigMultiply(benchmark::State& state) {
    const auto values = Values();
    Big product;
    std::size_t i = 0;
    for (auto _ : state) {
        product = values[i & 1023] * values[(i + 1) & 1023];
        benchmark::DoNotOptimize(product);
        ++i;
    }
}
BENCHMARK(BigMultiply);

void BigCompare(benchmark::State& state) {
    const auto values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        bool less = values[i & 1023] < values[(i + 1) & 1023];
        benchmark::DoNotOptimize(less);
        ++i;
    }
}
BENCHMARK(BigCompare);

void BigToString(benchmark::State& state) {
    const auto values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        auto text = values[i & 1023].ToString();
        benchmark::DoNotOptimize(text);
        ++i;
    }
}
BENCHMARK(BigToString);

void FloatAdd(benchmark::State& state) {
    const auto values = Floats();
    std::size_t i = 0;
    for (auto _ : state) {
        float total = values[i & 1023] + values[(i + 1) & 1023];
        benchmark::DoNotOptimize(total);
        ++i;
    }
}
BENCHMARK(FloatAdd);

void FloatMultiply(benchmark::State& state) {
    const auto values = Floats();
    std::size_t i = 0;
    for (auto _ : state) {
        float product = values[i & 1023] * values[(i + 1) & 1023];
        benchmark::DoNotOptimize(product);
        ++i;
    }
}
BENCHMARK(FloatMultiply);

void FloatCompare(benchmark::State& state) {
    const auto values = Floats();
    std::size_t i = 0;
    for (auto _ : state) {
        bool less = values[i & 1023] < values[(i + 1) & 1023];
        benchmark::DoNotOptimize(less);
        ++i;
    }
}
BENCHMARK(FloatCompare);

void FloatToString(benchmark::State& state) {
    const auto values = Floats();
    std::size_t i = 0;
    for (auto _ : state) {
        auto text = std::to_string(values[i & 1023]);
        benchmark::DoNotOptimize(text);
        ++i;
    }
}
BENCHMARK(FloatToString);

}  // namespace
