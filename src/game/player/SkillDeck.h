// The player's skill slots and mana: unlocking and rerolling a slot for gems with its random draw,
// firing a slotted skill for mana, the skills' cooldowns and effects counting down on the game-time
// tick, the mana regenerating, and the five player-wide switches the running skills turn on and off.
#pragma once

#include "engine/core/Event.h"
#include "engine/random/Random.h"
#include "game/player/PlayerWideModifiers.h"
#include "game/player/ProfileStore.h"
#include "game/player/Wallet.h"
#include "game/skills/player/PlayerSkillCatalogue.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace Tavrel::K590::Player {

class SkillDeck {
public:
    using PlayerSkill = Data::Skills::Player::PlayerSkill;
    using PlayerEffect = Data::Skills::Player::PlayerEffect;

    // While fewer skills are owned than this, an unlock or a reroll always brings a new one.
    static constexpr std::int32_t kUnlockDrawThreshold = 3;
    static constexpr std::int32_t kRerollDrawThreshold = 4;

    SkillDeck(ProfileStore& profiles, PlayerWideModifiers& modifiers, Wallet& wallet, Tavrel::Engine::Random& random,
              Tavrel::Engine::Event<>& onManaChanged)
        : profiles(profiles), modifiers(modifiers), wallet(wallet), random(random), onManaChanged(onManaChanged) {}
    SkillDeck(const SkillDeck&) = delete;
    SkillDeck& operator=(const SkillDeck&) = delete;

    // The skills there are and the battlefield they act on, wired once before the first profile
    // is loaded; until then owned skills have no definition and cannot fire.
    void Connect(const Data::Skills::Player::PlayerSkillCatalogue& catalogue, Data::Skills::Player::IPlayerSkillStage& stage);

    // Every skill there is, in the catalogue's order (empty before Connect).
    std::vector<const PlayerSkill*> BaseSkills() const;
    const PlayerSkill* GetBaseSkill(const std::string& skillId) const;
    SkillData* GetSkill(const std::string& skillId) const;
    // The slot at the index held to 0 ... 2; null without a profile.
    SkillSlot* GetSkillSlot(std::int32_t index) const;

    bool CanUnlockSkill(const SkillSlot* slot) const;
    bool CanRerollSkill(const SkillSlot* slot) const;
    // Draw first, then charge, then deliver, saved in one commit. False, charging nothing, for a
    // missing slot, one already open (unlock) or still locked (reroll), or a draw with nothing to give.
    // A reroll ends the slot's running effect at once; its cooldown goes on.
    bool UnlockSkillSlot(SkillSlot* slot);
    bool RerollSkillSlot(SkillSlot* slot);

    // Enough mana, no cooldown and no effect running.
    bool CanUseSkill(const SkillData* skill) const;
    // Fires the skill and pays its mana; false, paying nothing, when it cannot fire now.
    bool UseSkill(SkillData* skill);
    // One game-time tick of a started run: the mana grows by its regeneration (faster while Regen
    // runs) up to the maximum. Nothing at the maximum.
    void RegenMana();
    // One game-time tick: every owned skill's cooldown and running effect count down a second.
    void CountDown();
    // Every running effect ends now (a reset, a profile read back).
    void EndSkills();
    // The owned skills' cooldowns by id, and the same given to the skills of a profile read back.
    std::vector<std::pair<std::string, float>> Cooldowns() const;
    void KeepCooldowns(const std::vector<std::pair<std::string, float>>& cooldowns);

    // A player-wide effect on with its value, or back to its resting value.
    void Switch(PlayerEffect effect, bool active, float percentage);

private:
    struct Draw {
        const PlayerSkill* fresh = nullptr;
        SkillData* owned = nullptr;
    };
    // The skill a slot would receive; none when nothing is left to give.
    std::optional<Draw> DrawSkill(std::int32_t threshold);
    std::optional<Draw> DrawNew();
    std::optional<Draw> DrawUnslotted();
    // The slot takes the drawn skill, a new one joining the owned skills.
    void Deliver(SkillSlot& slot, const Draw& draw);

    ProfileStore& profiles;
    PlayerWideModifiers& modifiers;
    Wallet& wallet;
    Tavrel::Engine::Random& random;
    Tavrel::Engine::Event<>& onManaChanged;
    const Data::Skills::Player::PlayerSkillCatalogue* catalogue = nullptr;
    Data::Skills::Player::IPlayerSkillStage* stage = nullptr;
};

}  // namespace Tavrel::K590::Player
