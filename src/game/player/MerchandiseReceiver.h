// Turning a bought offer into the player's goods: currencies with their change events, towers (a
// new kind joins the collection, an owned kind gains evolution points), boosts. Each operation draws
// first, then charges, then delivers, all in one commit of the store: a draw that fails charges
// nothing, and a charge never lands without its delivery.
#pragma once

#include "game/common/GameContext.h"
#include "game/data/boosters/IBoostReceiver.h"
#include "game/data/shop/Merchandise.h"
#include "game/data/summon/SummonPackData.h"
#include "game/player/ProfileStore.h"
#include "game/player/TowerRoster.h"
#include "game/player/Upgrades.h"
#include "game/player/Wallet.h"

#include <functional>
#include <string>

namespace Tavrel::K590::Player {

class MerchandiseReceiver {
public:
    // `isFinishedTutorial` tells whether the tutorial is over (a video offer gives its tutorial tower before).
    MerchandiseReceiver(ProfileStore& profiles, Wallet& wallet, TowerRoster& towers, Upgrades& upgrades, GameContext& context,
                        std::function<bool()> isFinishedTutorial)
        : profiles(profiles),
          wallet(wallet),
          towers(towers),
          upgrades(upgrades),
          context(context),
          isFinishedTutorial(std::move(isFinishedTutorial)) {}
    MerchandiseReceiver(const MerchandiseReceiver&) = delete;
    MerchandiseReceiver& operator=(const MerchandiseReceiver&) = delete;

    // The purse covers the pack's next purchase (a video is always covered: it is watched, not paid).
    bool CanAfford(Data::Summon::SummonPackData& pack);
    // Draws, charges the pack's current price, adds the tower and counts the purchase. The empty name
    // (nothing charged, nothing counted) for a draw that yields no kind the catalogue knows or a
    // price the purse does not cover; a pack without groups throws before anything changes.
    std::string ReceiveSummonPack(Data::Summon::SummonPackData& pack);
    // Always true: the pack's gems are added.
    bool ReceiveMerchandise(const Data::Shop::MerchandiseGem& merchandiseGem);
    // The bundle's price now, with its upgrade's level counted.
    float Price(const Data::Shop::MerchandiseData& merchandise) const;
    // The purse covers the bundle's price and its upgrade, if any, is below its cap.
    bool CanBuy(const Data::Shop::MerchandiseData& merchandise) const;
    // A bundle: std::invalid_argument for a price in vouchers, or in medals without an upgrade (nothing granted); false, with nothing
    // charged, when CanBuy says no; false for contents of boosts, which go to `boosts` instead of
    // anything else, and for an upgrade, which is raised by a level.
    bool ReceiveMerchandise(Data::Shop::MerchandiseData& merchandise, Data::Boosters::IBoostReceiver& boosts);
    // Paid in gems unless the countdown allows a free draw; the kind comes with the crate's pieces and medals.
    std::string ReceiveCrate(Data::Shop::MerchandiseCrate& merchandiseCrate);
    // A video's tower; before the tutorial's end its tutorial tower, only while that kind is not owned.
    std::string ReceiveAd(Data::Shop::MerchandiseAd& merchandiseAd);
    bool IsAdOffered(const Data::Shop::MerchandiseAd& merchandiseAd) const;
    std::string ReceiveTower(const Data::Shop::MerchandiseTower& merchandiseTower);
    bool IsEnoughEpicVoucher(float requiredAmount) const { return wallet.IsEnoughEpicVoucher(requiredAmount); }
    bool IsEnoughLegendaryVoucher(float requiredAmount) const { return wallet.IsEnoughLegendaryVoucher(requiredAmount); }

private:
    // A kind the catalogue knows.
    bool IsKnown(const std::string& towerName) const;

    ProfileStore& profiles;
    Wallet& wallet;
    TowerRoster& towers;
    Upgrades& upgrades;
    GameContext& context;
    std::function<bool()> isFinishedTutorial;
};

}  // namespace Tavrel::K590::Player
