// The one broker between the rewards and the rewarded-video services: a first service that answers
// each video with finished, skipped or failed, and a second, a network whose video is loaded ahead
// and reports an earned reward. Either, both or none is switched on. Each request's reward is bound
// to that request and paid at most once: after the second service's reward event, or after a first
// service's video watched to the end, once the "Finished Ad" notice has gone.
#pragma once

#include "engine/ads/MobileAdService.h"
#include "engine/ads/RewardedVideoService.h"
#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DialogService.h"
#include "game/data/ads/AdvertisementSettings.h"
#include "game/data/ads/IAdvertisementBroker.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace Tavrel::K590::Managers {

class AdvertisementManager : public Tavrel::Engine::Singleton<AdvertisementManager>, public Data::Ads::IAdvertisementBroker {
public:
    static constexpr const char* TypeName = "AdvertisementManager";
    // The generic notification the broker's notices show in.
    static constexpr const char* NoticeName = "Placeholder Dialog";
    static constexpr float kNoticeLifetime = 2.0f;

    explicit AdvertisementManager(Data::Ads::AdvertisementSettings settings = {}) : settings(std::move(settings)) {}

    // The platform's services and the notices' dialogs; any may be missing (a switched-on service
    // that is missing counts as off). A service handed in after the scene started is set up at once.
    void SetFirstService(Tavrel::Engine::RewardedVideoService* service);
    void SetSecondService(Tavrel::Engine::MobileAdService* service);
    void SetNotices(Tavrel::Engine::DialogService* dialogs);
    const Data::Ads::AdvertisementSettings& Settings() const { return settings; }

    bool IsReady() const override;
    void RequestVideoAd(std::function<void()> onRewarded) override;

protected:
    void Start() override;

private:
    struct Request {
        std::function<void()> onRewarded;
        bool paid = false;
    };
    struct Notice {
        std::string title;
        std::string message;
        std::function<void()> onHide;
    };

    bool FirstOn() const { return settings.firstServiceEnabled && first != nullptr; }
    bool SecondOn() const { return settings.secondServiceEnabled && second != nullptr; }
    void InitializeFirst();
    void InitializeSecond();
    // Shows the second service's video for `request`; false (and a new video asked for) when none
    // is loaded.
    bool ShowSecond(const std::shared_ptr<Request>& request);
    void ShowFirst(const std::shared_ptr<Request>& request);
    // The first service's answer for the request it was shown for.
    void OnFirstServiceResult(const std::shared_ptr<Request>& request, Tavrel::Engine::ShowResult result);
    static void Pay(const std::shared_ptr<Request>& request);
    // Queued behind the notices already showing.
    void ShowNotice(std::string title, std::string message, std::function<void()> onHide = {});
    void ShowNextNotice();

    Data::Ads::AdvertisementSettings settings;
    Tavrel::Engine::RewardedVideoService* first = nullptr;
    Tavrel::Engine::MobileAdService* second = nullptr;
    Tavrel::Engine::RewardedVideoAd* rewardBasedVideo = nullptr;
    Tavrel::Engine::DialogService* notices = nullptr;
    bool started = false;
    // The latest request, and the one whose second-service video is playing.
    std::shared_ptr<Request> current;
    std::shared_ptr<Request> playingSecond;
    std::deque<Notice> pendingNotices;
    Tavrel::Engine::SubscriptionSet secondEvents;
    Tavrel::Engine::Subscription noticeHidden;
    // Answers that arrive after the broker is gone find this expired.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace Tavrel::K590::Managers
