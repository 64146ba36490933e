// What applying the settings drives: the sound and music switches, the lights that cast shadows, the
// post-processing effect, the screen's sleep and the frame rate.
#pragma once

namespace Tavrel::K590::Managers {

class ISettingOutputs {
public:
    virtual ~ISettingOutputs() = default;

    virtual void SetSoundEnabled(bool enabled) = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    // The sun and the interface light are active exactly when shadows are on.
    virtual void SetShadowLightsActive(bool active) = 0;
    virtual void SetPostProcessingEnabled(bool enabled) = 0;
    virtual void SetKeepScreenAwake(bool keepAwake) = 0;
    // Frames per second at most; the display's refresh may hold it lower.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
};

// Remembers what it was told: for the headless runner and for tests.
class RecordedSettingOutputs final : public ISettingOutputs {
public:
    void SetSoundEnabled(bool enabled) override { soundEnabled = enabled; }
    void SetMusicEnabled(bool enabled) override { musicEnabled = enabled; }
    void SetShadowLightsActive(bool active) override { shadowLightsActive = active; }
    void SetPostProcessingEnabled(bool enabled) override { postProcessingEnabled = enabled; }
    void SetKeepScreenAwake(bool keepAwake) override { keepScreenAwake = keepAwake; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }

    bool soundEnabled = false;
    bool musicEnabled = false;
    bool shadowLightsActive = false;
    bool postProcessingEnabled = false;
    bool keepScreenAwake = false;
    int targetFrameRate = -1;
};

}  // namespace Tavrel::K590::Managers
