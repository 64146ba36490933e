// The browser build's audio output: the sounds SoundSynth makes, handed once to the page's Web Audio
// (web/audio.js), which plays them from the first touch, click or key on; the same switches and
// limits as SdlMixerAudio.
#include "frontend/SdlMixerAudio.h"
#include "frontend/SoundSynth.h"

#include <map>
#include <string>
#include <vector>

extern "C" {
int k590_audio_open(int rate);
// `count` is the number of 16-bit values, not bytes.
int k590_audio_add(const std::int16_t* samples, int count);
void k590_audio_play(int id, int loop);
void k590_audio_stop(int id);
void k590_audio_music(int id);
void k590_audio_switches(int sound, int music);
}

namespace Tavrel::K590::Frontend {

namespace {

// Shared by `k590_audio_open` and `SoundSynth::Make`, so that the samples are made at the rate the
// page was opened with.
constexpr int kSampleRate = 44100;

class WebAudio final : public Tavrel::Engine::AudioOutput {
public:
    // Makes every sound up front, so that playing one later costs only a lookup and a call with
    // its id.
    WebAudio() {
        for (const std::string_view name : SoundSynth::Names()) {
            const std::vector<std::int16_t> samples = SoundSynth::Make(name, kSampleRate);
            // `samples` is freed at the end of each round, so the pointer holds only during this
            // call.
            ids[std::string(name)] = k590_audio_add(samples.data(), static_cast<int>(samples.size()));
        }
    }

    void PlaySound(std::string_view name, bool loop) override {
        // 0 counts as a valid id; an unknown name gives -1 and is skipped without a sound or a
        // warning.
        if (const int id = Find(name); id >= 0) k590_audio_play(id, loop ? 1 : 0);
    }
    void StopSound(std::string_view name) override {
        if (const int id = Find(name); id >= 0) k590_audio_stop(id);
    }
    void PlayMusic(std::string_view name) override {
        if (const int id = Find(name); id >= 0) k590_audio_music(id);
    }
    // -1 is never looked up as a sound here: it tells the page to play no music.
    void StopMusic() override { k590_audio_music(-1); }

    void SetSoundEnabled(bool enabled) override {
        soundEnabled = enabled;
        // The page takes both switches at once, so the unchanged one is sent along from its field.
        k590_audio_switches(soundEnabled, musicEnabled);
    }
    void SetMusicEnabled(bool enabled) override {
        musicEnabled = enabled;
        k590_audio_switches(soundEnabled, musicEnabled);
    }
    bool IsSoundEnabled() const override { return soundEnabled; }
    bool IsMusicEnabled() const override { return musicEnabled; }

private:
    // The map is keyed by `std::string` with the default ordering, so the view is copied into a
    // string for the lookup.
    int Find(std::string_view name) const {
        const auto found = ids.find(std::string(name));
        return found == ids.end() ? -1 : found->second;
    }

    std::map<std::string, int> ids;
    bool soundEnabled = true;
    bool musicEnabled = true;
};

}  // namespace

std::unique_ptr<Tavrel::Engine::AudioOutput> OpenAudio(const Tavrel::Engine::Log& log) {
    // Opening comes before `WebAudio` is made, because its constructor already adds sounds; on 0
    // the caller still gets a usable, silent output instead of null.
    if (k590_audio_open(kSampleRate) == 0) {
        log.Warning("no sound: this browser has no Web Audio");
        return std::make_unique<Tavrel::Engine::SilentAudioOutput>();
    }
    return std::make_unique<WebAudio>();
}

}  // namespace Tavrel::K590::Frontend
