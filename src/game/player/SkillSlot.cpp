// A skill slot: opening it, filling it and its saved form.
#include "game/player/SkillSlot.h"

#include "game/player/SkillData.h"

#include <cmath>
#include <stdexcept>

namespace Tavrel::K590::Player {

SkillSlot::SkillSlot(bool locked, const SkillData* skillData, std::int32_t index) : isLock(locked) {
    if (skillData) {
        skillId = skillData->SkillId();
        skill = skillData;
    }
    // Only a last slot that starts locked takes this price; every other slot keeps the default
    // unlock cost.
    if (index == kLastSlotIndex && locked) unlockCost = kLastSlotUnlockCost;
}

void SkillSlot::Initialize(const SkillData* owned) {
    // A locked slot or one without an id gets no skill, whatever is passed. The id itself stays,
    // so it is saved again even when no owned skill was found for it.
    skill = !isLock && !skillId.empty() ? owned : nullptr;
}

void SkillSlot::Unlock(const SkillData* skillData) {
    // Thrown before any field changes, so the slot keeps its state.
    if (!skillData) throw std::invalid_argument("SkillData is null");
    const bool wasLocked = isLock;
    isLock = false;
    skillId = skillData->SkillId();
    skill = skillData;
    // Raised last, so listeners see the new skill in place; they get true for a first opening and
    // false for a reroll.
    OnSkillDataChanged.Raise(wasLocked);
}

void to_json(Tavrel::Engine::Json& json, const SkillSlot& slot) {
    json = Tavrel::Engine::Json::object();
    json["isLock"] = slot.IsLocked();
    json["rerollCost"] = slot.RerollCost();
    json["unlockCost"] = slot.UnlockCost();
    json["skillId"] = slot.SkillId();
}

SkillSlot ReadSkillSlot(const Tavrel::Engine::JsonReader& reader) {
    reader.ExpectObject();
    SkillSlot slot;
    slot.isLock = reader.GetBool("isLock", slot.isLock);
    slot.rerollCost = reader.GetFloat("rerollCost", slot.rerollCost);
    // Written as a negation so that NaN fails too, since every comparison with it is false;
    // infinity passes that test and needs its own.
    if (!(slot.rerollCost >= 0.0f) || std::isinf(slot.rerollCost)) reader["rerollCost"].Fail("must be a finite number, not negative");
    slot.unlockCost = reader.GetFloat("unlockCost", slot.unlockCost);
    if (!(slot.unlockCost >= 0.0f) || std::isinf(slot.unlockCost)) reader["unlockCost"].Fail("must be a finite number, not negative");
    // Only the id is stored; Initialize has to link the slot to the owned skill afterwards.
    slot.skillId = reader.GetString("skillId", slot.skillId);
    return slot;
}

}  // namespace Tavrel::K590::Player
