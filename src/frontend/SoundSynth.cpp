// The game's sounds made from tones and noise on a track of float samples, each shaped by a quick
// attack, a short release and an exponential decay, then turned into 16-bit samples.
#include "frontend/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::K590::Frontend {

namespace {

// Make picks a branch by name, opens a silent track of fixed length, adds tones and noise to it
// and returns the result as 16-bit samples. Parts may overlap, since they are summed as floats and
// only limited at the end, in Pcm. Pitches come from Note or are given straight in Hz. No audio
// state is kept between calls and the noise starts from a fixed seed, so the same name and rate
// give the same samples.
constexpr float kTau = 6.2831853f;

class Track {
public:
    // The length is cut to whole samples: 0.5 s at 8000 Hz gives 4000, all zero so that parts can
    // be added onto them.
    Track(int sampleRate, float seconds)
        : rate(static_cast<float>(sampleRate)), samples(static_cast<std::size_t>(seconds * rate), 0.0f) {}

    // A tone from `start` seconds on, its pitch sliding from `from` to `to` Hz, with a quick attack and
    // an exponential decay; `square` mixes in a hollow, game-like timbre.
    void Tone(float start, float length, float from, float to, float volume, float square = 0.0f, float decay = 6.0f) {
        float phase = 0.0f;
        const auto first = static_cast<std::size_t>(start * rate);
        const auto count = static_cast<std::size_t>(length * rate);
        // A part that runs past the end of the track is cut off there. A length of zero gives no
        // samples, so t / length never divides by zero.
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const float t = static_cast<float>(i) / rate;
            const float frequency = from + (to - from) * (t / length);
            // The phase is summed step by step, not worked out from t, so the wave stays unbroken
            // while the pitch slides.
            phase += kTau * frequency / rate;
            const float sine = std::sin(phase);
            const float wave = sine * (1.0f - square) + (sine >= 0.0f ? 0.6f : -0.6f) * square;
            samples[first + i] += wave * volume * Envelope(t, length, decay);
        }
    }

    // Noise, low-passed by `smooth` (0 bright to 0.98 dull).
    void Noise(float start, float length, float volume, float smooth, float decay = 10.0f) {
        std::uint32_t state = 0x12345678U;
        float low = 0.0f;
        const auto first = static_cast<std::size_t>(start * rate);
        const auto count = static_cast<std::size_t>(length * rate);
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            state = state * 1664525U + 1013904223U;
            // The top 24 bits run from 0 to 16777215, which maps to -1 up to just under 1.
            const float white = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
            low = low * smooth + white * (1.0f - smooth);
            const float t = static_cast<float>(i) / rate;
            // Strong smoothing lowers the level, so above 0.5 it is tripled: "hit" with 0.85 gets
            // the boost, "shoot" with 0.3 does not.
            samples[first + i] += low * volume * Envelope(t, length, decay) * (smooth > 0.5f ? 3.0f : 1.0f);
        }
    }

    std::vector<std::int16_t> Pcm() const {
        std::vector<std::int16_t> pcm(samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Overlapping parts can add up to more than 1, which would overflow the cast, so the
            // sum is clamped first: 1.2 becomes 32000.
            pcm[i] = static_cast<std::int16_t>(std::clamp(samples[i], -1.0f, 1.0f) * 32000.0f);
        }
        return pcm;
    }

private:
    // Rises from zero over 5 ms and falls back to zero over the last 10 ms, so parts start and end
    // without a click. With length 0.06 and decay 30, t = 0.055 gives 1 * 0.5 * exp(-1.65), about
    // 0.1.
    static float Envelope(float t, float length, float decay) {
        const float attack = std::min(1.0f, t / 0.005f);
        const float release = std::min(1.0f, (length - t) / 0.01f);
        return attack * std::max(0.0f, release) * std::exp(-decay * t);
    }

    // Must stay declared before `samples`, whose size is computed from it.
    float rate;
    std::vector<float> samples;
};

// Twelve semitones double the pitch: Note(3) is about 523 Hz, Note(-24) is 110 Hz.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

}  // namespace

