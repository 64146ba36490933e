// Where the window applies the settings: sound and music to the audio output, shadows and the
// post-processing look to the battlefield, the screen's sleep to the platform. The frame rate is
// kept for the frame pacer.
#pragma once

#include "engine/audio/AudioOutput.h"
#include "frontend/PlatformBackend.h"
#include "game/managers/ISettingOutputs.h"

namespace Tavrel::K590::Frontend {

class FrontendSettingOutputs final : public Managers::ISettingOutputs {
public:
    FrontendSettingOutputs(Tavrel::Engine::AudioOutput& audio, PlatformBackend& platform) : audio(audio), platform(platform) {}

    void SetSoundEnabled(bool enabled) override { audio.SetSoundEnabled(enabled); }
    void SetMusicEnabled(bool enabled) override { audio.SetMusicEnabled(enabled); }
    void SetShadowLightsActive(bool active) override { shadows = active; }
    void SetPostProcessingEnabled(bool enabled) override { postProcessing = enabled; }
    void SetKeepScreenAwake(bool keepAwake) override { platform.SetKeepScreenAwake(keepAwake); }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }

    bool Shadows() const { return shadows; }
    bool PostProcessing() const { return postProcessing; }
    // 0 until the settings are applied: the display's refresh alone.
    int TargetFrameRate() const { return targetFrameRate; }

private:
    Tavrel::Engine::AudioOutput& audio;
    PlatformBackend& platform;
    bool shadows = true;
    bool postProcessing = true;
    int targetFrameRate = 0;
};

}  // namespace Tavrel::K590::Frontend
