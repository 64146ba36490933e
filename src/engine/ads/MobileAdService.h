// A mobile advertisement network whose rewarded video is loaded ahead of time: initialised with the
// application's identity, it hands out one rewarded-video object that loads a video for an ad unit,
// shows it, and reports a failed load, an earned reward and the video's close as events.
#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Tavrel::Engine {

class RewardedVideoAd {
public:
    virtual ~RewardedVideoAd() = default;

    // Asks for a video of the ad unit with a default request; IsLoaded turns true once one is there.
    virtual void LoadAd(const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Event<> OnAdFailedToLoad;
    // The player earned the reward.
    Event<> OnAdRewarded;
    Event<> OnAdClosed;
};

class MobileAdService {
public:
    virtual ~MobileAdService() = default;

    virtual void Initialize(const std::string& applicationId) = 0;
    virtual RewardedVideoAd& RewardBasedVideo() = 0;
};

}  // namespace Tavrel::Engine
