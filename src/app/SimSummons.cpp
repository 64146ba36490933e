// The sim's summons through the summon menu's cells, and the packs as printed.
#include "app/SimSummons.h"

#include <algorithm>
#include <cstdio>

namespace Tavrel::K590::App {

using Data::Common::PriceType;
using UI::Summon::SummonDialog;
using UI::Summon::SummonItem;

// Summons through the summon menu's cells, with a video service that finishes at once put first
// among the game's ads for as long as this object lives. Summon presses one cell and settles the
// notice and the reveal that follow; AutoSummon repeats it over the listed packs until the turn's
// limit. PacksJson stands apart and reads the game's packs directly. The game must outlive this
// object, since the destructor still calls it.
SimSummons::SimSummons(Game& game)
    : game(game),
      dialogs(game.GetScene().Clocks().Real()),
      menu({game.Manager(), game.Player(), game.Ads(), dialogs, game.SummonPacks(), game.Strings()}) {
    game.Ads().SetFirstService(&video);
}

// The game holds a pointer to the `video` member, so it must be taken back before that member is
// gone.
SimSummons::~SimSummons() { game.Ads().SetFirstService(nullptr); }

bool SimSummons::Summon(int index, std::string& why) {
    if (index < 0 || index >= menu.ListedPacks()) {
        why = "no pack " + std::to_string(index) + " (the menu lists " + std::to_string(menu.ListedPacks()) + ")";
        return false;
    }
    auto& item = menu.Item(index);
    // The cell is refreshed first so that IsInteractable reflects the purse as it is now, after
    // earlier summons.
    item.RefreshCellView();
    if (!item.IsInteractable()) {
        why = "the purse does not cover \"" + item.NameText() + "\" (" + Data::Common::PriceTypeName(item.Pack()->ChargeType()) + ")";
        return false;
    }
    item.Purchase();
    // The player confirms at once, and closes the reveal at once.
    dialogs.Hide(SummonItem::ConfirmDialogName);
    // The reveal is the proof of delivery: if none was up to hide, the purchase brought nothing.
    // The notice must be hidden before this, since confirming it may be what completes the
    // purchase.
    if (!dialogs.Hide(SummonDialog::DialogName)) {
        why = "\"" + item.NameText() + "\" delivered nothing";
        return false;
    }
    menu.Dialog().OnHide();
    return true;
}

int SimSummons::AutoSummon() {
    int summoned = 0;
    std::string why;
    // The voucher packs first: vouchers buy nothing else, and the packs before them in the menu
    // (the medal pack above all) would take the whole turn once the purse is large.
    const auto paidByVouchers = [&](int index) {
        const PriceType type = menu.Item(index).Pack()->ChargeType();
        return type == PriceType::EpicVoucher || type == PriceType::LegendVoucher;
    };
    // Two passes over the same menu share one limit: with 10 per turn, four voucher summons leave
    // six for the other packs. A pack is repeated until Summon refuses it, then the next is tried.
    for (const bool vouchers : {true, false}) {
        for (int index = 0; index < menu.ListedPacks() && summoned < kSummonsPerTurn; ++index) {
            if (paidByVouchers(index) != vouchers) continue;
            while (summoned < kSummonsPerTurn && Summon(index, why)) ++summoned;
        }
    }
    return summoned;
}

Tavrel::Engine::Json PacksJson(Game& game) {
    Tavrel::Engine::Json packs = Tavrel::Engine::Json::array();
    const auto& all = game.SummonPacks();
    // Integer division drops an unfilled last row: if a row held 3, 7 packs would list 6.
    const std::size_t listed = all.size() / UI::Summon::SummonMenu::kPacksPerRow * UI::Summon::SummonMenu::kPacksPerRow;
    for (std::size_t index = 0; index < listed; ++index) {
        auto& pack = *all[index];
        const PriceType type = pack.ChargeType();
        std::string price;
        if (type == PriceType::Medal) {
            price = pack.MedalPrice().ToString();
        } else {
            char text[32];
            // %g drops trailing zeros, so 5.0 prints as 5 and 2.5 as 2.5. Medal prices have their
            // own number type and text.
            std::snprintf(text, sizeof text, "%g", static_cast<double>(pack.Price()));
            price = text;
        }
        // Stays null for a pack that is not paid by video, so it differs from 0, which means none
        // left today.
        Tavrel::Engine::Json usesLeft;
        if (auto* adPack = dynamic_cast<Data::Summon::AdPackData*>(&pack)) {
            adPack->IsEligibleForAd();
            // Never below zero: 5 a day with 6 used gives 0.
            usesLeft = std::max(0, adPack->Definition().totalAdPerDay - adPack->LoadData().TimeUsed());
        }
        packs.push_back({{"name", pack.Name()}, {"priceType", Data::Common::PriceTypeName(type)}, {"price", price}, {"usesLeftToday", usesLeft}});
    }
    return packs;
}

}  // namespace Tavrel::K590::App
