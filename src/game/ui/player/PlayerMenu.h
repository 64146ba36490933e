// The player menu as a view-model: a full-screen dialog with three tabs. The player information tab
// lists five cells: the statistics, the three skill slots with their unlock or reroll button, and
// every player skill (owned in colour, the others grey) with a tooltip while one is pressed. The
// armory lists every tower kind by rarity under group titles, two to a row; the enemy encyclopedia
// the regular kinds and then the bosses, two to a row.
#pragma once

#include "engine/ui/DialogService.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerController.h"
#include "game/ui/player/Armory.h"
#include "game/ui/player/EnemyInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavrel::K590::UI::Player {

enum class PlayerMenuTab { PlayerInfo, Armory, EnemyInfo };

// A title over a group of cells.
class GroupTitle {
public:
    void Initialize(std::string value) { text = std::move(value); }
    const std::string& Text() const { return text; }

private:
    std::string text;
};

namespace PlayerInfo {

// The player's bonuses as percentages, running skills' effects included, and the count of resets.
class GameStatisticsItem {
public:
    static constexpr const char* kDisplayFormat = "player.statistics";

    GameStatisticsItem(Managers::GameManager& manager, Managers::PlayerController& player, const Tavrel::Engine::StringTable& strings)
        : manager(manager), player(player), strings(strings) {}
    std::string Text() const;

private:
    Managers::GameManager& manager;
    Managers::PlayerController& player;
    const Tavrel::Engine::StringTable& strings;
};

// One skill slot: the lock and its unlock price, or the skill with its numbers and the reroll price.
class SkillSlotItem {
public:
    static constexpr const char* kPriceFormat = "<sprite name=gem> {0}";

    SkillSlotItem(Managers::PlayerController& player, std::int32_t slotIndex, const Tavrel::Engine::StringTable& strings)
        : player(player), slotIndex(slotIndex), strings(strings) {}

    std::int32_t SlotIndex() const { return slotIndex; }
    bool IsLocked() const;
    std::string Icon() const;
    std::string Name() const;
    std::string Description() const;
    std::string ManaCostText() const;
    std::string CooldownText() const;
    // "UNLOCK" or "REROLL", with the gems it takes; usable when the gems are there.
    std::string ButtonLabel() const { return strings.Text(IsLocked() ? "player.unlock" : "player.reroll"); }
    std::string PriceText() const;
    bool IsButtonUsable() const;
    // Unlocks a locked slot, rerolls an open one; false when nothing changed.
    bool OnButtonClick();

private:
    const Tavrel::K590::Player::SkillSlot* Slot() const;

    Managers::PlayerController& player;
    std::int32_t slotIndex;
    const Tavrel::Engine::StringTable& strings;
};

// A skill's name, description, effective cooldown and mana cost while its icon is pressed.
class SkillTooltip {
public:
    // The owned skill's values when there is one, else the authored record's own; the description in
    // the language of `strings`.
    void Show(const Data::Skills::Player::PlayerSkill& skill, const Tavrel::K590::Player::SkillData* owned,
              const Tavrel::Engine::StringTable& strings);
    void Hide() { shown = false; }
    bool IsShown() const { return shown; }
    const std::string& Icon() const { return icon; }
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    const std::string& CooldownText() const { return cooldown; }
    const std::string& CostText() const { return cost; }

private:
    bool shown = false;
    std::string icon, name, description, cooldown, cost;
};

// One kind in the list of all skills.
struct SkillListIcon {
    const Data::Skills::Player::PlayerSkill* baseSkill = nullptr;
    bool owned = false;
};

}  // namespace PlayerInfo

// The title cells of groups of `counts[g]` entries, two to a row: each title's cell index, and the
// number of cells in all. An empty group keeps its title when `keepEmpty`, else it is left out.
struct GroupLayout {
    std::vector<std::pair<std::int32_t, std::int32_t>> titles;  // cell index, group
    std::int32_t cells = 0;
};
GroupLayout LayOutGroups(const std::vector<std::size_t>& counts, bool keepEmpty);

// The entries of the `row`th row (from 0) of a group shown two to a row: two, one at the end, or none.
template <class T>
std::vector<const T*> RowOf(const std::vector<T>& all, std::int32_t row) {
    std::vector<const T*> entries;
    for (std::size_t at = static_cast<std::size_t>(row < 0 ? 0 : row) * 2; row >= 0 && at < all.size() && entries.size() < 2; ++at) {
        entries.push_back(&all[at]);
    }
    return entries;
}

// What the encyclopedia lists; without them its tab is empty.
struct EnemyCatalogueSource {
    const Enemy::EnemiesDataBank* enemies = nullptr;
    const Data::Enemy::WaveConfiguration* waves = nullptr;
};

