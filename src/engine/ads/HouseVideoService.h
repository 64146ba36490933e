// The desktop's stand-in for a rewarded-video network: a "video" of our own that the window shows as
// a full-screen placeholder with a countdown and a skip button. It is ready from the first update
// after initialisation; the countdown runs on the clock it is given, and the video closes finished
// when it reaches zero, skipped when the player skips it.
#pragma once

#include "engine/ads/RewardedVideoService.h"
#include "engine/time/Clock.h"

#include <functional>
#include <string>

namespace Tavrel::Engine {

class HouseVideoService final : public RewardedVideoService {
public:
    static constexpr float kDefaultLength = 5.0f;

    explicit HouseVideoService(const Clock& clock, float length = kDefaultLength) : clock(clock), length(length) {}

    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return initialized; }
    void Initialize(const std::string& gameId, bool testMode) override;
    // Initialised, updated once since, and no video playing.
    bool IsReady() const override { return ready && !showing; }
    // Starts the countdown; when no video can play now, `onResult` hears Failed at once.
    void Show(std::function<void(ShowResult)> onResult) override;

    // The window's share: once a frame, and the skip button.
    void Update();
    void Skip();
    bool IsShowing() const { return showing; }
    // Seconds left of the playing video.
    float Remaining() const;
    float Length() const { return length; }
    const std::string& GameId() const { return gameId; }
    bool IsTestMode() const { return testMode; }

private:
    void Close(ShowResult result);

    const Clock& clock;
    float length;
    std::string gameId;
    bool testMode = false;
    bool initialized = false;
    bool ready = false;
    bool showing = false;
    double startedAt = 0.0;
    std::function<void(ShowResult)> pending;
};

}  // namespace Tavrel::Engine