// Each name here has its branch in Make, so a new sound needs both.
const std::vector<std::string_view>& SoundSynth::Names() {
    static const std::vector<std::string_view> names{"tap", "start", "coin", "shoot", "hit", "boss_alert", "error", "music"};
    return names;
}

std::vector<std::int16_t> SoundSynth::Make(std::string_view name, int sampleRate) {
    if (sampleRate < 8000 || sampleRate > 192000) return {};
    if (name == "tap") {
        Track track(sampleRate, 0.06f);
        track.Tone(0.0f, 0.06f, 1400.0f, 900.0f, 0.35f, 0.3f, 30.0f);
        return track.Pcm();
    }
    if (name == "start") {
        Track track(sampleRate, 0.5f);
        const int notes[] = {3, 7, 10, 15};  // C, E, G, C: up and bright
        // The notes start 0.09 s apart but last 0.22 s, so they overlap; the last ends at 0.49 s,
        // inside the track.
        for (int i = 0; i < 4; ++i) track.Tone(0.09f * static_cast<float>(i), 0.22f, Note(notes[i]), Note(notes[i]), 0.3f, 0.4f, 5.0f);
        return track.Pcm();
    }
    if (name == "coin") {
        Track track(sampleRate, 0.25f);
        track.Tone(0.0f, 0.07f, Note(14), Note(14), 0.3f, 0.5f, 4.0f);
        track.Tone(0.06f, 0.19f, Note(19), Note(19), 0.3f, 0.5f, 8.0f);
        return track.Pcm();
    }
    if (name == "shoot") {
        Track track(sampleRate, 0.12f);
        track.Noise(0.0f, 0.12f, 0.5f, 0.3f, 30.0f);
        track.Tone(0.0f, 0.1f, 600.0f, 180.0f, 0.3f, 0.0f, 20.0f);
        return track.Pcm();
    }
    if (name == "hit") {
        Track track(sampleRate, 0.15f);
        track.Noise(0.0f, 0.15f, 0.5f, 0.85f, 18.0f);
        track.Tone(0.0f, 0.12f, 220.0f, 90.0f, 0.4f, 0.0f, 14.0f);
        return track.Pcm();
    }
    if (name == "boss_alert") {
        // A two-tone siren, one second long so that it loops seamlessly.
        Track track(sampleRate, 1.0f);
        track.Tone(0.0f, 0.5f, Note(-2), Note(-2), 0.35f, 0.7f, 0.5f);
        track.Tone(0.5f, 0.5f, Note(-7), Note(-7), 0.35f, 0.7f, 0.5f);
        return track.Pcm();
    }
    if (name == "error") {
        Track track(sampleRate, 0.25f);
        track.Tone(0.0f, 0.1f, 220.0f, 220.0f, 0.3f, 0.8f, 2.0f);
        track.Tone(0.12f, 0.13f, 175.0f, 175.0f, 0.3f, 0.8f, 2.0f);
        return track.Pcm();
    }
    if (name == "music") {
        // Eight bars of a calm arpeggio over a bass, 4 s, made to loop.
        Track track(sampleRate, 4.0f);
        const int chords[4][3] = {{0, 3, 7}, {-4, 0, 3}, {-7, -3, 0}, {-5, -1, 2}};
        for (int bar = 0; bar < 4; ++bar) {
            const float at = static_cast<float>(bar);
            track.Tone(at, 0.98f, Note(chords[bar][0] - 24), Note(chords[bar][0] - 24), 0.22f, 0.2f, 1.2f);
            for (int step = 0; step < 8; ++step) {
                // The steps take chord notes 0, 1, 2, 0, 1, 2, 0, 1, the last four an octave up:
                // the first bar plays 0, 3, 7, 0, 15, 19, 12, 15.
                const int note = chords[bar][step % 3] + (step >= 4 ? 12 : 0);
                track.Tone(at + 0.125f * static_cast<float>(step), 0.12f, Note(note), Note(note), 0.09f, 0.3f, 9.0f);
            }
        }
        return track.Pcm();
    }
    return {};
}

}  // namespace Tavrel::K590::Frontend
