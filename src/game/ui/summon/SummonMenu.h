// The summon menu: the packs two to a row (an odd last pack is not listed), each in its cell, and the
// summon dialog their purchases open. Showing it deselects the pedestal and closes the evolution
// detail; while shown, the cells' prices follow the purse.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/DialogService.h"
#include "game/data/ads/IAdvertisementBroker.h"
#include "game/data/summon/SummonPackData.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerController.h"
#include "game/ui/summon/SummonDialog.h"
#include "game/ui/summon/SummonItem.h"

#include <memory>
#include <vector>

namespace Tavrel::K590::UI::Summon {

class SummonMenu {
public:
    static constexpr const char* MenuName = "Summon Menu";
    static constexpr int kPacksPerRow = 2;

    struct Services {
        Managers::GameManager& manager;
        Managers::PlayerController& player;
        Data::Ads::IAdvertisementBroker& ads;
        Tavrel::Engine::DialogService& dialogs;
        const std::vector<std::unique_ptr<Data::Summon::SummonPackData>>& summonPacks;
        const Tavrel::Engine::StringTable& strings;
    };

    explicit SummonMenu(const Services& services);
    SummonMenu(const SummonMenu&) = delete;
    SummonMenu& operator=(const SummonMenu&) = delete;

    void Show();
    void Hide();
    // The dialogs service hid the menu.
    void OnHide();
    bool IsShown() const { return shown; }

    // The scroll list's rows.
    int GetNumberOfCells() const { return static_cast<int>(items.size()) / kPacksPerRow; }
    // The two cells of row `dataIndex`.
    SummonItem& Cell(int dataIndex, int column) { return *items[static_cast<std::size_t>(dataIndex * kPacksPerRow + column)]; }
    // The listed packs' cells in menu order (`pack-0`, `pack-1`, ...).
    int ListedPacks() const { return GetNumberOfCells() * kPacksPerRow; }
    SummonItem& Item(int index) { return *items[static_cast<std::size_t>(index)]; }
    SummonDialog& Dialog() { return dialog; }
    const SummonDialog& Dialog() const { return dialog; }
    void RefreshCells();
    // Closes a waiting confirmation without buying; false when none waits.
    bool CancelConfirmation();

private:
    Services services;
    SummonDialog dialog;
    std::vector<std::unique_ptr<SummonItem>> items;
    Tavrel::Engine::SubscriptionSet purseEvents;
    bool shown = false;
};

}  // namespace Tavrel::K590::UI::Summon
