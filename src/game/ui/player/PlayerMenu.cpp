// The player menu's tabs and cells, and what the player information cells show and do.
#include "game/ui/player/PlayerMenu.h"

#include "game/data/skills/SkillDescription.h"

#include <cmath>

namespace Tavrel::K590::UI::Player {

namespace {

using Data::Skills::Base::FormatSkillDescription;
using Data::Skills::Base::FormatSkillNumber;

std::string Plain(float value) { return FormatSkillNumber(value); }

}  // namespace

namespace PlayerInfo {

std::string GameStatisticsItem::Text() const {
    const auto& modifiers = player.Modifiers();
    const auto& own = modifiers.PlayerModifiers();
    const float speed = (manager.Boosts().GlobalGameSpeedBonus() - 1.0f) * 100.0f;
    const float medal = manager.GlobalMedalBonus() * 100.0f;
    // The running skills count: Quicken's attack speed, Morale's critical chance, Overclocking's damage.
    const float attackSpeed = (own.attackSpeedModifier + modifiers.QuickenPercentage() - 1.0f) * 100.0f;
    const float critical = (own.criticalChanceModifier + modifiers.MoralePercentage()) * 100.0f;
    const float damage = (manager.GlobalDamageBonus() * modifiers.OverclockPercentage() - 1.0f) * 100.0f;
    const float criticalDamage = (own.criticalDamageModifier - 1.0f) * 100.0f;
    const float gold = manager.GlobalGoldDropBonus() * 100.0f;
    return FormatSkillDescription(kDisplayFormat, {speed, medal, attackSpeed, critical, damage, criticalDamage, gold, player.ResetTime()});
}

const Tavrel::K590::Player::SkillSlot* SkillSlotItem::Slot() const { return player.Skills().GetSkillSlot(slotIndex); }

bool SkillSlotItem::IsLocked() const { return Slot() == nullptr || Slot()->IsLocked(); }

std::string SkillSlotItem::Icon() const { return !IsLocked() && Slot()->Skill() ? Slot()->Skill()->Icon() : std::string(); }
std::string SkillSlotItem::Name() const { return !IsLocked() && Slot()->Skill() ? Slot()->Skill()->Name() : std::string(); }
std::string SkillSlotItem::Description() const {
    return !IsLocked() && Slot()->Skill() ? Slot()->Skill()->Description() : std::string();
}
std::string SkillSlotItem::ManaCostText() const {
    return !IsLocked() && Slot()->Skill() ? Plain(Slot()->Skill()->ManaCost()) : std::string();
}
std::string SkillSlotItem::CooldownText() const {
    return !IsLocked() && Slot()->Skill() ? Plain(Slot()->Skill()->Cooldown()) : std::string();
}

std::string SkillSlotItem::PriceText() const {
    if (Slot() == nullptr) return std::string();
    return FormatSkillDescription(kPriceFormat, {Plain(IsLocked() ? Slot()->UnlockCost() : Slot()->RerollCost())});
}

bool SkillSlotItem::IsButtonUsable() const {
    return IsLocked() ? player.Skills().CanUnlockSkill(Slot()) : player.Skills().CanRerollSkill(Slot());
}

bool SkillSlotItem::OnButtonClick() {
    // Asked again at the tap: the price shown is the price charged.
    if (!IsButtonUsable()) return false;
    auto* slot = player.Skills().GetSkillSlot(slotIndex);
    return IsLocked() ? player.Skills().UnlockSkillSlot(slot) : player.Skills().RerollSkillSlot(slot);
}

void SkillTooltip::Show(const Data::Skills::Player::PlayerSkill& skill, const Tavrel::K590::Player::SkillData* owned) {
    icon = skill.Icon();
    name = skill.Name();
    description = owned ? owned->Description() : skill.Description();
    cooldown = Plain(owned ? owned->Cooldown() : skill.Cooldown());
    cost = Plain(skill.ManaCost());
    shown = true;
}

}  // namespace PlayerInfo

PlayerMenu::PlayerMenu(Managers::GameManager& manager, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs)
    : manager(manager), player(player), dialogs(dialogs), statistics(manager, player) {
    for (std::int32_t index = 0; index < 3; ++index) slots.emplace_back(player, index);
}

void PlayerMenu::Open() {
    if (!dialogs.Show(DialogName, {"Player", "", 0.0f, [this] { OnHide(); }})) return;
    shown = true;
    manager.SelectPedestal(nullptr);
    manager.HideEvolutionDetail();
    activeTab = PlayerMenuTab::PlayerInfo;
    tooltip.Hide();
}

void PlayerMenu::OnHide() {
    shown = false;
    tooltip.Hide();
}

void PlayerMenu::ActiveToggle(PlayerMenuTab tab) {
    if (tab == activeTab) return;
    activeTab = tab;
    tooltip.Hide();
    if (tab != PlayerMenuTab::Armory) manager.HideEvolutionDetail();
}

std::string PlayerMenu::Title() const {
    switch (activeTab) {
        case PlayerMenuTab::PlayerInfo: return "Player";
        case PlayerMenuTab::Armory: return "Turret Collection";
        case PlayerMenuTab::EnemyInfo: return "Enemy Encyclopedia";
    }
    return std::string();
}

PlayerMenu::Cell PlayerMenu::CellAt(std::int32_t index) const {
    if (activeTab != PlayerMenuTab::PlayerInfo) return Cell::Coming;
    if (index <= 0) return Cell::Statistics;
    return index <= 3 ? Cell::SkillSlot : Cell::SkillList;
}

std::vector<PlayerInfo::SkillListIcon> PlayerMenu::SkillList() const {
    std::vector<PlayerInfo::SkillListIcon> icons;
    for (const auto* skill : player.Skills().BaseSkills()) icons.push_back({skill, player.Skills().GetSkill(skill->Id()) != nullptr});
    return icons;
}

void PlayerMenu::ShowTooltip(const Data::Skills::Player::PlayerSkill& skill) { tooltip.Show(skill, player.Skills().GetSkill(skill.Id())); }

}  // namespace Tavrel::K590::UI::Player
