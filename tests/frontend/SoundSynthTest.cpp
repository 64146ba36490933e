// The generated sounds: every name makes an audible sound within range, the same each time, and the
// looping ones are whole seconds long so that their loop has no seam in time.
#include "frontend/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using Tavrel::K590::Frontend::SoundSynth;

TEST(SoundSynth, EveryNameMakesAnAudibleUnclippedSound) {
    for (const int rate : {22050, 44100, 48000}) {
        for (const auto name : SoundSynth::Names()) {
            const auto samples = SoundSynth::Make(name, rate);
            ASSERT_FALSE(samples.empty()) << name;
            EXPECT_LE(samples.size(), static_cast<std::size_t>(rate) * 4) << name;
            int peak = 0;
            for (const auto sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
            EXPECT_GT(peak, 3000) << name << " is too quiet";
            EXPECT_LT(peak, 32767) << name << " clips";
            EXPECT_EQ(samples, SoundSynth::Make(name, rate)) << name;
            // It fades in and out rather than clicking.
            EXPECT_LT(std::abs(static_cast<int>(samples.front())), 2000) << name;
            EXPECT_LT(std::abs(static_cast<int>(samples.back())), 2000) << name;
        }
    }
    EXPECT_EQ(SoundSynth::Make("music", 44100).size(), 4u * 44100u);
    EXPECT_EQ(SoundSynth::Make("boss_alert", 44100).size(), 44100u);
}

TEST(SoundSynth, UnknownNamesAndRatesMakeNothing) {
    EXPECT_TRUE(SoundSynth::Make("no such sound", 44100).empty());
    EXPECT_TRUE(SoundSynth::Make("tap", 0).empty());
    EXPECT_TRUE(SoundSynth::Make("tap", -44100).empty());
}

}  // namespace
