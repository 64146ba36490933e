// The game's sounds, made in code rather than loaded: tones, sweeps and noise bursts shaped by
// envelopes, and a short looping tune for the music. Mono 16-bit samples at any rate; the same name
// always gives the same samples.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Tavrel::K590::Frontend {

class SoundSynth {
public:
    // The names that make a sound.
    static const std::vector<std::string_view>& Names();
    // The samples of `name` at `sampleRate`; empty for a name that makes no sound.
    static std::vector<std::int16_t> Make(std::string_view name, int sampleRate);
};

}  // namespace Tavrel::K590::Frontend
