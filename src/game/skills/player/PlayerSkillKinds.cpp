// The kinds' activations and endings. A hold keeps its own list of the enemies it stopped and lets
// go of exactly those; an enemy that dies or leaves the path while held is dropped from the list.
#include "game/skills/player/PlayerSkillKinds.h"

#include "game/battle/enemy/EnemyController.h"

#include <functional>
#include <map>

namespace Tavrel::K590::Data::Skills::Player {

namespace {

using ::Tavrel::K590::Enemy::EnemyController;
using Tavrel::Engine::Vector3;
using VisualEffect::VfxTemplate;

VfxTemplate Look(const char* name, float seconds, bool loop, bool wraps) {
    VfxTemplate look;
    look.name = name;
    look.particleDuration = seconds;
    look.loop = loop;
    look.wrapsEnemy = wraps;
    return look;
}

// Built on the first call and kept for the whole run, so the reference stays valid. This look
// loops, so a hold has to end it through HideImpact; the blast and the volt are made to play once.
const VfxTemplate& Frost() {
    static const VfxTemplate look = Look(kFrostLook, 1.0f, true, false);
    return look;
}
const VfxTemplate& Blast() {
    static const VfxTemplate look = Look(kBlastLook, 0.8f, false, false);
    return look;
}
const VfxTemplate& Volt() {
    static const VfxTemplate look = Look(kVoltLook, 0.5f, false, false);
    return look;
}
const VfxTemplate& Missile() {
    static const VfxTemplate look = Look(kMissileLook, 0.0f, false, false);
    return look;
}

// The enemies one skill holds in place, each with the look shown on it.
class HeldEnemies {
public:
    // Declaring the copy constructor below takes away the implicit default one, which the skills'
    // hold members need.
    HeldEnemies() = default;
    // A copy of a skill holds nothing yet.
    HeldEnemies(const HeldEnemies&) {}
    // The handlers subscribed in Hold capture this object's address, so entries must not pass to
    // another HeldEnemies.
    HeldEnemies& operator=(const HeldEnemies&) = delete;

    // Each entry stands for one pause and one pair of subscriptions. An enemy already held is left
    // as it is, so activating twice does not pause it twice. A null look holds without showing
    // anything.
    void Hold(IPlayerSkillStage& stage, EnemyController& enemy, const VfxTemplate* look) {
        if (held.count(&enemy) != 0) return;
        enemy.PauseMoving(true);
        auto& entry = held[&enemy];
        entry.impact = look != nullptr ? stage.ShowImpact(*look, enemy) : nullptr;
        // Gone from the field: forgotten, its look hidden, its walk left alone.
        auto forget = [this, &stage](EnemyController& gone) { Forget(stage, gone); };
        entry.subscriptions += enemy.OnDied.Subscribe(forget);
        entry.subscriptions += enemy.OnCompletedPath.Subscribe(forget);
    }
    // Every enemy still held walks on.
    void ReleaseAll(IPlayerSkillStage& stage) {
        // The list is emptied before any enemy or the stage is called, so a Forget raised from
        // inside the loop finds nothing to erase. The subscriptions go with `released` at the end
        // of the method.
        auto released = std::move(held);
        // A moved-from map is valid but its content is unspecified, so it is emptied explicitly.
        held.clear();
        for (auto& [enemy, entry] : released) {
            if (!enemy->IsDead()) enemy->PauseMoving(false);
            if (entry.impact != nullptr) stage.HideImpact(entry.impact);
        }
    }

private:
    struct Entry {
        VisualEffect::Impact* impact = nullptr;
        Tavrel::Engine::SubscriptionSet subscriptions;
    };
    void Forget(IPlayerSkillStage& stage, EnemyController& enemy) {
        const auto found = held.find(&enemy);
        if (found == held.end()) return;
        if (found->second.impact != nullptr) stage.HideImpact(found->second.impact);
        // The entry owns the subscription running now: it goes after the raise.
        pendingRemoval = std::move(found->second.subscriptions);
        held.erase(found);
    }

