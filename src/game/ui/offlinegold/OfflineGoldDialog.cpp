// The offline gold dialog following the offer, its labels and its buttons.
#include "game/ui/offlinegold/OfflineGoldDialog.h"

#include "game/common/text/NumberText.h"

namespace Tavrel::K590::UI::OfflineGold {

using Tavrel::Common::Text::FormatWith;

// Keeps the dialog in step with the manager's offline gold offer. Construction and each later
// offer change run Follow, which opens the dialog, raises the amount already shown or hides the
// dialog. The collecting buttons only pass the player's choice to the manager, and the two that
// double also need the double panel open. The dialog itself goes when the offer does.
OfflineGoldDialog::OfflineGoldDialog(Managers::GameManager& manager_, Tavrel::Engine::DialogService& dialogs_,
                                     const Tavrel::Engine::StringTable& strings_)
    : manager(manager_), dialogs(dialogs_), strings(strings_) {
    offerChanged = manager.OfflineGold().OnOfferChanged.Subscribe([this] { Follow(); });
    // An offer made before the screen was built.
    Follow();
}

void OfflineGoldDialog::Follow() {
    const auto& offer = manager.OfflineGold().Offer();
    if (!offer) {
        doublePanel = false;
        dialogs.Hide(DialogName);
        return;
    }
    if (IsShown()) {
        // The offer holds the whole amount, so the difference is passed on: with 100 shown and an
        // offer of 150, 50 is added and both labels are rebuilt.
        UpdateOfflineAmount(*offer - gold);
        return;
    }
    // Closed without a choice (the back key), the gold is taken once rather than lost.
    dialogs.Show(DialogName, {strings.Text("offline.dialogTitle"), "", 0.0f, [this, weak = std::weak_ptr<int>(alive)] {
                     if (weak.lock()) manager.OfflineGold().Collect();
                 }});
    // Each new opening starts with the double panel closed, while a growing amount leaves an open
    // panel open.
    doublePanel = false;
    Initialize(*offer);
}

void OfflineGoldDialog::Initialize(const Big& amount) {
    gold = amount;
    singleLabel = FormatWith(goldFormat, gold.ToString());
    doubleLabel = FormatWith(goldFormat, (gold * 2.0f).ToString());
}

void OfflineGoldDialog::UpdateOfflineAmount(const Big& more) { Initialize(gold + more); }

void OfflineGoldDialog::Collectx1() {
    if (IsShown()) manager.OfflineGold().Collect();
}

void OfflineGoldDialog::DoubleWithGem() {
    if (IsShown() && doublePanel) manager.OfflineGold().CollectDoubledWithGem();
}

void OfflineGoldDialog::DoubleWithAd() {
    // This check also establishes that the broker is not null, which the dereference below relies
    // on.
    if (!IsAdInteractable()) return;
    manager.OfflineGold().DoubleWithVideo(*manager.AdvertisementBroker());
}

bool OfflineGoldDialog::IsAdInteractable() const {
    const auto* broker = manager.AdvertisementBroker();
    return IsShown() && doublePanel && broker != nullptr && broker->IsReady() && !manager.OfflineGold().IsWaitingForVideo();
}

bool OfflineGoldDialog::IsGemInteractable() const { return IsShown() && doublePanel && manager.OfflineGold().CanDoubleWithGem(); }

}  // namespace Tavrel::K590::UI::OfflineGold
