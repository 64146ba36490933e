// The player menu's tabs and cells, and what the player information cells show and do.
#include "game/ui/player/PlayerMenu.h"

#include "game/data/colors/TowerRarityColor.h"
#include "game/data/skills/SkillDescription.h"
#include "game/data/tower/TowersDataBank.h"

#include <cmath>

namespace Tavrel::K590::UI::Player {

namespace {

using Data::Skills::Base::FormatSkillDescription;
using Data::Skills::Base::FormatSkillNumber;

std::string Plain(float value) { return FormatSkillNumber(value); }

// The table's text of the skill's kind filled with its numbers, else the authored one.
std::string DescribedIn(const Data::Skills::Player::PlayerSkill& skill, const Tavrel::Engine::StringTable& strings) {
    // The key is the fixed prefix followed by whatever Kind() returns. Find gives null for a key
    // the table lacks, and that null selects the skill's own description, so a language with gaps
    // still shows text.
    const std::string* format = strings.Find("playerSkill." + skill.Kind());
    return format != nullptr ? skill.DescribeWith(*format) : skill.Description();
}

}  // namespace

namespace PlayerInfo {

std::string GameStatisticsItem::Text() const {
    const auto& modifiers = player.Modifiers();
    const auto& own = modifiers.PlayerModifiers();
    // The speed bonus is a multiplier around 1, so 1 is taken off before scaling: 1.25 shows as
    // 25. The medal bonus on the next line is scaled as it stands, so there 0.25 shows as 25.
    const float speed = (manager.Boosts().GlobalGameSpeedBonus() - 1.0f) * 100.0f;
    const float medal = manager.GlobalMedalBonus() * 100.0f;
    // The running skills count: Quicken's attack speed, Morale's critical chance, Overclocking's damage.
    const float attackSpeed = (own.attackSpeedModifier + modifiers.QuickenPercentage() - 1.0f) * 100.0f;
    // Critical chance is a plain fraction, so the two parts are added and no 1 is taken off: 0.1
    // and 0.05 show as 15.
    const float critical = (own.criticalChanceModifier + modifiers.MoralePercentage()) * 100.0f;
    // Both factors are multipliers and compound before the 1 comes off: 1.5 and 1.2 give 1.8,
    // shown as 80.
    const float damage = (manager.GlobalDamageBonus() * modifiers.OverclockPercentage() - 1.0f) * 100.0f;
    const float criticalDamage = (own.criticalDamageModifier - 1.0f) * 100.0f;
    const float gold = manager.GlobalGoldDropBonus() * 100.0f;
    // The values are matched to the format's placeholders by position, so a change of order here
    // has to be made in every language's text as well.
    return FormatSkillDescription(strings.Text(kDisplayFormat), {speed, medal, attackSpeed, critical, damage, criticalDamage, gold, player.ResetTime()});
}

// Looked up again on each call instead of being kept, so the item shows an unlock or a reroll
// without being told about it. The result may be null.
const Tavrel::K590::Player::SkillSlot* SkillSlotItem::Slot() const { return player.Skills().GetSkillSlot(slotIndex); }

// A slot that does not exist counts as locked. The getters below rely on this: once IsLocked() is
// false, Slot() can be dereferenced.
bool SkillSlotItem::IsLocked() const { return Slot() == nullptr || Slot()->IsLocked(); }

// An open slot can still be without a skill, hence the second test. In both cases the text is
// empty.
std::string SkillSlotItem::Icon() const { return !IsLocked() && Slot()->Skill() ? Slot()->Skill()->Icon() : std::string(); }
std::string SkillSlotItem::Name() const { return !IsLocked() && Slot()->Skill() ? Slot()->Skill()->Name() : std::string(); }
std::string SkillSlotItem::Description() const {
    const auto* skill = !IsLocked() && Slot()->Skill() ? Slot()->Skill()->Definition() : nullptr;
    return skill ? DescribedIn(*skill, strings) : std::string();
}
std::string SkillSlotItem::ManaCostText() const {
    return !IsLocked() && Slot()->Skill() ? Plain(Slot()->Skill()->ManaCost()) : std::string();
}
std::string SkillSlotItem::CooldownText() const {
    return !IsLocked() && Slot()->Skill() ? Plain(Slot()->Skill()->Cooldown()) : std::string();
}

std::string SkillSlotItem::PriceText() const {
    // This test has to come first: IsLocked() is also true for a null slot, and the unlock branch
    // below would then dereference it.
    if (Slot() == nullptr) return std::string();
    return FormatSkillDescription(kPriceFormat, {Plain(IsLocked() ? Slot()->UnlockCost() : Slot()->RerollCost())});
}

bool SkillSlotItem::IsButtonUsable() const {
    return IsLocked() ? player.Skills().CanUnlockSkill(Slot()) : player.Skills().CanRerollSkill(Slot());
}

bool SkillSlotItem::OnButtonClick() {
    // Asked again at the tap: the price shown is the price charged.
    if (!IsButtonUsable()) return false;
    // Slot() hands out a const pointer, while unlocking and rerolling need one they may change, so
    // the slot is fetched again from the player.
    auto* slot = player.Skills().GetSkillSlot(slotIndex);
    return IsLocked() ? player.Skills().UnlockSkillSlot(slot) : player.Skills().RerollSkillSlot(slot);
}

// Everything shown is copied into strings here, so the tooltip keeps no pointer to either record.
// A later change to the skill appears only after another Show.
void SkillTooltip::Show(const Data::Skills::Player::PlayerSkill& skill, const Tavrel::K590::Player::SkillData* owned,
                        const Tavrel::Engine::StringTable& strings) {
    icon = skill.Icon();
    name = skill.Name();
    // An owned skill is described from its own definition. Without an owned skill, or when it has
    // no definition, the record passed in is used.
    const auto* described = owned && owned->Definition() ? owned->Definition() : &skill;
    description = DescribedIn(*described, strings);
    cooldown = Plain(owned ? owned->Cooldown() : skill.Cooldown());
    cost = Plain(skill.ManaCost());
    shown = true;
}

}  // namespace PlayerInfo

PlayerMenu::PlayerMenu(Managers::GameManager& manager, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs,
                       const Tavrel::Engine::StringTable& strings, EnemyCatalogue enemyCatalogue)
    : manager(manager),
      player(player),
      dialogs(dialogs),
      strings(strings),
      statistics(manager, player, strings),
      enemyCatalogue(enemyCatalogue),
      armoryDetail(manager, player, dialogs, strings),
      enemyDetail(enemyCatalogue.waves, dialogs, strings) {
    // SlotItem clamps its argument to 0 to 2 and indexes without a further check, so exactly these
    // three entries must exist.
    for (std::int32_t index = 0; index < 3; ++index) slots.emplace_back(player, index, strings);
}

void PlayerMenu::Open() {
    // A refused Show leaves the menu's state untouched. The callback is where cleanup happens:
    // Close() only hides the dialog and leaves the rest to OnHide.
    if (!dialogs.Show(DialogName, {strings.Text("player.title"), "", 0.0f, [this] { OnHide(); }})) return;
    shown = true;
    manager.SelectPedestal(nullptr);
    manager.HideEvolutionDetail();
    // Set directly and not through ActiveToggle, which returns early when the tab is already the
    // active one and would then skip the layout done at the end of this method.
    activeTab = PlayerMenuTab::PlayerInfo;
    tooltip.Hide();
    // A kind that joins the roster while the menu is open (a summon, a shop tower) shows owned at once.
    rosterEvents.Clear();
    rosterEvents += player.Towers().OnPlayerReceiveAdditionalTower.Subscribe([this] {
        // Only rows that have already been asked for are refilled. The others read the current
        // data when ArmoryGroupAt first makes them, and the cell layout stays as it is.
        for (auto& [index, group] : armoryGroups) group->Initialize(ArmoryKindsAt(index));
    });
    OnToggleActivated();
}

void PlayerMenu::OnHide() {
    shown = false;
    rosterEvents.Clear();
    tooltip.Hide();
    // The rows stop following their towers while the menu is away.
    armoryGroups.clear();
    // Clearing the maps destroys the rows, so references handed out by ArmoryGroupAt and
    // EnemyGroupAt must not be kept past this point.
    enemyGroups.clear();
    dialogs.Hide(Armory::ArmoryDetailDialog::DialogName);
    dialogs.Hide(EnemyInfo::EnemyDetailDialog::DialogName);
}

void PlayerMenu::ActiveToggle(PlayerMenuTab tab) {
    // Choosing the tab already shown keeps its rows and its layout.
    if (tab == activeTab) return;
    activeTab = tab;
    tooltip.Hide();
    if (tab != PlayerMenuTab::Armory) manager.HideEvolutionDetail();
    OnToggleActivated();
}

// Each group takes one title cell plus half its count rounded up. Counts {3, 0, 2} with keepEmpty
// put titles at cells 0, 3 and 4 and give 6 cells; without it the titles are at 0 and 3, and there
// are 5 cells.
GroupLayout LayOutGroups(const std::vector<std::size_t>& counts, bool keepEmpty) {
    GroupLayout layout;
    for (std::size_t group = 0; group < counts.size(); ++group) {
        if (counts[group] == 0 && !keepEmpty) continue;
        // The title's index is read before the cells grow. The group's original number is stored
        // with it, so skipping an earlier group does not shift the meaning: counts {0, 4} without
        // keepEmpty yield the single title (0, 1).
        layout.titles.emplace_back(layout.cells, static_cast<std::int32_t>(group));
        layout.cells += 1 + static_cast<std::int32_t>((counts[group] + 1) / 2);
    }
    return layout;
}

// The cells are counted again on every activation: a summon may have brought kinds since.
void PlayerMenu::OnToggleActivated() {
    // Rows are cached by cell index alone, and the same index means a different row on another
    // tab, so both caches must be emptied before the new layout is used.
    armoryGroups.clear();
    enemyGroups.clear();
    std::vector<std::size_t> counts;
    if (activeTab == PlayerMenuTab::Armory) {
        const auto* bank = player.Modifiers().Tables().towersDataBank;
        for (std::int32_t rarity = 0; rarity < Data::Tower::kTowerRarityCount; ++rarity) {
            // The position in counts is the rarity's value, which GroupTitleAt and ArmoryKindsAt
            // later cast back. Without a bank each rarity counts 0 but still gets its title.
            counts.push_back(bank ? bank->Towers(static_cast<Data::Tower::TowerRarity>(rarity)).size() : 0);
        }
    } else if (activeTab == PlayerMenuTab::EnemyInfo && enemyCatalogue.enemies != nullptr) {
        // The order matters: common kinds become group 0 and bosses group 1, and the readers treat
        // any nonzero group as the bosses.
        counts = {enemyCatalogue.enemies->CommonEnemies().size(), enemyCatalogue.enemies->BossEnemies().size()};
    }
    // Every rarity has its title; the encyclopedia leaves out a class without kinds.
    auto layout = LayOutGroups(counts, activeTab == PlayerMenuTab::Armory);
    groupIndex = std::move(layout.titles);
    totalIndex = layout.cells;
}

std::string PlayerMenu::CollectionTitle() const {
    if (activeTab == PlayerMenuTab::Armory) return strings.Text(kArmoryCollectionTitle);
    return activeTab == PlayerMenuTab::EnemyInfo ? strings.Text(kEnemyCollectionTitle) : std::string();
}

std::string PlayerMenu::CollectionStatus() const {
    if (activeTab != PlayerMenuTab::Armory) return std::string();
    const auto* bank = player.Modifiers().Tables().towersDataBank;
    return FormatSkillDescription(strings.Text(kArmoryCollectionStatusFormat),
                                  {std::to_string(player.Towers().TotalTowers()), std::to_string(bank ? bank->TotalTowers() : 0)});
}

// The information tab has a fixed number of cells and ignores the layout. totalIndex is -1 until
// the first layout, which is reported as no cells.
std::int32_t PlayerMenu::NumberOfCells() const { return activeTab == PlayerMenuTab::PlayerInfo ? kPlayerInfoCells : totalIndex < 0 ? 0 : totalIndex; }

// Titles are stored in rising cell order, so the last match is the nearest one. With titles at 0,
// 3 and 4, cell 2 belongs to the title at 0 and cell 5 to the one at 4. The result is null when no
// title precedes the cell, and it points into groupIndex, so the next tab activation invalidates
// it.
const std::pair<std::int32_t, std::int32_t>* PlayerMenu::TitleBefore(std::int32_t index) const {
    const std::pair<std::int32_t, std::int32_t>* found = nullptr;
    for (const auto& title : groupIndex) {
        if (title.first <= index) found = &title;
    }
    return found;
}

std::string PlayerMenu::GroupTitleAt(std::int32_t index) const {
    const auto* title = TitleBefore(index);
    if (title == nullptr || title->first != index) return std::string();
    if (activeTab == PlayerMenuTab::EnemyInfo) return strings.Text(title->second ? kEnemyBossGroupTitle : kEnemyCommonGroupTitle);
    const auto rarity = static_cast<Data::Tower::TowerRarity>(title->second);
    const auto& tables = player.Modifiers().Tables();
    const auto owned = static_cast<std::int32_t>(player.Towers().RarityTowers(rarity).size());
    const std::int32_t total = tables.towersDataBank ? static_cast<std::int32_t>(tables.towersDataBank->Towers(rarity).size()) : 0;
    std::string text = tables.towerRarityColors ? tables.towerRarityColors->ConstructGroupTitle(rarity, owned, total) : std::string();
    // The rarity's name in the language shown, where the tables have it.
    const std::string name = Data::Tower::TowerRarityName(rarity);
    const std::string* shown = strings.Find("rarity." + name);
    // The name is searched for together with the ">" before it and the space after it, so the same
    // letters elsewhere in the markup are not touched. The offset of 1 keeps the ">" in place. If
    // either lookup fails, the title stays as built.
    if (const auto at = text.find(">" + name + " "); shown != nullptr && at != std::string::npos) text.replace(at + 1, name.size(), *shown);
    return text;
}

Armory::ArmoryTowerGroup& PlayerMenu::ArmoryGroupAt(std::int32_t index) {
    // Indexing the map inserts an empty pointer for a new cell, which the lines below fill. Later
    // calls return the same row until the maps are cleared.
    auto& group = armoryGroups[index];
    if (group) return *group;
    group = std::make_unique<Armory::ArmoryTowerGroup>(manager, player, strings);
    group->Initialize(ArmoryKindsAt(index));
    return *group;
}

std::vector<const Data::Tower::BaseTowerData*> PlayerMenu::ArmoryKindsAt(std::int32_t index) const {
    const auto* title = TitleBefore(index);
    const auto* bank = player.Modifiers().Tables().towersDataBank;
    if (activeTab != PlayerMenuTab::Armory || title == nullptr || bank == nullptr || title->first == index) return {};
    // The title takes one cell itself, so the first row is the one right after it: with the title
    // at cell 3, cell 5 is row 1 and shows entries 2 and 3.
    return RowOf(bank->Towers(static_cast<Data::Tower::TowerRarity>(title->second)), index - title->first - 1);
}

EnemyInfo::EnemyGroup& PlayerMenu::EnemyGroupAt(std::int32_t index) {
    const auto found = enemyGroups.find(index);
    if (found != enemyGroups.end()) return found->second;
    auto& group = enemyGroups[index];
    std::vector<const Data::Enemy::BaseEnemyData*> kinds;
    const auto* title = TitleBefore(index);
    const bool boss = title != nullptr && title->second != 0;
    // A title cell, another tab or an absent catalogue leaves the list empty, and the group is
    // still initialized and cached with no kinds.
    if (activeTab == PlayerMenuTab::EnemyInfo && title != nullptr && enemyCatalogue.enemies != nullptr && title->first != index) {
        kinds = RowOf(boss ? enemyCatalogue.enemies->BossEnemies() : enemyCatalogue.enemies->CommonEnemies(), index - title->first - 1);
    }
    group.Initialize(kinds, boss);
    return group;
}

void PlayerMenu::Refresh() {
    for (auto& [index, group] : armoryGroups) group->RefreshCellView();
}

std::string PlayerMenu::Title() const {
    switch (activeTab) {
        case PlayerMenuTab::PlayerInfo: return strings.Text("player.title");
        case PlayerMenuTab::Armory: return strings.Text(kArmoryCollectionTitle);
        case PlayerMenuTab::EnemyInfo: return strings.Text(kEnemyCollectionTitle);
    }
    return std::string();
}

PlayerMenu::Cell PlayerMenu::CellAt(std::int32_t index) const {
    if (activeTab != PlayerMenuTab::PlayerInfo) {
        const auto* title = TitleBefore(index);
        if (title != nullptr && title->first == index) return Cell::GroupTitle;
        return activeTab == PlayerMenuTab::Armory ? Cell::ArmoryGroup : Cell::EnemyGroup;
    }
    // Cell 0 is the statistics, cells 1 to 3 are slots 0 to 2, and whatever follows is the skill
    // list, so kPlayerInfoCells must agree with this split.
    if (index <= 0) return Cell::Statistics;
    return index <= 3 ? Cell::SkillSlot : Cell::SkillList;
}

std::vector<PlayerInfo::SkillListIcon> PlayerMenu::SkillList() const {
    std::vector<PlayerInfo::SkillListIcon> icons;
    // A skill counts as owned when the player's skills return an entry for its id. The order is
    // that of BaseSkills.
    for (const auto* skill : player.Skills().BaseSkills()) icons.push_back({skill, player.Skills().GetSkill(skill->Id()) != nullptr});
    return icons;
}

// For a skill the player does not own, the lookup yields null, and the tooltip then falls back to
// the record passed in.
void PlayerMenu::ShowTooltip(const Data::Skills::Player::PlayerSkill& skill) { tooltip.Show(skill, player.Skills().GetSkill(skill.Id()), strings); }

}  // namespace Tavrel::K590::UI::Player
