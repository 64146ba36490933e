// What the game asks of the speakers: named sounds played once or looping and stopped, one named
// music track looping, and the sound and music switches. A silent output stands in where there is no
// audio device, and in tests, where it remembers what it was asked.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Tavrel::Engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // An unknown name is ignored. A looping sound plays until stopped; playing it again while it
    // loops does not start a second copy.
    virtual void PlaySound(std::string_view name, bool loop = false) = 0;
    virtual void StopSound(std::string_view name) = 0;
    // Plays `name` as the looping music, replacing the track before it.
    virtual void PlayMusic(std::string_view name) = 0;
    virtual void StopMusic() = 0;

    // Switched off, the sounds or the music are muted (they go on silently, as a mixer at -80 dB).
    virtual void SetSoundEnabled(bool enabled) = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual bool IsMusicEnabled() const = 0;
};

class SilentAudioOutput final : public AudioOutput {
public:
    void PlaySound(std::string_view name, bool loop = false) override {
        ++soundsPlayed;
        if (loop) looping.insert(std::string(name));
    }
    void StopSound(std::string_view name) override { looping.erase(std::string(name)); }
    void PlayMusic(std::string_view name) override { music = std::string(name); }
    void StopMusic() override { music.clear(); }
    void SetSoundEnabled(bool enabled) override { soundEnabled = enabled; }
    void SetMusicEnabled(bool enabled) override { musicEnabled = enabled; }
    bool IsSoundEnabled() const override { return soundEnabled; }
    bool IsMusicEnabled() const override { return musicEnabled; }

    const std::set<std::string>& Looping() const { return looping; }
    const std::string& Music() const { return music; }
    int SoundsPlayed() const { return soundsPlayed; }

private:
    bool soundEnabled = true;
    bool musicEnabled = true;
    std::set<std::string> looping;
    std::string music;
    int soundsPlayed = 0;
};

}  // namespace Tavrel::Engine
