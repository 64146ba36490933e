// The rewarded-video broker as the rewards use it: whether a video can be shown now, and a request
// whose action runs once, only after the player watched a video to the end.
#pragma once

#include <functional>

namespace Tavrel::K590::Data::Ads {

class IAdvertisementBroker {
public:
    virtual ~IAdvertisementBroker() = default;

    virtual bool IsReady() const = 0;
    // Replaces the action of any earlier request; nothing happens while no video is ready.
    virtual void RequestVideoAd(std::function<void()> onRewarded) = 0;
};

}  // namespace Tavrel::K590::Data::Ads
