// The pack cell's price table and its purchase sequence.
#include "game/ui/summon/SummonItem.h"

#include "game/ui/tower/TowerViewTexts.h"

#include <cstdio>
#include <stdexcept>

namespace Tavrel::K590::UI::Summon {

using Data::Common::PriceType;
using Tavrel::Common::Numerics::Big;

namespace {

// Turns a pack into a price text and a button state, and carries a tap through to delivery.
// Purchase prices the pack afresh, then takes one of three ways: a video, a confirmation notice or
// delivery at once. Whichever it is, a completed purchase ends in ReceiveContent, which hands the
// pack to the player controller and redraws the cell. The waitingForVideo and confirming flags
// bridge the wait for a callback, and both callbacks test a weak pointer to alive before they
// touch the cell.
std::string GeneralText(float value) {
    char text[32];
    // %g drops trailing zeros, so 10.0f reads "10" and 2.5f reads "2.5".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Confirm is reached only with the two voucher types or Medal, so the default stands for medals.
const char* LossKey(PriceType type) {
    switch (type) {
        case PriceType::EpicVoucher: return "summon.loseEpicVouchers";
        case PriceType::LegendVoucher: return "summon.loseLegendaryVouchers";
        default: return "summon.loseMedals";
    }
}

}  // namespace

void SummonItem::Initialize(Data::Summon::SummonPackData* summonPackData) {
    pack = summonPackData;
    waitingForVideo = false;
    // The old name and price texts stay behind for a null pack; IsShown is what tells that the
    // cell is empty.
    if (pack == nullptr) return;
    nameText = pack->Name();
    SetPrice();
    SetRibbon();
}

void SummonItem::SetRibbon() {
    // The cast gives null for a pack that is no ad pack, so such a pack never gets a ribbon.
    auto* adPack = dynamic_cast<Data::Summon::AdPackData*>(pack);
    ribbon = adPack != nullptr && adPack->IsEligibleForAd();
}

// Both callers pass one of the two voucher types, so whatever is not EpicVoucher is handled as
// legendary. The format's {0} takes the price and {1} the amount held.
void SummonItem::SetVoucherPrice(PriceType type, float price) {
    const auto* profile = services.player.PlayerData();
    // Without a player profile the amount held reads as zero.
    const Big held = profile ? (type == PriceType::EpicVoucher ? profile->EpicVoucher() : profile->LegendaryVoucher()) : Big::Zero;
    const auto& format = type == PriceType::EpicVoucher ? epicVoucherPriceFormat : legendaryVoucherPriceFormat;
    priceText = Tower::FillFormat(format, GeneralText(price), held.ToString());
    interactable = type == PriceType::EpicVoucher ? services.player.IsEnoughEpicVoucher(price) : services.player.IsEnoughLegendaryVoucher(price);
}

void SummonItem::SetMedalPrice(const Big& price) {
    priceText = Tower::FillFormat(medalPriceFormat, price.ToString());
    interactable = services.player.Wallet().IsEnoughMedal(price);
}

void SummonItem::SetPrice() {
    if (pack == nullptr) return;
    priceCentred = false;
    alternativeColor = false;
    // Ad packs are settled first, since their price depends on eligibility and on the out-of-ad
    // type, not on Price().
    if (auto* adPack = dynamic_cast<Data::Summon::AdPackData*>(pack)) {
        // A video is the price in two cases: the pack is eligible for an ad now, or its price
        // outside of that is an ad as well.
        if (adPack->IsEligibleForAd() || adPack->OutOfAdPriceType() == PriceType::Ad) {
            priceText = services.strings.Text("price.viewAds");
            priceCentred = true;
            alternativeColor = true;
            interactable = adPack->IsEligibleForAd() || services.ads.IsReady();
            return;
        }
        switch (adPack->OutOfAdPriceType()) {
            case PriceType::Gem:
                priceText = Tower::FillFormat(gemPriceFormat, GeneralText(adPack->GemPrice()));
                interactable = services.player.IsEnoughGem(adPack->GemPrice());
                return;
            case PriceType::EpicVoucher:
            case PriceType::LegendVoucher: SetVoucherPrice(adPack->OutOfAdPriceType(), adPack->VoucherPrice()); return;
            case PriceType::Medal: SetMedalPrice(adPack->MedalPrice()); return;
            // Already answered by the branch above; it stands here to complete the switch.
            case PriceType::Ad: return;
        }
        return;
    }
    switch (pack->GetPriceType()) {
        case PriceType::Gem:
            priceText = Tower::FillFormat(gemPriceFormat, GeneralText(pack->Price()));
            // Only while the purse covers it: nothing is delivered unpaid.
            interactable = services.player.IsEnoughGem(pack->Price());
            return;
        case PriceType::EpicVoucher:
        case PriceType::LegendVoucher: SetVoucherPrice(pack->GetPriceType(), pack->Price()); return;
        case PriceType::Medal: SetMedalPrice(pack->MedalPrice()); return;
        case PriceType::Ad: return;
    }
}

void SummonItem::Purchase() {
    if (pack == nullptr) return;
    // The purse may have changed since the cell was last drawn, so the check below must see a
    // fresh button state.
    SetPrice();
    // Also false while a video is awaited, which keeps a second tap from asking for another.
    if (!IsInteractable()) return;
    const PriceType type = pack->GetPriceType();
    switch (type) {
        case PriceType::Ad: {
            // A reference cast throws std::bad_cast if a pack priced as Ad is not an AdPackData.
            auto& adPack = dynamic_cast<Data::Summon::AdPackData&>(*pack);
            if (adPack.IsEligibleForAd()) return RequestVideo();
            const PriceType outOfAds = adPack.OutOfAdPriceType();
            switch (outOfAds) {
                case PriceType::Ad: return RequestVideo();
                case PriceType::Gem: return ReceiveContent();
                case PriceType::EpicVoucher:
                case PriceType::LegendVoucher:
                case PriceType::Medal: return Confirm(outOfAds);
            }
            // Each listed type returns above, so only a value outside them gets here.
            throw std::invalid_argument("Not yet support for ad pack price type = " + Data::Common::PriceTypeName(outOfAds));
        }
        case PriceType::Gem: return ReceiveContent();
        case PriceType::EpicVoucher:
        case PriceType::LegendVoucher:
        case PriceType::Medal: return Confirm(type);
    }
    throw std::invalid_argument("Not yet support for summon pack price type = " + Data::Common::PriceTypeName(type));
}

void SummonItem::RequestVideo() {
    if (!services.ads.IsReady()) return;
    // Set before the request, so that a callback run at once clears the flag last; set afterwards
    // it would stay on.
    waitingForVideo = true;
    services.ads.RequestVideoAd([this, weak = std::weak_ptr<int>(alive)] {
        // The captured this may dangle once the cell is destroyed, so this test comes before any
        // member is used.
        if (!weak.lock()) return;
        waitingForVideo = false;
        ReceiveContent();
    });
}

void SummonItem::Confirm(PriceType type) {
    const bool shown = services.dialogs.Show(ConfirmDialogName, {services.strings.Text("summon.confirmTitle"), services.strings.Text(LossKey(type)), kConfirmLifetime, [this, weak = std::weak_ptr<int>(alive)] {
                                                                     // A cancelled confirmation has already cleared the
                                                                     // flag, so its callback buys nothing.
                                                                     if (!weak.lock() || !confirming) return;
                                                                     confirming = false;
                                                                     ReceiveContent();
                                                                 }});
    // Another notice in its place: nothing is asked, nothing bought.
    confirming = shown;
}

bool SummonItem::CancelConfirmation() {
    if (!confirming) return false;
    // Cleared before the notice is hidden, so that if hiding runs the callback, it finds nothing
    // to confirm.
    confirming = false;
    services.dialogs.Hide(ConfirmDialogName);
    return true;
}

void SummonItem::ReceiveContent() {
    if (pack == nullptr) return;
    // The purse may have changed while the video played or the notice showed.
    const std::string tower = services.player.ReceiveSummonPack(*pack);
    if (!tower.empty()) {
        services.dialogs.Show(SummonDialog::DialogName);
        services.summonDialog.Initialize(pack->Icon(), tower);
    }
    // Runs whether or not a tower came back, so price, button and ribbon match the state after the
    // attempt.
    RefreshCellView();
}

}  // namespace Tavrel::K590::UI::Summon
