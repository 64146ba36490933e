// The offline gold dialog as a view-model: shown by name while gold for the time away waits, with
// the amount in its message and on its two collect labels; collect takes it, the double panel takes
// it twice over for a gem or a watched video. Closing it any other way takes the amount once.
#pragma once

#include "engine/core/Event.h"
#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "game/common/numerics/Big.h"
#include "game/managers/GameManager.h"

#include <memory>
#include <string>

namespace Tavrel::K590::UI::OfflineGold {

class OfflineGoldDialog {
public:
    using Big = Tavrel::Common::Numerics::Big;

    static constexpr const char* DialogName = "Offline Gold Dialog";

    OfflineGoldDialog(Managers::GameManager& manager, Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::StringTable& strings);
    OfflineGoldDialog(const OfflineGoldDialog&) = delete;
    OfflineGoldDialog& operator=(const OfflineGoldDialog&) = delete;

    std::string goldFormat = "<sprite name=icon_gold> {0}";

    bool IsShown() const { return dialogs.IsShown(DialogName); }
    void Initialize(const Big& amount);
    // The amount grew by `gold`.
    void UpdateOfflineAmount(const Big& gold);

    // The buttons.
    void Collectx1();
    void Collectx2() { doublePanel = true; }
    void DoubleWithGem();
    void DoubleWithAd();

    const Big& Gold() const { return gold; }
    // In the language shown now.
    std::string Message() const { return strings.Format("offline.message", {gold.ToString()}); }
    const std::string& SingleLabel() const { return singleLabel; }
    const std::string& DoubleLabel() const { return doubleLabel; }
    bool IsDoublePanelShown() const { return doublePanel; }
    bool IsAdInteractable() const;
    bool IsGemInteractable() const;

private:
    // The dialog follows the offer: shown while there is one, gone once it is taken.
    void Follow();

    Managers::GameManager& manager;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    Big gold = Big::Zero;
    std::string singleLabel;
    std::string doubleLabel;
    bool doublePanel = false;
    Tavrel::Engine::Subscription offerChanged;
    // The hide action of a dialog that outlives this view-model finds this expired.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace Tavrel::K590::UI::OfflineGold
