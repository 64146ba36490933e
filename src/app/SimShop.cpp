// The sim's shop purchases through the shop menu, and its offers as printed.
#include "app/SimShop.h"

#include "engine/core/ShownName.h"
#include "game/common/text/NumberText.h"

#include <algorithm>

namespace Tavrel::K590::App {

using Data::Common::PriceType;
using UI::Shop::ShopMenu;

// Buys from the shop menu without a window, using dialogs of its own that the menu is built on, so
// they are declared before it. A purchase goes through Buy, which finds the offer by name, lets
// the menu carry it out and closes the reveal. BuyVouchers and AutoBuy choose what to buy and then
// call Buy too. The offers are refreshed before each choice, and an index or reference into them
// is used only until the next refresh. The two Json methods refresh the menu and list what it then
// offers.
SimShop::SimShop(Game& game)
    : game(game),
      dialogs(game.GetScene().Clocks().Real()),
      dialog(game.Player(), dialogs),
      menu({game.Context(), game.Manager(), game.Player(), game.Ads(), purchases, dialogs, dialog, game.Assets().shop,
            game.Assets().tower.towersDataBank, game.Assets().tower.towerRarityColors, game.Strings()}) {}

// On failure `why` holds the reason, with the offer's name in it; on success it is not cleared, so
// callers must go by the result.
bool SimShop::Buy(const std::string& name, std::string& why) {
    menu.RefreshOffers();
    const int index = menu.Find(name);
    if (index < 0) {
        why = "no offer \"" + Tavrel::Engine::ShownName(name) + "\" in the shop today";
        return false;
    }
    if (!menu.Buy(static_cast<std::size_t>(index), why)) {
        why = "\"" + Tavrel::Engine::ShownName(name) + "\": " + why;
        return false;
    }
    // A true result from the menu is not enough: a purchase message left behind also counts as a
    // refusal and becomes the reason.
    if (!menu.PurchaseMessage().empty()) {
        why = "\"" + Tavrel::Engine::ShownName(name) + "\": " + menu.PurchaseMessage();
        return false;
    }
    // Hide tells whether a reveal was up. Nothing here subscribes to the dialogs' hidden event, so
    // OnHide has to be called by hand.
    if (dialogs.Hide(UI::Summon::SummonDialog::DialogName)) dialog.OnHide();
    return true;
}

int SimShop::BuyVouchers() {
    // The count runs across all bundles: three of the first leave at most two for the rest when
    // the limit is 5.
    int bought = 0;
    std::string why;
    const auto& wallet = game.Player().Wallet();
    for (const auto& bundle : game.Assets().shop.bundles) {
        if (bundle.priceType != PriceType::Gem) continue;
        const auto& ordinary = bundle.ordinary;
        const auto& limited = bundle.limited;
        // Vouchers in either half of the bundle qualify it; a bundle with none is passed over.
        if (ordinary.epicVoucher + ordinary.legendVoucher + limited.epicVoucher + limited.legendVoucher <= 0) continue;
        while (bought < kVoucherBundlesPerTurn) {
            menu.RefreshOffers();
            const int index = menu.Find(bundle.name);
            if (index < 0) break;
            const auto& offer = menu.Offers()[static_cast<std::size_t>(index)];
            // The plain price is compared, without kGemsKept, so this may spend the gems AutoBuy
            // would hold back. A break gives up on this bundle only, and the next one is still
            // tried.
            if (!offer.canBuy || !wallet.IsEnoughGem(offer.price) || !Buy(bundle.name, why)) break;
            ++bought;
        }
    }
    return bought;
}

int SimShop::AutoBuy() {
    int bought = 0;
    std::string why;
    const auto& wallet = game.Player().Wallet();
    // Each pass buys at most one offer and then starts afresh, because Buy refreshes the list that
    // `order` and `offers` refer to. It ends when a pass buys nothing or after 20 purchases.
    for (bool buying = true; buying && bought < 20;) {
        buying = false;
        menu.RefreshOffers();
        const auto& offers = menu.Offers();
        std::vector<std::size_t> order(offers.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Indexes are sorted, not the menu's own list. Prices compare as plain numbers whatever
        // the currency, and equal prices keep the shop's order.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return offers[a].price < offers[b].price; });
        for (const auto i : order) {
            const auto& offer = offers[i];
            // Real money, locks and bundles other than upgrades are left to the player.
            if (!offer.canBuy || offer.kind == ShopMenu::Kind::Gem || offer.kind == ShopMenu::Kind::Lock) continue;
            if (offer.kind == ShopMenu::Kind::Bundle && !menu.UpgradeOf(offer)) continue;
            // While the tutorial runs a video gives its tutorial tower uncounted, again and again.
            if (offer.kind == ShopMenu::Kind::Ad && !game.Player().IsFinishedTutorial()) continue;
            const bool free = offer.priceType == PriceType::Ad || (offer.kind == ShopMenu::Kind::Crate && menu.Crate(offer)->IsEligible());
            bool worth = free;
            // The reserve is added to the price: a tower at 40 gems is bought only if the purse
            // covers 190.
            if (!free && offer.kind == ShopMenu::Kind::Tower) worth = wallet.IsEnoughGem(offer.price + kGemsKept);
            if (!free && menu.UpgradeOf(offer)) {
                // Doubling the price keeps half the medals: an upgrade at 30 needs 60 held. A gem
                // upgrade keeps the same reserve as a tower.
                worth = offer.priceType == PriceType::Medal ? wallet.IsEnoughMedal(Tavrel::Common::Numerics::Big(offer.price * 2.0f))
                                                             : wallet.IsEnoughGem(offer.price + kGemsKept);
            }
            if (!worth) continue;
            // A refused purchase does not end the pass; the next dearer offer is tried.
            if (Buy(offer.name, why)) {
                ++bought;
                buying = true;
                break;
            }
        }
    }
    return bought;
}

Tavrel::Engine::Json SimShop::OffersJson() {
    menu.Refresh();
    Tavrel::Engine::Json offers = Tavrel::Engine::Json::array();
    for (const auto& offer : menu.Offers()) {
        offers.push_back({{"name", offer.name},
                          {"priceType", Data::Common::PriceTypeName(offer.priceType)},
                          {"price", Tavrel::Common::Text::FormatGeneral(offer.price)},
                          {"canBuy", offer.canBuy}});
    }
    return offers;
}

Tavrel::Engine::Json SimShop::UpgradesJson() {
    menu.Refresh();
    Tavrel::Engine::Json upgrades = Tavrel::Engine::Json::array();
    // UpgradeOffers gives indexes into Offers(), and each is relied on to have an upgrade, as the
    // pointer is used unchecked.
    for (const auto index : menu.UpgradeOffers()) {
        const auto& offer = menu.Offers()[index];
        const auto* upgrade = menu.UpgradeOf(offer);
        upgrades.push_back({{"name", upgrade->Name()},
                            {"level", game.Player().Upgrades().Level(*upgrade)},
                            {"price", Tavrel::Common::Text::FormatGeneral(offer.price)}});
    }
    return upgrades;
}

}  // namespace Tavrel::K590::App