    std::map<EnemyController*, Entry> held;
    // Keeps the last forgotten enemy's subscriptions until the next Forget replaces them or the
    // skill itself goes.
    Tavrel::Engine::SubscriptionSet pendingRemoval;
};

// One living enemy drawn from the field, or null.
EnemyController* RandomEnemy(IPlayerSkillStage& stage) {
    const auto enemies = stage.Enemies();
    if (enemies.empty()) return nullptr;
    // The index relies on Range leaving out its upper end: with 3 enemies it must give 0, 1 or 2.
    EnemyController* chosen = enemies[static_cast<std::size_t>(stage.Random().Range(0, static_cast<std::int32_t>(enemies.size())))];
    // There is one draw and no second try: a null or dead pick gives null, and the calling
    // Activate then returns false.
    return chosen != nullptr && !chosen->IsDead() ? chosen : nullptr;
}

// Self must be the class finally made, since Clone casts to it and uses its copy constructor;
// SingleHold and Switch pass their Kind down for this. The copy starts with an empty hold list,
// while plain fields such as `running` and `taken` are copied as they stand.
template <class Self>
class Cloneable : public PlayerSkill {
public:
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

// Holds one random enemy for the duration; MagneticBomb also strikes it.
template <class Kind, bool strikes>
class SingleHold : public Cloneable<Kind> {
public:
    bool HoldsEnemies() const override { return true; }
    bool Activate() override {
        auto& stage = this->Stage();
        EnemyController* target = RandomEnemy(stage);
        if (target == nullptr) return false;
        hold.Hold(stage, *target, &Frost());
        // The strike comes after the hold, so if it kills, the OnDied subscription is already in
        // place and the entry is dropped.
        if (strikes) target->ReceiveDamage(this->Strength());
        return true;
    }
    void Deactivate() override { hold.ReleaseAll(this->Stage()); }

protected:
    std::vector<float> DescriptionValues() const override {
        // Strength is a share and is shown in percent: 0.25 with a duration of 4 gives 25 and 4.
        if (strikes) return {this->Strength() * 100.0f, this->Duration()};
        return {this->Duration()};
    }

private:
    HeldEnemies hold;
};

class AbsoluteZero final : public SingleHold<AbsoluteZero, false> {};
class MagneticBomb final : public SingleHold<MagneticBomb, true> {};

class ColdWave final : public Cloneable<ColdWave> {
public:
    bool HoldsEnemies() const override { return true; }
    bool Activate() override {
        auto& stage = Stage();
        const auto enemies = stage.Enemies();
        if (enemies.empty()) return false;
        for (EnemyController* enemy : enemies) {
            // Only enemies on the field at this moment are stopped; those that appear later walk
            // on.
            if (enemy != nullptr && !enemy->IsDead()) hold.Hold(stage, *enemy, &Frost());
        }
        return true;
    }
    void Deactivate() override { hold.ReleaseAll(Stage()); }

protected:
    std::vector<float> DescriptionValues() const override { return {Duration()}; }

private:
    HeldEnemies hold;
};

// A missile at every enemy; each one it hits is held until the strike ends.
class AirStrike final : public Cloneable<AirStrike> {
public:
    static constexpr float kSpread = 40.0f;

