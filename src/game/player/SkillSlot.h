// One of the profile's three skill slots: locked or open, what unlocking and rerolling it cost in
// gems, and the id of the skill it holds. Saved as {"isLock", "rerollCost", "unlockCost", "skillId"};
// the reference to the owned skill is found again by id after loading.
#pragma once

#include "engine/core/Event.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::Player {

class SkillData;

class SkillSlot {
public:
    static constexpr float kRerollCost = 20.0f;
    static constexpr float kUnlockCost = 50.0f;
    // The last slot costs more to open.
    static constexpr float kLastSlotUnlockCost = 100.0f;
    static constexpr std::int32_t kLastSlotIndex = 2;

    SkillSlot() = default;
    SkillSlot(bool locked, const SkillData* skillData, std::int32_t index);

    bool IsLocked() const { return isLock; }
    float UnlockCost() const { return unlockCost; }
    float RerollCost() const { return rerollCost; }
    const std::string& SkillId() const { return skillId; }
    const SkillData* Skill() const { return skill; }

    // Binds the slot to the owned skill of its id; an open slot whose skill is no longer owned holds none.
    void Initialize(const SkillData* owned);
    // Puts a skill into the slot (also a reroll); a missing skill throws std::invalid_argument.
    void Unlock(const SkillData* skillData);

    // Raised when the slot receives a skill; true when the slot was locked before.
    Tavrel::Engine::Event<bool> OnSkillDataChanged;

private:
    friend SkillSlot ReadSkillSlot(const Tavrel::Engine::JsonReader& reader);

    bool isLock = true;
    float rerollCost = kRerollCost;
    float unlockCost = kUnlockCost;
    std::string skillId;
    const SkillData* skill = nullptr;
};

void to_json(Tavrel::Engine::Json& json, const SkillSlot& slot);
// Missing members keep the defaults of a locked slot; negative costs are an error naming the path.
SkillSlot ReadSkillSlot(const Tavrel::Engine::JsonReader& reader);

}  // namespace Tavrel::K590::Player