class PlayerMenu {
public:
    static constexpr const char* DialogName = "Player Menu";
    static constexpr std::int32_t kPlayerInfoCells = 5;
    // Keys of the string tables.
    static constexpr const char* kArmoryCollectionTitle = "player.armoryTitle";
    static constexpr const char* kArmoryCollectionStatusFormat = "player.armoryStatus";
    static constexpr const char* kEnemyCollectionTitle = "player.enemyTitle";
    static constexpr const char* kEnemyCommonGroupTitle = "player.enemyGroup";
    static constexpr const char* kEnemyBossGroupTitle = "player.bossGroup";
    enum class Cell { Statistics, SkillSlot, SkillList, GroupTitle, ArmoryGroup, EnemyGroup };

    using EnemyCatalogue = EnemyCatalogueSource;

    PlayerMenu(Managers::GameManager& manager, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs,
               const Tavrel::Engine::StringTable& strings, EnemyCatalogue enemyCatalogue = {});
    PlayerMenu(const PlayerMenu&) = delete;
    PlayerMenu& operator=(const PlayerMenu&) = delete;

    // Shows the menu on the player information tab; the selected pedestal and the evolution view go.
    void Open();
    void Close() { dialogs.Hide(DialogName); }
    bool IsShown() const { return shown; }

    PlayerMenuTab ActiveTab() const { return activeTab; }
    void ActiveToggle(PlayerMenuTab tab);
    // The title of the active tab.
    std::string Title() const;

    // The collection block over the armory and encyclopedia tabs; empty on the player tab.
    std::string CollectionTitle() const;
    std::string CollectionStatus() const;

    std::int32_t NumberOfCells() const;
    Cell CellAt(std::int32_t index) const;
    // A title cell's text: a rarity's group title with its owned and catalogue counts, or an enemy group's.
    std::string GroupTitleAt(std::int32_t index) const;
    // A row cell of the armory or the encyclopedia, filled the first time it is asked for.
    Armory::ArmoryTowerGroup& ArmoryGroupAt(std::int32_t index);
    EnemyInfo::EnemyGroup& EnemyGroupAt(std::int32_t index);
    // Redraws the armory's rows after a purchase.
    void Refresh();
    Armory::ArmoryDetailDialog& ArmoryDetail() { return armoryDetail; }
    EnemyInfo::EnemyDetailDialog& EnemyDetail() { return enemyDetail; }
    const Armory::ArmoryDetailDialog& ArmoryDetail() const { return armoryDetail; }
    const EnemyInfo::EnemyDetailDialog& EnemyDetail() const { return enemyDetail; }
    const PlayerInfo::GameStatisticsItem& Statistics() const { return statistics; }
    // Cells 1 to 3: slots 0 to 2.
    PlayerInfo::SkillSlotItem& SlotItem(std::int32_t slot) { return slots[static_cast<std::size_t>(slot < 0 ? 0 : slot > 2 ? 2 : slot)]; }
    // Every kind in the catalogue's order, owned or not.
    std::vector<PlayerInfo::SkillListIcon> SkillList() const;

    void ShowTooltip(const Data::Skills::Player::PlayerSkill& skill);
    void HideTooltip() { tooltip.Hide(); }
    const PlayerInfo::SkillTooltip& Tooltip() const { return tooltip; }

private:
    void OnHide();
    void OnToggleActivated();
    // The title at or before the cell: its index and its rarity (armory) or whether it is the bosses' (encyclopedia).
    const std::pair<std::int32_t, std::int32_t>* TitleBefore(std::int32_t index) const;
    // The kinds an armory row cell shows.
    std::vector<const Data::Tower::BaseTowerData*> ArmoryKindsAt(std::int32_t index) const;

    Managers::GameManager& manager;
    Managers::PlayerController& player;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    PlayerInfo::GameStatisticsItem statistics;
    std::vector<PlayerInfo::SkillSlotItem> slots;
    PlayerInfo::SkillTooltip tooltip;
    PlayerMenuTab activeTab = PlayerMenuTab::PlayerInfo;
    bool shown = false;
    EnemyCatalogue enemyCatalogue;
    // Each title cell's index with its rarity (armory) or 1 for the bosses (encyclopedia).
    std::vector<std::pair<std::int32_t, std::int32_t>> groupIndex;
    std::int32_t totalIndex = -1;
    std::map<std::int32_t, std::unique_ptr<Armory::ArmoryTowerGroup>> armoryGroups;
    std::map<std::int32_t, EnemyInfo::EnemyGroup> enemyGroups;
    Armory::ArmoryDetailDialog armoryDetail;
    EnemyInfo::EnemyDetailDialog enemyDetail;
    // The roster's new kinds, followed while the menu is shown.
    Tavrel::Engine::SubscriptionSet rosterEvents;
};

}  // namespace Tavrel::K590::UI::Player
