// What the damage and speed boost dialogs share: the description and time of the crate's boost,
// the start button that shows after two real seconds, and the triple buttons (one gem, or a watched
// video). The advertisement button is off from its request until the reward is paid, and a reward
// is paid once, for the boost it was asked for. Hiding the dialog draws its crate's next drop time.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/DialogService.h"
#include "game/data/boosters/BaseBoostData.h"
#include "game/managers/GameManager.h"
#include "game/data/ads/IAdvertisementBroker.h"
#include "game/managers/PlayerController.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tavrel::K590::UI::Main {

class BaseBoostDialog {
public:
    // Real-time ticks before the start button shows.
    static constexpr int kTicksBeforeStart = 2;
    // The price of the triple duration, in gems.
    static constexpr float kTripleGemPrice = 1.0f;

    BaseBoostDialog(const BaseBoostDialog&) = delete;
    BaseBoostDialog& operator=(const BaseBoostDialog&) = delete;
    virtual ~BaseBoostDialog() = default;

    const std::string& Name() const { return name; }
    // The broker may come and go (null: no video can be shown).
    void SetAdvertisementBroker(Data::Ads::IAdvertisementBroker* broker) { ads = broker; }

    // The start button: the boost for its plain duration.
    void UseBoost();
    void TripleByGem();
    void TripleByAd();
    // The watched video of request `request` pays the triple boost it was asked for, once.
    void OnRewarded(std::uint64_t request);
    // The dialog's on-hide action.
    void OnHide();

    bool IsShown() const { return dialogs.IsShown(name); }
    const std::string& DescriptionText() const { return descriptionText; }
    const std::string& TimeText() const { return timeText; }
    bool IsStartVisible() const { return startVisible; }
    // The start button's and the video button's labels, in the language shown.
    const std::string& StartLabel() const { return strings.Text("boost.start"); }
    const std::string& VideoLabel() const { return strings.Text("boost.tripleByVideo"); }
    bool IsAdInteractable() const { return adInteractable && pendingRequest == 0; }
    bool IsGemInteractable() const { return gemInteractable; }
    const Data::Boosters::BaseBoostData* Boost() const { return boost; }

protected:
    BaseBoostDialog(std::string name, std::string titleKey, Managers::GameManager& manager, Managers::PlayerController& player,
                    Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::StringTable& strings, Data::Ads::IAdvertisementBroker* ads);

    // Shows the dialog by name and sets it up for `asset` lasting `duration` seconds.
    void Open(const Data::Boosters::BaseBoostData& asset, float duration);
    virtual void Use(const Data::Boosters::BaseBoostData& asset, bool isTripleDuration) = 0;
    virtual void ResetCounter() = 0;

    Managers::GameManager& manager;

private:
    void OnRealTimeTick();
    void Close();

    std::string name;
    std::string titleKey;
    Managers::PlayerController& player;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    Data::Ads::IAdvertisementBroker* ads;
    const Data::Boosters::BaseBoostData* boost = nullptr;
    Tavrel::Engine::Subscription tick;
    int count = 0;
    std::string descriptionText;
    std::string timeText;
    bool startVisible = false;
    bool adInteractable = false;
    bool gemInteractable = false;
    // The video request waiting for its reward (0: none) and the boost it pays.
    std::uint64_t pendingRequest = 0;
    std::uint64_t lastRequest = 0;
    const Data::Boosters::BaseBoostData* pendingBoost = nullptr;
    // Rewards that arrive after the dialog is gone find it expired.
    std::shared_ptr<char> alive = std::make_shared<char>();
};

}  // namespace Tavrel::K590::UI::Main
