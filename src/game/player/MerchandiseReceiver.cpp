// The receiving operations, each one commit: the draw before anything changes, then the price, then
// the goods and the profile's save.
#include "game/player/MerchandiseReceiver.h"

#include <stdexcept>

namespace Tavrel::K590::Player {

using Data::Common::PriceType;
using Data::Shop::MerchandiseTypes;
using Tavrel::Common::Numerics::Big;

namespace {

// Hands out what the player buys or is given: checks come first, then payment, then goods, then
// the save. Prices and currency goods go through the wallet, towers through the tower collection
// and permanent upgrades through the upgrades object, while gold is set on the profile directly.
// The write batch opened in each receiving method lives until that method returns, so the separate
// changes are grouped. Refusals return an empty name or false before anything is charged.
Big Amount(std::int32_t value) { return Big(static_cast<float>(value)); }

}  // namespace

bool MerchandiseReceiver::IsKnown(const std::string& towerName) const { return towers.IsTowerKind(towerName); }

// Must list the same currencies as the payment switch in ReceiveSummonPack. Medals have their own
// price, read from MedalPrice; a video costs nothing and always passes.
bool MerchandiseReceiver::CanAfford(Data::Summon::SummonPackData& pack) {
    switch (pack.ChargeType()) {
        case PriceType::Ad: return true;
        case PriceType::Gem: return wallet.IsEnoughGem(pack.Price());
        case PriceType::EpicVoucher: return wallet.IsEnoughEpicVoucher(pack.Price());
        case PriceType::LegendVoucher: return wallet.IsEnoughLegendaryVoucher(pack.Price());
        case PriceType::Medal: return wallet.IsEnoughMedal(pack.MedalPrice());
    }
    return false;
}

std::string MerchandiseReceiver::ReceiveSummonPack(Data::Summon::SummonPackData& pack) {
    if (!profiles.Profile()) return {};
    // The currency is settled before the purchase counts: the last video of the day is still a video.
    const PriceType charge = pack.ChargeType();
    if (!CanAfford(pack)) return {};
    // Drawn only after the affordability check, so a refused purchase does not advance the play
    // random sequence.
    std::string name = pack.SummonTower(context.random.play);
    // An unknown tower ends the purchase while nothing has been paid yet.
    if (!IsKnown(name)) return {};
    const auto batch = profiles.BatchWrites();
    switch (charge) {
        case PriceType::Ad: break;
        case PriceType::Gem: wallet.UseGem(pack.Price()); break;
        case PriceType::EpicVoucher: wallet.UseEpicVoucher(pack.Price()); break;
        case PriceType::LegendVoucher: wallet.UseLegendaryVoucher(pack.Price()); break;
        case PriceType::Medal: wallet.UseMedal(pack.MedalPrice()); break;
    }
    towers.AddTower(name);
    // Counted after payment, so the price charged above is the one that CanAfford checked.
    pack.Purchased();
    profiles.SaveProfile();
    return name;
}

bool MerchandiseReceiver::ReceiveMerchandise(const Data::Shop::MerchandiseGem& merchandiseGem) {
    const auto batch = profiles.BatchWrites();
    wallet.ReceiveGem(Amount(merchandiseGem.amount));
    profiles.SaveProfile();
    return true;
}

// The bonus already reached for this kind of upgrade feeds into the price; other goods pass 0.
// CanBuy and the payment both call this, so the amount checked is the amount charged.
float MerchandiseReceiver::Price(const Data::Shop::MerchandiseData& merchandise) const {
    const auto* upgrade = merchandise.Upgradeable();
    return merchandise.Price(upgrade ? upgrades.Bonus(upgrade->Kind()) : 0.0f);
}

// An upgrade that can go no further is refused whatever the player holds. Voucher prices answer
// false here, while ReceiveMerchandise throws for them.
bool MerchandiseReceiver::CanBuy(const Data::Shop::MerchandiseData& merchandise) const {
    if (!profiles.Profile()) return false;
    if (const auto* upgrade = merchandise.Upgradeable(); upgrade && !upgrades.CanUpgrade(*upgrade)) return false;
    switch (merchandise.GetPriceType()) {
        case PriceType::Ad: return true;
        case PriceType::Gem: return wallet.IsEnoughGem(Price(merchandise));
        case PriceType::Medal: return wallet.IsEnoughMedal(Big(Price(merchandise)));
        case PriceType::EpicVoucher:
        case PriceType::LegendVoucher: return false;
    }
    return false;
}

// True means ordinary goods were handed over. False covers a refusal, but also a boost or an
// upgrade that was paid for and applied, so a caller cannot take false to mean that nothing was
// charged.
bool MerchandiseReceiver::ReceiveMerchandise(Data::Shop::MerchandiseData& merchandise, Data::Boosters::IBoostReceiver& boosts) {
    auto* profile = profiles.Profile();
    if (!profile) return false;
    const auto type = merchandise.GetPriceType();
    // Medals buy permanent upgrades only.
    if (type == PriceType::EpicVoucher || type == PriceType::LegendVoucher || (type == PriceType::Medal && !merchandise.Upgradeable())) {
        throw std::invalid_argument("Not yet support for merchandise price type = " + Data::Common::PriceTypeName(type));
    }
    if (!CanBuy(merchandise)) return false;
    const auto batch = profiles.BatchWrites();
    if (type == PriceType::Gem) wallet.UseGem(Price(merchandise));
    if (type == PriceType::Medal) wallet.UseMedal(Big(Price(merchandise)));
    const bool limited = merchandise.IsLimited();
    // One flag picks both the contents and the test for what they include, so limited and ordinary
    // goods never mix within a purchase.
    const auto& contents = limited ? merchandise.Settings().limited : merchandise.Settings().ordinary;
    const auto has = [&](MerchandiseTypes flag) { return limited ? merchandise.HasLimited(flag) : merchandise.Has(flag); };
    // A boost ends the purchase here: other goods flagged on the same merchandise are not given.
    // Null entries in the list are skipped.
    if (has(MerchandiseTypes::Boost)) {
        for (const auto* boost : contents.boosters) {
            if (boost) boost->ApplyBoost(boosts);
        }
        profiles.SaveProfile();
        return false;
    }
    if (limited) {
        if (has(MerchandiseTypes::Gem)) wallet.ReceiveGem(Amount(contents.gem));
        if (has(MerchandiseTypes::Medal)) wallet.ReceiveMedal(Amount(contents.medal));
        if (has(MerchandiseTypes::EpicVoucher)) wallet.ReceiveEpicVoucher(Amount(contents.epicVoucher));
        if (has(MerchandiseTypes::LegendVoucher)) wallet.ReceiveLegendaryVoucher(Amount(contents.legendVoucher));
    } else {
        if (has(MerchandiseTypes::EpicVoucher)) wallet.ReceiveEpicVoucher(Amount(contents.epicVoucher));
        if (has(MerchandiseTypes::Gem)) wallet.ReceiveGem(Amount(contents.gem));
        if (has(MerchandiseTypes::Gold)) {
            // Gold alone is scaled by a profile modifier: 100 gold with a modifier of 0.5 adds 100
            // * 1.5 = 150.
            profile->SetGold(profile->Gold() + Amount(contents.gold) * (1.0f + profile->GoldPurchaseModifier()));
            // Raised after the new amount is set, so listeners that read the profile see the gold
            // already added.
            wallet.OnPlayerGoldChanged.Raise();
            profiles.SaveProfileAndGold();
        }
        if (has(MerchandiseTypes::LegendVoucher)) wallet.ReceiveLegendaryVoucher(Amount(contents.legendVoucher));
        if (has(MerchandiseTypes::Medal)) wallet.ReceiveMedal(Amount(contents.medal));
    }
    if (has(MerchandiseTypes::Tower)) towers.AddTowers(contents.towers);
    // Comes after payment on purpose: upgrading first could change the bonus, and with it the
    // price charged.
    if (!limited && contents.upgradeable && has(MerchandiseTypes::Upgradeable)) {
        upgrades.Upgrade(*contents.upgradeable);
        return false;
    }
    profiles.SaveProfile();
    return true;
}

std::string MerchandiseReceiver::ReceiveCrate(Data::Shop::MerchandiseCrate& merchandiseCrate) {
    if (!profiles.Profile()) return {};
    // Read once and used for both the draw and the payment, so the two agree even if drawing
    // changes the crate's eligibility.
    const bool free = merchandiseCrate.IsEligible();
    if (!free && !wallet.IsEnoughGem(merchandiseCrate.Price())) return {};
    const auto batch = profiles.BatchWrites();
    std::string name = merchandiseCrate.SummonTower(free);
    // The gems are taken only below this check, so an unknown tower costs the player nothing.
    if (!IsKnown(name)) return {};
    if (!free) wallet.UseGem(merchandiseCrate.Price());
    towers.AddTower(name, merchandiseCrate.Settings().pieces);
    wallet.ReceiveMedal(merchandiseCrate.Settings().medals);
    profiles.SaveProfile();
    return name;
}

std::string MerchandiseReceiver::ReceiveAd(Data::Shop::MerchandiseAd& merchandiseAd) {
    if (!profiles.Profile() || !IsAdOffered(merchandiseAd)) return {};
    const auto batch = profiles.BatchWrites();
    // No wallet call here, as the video is the price. The argument tells the draw whether the
    // tutorial is over.
    std::string name = merchandiseAd.SummonTower(isFinishedTutorial());
    towers.AddTower(name, merchandiseAd.Amount());
    profiles.SaveProfile();
    return name;
}

// After the tutorial the answer is always yes; before that, only while the tutorial tower is not
// yet owned.
bool MerchandiseReceiver::IsAdOffered(const Data::Shop::MerchandiseAd& merchandiseAd) const {
    // The tutorial's tower is given once: uncounted and free, it would otherwise pay points forever.
    return isFinishedTutorial() || towers[merchandiseAd.Settings().tutorialTower] == nullptr;
}

std::string MerchandiseReceiver::ReceiveTower(const Data::Shop::MerchandiseTower& merchandiseTower) {
    // The name is checked before the price, so gems are never spent on a tower that does not
    // exist.
    if (!profiles.Profile() || !IsKnown(merchandiseTower.towerName)) return {};
    if (!wallet.IsEnoughGem(merchandiseTower.price)) return {};
    const auto batch = profiles.BatchWrites();
    wallet.UseGem(merchandiseTower.price);
    towers.AddTower(merchandiseTower.towerName, merchandiseTower.amount);
    profiles.SaveProfile();
    return merchandiseTower.towerName;
}

}  // namespace Tavrel::K590::Player
