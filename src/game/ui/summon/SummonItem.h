// One pack's cell in the summon menu: its name, price text and button state by the pack's currency,
// the ribbon of a pack a video pays for now, and the purchase a tap on its button runs: a video, the
// "Confirm purchase" notice or the delivery at once, then the summon dialog.
#pragma once

#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "game/data/ads/IAdvertisementBroker.h"
#include "game/data/summon/SummonPackData.h"
#include "game/managers/PlayerController.h"
#include "game/ui/summon/SummonDialog.h"

#include <memory>
#include <string>

namespace Tavrel::K590::UI::Summon {

class SummonItem {
public:
    // The notification the confirmation shows in, and how long.
    static constexpr const char* ConfirmDialogName = "Placeholder Dialog";
    static constexpr float kConfirmLifetime = 2.0f;

    std::string gemPriceFormat = "<sprite name=icon_gem> {0}";
    std::string epicVoucherPriceFormat = "<sprite name=icon_epic> {0} / {1}";
    std::string legendaryVoucherPriceFormat = "<sprite name=icon_legend> {0} / {1}";
    std::string medalPriceFormat = "<sprite name=icon_medal> {0}";

    struct Services {
        Managers::PlayerController& player;
        Data::Ads::IAdvertisementBroker& ads;
        Tavrel::Engine::DialogService& dialogs;
        SummonDialog& summonDialog;
        const Tavrel::Engine::StringTable& strings;
    };

    explicit SummonItem(const Services& services) : services(services) {}
    SummonItem(const SummonItem&) = delete;
    SummonItem& operator=(const SummonItem&) = delete;

    // No pack hides the cell.
    void Initialize(Data::Summon::SummonPackData* summonPackData);
    void SetPrice();
    void SetRibbon();
    void RefreshCellView() {
        SetPrice();
        SetRibbon();
    }
    // The buy button: refused while the button is off (the price is looked at again first).
    void Purchase();
    // The confirmation closes without buying (the back key, its cancel button); false when none waits.
    bool CancelConfirmation();
    // A confirmation of this cell's purchase is showing.
    bool IsConfirming() const { return confirming; }

    Data::Summon::SummonPackData* Pack() const { return pack; }
    bool IsShown() const { return pack != nullptr; }
    const std::string& NameText() const { return nameText; }
    const std::string& PriceText() const { return priceText; }
    bool IsPriceCentred() const { return priceCentred; }
    bool IsInteractable() const { return interactable && !waitingForVideo; }
    // The alternative colours (a video), else the primary ones.
    bool IsAlternativeColor() const { return alternativeColor; }
    bool IsRibbonShown() const { return ribbon; }
    // A video was asked for and its reward is not yet paid.
    bool IsWaitingForVideo() const { return waitingForVideo; }

private:
    void RequestVideo();
    void Confirm(Data::Common::PriceType type);
    // Delivers the pack's tower and shows it in the summon dialog.
    void ReceiveContent();
    void SetVoucherPrice(Data::Common::PriceType type, float price);
    void SetMedalPrice(const Tavrel::Common::Numerics::Big& price);

    Services services;
    Data::Summon::SummonPackData* pack = nullptr;
    std::string nameText;
    std::string priceText;
    bool priceCentred = false;
    bool interactable = false;
    bool alternativeColor = false;
    bool ribbon = false;
    bool waitingForVideo = false;
    bool confirming = false;
    // A reward that arrives after the cell is gone finds this expired.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace Tavrel::K590::UI::Summon
