// PlayerSkill: the active skills the player fires from the slots for mana, and the stage they act
// on (the enemies, the effects, the enemy clock and the player-wide switches). Each owned skill works
// on its own instance, bound to the stage; the authored record only answers its numbers.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "game/battle/effects/Projectile.h"
#include "game/battle/effects/VFX.h"
#include "game/data/skills/BaseSkill.h"
#include "game/data/skills/IActiveSkill.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::K590::Enemy {
class EnemyController;
}

namespace Tavrel::K590::Data::Skills::Player {

// The profile's permanent skill upgrades, as fractions.
struct PlayerSkillBonuses {
    float coolDown = 0.0f;
    float duration = 0.0f;
    float effect = 0.0f;
};

// The player-wide effects a skill switches on while it runs.
enum class PlayerEffect { Gamble, Morale, Overclock, Quicken, Regen };

class IPlayerSkillStage {
public:
    using EnemyController = ::Tavrel::K590::Enemy::EnemyController;
    virtual ~IPlayerSkillStage() = default;

    // The regular enemies walking, or the living boss when none walk, or nothing.
    virtual std::vector<EnemyController*> Enemies() const = 0;
    virtual Tavrel::Engine::Random& Random() = 0;
    virtual Tavrel::Engine::Clock& EnemyClock() = 0;
    virtual PlayerSkillBonuses Bonuses() const = 0;
    virtual void ShakeCamera() = 0;
    virtual VisualEffect::Impact* ShowImpact(const VisualEffect::VfxTemplate& look, const EnemyController& enemy) = 0;
    virtual VisualEffect::Impact* ShowImpact(const VisualEffect::VfxTemplate& look, Tavrel::Engine::Vector3 position) = 0;
    virtual void HideImpact(VisualEffect::Impact* impact) = 0;
    virtual void ShowProjectile(const VisualEffect::VfxTemplate& look, EnemyController& enemy, Tavrel::Engine::Vector3 start,
                                VisualEffect::Projectile::EnemyHit onHit) = 0;
    virtual void ShowProjectile(const VisualEffect::VfxTemplate& look, Tavrel::Engine::Vector3 start, Tavrel::Engine::Vector3 target,
                                VisualEffect::Projectile::PointHit onHit) = 0;
    virtual void PlaySound(const std::string& clip) = 0;
    // Turns a player-wide effect on with its value, or off.
    virtual void SwitchEffect(PlayerEffect effect, bool active, float percentage) = 0;
    // The gold boost indicator's time left while Gamble runs; 0 hides it.
    virtual void ShowGoldBoostTime(float seconds) = 0;
};

class PlayerSkill : public Base::BaseSkill, public Base::IActiveSkill {
public:
    struct Numbers {
        std::string icon;
        float manaCost = 0.0f;
        float cooldown = 0.0f;
        float duration = 0.0f;
        // The kind's authored fraction (hit points taken, slow, extra gold, ...).
        float strength = 0.0f;
    };

    ~PlayerSkill() override;

    const Numbers& Authored() const { return numbers; }
    void SetAuthored(Numbers value) { numbers = std::move(value); }
    const std::string& Icon() const { return numbers.icon; }
    float ManaCost() const { return numbers.manaCost; }
    // The effective values: the authored ones with the profile's upgrades (plain on an unbound record).
    float Cooldown() const { return (1.0f - Bonuses().coolDown) * numbers.cooldown; }
    float Duration() const override { return (1.0f + Bonuses().duration) * numbers.duration; }
    float Strength() const { return (1.0f + Bonuses().effect) * numbers.strength; }
    // Instant kinds strike once and have nothing to end.
    virtual bool IsInstant() const { return false; }
    // Kinds that stop or slow enemies on the road while they run: out of the towers' reach that
    // only keeps them longer from the towers (and the boss waits for every regular enemy).
    virtual bool HoldsEnemies() const { return false; }
    std::string Description() const override;
    // The same numbers filled into another format, the description in a language's table.
    std::string DescribeWith(std::string_view format) const;
    // The authored kind ("AirStrike", ...), which names the skill's key in the string tables.
    const std::string& Kind() const { return kind; }
    void SetKind(std::string value) { kind = std::move(value); }

    void ReduceDuration(float amount) override;
    void IncreaseDuration(float amount) override;
    // The holder's count of the effect's seconds left, after each tick.
    virtual void DurationLeft(float seconds) { static_cast<void>(seconds); }

    // This instance acts on `stage` from now on.
    void Bind(IPlayerSkillStage& value) { stage = &value; }
    bool IsBound() const { return stage != nullptr; }

protected:
    PlayerSkill() = default;
    PlayerSkill(const PlayerSkill& other) : Base::BaseSkill(other), Base::IActiveSkill(other), numbers(other.numbers), kind(other.kind) {}

    // The values the description's placeholders take, in order.
    virtual std::vector<float> DescriptionValues() const = 0;
    IPlayerSkillStage& Stage() const;
    // Lives as long as this instance: what a projectile in flight calls back checks it first.
    std::weak_ptr<int> Alive() const { return alive; }

private:
    PlayerSkillBonuses Bonuses() const;

    Numbers numbers;
    std::string kind;
    IPlayerSkillStage* stage = nullptr;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace Tavrel::K590::Data::Skills::Player
