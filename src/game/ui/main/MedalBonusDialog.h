// The medal bonus dialog as a view-model: the single and double amounts, a claim of the single
// amount, and a double panel whose buttons double it for one gem or for a watched video. The video
// button is usable while a video is ready and not from a request until its reward is paid; the gem
// button while the player holds a gem, checked again on the tap.
#pragma once

#include "engine/ui/DialogService.h"
#include "game/data/bonus/MedalBonus.h"
#include "game/managers/GameManager.h"
#include "game/managers/IPlayerController.h"

#include <memory>
#include <string>

namespace Tavrel::K590::UI::Main {

class MedalBonusDialog {
public:
    static constexpr const char* DialogName = "Medal Bonus Dialog";
    // What the dialog says, in the language shown.
    std::string title = "Medal Bonus";
    std::string message = "Medals to help you back on your feet";
    // The pattern of both amounts.
    std::string Format = "<sprite name=icon_medal> {0}";

    MedalBonusDialog(Managers::GameManager& manager, const Managers::IPlayerController& player, Tavrel::Engine::DialogService& dialogs)
        : manager(manager), player(player), dialogs(dialogs) {}
    MedalBonusDialog(const MedalBonusDialog&) = delete;
    MedalBonusDialog& operator=(const MedalBonusDialog&) = delete;

    // Shows the dialog by name; nothing when it is already shown.
    bool Show();
    // A new look at the bonus: the double panel is hidden and a request that earned nothing (a
    // skipped video) is forgotten.
    void Initialize(const Data::Bonus::MedalBonus& bonus);
    bool IsShown() const { return dialogs.IsShown(DialogName); }
    void ClaimBonus();
    void ShowDouble();
    void DoubleByAd();
    void DoubleByGem();
    // The video was watched: the doubled medals are paid and the dialog closes.
    void OnRewarded();
    void Close() { dialogs.Hide(DialogName); }

    const std::string& SingleText() const { return singleText; }
    const std::string& DoubleText() const { return doubleText; }
    bool IsDoublePanelShown() const { return doublePanel; }
    bool IsClaimInteractable() const { return IsShown() && !waitingForVideo; }
    bool IsAdInteractable() const;
    bool IsGemInteractable() const;

private:
    Managers::GameManager& manager;
    const Managers::IPlayerController& player;
    Tavrel::Engine::DialogService& dialogs;
    std::string singleText;
    std::string doubleText;
    bool doublePanel = false;
    bool waitingForVideo = false;
    // A reward that arrives after the dialog is gone finds this expired.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace Tavrel::K590::UI::Main
