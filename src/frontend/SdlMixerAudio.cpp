// The SDL2_mixer audio output. Channel 0 is kept for the music; sounds play on the others.
#include "frontend/SdlMixerAudio.h"

#include "frontend/SoundSynth.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

namespace {

// Turns each synthesized sound into a mixer chunk up front, then plays, loops and mutes those
// chunks by name. OpenAudio brings up SDL audio and the mixer, and hands the rate and channel
// count actually obtained to the class, which builds its samples to match. From then on the object
// owns the open device, and its destructor closes it. Muting works through channel volume alone,
// so silenced sounds keep running.
constexpr int kMusicChannel = 0;
constexpr int kChannels = 16;

class SdlMixerAudio final : public Tavrel::Engine::AudioOutput {
public:
    SdlMixerAudio(int frequency, int outputChannels) {
        Mix_AllocateChannels(kChannels);
        // Keeps channel 0 out of the search that Mix_PlayChannel(-1, ...) makes, leaving 1 to 15
        // for sounds.
        Mix_ReserveChannels(1);
        for (const std::string_view name : SoundSynth::Names()) {
            const std::vector<std::int16_t> mono = SoundSynth::Make(name, frequency);
            auto& pcm = buffers[std::string(name)];
            pcm.reserve(mono.size() * static_cast<std::size_t>(outputChannels));
            for (const std::int16_t sample : mono) {
                // Interleaves by repeating each mono sample per output channel: in stereo, 5, 9
                // becomes 5, 5, 9, 9.
                for (int c = 0; c < outputChannels; ++c) pcm.push_back(sample);
            }
            // The mixer neither copies nor converts this data, so the vector must not change
            // afterwards. The length is in bytes: 1000 mono samples in stereo give 2000 values,
            // 4000 bytes.
            Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()),
                                                 static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
            if (chunk != nullptr) chunks[std::string(name)] = chunk;
        }
    }

    ~SdlMixerAudio() override {
        // Playback stops before the chunks go, and the buffers outlive both, since members are
        // destroyed after this body.
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlaySound(std::string_view name, bool loop) override {
        Mix_Chunk* chunk = Find(name);
        if (chunk == nullptr) return;
        if (loop) {
            const std::string key(name);
            const auto playing = loops.find(key);
            // The remembered channel may have ended and been reused by another sound, so its chunk
            // is compared too. A loop still running is not started twice.
            if (playing != loops.end() && Mix_Playing(playing->second) && Mix_GetChunk(playing->second) == chunk) return;
            const int channel = Mix_PlayChannel(-1, chunk, -1);
            if (channel >= 0) {
                // A channel keeps its volume between sounds, so it is set on each play.
                Mix_Volume(channel, soundEnabled ? MIX_MAX_VOLUME : 0);
                loops[key] = channel;
            }
            return;
        }
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel >= 0) Mix_Volume(channel, soundEnabled ? MIX_MAX_VOLUME : 0);
    }

    void StopSound(std::string_view name) override {
        Mix_Chunk* chunk = Find(name);
        if (chunk == nullptr) return;
        // One sound can play on several channels at once, so every sound channel is checked.
        for (int channel = 1; channel < kChannels; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
        }
        loops.erase(std::string(name));
    }

    void PlayMusic(std::string_view name) override {
        Mix_Chunk* chunk = Find(name);
        if (chunk == nullptr) return;
        // Naming the channel replaces the music already playing there; -1 repeats it endlessly.
        Mix_PlayChannel(kMusicChannel, chunk, -1);
        Mix_Volume(kMusicChannel, musicEnabled ? MIX_MAX_VOLUME / 2 : 0);
    }

    void StopMusic() override { Mix_HaltChannel(kMusicChannel); }

    void SetSoundEnabled(bool enabled) override {
        soundEnabled = enabled;
        for (int channel = 1; channel < kChannels; ++channel) Mix_Volume(channel, enabled ? MIX_MAX_VOLUME : 0);
    }

    void SetMusicEnabled(bool enabled) override {
        musicEnabled = enabled;
        Mix_Volume(kMusicChannel, enabled ? MIX_MAX_VOLUME / 2 : 0);
    }

    bool IsSoundEnabled() const override { return soundEnabled; }
    bool IsMusicEnabled() const override { return musicEnabled; }

private:
    // Null for an unknown name or a sound whose chunk could not be made; callers then do nothing.
    Mix_Chunk* Find(std::string_view name) const {
        const auto found = chunks.find(std::string(name));
        return found == chunks.end() ? nullptr : found->second;
    }

    // The chunks point into these buffers.
    std::map<std::string, std::vector<std::int16_t>> buffers;
    std::map<std::string, Mix_Chunk*> chunks;
    std::map<std::string, int> loops;
    bool soundEnabled = true;
    bool musicEnabled = true;
};

}  // namespace

std::unique_ptr<Tavrel::Engine::AudioOutput> OpenAudio(const Tavrel::Engine::Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Warning(std::string("no sound: ") + SDL_GetError());
        return std::make_unique<Tavrel::Engine::SilentAudioOutput>();
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log.Warning(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<Tavrel::Engine::SilentAudioOutput>();
    }
    int frequency = 44100;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    // The device may have opened with other values than those requested.
    Mix_QuerySpec(&frequency, &format, &channels);
    // The chunks hold raw 16-bit samples, so another format cannot play them.
    if (format != AUDIO_S16SYS || channels < 1) {
        log.Warning("no sound: the audio device takes no 16-bit samples");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<Tavrel::Engine::SilentAudioOutput>();
    }
    return std::make_unique<SdlMixerAudio>(frequency, channels);
}

}  // namespace Tavrel::K590::Frontend
