// The shop: the catalogue's rows for the player's reset count (titles and rows of up to three
// offers), then the permanent upgrades and the bundles, each offer with what its cell shows: name,
// price text, whether its buy button is enabled, a detail line. Buying checks again what the button
// showed, charges and delivers in one commit, and presents the delivery in the "Summon Dialog".
#pragma once

#include "engine/ads/PurchaseService.h"
#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "game/data/ads/IAdvertisementBroker.h"
#include "game/data/shop/ShopCatalogue.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerController.h"
#include "game/ui/shop/CrateDetailDialog.h"
#include "game/ui/shop/ShopTowerChoices.h"
#include "game/ui/summon/SummonDialog.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavrel::K590::UI::Shop {

class ShopMenu {
public:
    static constexpr const char* MenuName = "Shop Menu";
    static constexpr const char* GemPriceFormat = "<sprite name=icon_gem> {0}";
    static constexpr const char* MedalPriceFormat = "<sprite name=icon_medal> {0}";
    static constexpr const char* LevelFormat = "shop.bundleLevel";
    // A bundle cell's texts.
    static constexpr const char* GemContentFormat = "<sprite name=icon_gem> {0}";
    static constexpr const char* MedalContentFormat = "<sprite name=icon_medal> {0}";
    static constexpr const char* GoldContentFormat = "<sprite name=icon_gold> {0}";
    static constexpr const char* EpicVoucherContentFormat = "<sprite name=icon_epicVoucher> {0}";
    static constexpr const char* LegendVoucherContentFormat = "<sprite name=icon_legendVoucher> {0}";
    static constexpr int kOffersPerRow = 3;

    struct Services {
        GameContext& context;
        Managers::GameManager& manager;
        Managers::PlayerController& player;
        Data::Ads::IAdvertisementBroker& ads;
        Tavrel::Engine::PurchaseService& purchases;
        Tavrel::Engine::DialogService& dialogs;
        Summon::SummonDialog& dialog;
        const Data::Shop::ShopCatalogue& catalogue;
        const Data::Tower::TowersDataBank& towers;
        const Data::Colors::TowerRarityColor& colors;
        const Tavrel::Engine::StringTable& strings;
    };

    enum class Kind { Gem, Tower, Ad, Crate, Lock, Bundle };
    // What one offer's cell shows.
    struct Offer {
        Kind kind = Kind::Lock;
        std::string name;
        Data::Common::PriceType priceType = Data::Common::PriceType::Gem;
        float price = 0.0f;
        std::string displayPrice;
        bool canBuy = false;
        // The amount, the crate's countdown, the tower's evolution points, the upgrade's level and total;
        // a bundle's contents, one line each.
        std::string detail;
        // A bundle's ribbon ("Free", "x2"; empty hides it), value and amount labels (empty hides them)
        // and its limit ("Limited 1 time" while the limited contents are on offer).
        std::string ribbon;
        std::string value;
        std::string amount;
        std::string limit;
        const Data::Shop::OfferDefinition* definition = nullptr;
        std::size_t live = 0;
        // The kind a tower offer sells, pictured in its cell; none for the other offers.
        const Data::Tower::BaseTowerData* tower = nullptr;
    };
    // A title, or a row of offers (indices into Offers()).
    struct Row {
        std::string title;
        Tavrel::Common::Colors::Color color{1.0f, 1.0f, 1.0f, 1.0f};
        std::vector<std::size_t> offers;
        bool IsTitle() const { return offers.empty(); }
    };

    explicit ShopMenu(const Services& services);
    ShopMenu(const ShopMenu&) = delete;
    ShopMenu& operator=(const ShopMenu&) = delete;

    void Show();
    void Hide();
    void OnHide();
    bool IsShown() const { return shown; }

    // A crate is free or (the tutorial over) a video ready, without working out the day's towers.
    bool HasFreeOffer();
    // Works out every cell again (the day's towers, prices, enabled buttons, countdowns).
    void Refresh();
    // Works out the offers alone, as a buyer without a window reads them: kind, name, price and
    // enabled button, with no texts and no rows.
    void RefreshOffers();
    const std::vector<Row>& Rows() const { return rows; }
    const std::vector<Offer>& Offers() const { return offers; }
    // The index of the offer of that name, or -1.
    int Find(const std::string& name) const;
    // Buys offer `index` when its button is enabled; false with `why` otherwise. A video or a
    // platform purchase delivers once it is settled.
    bool Buy(std::size_t index, std::string& why);
    // The platform's answer to the last real-money purchase, shown until the next purchase.
    const std::string& PurchaseMessage() const { return purchaseMessage; }
    // The upgrades on sale: their bundle's offer index, in the shop's order.
    std::vector<std::size_t> UpgradeOffers() const;
    const Data::Upgradeable::BaseUpgrade* UpgradeOf(const Offer& offer) const;

    Data::Shop::MerchandiseCrate* Crate(const Offer& offer) { return offer.kind == Kind::Crate ? crates[offer.live].get() : nullptr; }

    // What the crate cell's button does: shows the "Crate Detail Dialog" of crate offer `index`,
    // whose button buys it as Buy would; false for an offer that is no crate.
    bool ShowCrateDetail(std::size_t index);
    CrateDetailDialog& CrateDetail() { return crateDetail; }
    const CrateDetailDialog& CrateDetail() const { return crateDetail; }

    // Where the tutorial points while the shop is open: at state
    // 5 the close button, step 6; at any other unfinished state the first video offer's buy button,
    // step 4; nothing once the tutorial is over, or without a video offer.
    enum class TutorialTargetKind { None, Offer, Close };
    struct TutorialPointer {
        TutorialTargetKind target = TutorialTargetKind::None;
        // The offer's index in Offers().
        std::size_t offer = 0;
        std::int32_t step = 0;
    };
    TutorialPointer TutorialTarget(std::int32_t tutorialState) const;

private:
    // The offers (with their cells' texts and the rows when `texts`).
    void Build(bool texts);
    Offer Describe(const Data::Shop::OfferDefinition& definition, bool texts);
    Offer DescribeBundle(std::size_t index, bool texts);
    // The bundle's contents on offer now, one line each: the amounts, the towers, each boost, the upgrade.
    std::string BundleContents(Data::Shop::MerchandiseData& bundle) const;
    std::string PriceText(Data::Common::PriceType type, float price) const;
    // A title row's text: the table's "shop.section.<Title>" entry, else the authored title.
    std::string SectionTitle(const std::string& authored) const;
    void Deliver(const Offer& offer);
    // A delivered tower (or none), presented.
    void Present(const std::string& icon, const std::string& tower);

    Services services;
    ShopTowerChoices choices;
    std::vector<std::unique_ptr<Data::Shop::MerchandiseAd>> ads;
    std::vector<std::unique_ptr<Data::Shop::MerchandiseCrate>> crates;
    std::vector<std::unique_ptr<Data::Shop::MerchandiseData>> bundles;
    // The live video or crate offer of each authored one.
    std::map<const Data::Shop::OfferDefinition*, std::size_t> liveIndex;
    std::vector<Row> rows;
    std::vector<Offer> offers;
    std::string purchaseMessage;
    CrateDetailDialog crateDetail;
    Tavrel::Engine::SubscriptionSet purseEvents;
    bool shown = false;
};

}  // namespace Tavrel::K590::UI::Shop
