// Which tower kind each tower offer of the shop sells: chosen by the slot's priority for the reset
// count (a kind owned, one not owned yet, the owned one lacking the most evolution points), held with
// a bought flag per slot for the calendar day and the reset count, and kept in the store.
#pragma once

#include "game/common/GameContext.h"
#include "game/data/shop/ShopCatalogue.h"
#include "game/managers/PlayerController.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tavrel::K590::UI::Shop {

class ShopTowerChoices {
public:
    static constexpr const char* Key = "Tavrel.K590.UI.Shop.LastDefined";

    struct DefinedTowerData {
        std::string towerName;
        std::int32_t index = 0;
        bool hasBought = false;
    };

    ShopTowerChoices(GameContext& context, const Data::Shop::ShopDatav2& shop, const Data::Tower::TowersDataBank& catalogue,
                     Managers::PlayerController& player)
        : context(context), shop(shop), catalogue(catalogue), player(player) {}

    // The offer as sold in the current period; a new period (after local midnight or a reset) draws
    // every slot afresh. A stored kind the catalogue no longer has is drawn again.
    const Data::Shop::MerchandiseTower& DefineMerchandiseTower(const Data::Shop::TowerOfferDefinition& offer);
    // Marks the slot bought and saves.
    void UpdateMerchandiseOnPurchase(std::int32_t index);

private:
    struct Record {
        std::vector<DefinedTowerData> definedTowers;
        std::int64_t binaryTime = 0;
        std::int32_t timeUsed = 0;
        std::int32_t resetCount = 0;
    };
    void LoadData();
    void SaveData();
    void BuildTowersList(bool force);
    const Data::Tower::BaseTowerData* GetTowers(Data::Shop::TowerPriority priority);
    const Data::Tower::BaseTowerData* GetOldTowers();
    const Data::Tower::BaseTowerData* GetNewTowers();
    const Data::Tower::BaseTowerData* GetNearEvolutionable();
    const Data::Shop::MerchandiseTower& Define(const Data::Shop::TowerOfferDefinition& offer, const Data::Tower::BaseTowerData& kind,
                                              bool hasBought);

    GameContext& context;
    const Data::Shop::ShopDatav2& shop;
    const Data::Tower::TowersDataBank& catalogue;
    Managers::PlayerController& player;
    std::optional<Record> lastDefined;
    // The slots defined in this process, by index.
    std::map<std::int32_t, Data::Shop::MerchandiseTower> definedMerchandiseTowers;
    std::vector<const Data::Tower::BaseTowerData*> oldTowers;
    std::vector<const Data::Tower::BaseTowerData*> newTowers;
};

}  // namespace Tavrel::K590::UI::Shop
