// The slots' draws and prices, the use of a skill, the countdowns, the mana and the switches.
#include "game/player/SkillDeck.h"

#include <algorithm>

namespace Tavrel::K590::Player {

void SkillDeck::Connect(const Data::Skills::Player::PlayerSkillCatalogue& skills, Data::Skills::Player::IPlayerSkillStage& battlefield) {
    // A second call throws before anything is changed.
    if (catalogue != nullptr) throw std::logic_error("the skill slots are wired once");
    catalogue = &skills;
    stage = &battlefield;
    // The function keeps references to both arguments and is handed to the profile store, so the
    // catalogue and the battlefield must outlive every later load or creation of a profile.
    const auto definitions = [&skills, &battlefield](const std::string& skillId) { return skills.CreateInstance(skillId, battlefield); };
    profiles.SetSkillDefinitions(definitions);
    // The store's function serves profiles loaded or made later; one that is already there gets
    // its definitions here.
    if (auto* profile = profiles.Profile()) profile->InitializeSkills(definitions);
}

std::vector<const SkillDeck::PlayerSkill*> SkillDeck::BaseSkills() const {
    std::vector<const PlayerSkill*> skills;
    if (catalogue == nullptr) return skills;
    for (const auto& skill : catalogue->Skills()) skills.push_back(skill.get());
    return skills;
}

const SkillDeck::PlayerSkill* SkillDeck::GetBaseSkill(const std::string& skillId) const {
    return catalogue != nullptr && !skillId.empty() ? catalogue->Find(skillId) : nullptr;
}

SkillData* SkillDeck::GetSkill(const std::string& skillId) const {
    auto* profile = profiles.Profile();
    return profile && !skillId.empty() ? profile->GetSkill(skillId) : nullptr;
}

SkillSlot* SkillDeck::GetSkillSlot(std::int32_t index) const {
    auto* profile = profiles.Profile();
    if (!profile) return nullptr;
    auto& slots = profile->SkillSlots();
    // An index outside the slots picks the nearest one: with three slots, -1 gives slot 0 and 7
    // gives slot 2.
    return &slots[static_cast<std::size_t>(std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(slots.size()) - 1))];
}

bool SkillDeck::CanUnlockSkill(const SkillSlot* slot) const { return slot != nullptr && wallet.IsEnoughGem(slot->UnlockCost()); }
bool SkillDeck::CanRerollSkill(const SkillSlot* slot) const { return slot != nullptr && wallet.IsEnoughGem(slot->RerollCost()); }

bool SkillDeck::UnlockSkillSlot(SkillSlot* slot) {
    if (slot == nullptr || !slot->IsLocked()) return false;
    const auto draw = DrawSkill(kUnlockDrawThreshold);
    if (!draw) return false;
    // Opened before the charge and alive until the return, so whatever is written for the gems and
    // the profile with the new skill go out together. It starts only after the draw succeeded.
    const auto batch = profiles.BatchWrites();
    wallet.UseGem(slot->UnlockCost());
    Deliver(*slot, *draw);
    profiles.SaveProfile();
    return true;
}

bool SkillDeck::RerollSkillSlot(SkillSlot* slot) {
    if (slot == nullptr || slot->IsLocked()) return false;
    // The slot still holds its present skill during the draw, so a reroll cannot bring that one
    // back. Once replaced, the skill stays owned and can return through DrawUnslotted.
    const auto draw = DrawSkill(kRerollDrawThreshold);
    if (!draw) return false;
    const auto batch = profiles.BatchWrites();
    wallet.UseGem(slot->RerollCost());
    // Must come before Deliver, which overwrites the slot's skill id; afterwards the old skill
    // could no longer be found through the slot.
    if (auto* running = GetSkill(slot->SkillId())) running->Deactive();
    Deliver(*slot, *draw);
    profiles.SaveProfile();
    return true;
}

// Chooses between a new skill and an owned one. With a threshold of 3 and a larger catalogue, 2
// owned skills mean a new one, while 3 mean an even chance of either. Once as many are owned as
// the catalogue has, an owned one is tried first and no random value is taken for the choice.
std::optional<SkillDeck::Draw> SkillDeck::DrawSkill(std::int32_t threshold) {
    const auto* profile = profiles.Profile();
    if (!profile) return std::nullopt;
    const auto owned = static_cast<std::int32_t>(profile->Skills().size());
    const bool everyKindOwned = owned >= static_cast<std::int32_t>(BaseSkills().size());
    // From the threshold on, half the draws bring back an owned skill no slot holds.
    const bool bringBack = owned >= threshold && (everyKindOwned || random.Value() < 0.5f);
    auto draw = bringBack ? DrawUnslotted() : DrawNew();
    // The other kind of draw when the chosen one has nothing to give (a catalogue of few kinds).
    if (!draw) draw = bringBack ? DrawNew() : DrawUnslotted();
    return draw;
}

std::optional<SkillDeck::Draw> SkillDeck::DrawNew() {
    std::vector<const PlayerSkill*> candidates;
    for (const auto* skill : BaseSkills()) {
        if (GetSkill(skill->Id()) == nullptr) candidates.push_back(skill);
    }
    if (candidates.empty()) return std::nullopt;
    return Draw{candidates[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(candidates.size())))], nullptr};
}

