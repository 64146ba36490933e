// The game's sound: the music and the sound effects through the audio output, each muted by its
// mixer volume (0 dB on, -80 dB off), the background tracks and the boss warning's clip.
#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/random/Random.h"

#include <string>
#include <vector>

namespace Tavrel::K590::Managers {

class SoundManager {
public:
    static constexpr float kOnDecibels = 0.0f;
    static constexpr float kOffDecibels = -80.0f;

    explicit SoundManager(Tavrel::Engine::AudioOutput& audio) : audio(audio) {}

    bool IsEnableSound() const { return soundVolume > kOffDecibels; }
    void SetIsEnableSound(bool value);
    bool IsEnableMusic() const { return musicVolume > kOffDecibels; }
    void SetIsEnableMusic(bool value);
    // The mixer's "SoundVolume" and "MusicVolume", in decibels.
    float SoundVolume() const { return soundVolume; }
    float MusicVolume() const { return musicVolume; }

    std::vector<std::string>& BGM() { return bgms; }
    const std::string& BossAlertSFX() const { return bossAlertSFX; }
    void SetBossAlertSFX(std::string clip) { bossAlertSFX = std::move(clip); }

    // One of the background tracks, drawn from `random`, looping; nothing without tracks.
    void PlayMusic(Tavrel::Engine::Random& random);
    void PlayMusic(const std::string& clip);
    // A missing (empty) clip is ignored.
    void PlaySound(const std::string& clip, bool loop = false);
    void StopSound(const std::string& clip);
    // The boss warning plays once, or stops.
    void PlayBossAlert(bool play);

private:
    Tavrel::Engine::AudioOutput& audio;
    float soundVolume = kOnDecibels;
    float musicVolume = kOnDecibels;
    std::vector<std::string> bgms;
    std::string bossAlertSFX;
};

}  // namespace Tavrel::K590::Managers
