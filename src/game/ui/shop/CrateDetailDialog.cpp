// The crate's detail: its texts worked out once when shown, its price again whenever the gems change.
#include "game/ui/shop/CrateDetailDialog.h"

#include "game/common/text/NumberText.h"

namespace Tavrel::K590::UI::Shop {

using Tavrel::Common::Text::FormatGeneral;
using Tavrel::Common::Text::FormatWith;

namespace {

// Fills a crate's texts once on opening and afterwards keeps only the price current, through a
// subscription to gem changes. The crate pointer doubles as the shown flag and refers to the
// caller's object, which must outlive the showing. Closing runs OnHide, which drops the
// subscription, the crate and the purchase callback together.
void Replace(std::string& pattern, const char* placeholder, const std::string& value) {
    const auto at = pattern.find(placeholder);
    // The 3 is the length of a placeholder such as "{1}"; only its first occurrence is replaced.
    if (at != std::string::npos) pattern.replace(at, 3, value);
}

std::string FillRate(std::string pattern, const std::string& percentage, const std::string& code, const std::string& rarity) {
    Replace(pattern, "{1}", code);
    Replace(pattern, "{2}", rarity);
    return FormatWith(std::move(pattern), percentage);
}

}  // namespace

void CrateDetailDialog::Initialize(const std::string& name, Data::Shop::MerchandiseCrate& shownCrate, std::function<void()> onPurchase) {
    // If the dialog is already up, its hide callback stays in place and only the contents change.
    if (!dialogs.IsShown(DialogName)) dialogs.Show(DialogName, {"", "", 0.0f, [this] { OnHide(); }});
    crate = &shownCrate;
    purchase = std::move(onPurchase);
    const auto& settings = crate->Settings();
    nameText = name;
    medalText = FormatWith(MedalFormat, settings.medals.ToString());
    pieceText = FormatWith(PiecelFormat, std::to_string(settings.pieces));
    rates.clear();
    for (std::int32_t i = 0; i < Data::Tower::kTowerRarityCount; ++i) {
        const auto rarity = static_cast<Data::Tower::TowerRarity>(i);
        const auto& tier = settings.tiers[rarity];
        // Skipped tiers leave no gap, so a position in rates is not a rarity; each entry carries
        // its own.
        if (!tier.has) continue;
        rates.push_back({rarity, tier.percentage,
                         FillRate(RateFormat, FormatGeneral(tier.percentage), colors.Code(rarity), strings.Text("rarity." + Data::Tower::TowerRarityName(rarity)))});
    }
    // Without this, opening another crate while the dialog is shown would leave two subscriptions.
    purseEvents.Clear();
    purseEvents += wallet.OnPlayerGemChanged.Subscribe([this] { ShowPrice(); });
    ShowPrice();
}

void CrateDetailDialog::ShowPrice() {
    // Reads crate without a null test, which holds because the subscription lives only while a
    // crate is set.
    if (crate->IsEligible()) {
        priceText = strings.Text("shop.free");
        purchaseEnabled = true;
        return;
    }
    priceText = FormatWith(GemPriceFormat, FormatGeneral(crate->Price()));
    purchaseEnabled = wallet.IsEnoughGem(crate->Price());
}

bool CrateDetailDialog::BuyCrate() {
    if (crate == nullptr) return false;
    // The free draw may have been taken, or the gems spent, since the price was shown.
    ShowPrice();
    if (!purchaseEnabled) return false;
    // Closed first, so that what the purchase shows comes above the shop.
    const auto buy = purchase;
    // Closing empties purchase through OnHide, so the copy in buy is what gets called below.
    Close();
    if (buy) buy();
    return true;
}

void CrateDetailDialog::OnHide() {
    // Dropped before the crate pointer is cleared, so no gem change can reach ShowPrice without a
    // crate.
    purseEvents.Clear();
    crate = nullptr;
    purchase = nullptr;
}

}  // namespace Tavrel::K590::UI::Shop
