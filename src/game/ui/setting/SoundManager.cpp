// The sound and music switches, a background track drawn at random, and the clips played and stopped.
#include "game/ui/setting/SoundManager.h"

namespace Tavrel::K590::Managers {

// Keeps each switch as a mixer volume, from which the IsEnable getters read it back, and passes
// clips on to the audio output unless their name is empty.
void SoundManager::SetIsEnableSound(bool value) {
    soundVolume = value ? kOnDecibels : kOffDecibels;
    audio.SetSoundEnabled(value);
}

void SoundManager::SetIsEnableMusic(bool value) {
    musicVolume = value ? kOnDecibels : kOffDecibels;
    audio.SetMusicEnabled(value);
}

void SoundManager::PlayMusic(Tavrel::Engine::Random& random) {
    if (bgms.empty()) return;
    // The upper bound is the track count, so this relies on Range leaving it out: three tracks
    // need an index of 0, 1 or 2.
    PlayMusic(bgms[static_cast<std::size_t>(random.Range(0, static_cast<int>(bgms.size())))]);
}

void SoundManager::PlayMusic(const std::string& clip) {
    if (!clip.empty()) audio.PlayMusic(clip);
}

void SoundManager::PlaySound(const std::string& clip, bool loop) {
    if (!clip.empty()) audio.PlaySound(clip, loop);
}

void SoundManager::StopSound(const std::string& clip) {
    if (!clip.empty()) audio.StopSound(clip);
}

void SoundManager::PlayBossAlert(bool play) {
    if (play) {
        // While no alert clip is set, the name is empty and both branches do nothing.
        PlaySound(bossAlertSFX);
    } else {
        StopSound(bossAlertSFX);
    }
}

}  // namespace Tavrel::K590::Managers
