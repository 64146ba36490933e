// The "Crate Detail Dialog" the shop's crate cell opens: the crate's name, the medals and evolution
// pieces it adds, one line per rarity tier it draws from (its chance, in the rarity's colour), and
// its price, free while the free draw waits; its button buys the crate through the cell.
#pragma once

#include "engine/core/Event.h"
#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "game/data/colors/TowerRarityColor.h"
#include "game/data/shop/Merchandise.h"
#include "game/player/Wallet.h"

#include <functional>
#include <string>
#include <vector>

namespace Tavrel::K590::UI::Shop {

class CrateDetailDialog {
public:
    static constexpr const char* DialogName = "Crate Detail Dialog";
    static constexpr const char* MedalFormat = "<sprite name=icon_medal> {0}";
    static constexpr const char* PiecelFormat = "<sprite name=icon_piece> x{0}";
    static constexpr const char* RateFormat = "<size=46><b>{0}%</b></size><color={1}>{2}</color>";
    static constexpr const char* GemPriceFormat = "<sprite name=icon_gem> {0}";

    struct Rate {
        Data::Tower::TowerRarity rarity = Data::Tower::TowerRarity::Common;
        float percentage = 0.0f;
        std::string text;
    };

    CrateDetailDialog(Tavrel::Engine::DialogService& dialogs, Tavrel::K590::Player::Wallet& wallet, const Data::Colors::TowerRarityColor& colors,
                      const Tavrel::Engine::StringTable& strings)
        : dialogs(dialogs), wallet(wallet), colors(colors), strings(strings) {}
    CrateDetailDialog(const CrateDetailDialog&) = delete;
    CrateDetailDialog& operator=(const CrateDetailDialog&) = delete;

    // Shows the dialog with the crate offer of that name; `onPurchase` buys it when the button is pressed.
    void Initialize(const std::string& name, Data::Shop::MerchandiseCrate& shownCrate, std::function<void()> onPurchase);
    // The button: closes the dialog and runs the purchase while it is enabled; false when it is not.
    bool BuyCrate();
    void Close() { dialogs.Hide(DialogName); }

    bool IsShown() const { return crate != nullptr; }
    const std::string& NameText() const { return nameText; }
    const std::string& MedalText() const { return medalText; }
    const std::string& PieceText() const { return pieceText; }
    // Common first, only the tiers that take part.
    const std::vector<Rate>& Rates() const { return rates; }
    const std::string& PriceText() const { return priceText; }
    bool IsPurchaseEnabled() const { return purchaseEnabled; }

private:
    void OnHide();
    void ShowPrice();

    Tavrel::Engine::DialogService& dialogs;
    Tavrel::K590::Player::Wallet& wallet;
    const Data::Colors::TowerRarityColor& colors;
    const Tavrel::Engine::StringTable& strings;
    Data::Shop::MerchandiseCrate* crate = nullptr;
    std::function<void()> purchase;
    Tavrel::Engine::SubscriptionSet purseEvents;
    std::string nameText, medalText, pieceText, priceText;
    std::vector<Rate> rates;
    bool purchaseEnabled = false;
};

}  // namespace Tavrel::K590::UI::Shop