    bool HoldsEnemies() const override { return true; }
    bool Activate() override {
        auto& stage = Stage();
        const auto enemies = stage.Enemies();
        if (enemies.empty()) return false;
        // Set before the first missile goes out, because the hit handler reads it to decide
        // whether to hold.
        running = true;
        for (EnemyController* enemy : enemies) {
            if (enemy == nullptr) continue;
            // Every missile starts at height 40, with x and z drawn separately between -40 and 40.
            const Vector3 start{stage.Random().Range(-kSpread, kSpread), kSpread, stage.Random().Range(-kSpread, kSpread)};
            // A missile can land after the skill is gone, so the handler tests the `alive` token
            // before it touches any member.
            stage.ShowProjectile(Missile(), *enemy, start, [this, alive = Alive()](EnemyController* hit, Vector3) {
                if (alive.expired() || hit == nullptr || hit->IsDead()) return;
                auto& field = Stage();
                field.ShakeCamera();
                // Damage comes before the hold, so an enemy killed by the missile is never paused.
                hit->ReceiveDamage(Strength());
                const auto* kind = hit->BaseData();
                // An enemy without base data counts as not flying and so gets the blast.
                const bool flies = kind != nullptr && kind->IsFlying();
                // A missile landing after the strike ended only strikes.
                if (running && !hit->IsDead()) hold.Hold(field, *hit, nullptr);
                if (!flies) field.ShowImpact(Blast(), *hit);
            });
        }
        return true;
    }
    void Deactivate() override {
        // Cleared so that missiles still in the air cannot hold an enemy after this release, when
        // no later ending would be due to let it go.
        running = false;
        hold.ReleaseAll(Stage());
    }

protected:
    std::vector<float> DescriptionValues() const override { return {Strength() * 100.0f, Duration()}; }

private:
    HeldEnemies hold;
    bool running = false;
};

class AtomicBomb final : public Cloneable<AtomicBomb> {
public:
    static constexpr Vector3 kStartPosition{0.0f, 40.0f, 0.0f};

