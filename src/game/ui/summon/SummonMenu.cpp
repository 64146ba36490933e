// The summon menu's rows and its following of the purse.
#include "game/ui/summon/SummonMenu.h"

namespace Tavrel::K590::UI::Summon {

// Builds one cell per pack, all sharing this menu's summon dialog, and keeps them current while
// the menu is open. Show sets the cells up again and subscribes to four wallet events, each
// leading to RefreshCells; OnHide drops the subscriptions, whether reached through Hide or called
// directly.
SummonMenu::SummonMenu(const Services& services_) : services(services_), dialog(services_.player, services_.dialogs) {
    for (const auto& pack : services.summonPacks) {
        items.push_back(std::make_unique<SummonItem>(SummonItem::Services{services.player, services.ads, services.dialogs, dialog, services.strings}));
        items.back()->Initialize(pack.get());
    }
}

void SummonMenu::Show() {
    services.manager.SelectPedestal(nullptr);
    services.manager.HideEvolutionDetail();
    services.dialogs.Show(MenuName);
    // A repeated Show must stop here, or each wallet event would be subscribed twice.
    if (shown) return;
    shown = true;
    for (auto& item : items) item->Initialize(item->Pack());
    auto& wallet = services.player.Wallet();
    const auto refresh = [this] { RefreshCells(); };
    purseEvents += wallet.OnPlayerGemChanged.Subscribe(refresh);
    purseEvents += wallet.OnPlayerMedalChanged.Subscribe(refresh);
    purseEvents += wallet.OnPlayerEpicVoucherChanged.Subscribe(refresh);
    purseEvents += wallet.OnPlayerLegendaryVoucherChanged.Subscribe(refresh);
}

void SummonMenu::Hide() {
    services.dialogs.Hide(MenuName);
    OnHide();
}

void SummonMenu::OnHide() {
    purseEvents.Clear();
    shown = false;
}

bool SummonMenu::CancelConfirmation() {
    for (auto& item : items) {
        // Stops at the first cell that had a confirmation waiting.
        if (item->CancelConfirmation()) return true;
    }
    return false;
}

void SummonMenu::RefreshCells() {
    for (auto& item : items) item->RefreshCellView();
}

}  // namespace Tavrel::K590::UI::Summon
