// The battlefield as the player's skills meet it: the map's enemies and effects, the camera shake,
// the enemies' clock, the profile's skill upgrades, and the switches with the gold boost indicator.
#pragma once

#include "game/battle/effects/CameraShake.h"
#include "game/battle/map/MapController.h"
#include "game/common/time/TimeManager.h"
#include "game/managers/BoostManager.h"
#include "game/player/SkillDeck.h"
#include "game/skills/player/PlayerSkill.h"

namespace Tavrel::K590::Managers {

// Gives skills one interface to the battle and turns their requests into calls on the map, time,
// camera, random and boost objects it was set up with. Those objects are held by reference and
// shared with the rest of the game, so an effect shown or a number drawn here changes their state
// directly. Impacts go through a pair of calls: the pointer that ShowImpact returns is what
// HideImpact takes back. Sounds take another path, raised as an event, so the stage needs no
// knowledge of who plays them.
class SkillStage final : public Data::Skills::Player::IPlayerSkillStage {
public:
    // Every member is a reference, so a Setup cannot be built with a part missing, and whoever
    // builds it must keep all seven objects alive longer than the stage.
    struct Setup {
        Map::MapController& map;
        TimeManager& time;
        VisualEffect::CameraShake& camera;
        Tavrel::Engine::Random& random;
        Player::ProfileStore& profiles;
        Player::SkillDeck& skills;
        BoostManager& boosts;
    };

    // Copying the setup copies the references, not the objects, so a temporary Setup will do.
    explicit SkillStage(const Setup& setup) : setup(setup) {}

    // The list is the caller's own copy; the enemies it points to are not.
    std::vector<EnemyController*> Enemies() const override { return setup.map.GetEnemiesInRange(); }
    Tavrel::Engine::Random& Random() override { return setup.random; }
    Tavrel::Engine::Clock& EnemyClock() override { return setup.time.EnemyClock(); }
    Data::Skills::Player::PlayerSkillBonuses Bonuses() const override;
    void ShakeCamera() override { setup.camera.Shake(); }
    VisualEffect::Impact* ShowImpact(const VisualEffect::VfxTemplate& look, const EnemyController& enemy) override {
        return setup.map.ShowImpact(&look, &enemy);
    }
    VisualEffect::Impact* ShowImpact(const VisualEffect::VfxTemplate& look, Tavrel::Engine::Vector3 position) override {
        return setup.map.ShowImpact(&look, position);
    }
    void HideImpact(VisualEffect::Impact* impact) override { setup.map.HideImpact(impact); }
    void ShowProjectile(const VisualEffect::VfxTemplate& look, EnemyController& enemy, Tavrel::Engine::Vector3 start,
                        VisualEffect::Projectile::EnemyHit onHit) override {
        // The callback arrives by value and is moved on, so whatever it captured is not copied
        // again.
        setup.map.ShowProjectile(&look, &enemy, start, std::move(onHit));
    }
    void ShowProjectile(const VisualEffect::VfxTemplate& look, Tavrel::Engine::Vector3 start, Tavrel::Engine::Vector3 target,
                        VisualEffect::Projectile::PointHit onHit) override {
        setup.map.ShowProjectile(&look, start, target, std::move(onHit));
    }
    void PlaySound(const std::string& clip) override { OnSound.Raise(clip); }
    void SwitchEffect(Data::Skills::Player::PlayerEffect effect, bool active, float percentage) override;
    void ShowGoldBoostTime(float seconds) override { setup.boosts.ChangeGoldBoostDuration(seconds); }

    // A skill's sound, for the front end to play.
    Tavrel::Engine::Event<const std::string&> OnSound;

private:
    Setup setup;
};

}  // namespace Tavrel::K590::Managers
