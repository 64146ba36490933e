// The video broker at work: setting up the two services, showing a video for each request, the
// notices of how it went, and the reward paid at most once.
#include "game/managers/AdvertisementManager.h"

#include <stdexcept>
#include <utility>

namespace Tavrel::K590::Managers {

using Tavrel::Engine::ShowResult;

// Sets up the services that are switched on, then turns a request into a video and at most one
// payment. Setters called before Start just store the service, and Start does the setup.
// RequestVideoAd prefers the second service's loaded video and otherwise asks the first, whose
// failure falls back to ShowSecond. The request travels as a shared pointer through the callbacks
// and notices to Pay, so replacing `current` does not disturb an older one.
void AdvertisementManager::Start() {
    started = true;
    InitializeFirst();
    InitializeSecond();
}

void AdvertisementManager::SetFirstService(Tavrel::Engine::RewardedVideoService* service) {
    first = service;
    if (started) InitializeFirst();
}

void AdvertisementManager::SetSecondService(Tavrel::Engine::MobileAdService* service) {
    // The old service's handlers go before its pointer does, and the cleared video pointer lets
    // InitializeSecond run again for the new service.
    secondEvents.Clear();
    rewardBasedVideo = nullptr;
    playingSecond.reset();
    second = service;
    if (started) InitializeSecond();
}

void AdvertisementManager::SetNotices(Tavrel::Engine::DialogService* dialogs) {
    noticeHidden.Reset();
    pendingNotices.clear();
    notices = dialogs;
    if (notices == nullptr) return;
    noticeHidden = notices->OnHidden.Subscribe([this](const std::string& name) {
        if (name == NoticeName) ShowNextNotice();
    });
}

void AdvertisementManager::InitializeFirst() {
    if (!FirstOn() || !first->IsSupported() || first->IsInitialized()) return;
    first->Initialize(settings.firstServiceAndroidGameId, true);
}

void AdvertisementManager::InitializeSecond() {
    // A set video pointer doubles as the mark that setup is done; without this check the handlers
    // below would be subscribed twice.
    if (!SecondOn() || rewardBasedVideo != nullptr) return;
    second->Initialize(settings.secondServiceAndroidApplicationId);
    rewardBasedVideo = &second->RewardBasedVideo();
    // A failed load waits for the next request's try.
    secondEvents += rewardBasedVideo->OnAdFailedToLoad.Subscribe([] {});
    secondEvents += rewardBasedVideo->OnAdRewarded.Subscribe([this] {
        // The slot is emptied before paying, so a repeated reward event finds no request, and a
        // request made inside the reward callback can fill it again.
        if (playingSecond) Pay(std::exchange(playingSecond, nullptr));
    });
    secondEvents += rewardBasedVideo->OnAdClosed.Subscribe([this] {
        // A video closed before its reward event leaves its request unpaid. The next video is then
        // loaded ahead, since IsReady counts a loaded one.
        playingSecond.reset();
        rewardBasedVideo->LoadAd(settings.secondServiceAndroidAdUnitId);
    });
    rewardBasedVideo->LoadAd(settings.secondServiceAndroidAdUnitId);
}

bool AdvertisementManager::IsReady() const {
    if (SecondOn() && rewardBasedVideo != nullptr && rewardBasedVideo->IsLoaded()) return true;
    return FirstOn() && first->IsReady();
}

void AdvertisementManager::RequestVideoAd(std::function<void()> onRewarded) {
    current = std::make_shared<Request>(Request{std::move(onRewarded)});
    if (SecondOn() && rewardBasedVideo != nullptr && rewardBasedVideo->IsLoaded()) {
        ShowSecond(current);
    } else if (FirstOn()) {
        // The first service is asked even when it is not ready: its Failed answer leads to
        // ShowSecond, which also asks for a new load.
        ShowFirst(current);
    }
}

bool AdvertisementManager::ShowSecond(const std::shared_ptr<Request>& request) {
    if (rewardBasedVideo == nullptr) return false;
    if (!rewardBasedVideo->IsLoaded()) {
        rewardBasedVideo->LoadAd(settings.secondServiceAndroidAdUnitId);
        return false;
    }
    // Set before Show, so an event raised while the video opens already finds its request.
    playingSecond = request;
    rewardBasedVideo->Show();
    return true;
}

void AdvertisementManager::ShowFirst(const std::shared_ptr<Request>& request) {
    // The callback may outlive the broker, so it touches `this` only after `alive` still locks.
    first->Show([this, request, weak = std::weak_ptr<int>(alive)](ShowResult result) {
        if (weak.lock()) OnFirstServiceResult(request, result);
    });
}

void AdvertisementManager::OnFirstServiceResult(const std::shared_ptr<Request>& request, ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            ShowNotice("Finished Ad", "Please receive your reward.", [request] { Pay(request); });
            return;
        case ShowResult::Skipped:
            ShowNotice("Skipped Ad", "Please watch to the end to receive your reward.");
            return;
        case ShowResult::Failed:
            // The second service's video instead; when it has none either, the player hears so.
            if (SecondOn() && ShowSecond(request)) return;
            ShowNotice("Failed Ad", "No advertisement video available at the moment.");
            return;
    }
    throw std::invalid_argument("ShowResult = " + Tavrel::Engine::ShowResultName(result) + " is not supported.");
}

void AdvertisementManager::Pay(const std::shared_ptr<Request>& request) {
    if (!request || request->paid) return;
    // Marked before the callback runs, so a callback that leads back here for the same request
    // cannot be paid twice.
    request->paid = true;
    if (request->onRewarded) request->onRewarded();
}

void AdvertisementManager::ShowNotice(std::string title, std::string message, std::function<void()> onHide) {
    if (notices == nullptr) {
        // Nobody to tell: the reward is paid at once.
        if (onHide) onHide();
        return;
    }
    pendingNotices.push_back({std::move(title), std::move(message), std::move(onHide)});
    // With two notices in a row, the first shows at once and the second waits in the queue until
    // OnHidden reports the dialog gone.
    if (!notices->IsShown(NoticeName)) ShowNextNotice();
}

void AdvertisementManager::ShowNextNotice() {
    if (notices == nullptr || pendingNotices.empty() || notices->IsShown(NoticeName)) return;
    Notice next = std::move(pendingNotices.front());
    // Taken off the queue before Show, so a call back into this method cannot show the same notice
    // again.
    pendingNotices.pop_front();
    notices->Show(NoticeName, {std::move(next.title), std::move(next.message), kNoticeLifetime, std::move(next.onHide)});
}

}  // namespace Tavrel::K590::Managers