    // ReadSkill accepts a duration of 0 for kinds that answer true here; the others need a
    // positive one.
    bool IsInstant() const override { return true; }
    bool Activate() override {
        Stage().ShowProjectile(Missile(), kStartPosition, Vector3{}, [this, alive = Alive()](Vector3 at) {
            if (alive.expired()) return;
            auto& stage = Stage();
            stage.ShowImpact(Blast(), at);
            stage.ShakeCamera();
            // The enemies are read when the bomb lands, not when it is launched, so those that
            // arrived during the flight are struck too.
            for (EnemyController* enemy : stage.Enemies()) {
                if (enemy != nullptr && !enemy->IsDead()) enemy->ReceiveDamage(Strength());
            }
        });
        return true;
    }
    // Nothing lasting was changed, so there is nothing to undo; a bomb still in flight is not
    // called back.
    void Deactivate() override {}

protected:
    std::vector<float> DescriptionValues() const override { return {Strength() * 100.0f}; }
};

class Gigavolt final : public Cloneable<Gigavolt> {
public:
    bool IsInstant() const override { return true; }
    bool Activate() override {
        auto& stage = Stage();
        EnemyController* target = RandomEnemy(stage);
        if (target == nullptr) return false;
        // The look is placed before the damage, which may kill the target.
        stage.ShowImpact(Volt(), *target);
        stage.PlaySound("Gigavolt");
        stage.ShakeCamera();
        target->ReceiveDamage(Strength());
        return true;
    }
    void Deactivate() override {}

protected:
    std::vector<float> DescriptionValues() const override { return {Strength() * 100.0f}; }
};

// The enemies' clock runs slower by the strength; the ending gives back exactly what was taken.
class OilSpill final : public Cloneable<OilSpill> {
public:
    bool HoldsEnemies() const override { return true; }
    bool Activate() override {
        auto& clock = Stage().EnemyClock();
        const float before = clock.LocalTimeScale();
        clock.SetLocalTimeScale(before - Strength());
        // What was taken is read back from the clock, so a limit applied by the setter is
        // accounted for. It adds up over repeated activations: with strength 0.25, a scale of 1
        // goes to 0.75 and then 0.5, `taken` becomes 0.5, and one Deactivate restores 1.
        taken += before - clock.LocalTimeScale();
        return true;
    }
    void Deactivate() override {
        auto& clock = Stage().EnemyClock();
        // Added to the present scale instead of restoring a remembered one, so changes others made
        // meanwhile are kept. Zeroing `taken` then makes a second Deactivate harmless to the
        // scale.
        clock.SetLocalTimeScale(clock.LocalTimeScale() + taken);
        taken = 0.0f;
    }

protected:
    std::vector<float> DescriptionValues() const override { return {Strength() * 100.0f, Duration()}; }

private:
    float taken = 0.0f;
};

// A player-wide switch: on with its value while the skill runs, off after.
template <class Kind, PlayerEffect effect, bool plusOne>
class Switch : public Cloneable<Kind> {
public:
    bool Activate() override {
        // With plusOne the strength becomes a factor: 0.5 is passed as 1.5. Without it 0.5 is
        // passed unchanged. The description shows 50 in both cases.
        this->Stage().SwitchEffect(effect, true, plusOne ? this->Strength() + 1.0f : this->Strength());
        return true;
    }
    void Deactivate() override { this->Stage().SwitchEffect(effect, false, 0.0f); }

protected:
    std::vector<float> DescriptionValues() const override { return {this->Strength() * 100.0f, this->Duration()}; }
};

class Gamble final : public Switch<Gamble, PlayerEffect::Gamble, true> {
public:
    // Keeps the shown boost time current between Activate, which shows the full duration, and
    // Deactivate, which sets it to 0.
    void DurationLeft(float seconds) override { Stage().ShowGoldBoostTime(seconds); }
    bool Activate() override {
        Switch::Activate();
        Stage().ShowGoldBoostTime(Duration());
        return true;
    }
    void Deactivate() override {
        Switch::Deactivate();
        Stage().ShowGoldBoostTime(0.0f);
    }

protected:
    // The duration comes first here, the reverse of the order in Switch.
    std::vector<float> DescriptionValues() const override { return {Duration(), Strength() * 100.0f}; }
};
// The authored strength is the critical chance added itself (0.1 adds 10 %), and so it is shown.
class Morale final : public Switch<Morale, PlayerEffect::Morale, false> {};
class Overclocking final : public Switch<Overclocking, PlayerEffect::Overclock, true> {};
class Quicken final : public Switch<Quicken, PlayerEffect::Quicken, false> {};
class Regen final : public Switch<Regen, PlayerEffect::Regen, true> {};

struct KindEntry {
    const char* name;
    std::function<std::unique_ptr<PlayerSkill>()> make;
};

// The name is the text the skill file gives as its kind, independent of the class name, so
// changing it makes existing records unreadable.
template <class Kind>
KindEntry Entry(const char* name) {
    return {name, [] { return std::make_unique<Kind>(); }};
}

// The one table behind both MakePlayerSkill and PlayerSkillKindNames, so the names accepted and
// the names listed in problems agree. A new kind needs an entry here.
const std::vector<KindEntry>& Kinds() {
    static const std::vector<KindEntry> kinds = {
        Entry<AbsoluteZero>("AbsoluteZero"), Entry<AirStrike>("AirStrike"),   Entry<AtomicBomb>("AtomicBomb"),
        Entry<ColdWave>("ColdWave"),         Entry<Gamble>("Gamble"),         Entry<Gigavolt>("Gigavolt"),
        Entry<MagneticBomb>("MagneticBomb"), Entry<Morale>("Morale"),         Entry<OilSpill>("OilSpill"),
        Entry<Overclocking>("Overclocking"), Entry<Quicken>("Quicken"),       Entry<Regen>("Regen")};
    return kinds;
}

}  // namespace

std::unique_ptr<PlayerSkill> MakePlayerSkill(const std::string& kind) {
    for (const auto& entry : Kinds()) {
        // Compares the text exactly, including case.
        if (kind == entry.name) return entry.make();
    }
    return nullptr;
}

std::vector<std::string> PlayerSkillKindNames() {
    std::vector<std::string> names;
    for (const auto& entry : Kinds()) names.emplace_back(entry.name);
    return names;
}

}  // namespace Tavrel::K590::Data::Skills::Player
