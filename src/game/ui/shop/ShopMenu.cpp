// The shop's cells worked out from the catalogue and the purse, and its purchases.
#include "game/ui/shop/ShopMenu.h"

#include "game/common/text/NumberText.h"

#include <cctype>
#include <cmath>

namespace Tavrel::K590::UI::Shop {

using Data::Common::PriceType;
using Data::Shop::MerchandiseGroup;
using Data::Shop::OfferDefinition;
using Tavrel::Common::Text::FormatGeneral;
using Tavrel::Common::Text::FormatWith;

namespace {

// "Towers of the Day" gives "TowersOfTheDay".
std::string TitleKey(const std::string& title) {
    std::string key;
    bool wordStart = true;
    for (const char c : title) {
        // The cast matters: isalnum and toupper are undefined for negative char values, which
        // bytes of non-ASCII text can be.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            wordStart = true;
            continue;
        }
        // Only the first character of a word changes and a digit does not start a new one, so
        // "shop2go now" gives "Shop2goNow".
        key += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return key;
}

}  // namespace

// Sets up the records that outlive a rebuild of the cells. The offers and rows are derived data:
// Build throws them away and works them out again from the catalogue, the purse and these records,
// so an index or reference into them holds only until the next Build. An offer reaches its record
// through its live index, which counts within ads, crates or bundles according to the offer's
// kind.
ShopMenu::ShopMenu(const Services& services_)
    : services(services_),
      choices(services_.context, services_.catalogue.shop, services_.towers, services_.player),
      crateDetail(services_.dialogs, services_.player.Wallet(), services_.colors, services_.strings) {
    // Every authored video and crate offer gets its live record, rows for other reset counts too.
    const std::function<void(const MerchandiseGroup&)> collect = [&](const MerchandiseGroup& group) {
        for (const auto& offer : group.merchandises) {
            if (offer.kind == OfferDefinition::Kind::Ad) {
                // Taken before the push, so the size is the position the new record will get. The
                // key is the definition's address, so the catalogue must stay in place and lookups
                // must pass the same object, not a copy.
                liveIndex[&offer] = ads.size();
                ads.push_back(std::make_unique<Data::Shop::MerchandiseAd>(offer.ad, services.context));
            } else if (offer.kind == OfferDefinition::Kind::Crate) {
                liveIndex[&offer] = crates.size();
                // Held by pointer, so a crate's address stays the same as the vector grows; the
                // detail dialog keeps that address.
                crates.push_back(std::make_unique<Data::Shop::MerchandiseCrate>(offer.crate, services.context));
            }
        }
        // The recursion is why collect is a std::function: the lambda needs a named object to call
        // itself through.
        for (const auto& alternative : group.resetDependentMerchandises) collect(alternative);
    };
    for (const auto& group : services.catalogue.shop.merchandises) collect(group);
    for (const auto& bundle : services.catalogue.bundles) {
        // Bundles need no entry in liveIndex, since their position here is the catalogue's own.
        bundles.push_back(std::make_unique<Data::Shop::MerchandiseData>(bundle, services.context));
    }
}

void ShopMenu::Show() {
    services.manager.SelectPedestal(nullptr);
    services.manager.HideEvolutionDetail();
    services.dialogs.Show(MenuName);
    Refresh();
    // Showing an open shop again rebuilds its cells but must not subscribe twice.
    if (shown) return;
    shown = true;
    auto& wallet = services.player.Wallet();
    const auto refresh = [this] { Refresh(); };
    purseEvents += wallet.OnPlayerGemChanged.Subscribe(refresh);
    purseEvents += wallet.OnPlayerMedalChanged.Subscribe(refresh);
}

void ShopMenu::Hide() {
    services.dialogs.Hide(MenuName);
    // Clearing the subscriptions and the flag a second time changes nothing, so it does no harm if
    // the dialog's closing also leads here.
    OnHide();
}

void ShopMenu::OnHide() {
    purseEvents.Clear();
    shown = false;
}

std::string ShopMenu::SectionTitle(const std::string& authored) const {
    const auto* shown = services.strings.Find("shop.section." + TitleKey(authored));
    // A section without an entry in the string table keeps its authored title.
    return shown ? *shown : authored;
}

std::string ShopMenu::PriceText(PriceType type, float price) const {
    switch (type) {
        // Until the tutorial is finished Buy delivers a video offer without a video, so it is
        // labelled as free.
        case PriceType::Ad: return services.strings.Text(services.player.IsFinishedTutorial() ? "shop.watch" : "shop.free");
        case PriceType::Gem: return FormatWith(GemPriceFormat, FormatGeneral(price));
        case PriceType::Medal: return FormatWith(MedalPriceFormat, FormatGeneral(price));
        case PriceType::EpicVoucher:
        case PriceType::LegendVoucher: break;
    }
    // Voucher prices have no text here. The exception passes through Build to whoever asked for
    // the refresh.
    throw std::invalid_argument("Not support Price Type = " + Data::Common::PriceTypeName(type));
}

// Works out one catalogue cell. Kind, price and canBuy are set either way; without texts, the
// strings for display are skipped. The result keeps the definition's address, so the definition
// must outlive it.
ShopMenu::Offer ShopMenu::Describe(const OfferDefinition& definition, const bool texts) {
    Offer offer;
    offer.definition = &definition;
    offer.name = definition.name;
    auto& wallet = services.player.Wallet();
    switch (definition.kind) {
        case OfferDefinition::Kind::Gem:
            // A real-money offer: its price is the platform's, shown as it stands.
            offer.kind = Kind::Gem;
            offer.price = definition.gem.price;
            offer.canBuy = true;
            if (!texts) break;
            offer.displayPrice = "$" + FormatGeneral(definition.gem.price);
            offer.detail = std::to_string(definition.gem.amount);
            break;
        case OfferDefinition::Kind::Tower: {
            offer.kind = Kind::Tower;
            const auto& tower = choices.DefineMerchandiseTower(definition.tower);
            // The slot's drawn tower replaces the authored name, so Find matches this offer by the
            // tower's name.
            offer.name = tower.towerName;
            offer.price = tower.price;
            // An empty name means the slot has no tower, which cannot be bought even when the
            // price is covered.
            offer.canBuy = !tower.hasBought && !tower.towerName.empty() && wallet.IsEnoughGem(tower.price);
            const auto* kind = services.towers[tower.towerName];
            offer.tower = kind;
            if (!texts) break;
            offer.displayPrice = tower.hasBought ? services.strings.Text("shop.soldOut") : PriceText(PriceType::Gem, tower.price);
            const auto* owned = services.player.Towers()[tower.towerName];
            const auto points = owned ? services.player.Towers()[owned] : 0;
            // An owned tower states its own requirement, one not yet owned uses its kind's value
            // for level 1, and an unknown kind gives 0. With an amount of 5, 3 points and 10
            // needed, the detail reads "x5  3/10".
            const auto needed = owned ? owned->RequiredEvolutionPoints() : kind ? kind->GetEvolutionPointRequired(1) : 0;
            offer.detail = "x" + std::to_string(tower.amount) + "  " + std::to_string(points) + "/" + std::to_string(needed);
            break;
        }
        case OfferDefinition::Kind::Ad: {
            offer.kind = Kind::Ad;
            offer.live = liveIndex.at(&definition);
            offer.priceType = PriceType::Ad;
            // During the tutorial it is enough that the receiver offers the video. Afterwards its
            // record must also be eligible and a video must be ready to play.
            offer.canBuy = services.player.Merchandise().IsAdOffered(*ads[offer.live]) &&
                           (!services.player.IsFinishedTutorial() || (ads[offer.live]->IsEligible() && services.ads.IsReady()));
            if (!texts) break;
            offer.displayPrice = PriceText(PriceType::Ad, 0.0f);
            const auto& usage = ads[offer.live]->Usage();
            // Uses left out of the total: 1 used of 3 reads "2/3". The clamp keeps the count from
            // going below zero if more uses are recorded than the total allows.
            offer.detail = std::to_string(std::max(0, definition.ad.totalUse - usage.TimeUsed())) + "/" + std::to_string(definition.ad.totalUse);
            break;
        }
        case OfferDefinition::Kind::Crate: {
            offer.kind = Kind::Crate;
            offer.live = liveIndex.at(&definition);
            auto& crate = *crates[offer.live];
            offer.price = crate.Price();
            if (crate.IsEligible()) {
                offer.canBuy = true;
                if (texts) offer.displayPrice = services.strings.Text("shop.free");
            } else {
                offer.canBuy = wallet.IsEnoughGem(crate.Price());
                if (!texts) break;
                offer.displayPrice = PriceText(PriceType::Gem, crate.Price());
                // Clamped at zero, so a wait that has just run out does not show negative time.
                const auto left = std::max<std::int64_t>(0, *crate.Usage().Time() - services.context.deviceClock.UtcNowTicks());
                // A started minute is dropped. With 1565 minutes left, the text gets 1565 / 60 %
                // 24 = 2 hours and 1565 % 60 = 5 minutes.
                const auto minutes = left / (Tavrel::Engine::kTicksPerHour / 60);
                // Whole days are not shown.
                offer.detail = services.strings.Format("shop.freeIn", {std::to_string(minutes / 60 % 24), std::to_string(minutes % 60)});
            }
            break;
        }
        case OfferDefinition::Kind::Lock: offer.kind = Kind::Lock; break;
    }
    return offer;
}

ShopMenu::Offer ShopMenu::DescribeBundle(std::size_t index, const bool texts) {
    Offer offer;
    offer.kind = Kind::Bundle;
    offer.live = index;
    auto& bundle = *bundles[index];
    auto& receiver = services.player.Merchandise();
    offer.name = bundle.Settings().name;
    offer.priceType = bundle.GetPriceType();
    offer.price = receiver.Price(bundle);
    // A bundle paid with a video needs one ready even during the tutorial, because Buy always
    // plays it.
    offer.canBuy = receiver.CanBuy(bundle) && (offer.priceType != PriceType::Ad || services.ads.IsReady());
    if (!texts) return offer;
    const auto& settings = bundle.Settings();
    const bool limited = bundle.IsLimited();
    offer.value = settings.valuePercentage;
    // An amount of 1 is left out of the cell.
    if (settings.amount != 1) offer.amount = std::to_string(settings.amount);
    if (const auto* upgrade = bundle.Upgradeable()) {
        const float bonus = services.player.Upgrades().Bonus(upgrade->Kind());
        // An upgrade at its cap shows that in place of a price.
        offer.displayPrice = upgrade->IsAtCap(bonus) ? services.strings.Text("shop.max") : PriceText(offer.priceType, offer.price);
    } else {
        offer.displayPrice = offer.priceType == PriceType::Ad ? services.strings.Text("price.viewAds") : PriceText(offer.priceType, offer.price);
    }
    offer.detail = BundleContents(bundle);
    // The ribbon: a free bundle's "Free", or what the limited contents multiply.
    if (!limited && offer.priceType == PriceType::Ad) {
        offer.ribbon = services.strings.Text("shop.free");
    } else if (limited && settings.limitedMultiplier != 1) {
        offer.ribbon = "x" + std::to_string(settings.limitedMultiplier);
    }
    // This is the authored limit, not the number of purchases left.
    if (limited) offer.limit = services.strings.Format("shop.limited", {std::to_string(settings.limitedTimes)});
    return offer;
}

std::string ShopMenu::BundleContents(Data::Shop::MerchandiseData& bundle) const {
    const bool limited = bundle.IsLimited();
    // The limited contents replace the ordinary ones; they are not added to them. Deliver makes
    // the same choice.
    const auto& contents = limited ? bundle.Settings().limited : bundle.Settings().ordinary;
    std::vector<std::string> lines;
    std::string amounts;
    // Limited gold is never granted, so it is not shown.
    const std::pair<const char*, std::int32_t> counted[] = {{GemContentFormat, contents.gem},
                                                           {MedalContentFormat, contents.medal},
                                                           {GoldContentFormat, limited ? 0 : contents.gold},
                                                           {EpicVoucherContentFormat, contents.epicVoucher},
                                                           {LegendVoucherContentFormat, contents.legendVoucher}};
    for (const auto& [format, amount] : counted) {
        // Amounts of zero or less take no space: 50 gems, no medals and 100 gold give two entries
        // with two blanks between them.
        if (amount <= 0) continue;
        if (!amounts.empty()) amounts += "  ";
        amounts += FormatWith(format, std::to_string(amount));
    }
    if (!amounts.empty()) lines.push_back(amounts);
    std::string towers;
    for (const auto& tower : contents.towers) {
        if (tower.empty()) continue;
        if (!towers.empty()) towers += ", ";
        towers += tower;
    }
    if (!towers.empty()) lines.push_back(towers);
    for (const auto* boost : contents.boosters) lines.push_back(boost->DisplayDescription(services.manager, services.strings));
    // The upgrade's line appears only once the bundle is no longer limited.
    if (const auto* upgrade = limited ? nullptr : bundle.Upgradeable()) {
        const float bonus = services.player.Upgrades().Bonus(upgrade->Kind());
        // The table's text of the upgrade's kind, else the authored one.
        const auto* described = services.strings.Find("upgrade." + Data::Upgradeable::UpgradeKindName(upgrade->Kind()));
        // The table's text has the total percentage filled in, while the authored description
        // builds its own text from the bonus.
        const std::string description = described ? Tavrel::Engine::FillPlaceholders(*described, {FormatGeneral(upgrade->TotalIncreasedPercentage(bonus))})
                                                  : upgrade->Description(bonus);
        lines.push_back(FormatWith(services.strings.Text(LevelFormat), std::to_string(upgrade->CurrentLevel(bonus))) + "  " + description);
    }
    std::string text;
    // The break goes before each line but the first, so the text does not end in an empty line.
    for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

bool ShopMenu::ShowCrateDetail(std::size_t index) {
    // The index is judged against a fresh list, as Buy does.
    Refresh();
    if (index >= offers.size() || offers[index].kind != Kind::Crate) return false;
    const Offer& offer = offers[index];
    // The callback keeps the index and not the offer, because Buy rebuilds the list and reads the
    // cell again. The reason for a refusal is dropped here.
    crateDetail.Initialize(offer.name, *crates[offer.live], [this, index] {
        std::string why;
        Buy(index, why);
    });
    return true;
}

ShopMenu::TutorialPointer ShopMenu::TutorialTarget(std::int32_t tutorialState) const {
    if (tutorialState > Tavrel::K590::Player::PlayerData::kLastTutorialState) return {};
    if (tutorialState == 5) return {TutorialTargetKind::Close, 0, 6};
    // Searches the offers as last built, so the list has to be filled before this is called; with
    // no video offer the pointer stays empty.
    for (std::size_t i = 0; i < offers.size(); ++i) {
        if (offers[i].kind == Kind::Ad) return {TutorialTargetKind::Offer, i, 4};
    }
    return {};
}

bool ShopMenu::HasFreeOffer() {
    // Asks the live records and not the cells, so the answer does not depend on an earlier Build.
    // Crates come first because a free one needs neither a finished tutorial nor a ready video.
    for (auto& crate : crates) {
        if (crate->IsEligible()) return true;
    }
    if (!services.player.IsFinishedTutorial() || !services.ads.IsReady()) return false;
    for (auto& ad : ads) {
        if (ad->IsEligible()) return true;
    }
    return false;
}

void ShopMenu::Refresh() { Build(true); }

// Leaves rows empty and the offers without display strings, which is enough for reading kinds,
// prices and canBuy; the view needs Refresh.
void ShopMenu::RefreshOffers() { Build(false); }

// Rebuilds rows and offers together, since a row holds positions in offers. The offers are added
// in the same order with or without texts, so for the same catalogue and reset count an index
// means the same cell in both.
void ShopMenu::Build(const bool texts) {
    rows.clear();
    offers.clear();
    const std::int32_t resets = services.player.ResetTime();
    for (const auto& group : services.catalogue.shop.merchandises) {
        // A titled group gives a heading only; its own merchandise is not read.
        if (group.IsTitle()) {
            if (texts) rows.push_back({SectionTitle(*group.groupName), group.color, {}});
            continue;
        }
        Row row;
        for (const auto& definition : group.Merchandises(resets)) {
            // Taken before the push below, so it is the index the new offer will have.
            row.offers.push_back(offers.size());
            offers.push_back(Describe(definition, texts));
        }
        if (texts) rows.push_back(std::move(row));
    }
    // The upgrades, then the other bundles, three to a row.
    for (const bool upgrades : {true, false}) {
        if (texts) {
            rows.push_back({services.strings.Text(upgrades ? "shop.upgrades" : "shop.bundles"),
                            upgrades ? Tavrel::Common::Colors::Color{0.85f, 0.6f, 0.15f, 1.0f} : Tavrel::Common::Colors::Color{0.5f, 0.35f, 0.8f, 1.0f},
                            {}});
        }
        for (std::size_t i = 0; i < bundles.size(); ++i) {
            // Each pass keeps the bundles of its own sort, so every bundle lands in exactly one of
            // the two sections.
            if ((bundles[i]->Upgradeable() != nullptr) != upgrades) continue;
            if (texts) {
                // A row is opened only when a bundle needs it: after the heading or when the last
                // one is full. Seven bundles give rows of 3, 3 and 1, and a section without
                // bundles has just its heading.
                if (rows.back().IsTitle() || rows.back().offers.size() == kOffersPerRow) rows.push_back({});
                rows.back().offers.push_back(offers.size());
            }
            offers.push_back(DescribeBundle(i, texts));
        }
    }
}

int ShopMenu::Find(const std::string& name) const {
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // The first match wins when two offers share a name.
        if (offers[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::size_t> ShopMenu::UpgradeOffers() const {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        if (UpgradeOf(offers[i])) found.push_back(i);
    }
    return found;
}

const Data::Upgradeable::BaseUpgrade* ShopMenu::UpgradeOf(const Offer& offer) const {
    // The kind is tested first, because live points into a different list for other kinds.
    return offer.kind == Kind::Bundle ? bundles[offer.live]->Upgradeable() : nullptr;
}

bool ShopMenu::Buy(std::size_t index, std::string& why) {
    // Prices, waits and the purse may have moved since the cells were last drawn, so canBuy is
    // worked out again before it decides.
    Refresh();
    if (index >= offers.size()) {
        why = "no such offer";
        return false;
    }
    // A copy, because purse events and the Refresh calls rebuild offers, and the callbacks below
    // may run after that.
    const Offer offer = offers[index];
    if (!offer.canBuy) {
        why = offer.kind == Kind::Lock ? "a locked offer is not for sale" : "its price is not covered or it is not on offer now";
        return false;
    }
    // Videos play for video offers after the tutorial and for bundles priced in videos at any
    // time.
    const bool video = (offer.kind == Kind::Ad && services.player.IsFinishedTutorial()) ||
                       (offer.kind == Kind::Bundle && offer.priceType == PriceType::Ad);
    if (offer.kind == Kind::Gem) {
        // Clears the message of an earlier purchase, so an old result is not read as this one's.
        purchaseMessage.clear();
        services.purchases.Purchase(offer.name, [this, offer](const Tavrel::Engine::PurchaseService::Result& result) {
            purchaseMessage = result.message;
            // Delivered only on a confirmed purchase; otherwise the message is all that changes.
            // The callback holds this menu, which must live until the result arrives.
            if (result.purchased) Deliver(offer);
        });
    } else if (video) {
        services.ads.RequestVideoAd([this, offer] { Deliver(offer); });
    } else {
        Deliver(offer);
    }
    Refresh();
    // True means the purchase was accepted or started. For gems and videos the goods arrive with
    // the callback, which may come later or not at all.
    return true;
}

void ShopMenu::Present(const std::string& icon, const std::string& tower) {
    // An empty name stands for no tower received, so no summon is shown.
    if (tower.empty()) return;
    services.dialogs.Show(Summon::SummonDialog::DialogName);
    services.dialog.Initialize(icon, tower);
}

// Hands over the goods of an offer Buy has accepted. Time may have passed behind a payment or a
// video, so the tower and bundle cases test again before they give anything.
void ShopMenu::Deliver(const Offer& offer) {
    auto& player = services.player;
    switch (offer.kind) {
        case Kind::Gem: player.ReceiveMerchandise(offer.definition->gem); break;
        case Kind::Tower: {
            // The slot's bought flag and the tower with its charge land in one commit.
            const auto batch = services.context.store.BatchFlushes();
            const auto& tower = choices.DefineMerchandiseTower(offer.definition->tower);
            // A slot bought in the meantime ends here, before any charge.
            if (tower.hasBought) break;
            const std::string name = player.ReceiveTower(tower);
            // No tower was received, so the slot must not be marked as bought.
            if (name.empty()) break;
            choices.UpdateMerchandiseOnPurchase(offer.definition->tower.index);
            Present("shop-tower", name);
            break;
        }
        case Kind::Ad: Present("shop-video", player.ReceiveAd(*ads[offer.live])); break;
        case Kind::Crate: Present("shop-crate", player.ReceiveCrate(*crates[offer.live])); break;
        case Kind::Lock: break;
        case Kind::Bundle: {
            auto& bundle = *bundles[offer.live];
            // Lives to the end of this case, so the contents and the counted purchase are flushed
            // together.
            const auto batch = services.context.store.BatchFlushes();
            if (!player.Merchandise().CanBuy(bundle)) break;
            const bool limited = bundle.IsLimited();
            // Chosen before Purchased() counts this one, so the tower shown comes from the
            // contents that were granted even if that count ends the limited state.
            const auto& contents = limited ? bundle.Settings().limited : bundle.Settings().ordinary;
            const bool presented = player.ReceiveMerchandise(bundle, services.manager);
            bundle.Purchased();
            // Only the first tower gets the summon, however many the bundle holds.
            if (presented && !contents.towers.empty()) Present("shop-bundle", contents.towers.front());
            break;
        }
    }
    // Needed even though Buy refreshes too, since a delivery from a callback can come after that.
    Refresh();
}

}  // namespace Tavrel::K590::UI::Shop