// Relies on DrawSkill having returned already when there is no profile; the pointer is not tested
// again.
std::optional<SkillDeck::Draw> SkillDeck::DrawUnslotted() {
    auto* profile = profiles.Profile();
    std::vector<SkillData*> candidates;
    for (const auto& skill : profile->Skills()) {
        const auto& slots = profile->SkillSlots();
        // A locked slot does not hold its skill, even if it carries an id.
        const bool slotted = std::any_of(slots.begin(), slots.end(),
                                         [&](const SkillSlot& slot) { return !slot.IsLocked() && slot.SkillId() == skill->SkillId(); });
        if (!slotted) candidates.push_back(skill.get());
    }
    if (candidates.empty()) return std::nullopt;
    return Draw{nullptr, candidates[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(candidates.size())))]};
}

// A draw has one of its two pointers set: `owned` is used as it is, `fresh` is first turned into
// an owned skill.
void SkillDeck::Deliver(SkillSlot& slot, const Draw& draw) {
    SkillData* skill = draw.owned;
    if (skill == nullptr) {
        auto fresh = std::make_unique<SkillData>(draw.fresh->Id());
        // Catalogue and stage are set here, because a fresh draw comes from BaseSkills, which is
        // empty before Connect. The definition goes in before the slot is unlocked, so listeners
        // to the slot's change already find its name and costs.
        fresh->Initialize(catalogue->CreateInstance(draw.fresh->Id(), *stage));
        // The profile takes ownership; the slot is only given a pointer to the skill, so the skill
        // must outlive its place in the slot.
        skill = &profiles.Profile()->AddSkill(std::move(fresh));
    }
    slot.Unlock(skill);
}

// Mana equal to the cost is enough: 50 mana pays for a skill of 50. Cooldown and effect are tested
// separately, since an effect may outlast its cooldown.
bool SkillDeck::CanUseSkill(const SkillData* skill) const {
    const auto* profile = profiles.Profile();
    return skill != nullptr && profile && skill->Definition() != nullptr && skill->ManaCost() <= profile->Mana() &&
           !skill->IsOnCooldown() && !skill->IsActive();
}

bool SkillDeck::UseSkill(SkillData* skill) {
    // The definition may still refuse after the checks, so mana is taken only once Active has
    // succeeded. CanUseSkill has also made sure that there is a profile.
    if (!CanUseSkill(skill) || !skill->Active()) return false;
    auto* profile = profiles.Profile();
    profile->SetMana(profile->Mana() - skill->ManaCost());
    // Only marks the mana; the write follows with the next write of changes, so firing a skill
    // does not save the profile.
    profiles.MarkManaChanged();
    onManaChanged.Raise();
    return true;
}

void SkillDeck::RegenMana() {
    auto* profile = profiles.Profile();
    if (!profile || profile->Mana() >= profile->MaxMana()) return;
    const float regen = modifiers.RegenPercentage();
    // The factor never slows regeneration: with a regeneration of 2 a factor of 3 adds 6, while
    // the resting 1, or anything below it, adds 2.
    profile->SetMana(profile->Mana() + profile->ManaRegen() * (regen > 1.0f ? regen : 1.0f));
    profiles.MarkManaChanged();
    onManaChanged.Raise();
}

void SkillDeck::CountDown() {
    if (auto* profile = profiles.Profile()) {
        for (const auto& skill : profile->Skills()) skill->ReduceCooldown(1.0f);
    }
}

void SkillDeck::EndSkills() {
    if (auto* profile = profiles.Profile()) {
        for (const auto& skill : profile->Skills()) skill->Deactive();
    }
}

// Ids and seconds are copied rather than pointers kept, so the list stays usable after the profile
// and its skills have been replaced.
std::vector<std::pair<std::string, float>> SkillDeck::Cooldowns() const {
    std::vector<std::pair<std::string, float>> cooldowns;
    if (const auto* profile = profiles.Profile()) {
        for (const auto& skill : profile->Skills()) cooldowns.emplace_back(skill->SkillId(), skill->RemainingCooldown());
    }
    return cooldowns;
}

void SkillDeck::KeepCooldowns(const std::vector<std::pair<std::string, float>>& cooldowns) {
    for (const auto& [skillId, seconds] : cooldowns) {
        // An id the new profile does not own is passed over, and a skill that is not in the list
        // keeps the cooldown it has.
        if (auto* skill = GetSkill(skillId)) skill->KeepCooldown(seconds);
    }
}

// Gamble and Morale rest at 0, the other three at 1. Quicken receives only the increase, so 0.5 is
// set as 1.5; Overclock and Regen receive the whole factor, so 2 is set as 2. When switching off,
// `percentage` is ignored.
void SkillDeck::Switch(PlayerEffect effect, bool active, float percentage) {
    switch (effect) {
        case PlayerEffect::Gamble: modifiers.SetGamblePercentage(active ? percentage : 0.0f); return;
        case PlayerEffect::Morale: modifiers.SetMoralePercentage(active ? percentage : 0.0f); return;
        case PlayerEffect::Overclock: modifiers.SetOverclockPercentage(active ? percentage : 1.0f); return;
        case PlayerEffect::Quicken: modifiers.SetQuickenPercentage(active ? percentage + 1.0f : 1.0f); return;
        case PlayerEffect::Regen: modifiers.SetRegenPercentage(active ? percentage : 1.0f); return;
    }
}

}  // namespace Tavrel::K590::Player
