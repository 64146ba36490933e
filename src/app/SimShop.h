// The shop for k590-sim: the shop menu's offers bought by name without a window (a video completes
// at once, the reveal is closed at once, a gem pack meets the desktop's purchase interface), the
// built-in player's value rule, and the offers and upgrades as `--json` prints them.
#pragma once

#include "engine/ads/PurchaseService.h"
#include "engine/json/Json.h"
#include "engine/ui/DialogService.h"
#include "game/Game.h"
#include "game/ui/shop/ShopMenu.h"

#include <string>

namespace Tavrel::K590::App {

class SimShop {
public:
    // The gems the built-in player keeps for its skill slots.
    static constexpr float kGemsKept = 150.0f;
    static constexpr int kVoucherBundlesPerTurn = 5;

    explicit SimShop(Game& game);
    SimShop(const SimShop&) = delete;
    SimShop& operator=(const SimShop&) = delete;

    // Buys the offer of that name; false with the reason when the game refuses.
    bool Buy(const std::string& name, std::string& why);
    // The bundles that pay vouchers, as many as the gems cover (at most kVoucherBundlesPerTurn): a
    // voucher pack draws better than the gem packs the same gems would buy. How many were bought.
    int BuyVouchers();
    // Free crates and videos; towers and gem upgrades the gems cover beyond kGemsKept; medal
    // upgrades that cost at most half the medals held, cheapest first. How many were bought.
    int AutoBuy();
    // The day's offers in the shop's order (the window's `shop-buy-<index>`): name, priceType, price, canBuy.
    Tavrel::Engine::Json OffersJson();
    // Each upgrade on sale: name, level, price.
    Tavrel::Engine::Json UpgradesJson();

private:
    Game& game;
    Tavrel::Engine::UnavailablePurchaseService purchases;
    Tavrel::Engine::DialogService dialogs;
    UI::Summon::SummonDialog dialog;
    UI::Shop::ShopMenu menu;
};

}  // namespace Tavrel::K590::App
