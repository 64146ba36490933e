// Fills the battlefield snapshot from the running game, object by object, each frame.
#include "frontend/LiveBattlefield.h"

#include "frontend/BattlefieldRenderer.h"
#include "game/battle/effects/Beam.h"
#include "game/battle/effects/Projectile.h"
#include "game/skills/player/PlayerSkillKinds.h"
#include "game/data/colors/EnemyColor.h"
#include "game/rewards/AirDropCrate.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Tavrel::K590::Frontend {

namespace {

// World units around the paths and pedestals, so that nothing touches the band's edge.
constexpr float kMargin = 1.2f;

// Drops the height: the snapshot is a view from above, with world z as its second axis.
WorldPoint Ground(Tavrel::Engine::Vector3 point) { return {point.x, point.z}; }

SnapshotColor ToSnapshot(const Tavrel::Common::Colors::Color& color) {
    // Clamps before the cast, as a value above 1 would not fit in eight bits; 0.5 becomes 128. The
    // source's alpha is not carried over, so the result is always opaque.
    auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b), 255};
}

// Widens the area to take in `point`, with world z going into the Y fields. `empty` belongs to the
// caller and has to be kept from call to call.
void Grow(BattlefieldSnapshot::Area& area, bool& empty, WorldPoint point) {
    // A single infinite or NaN point would spoil the frame for the whole map, so it is left out.
    if (!std::isfinite(point.x) || !std::isfinite(point.z)) return;
    // The first point replaces the area outright. Merging it with the initial values could stretch
    // the frame to a place where nothing stands.
    if (empty) {
        area = {point.x, point.z, point.x, point.z};
        empty = false;
        return;
    }
    area.minX = std::min(area.minX, point.x);
    area.minY = std::min(area.minY, point.z);
    area.maxX = std::max(area.maxX, point.x);
    area.maxY = std::max(area.maxY, point.z);
}

// Every enemy kind keeps one of the shared materials, chosen by its name, so that a kind always
// wears the same part of the scheme; the scheme changes at every wave.
void Paint(BattlefieldSnapshot::Enemy& shown, const std::string& kind, const Data::Colors::EnemyColor& colors) {
    const auto& materials = colors.Materials();
    // Without materials the enemy keeps the colours it came with, and the remainder below never
    // divides by zero.
    if (materials.empty()) return;
    // The index depends on the number of materials as well as the name, so a scheme with another
    // count may give the kind a different place.
    const auto& material = materials[std::hash<std::string>{}(kind) % materials.size()];
    using Colors = Data::Colors::EnemyColor;
    // An alpha of zero is taken to mean that the material lacks the property, and the front colour
    // is tried instead. If that has none either, the snapshot's own colour stays.
    auto pick = [&](const char* plain, const char* front) {
        const auto color = material.GetColor(plain);
        return color.a > 0.0f ? color : material.GetColor(front);
    };
    const auto top = pick(Colors::TopColorProperty, Colors::FrontTopColorProperty);
    const auto bottom = pick(Colors::BottomColorProperty, Colors::FrontBottomColorProperty);
    if (top.a > 0.0f) shown.primary = ToSnapshot(top);
    if (bottom.a > 0.0f) shown.secondary = ToSnapshot(bottom);
}

BattlefieldSnapshot::Enemy EnemyOf(const Enemy::EnemyController& enemy, bool boss, const Data::Colors::EnemyColor& colors,
                                   const LiveBattlefieldLook& look) {
    BattlefieldSnapshot::Enemy shown;
    const auto bounds = enemy.Bounds();
    shown.position = Ground(enemy.Object().Position());
    const float fraction = enemy.CurrentHPPercentage();
    // An unreadable fraction counts as full health, which also leaves the bar hidden by the next
    // line.
    shown.hitPointFraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 1.0f;
    shown.showBar = shown.hitPointFraction < 1.0f;
    // A bar supplied by the look overrides both the fraction and whether it shows, so its value
    // may differ from the enemy's real health. With no callback, or a null bar, the values above
    // stand.
    if (const auto* bar = look.hitPointBar ? look.hitPointBar(enemy) : nullptr) {
        shown.hitPointFraction = bar->Value();
        shown.showBar = bar->IsShown();
    }
    shown.boss = boss;
    const auto* kind = enemy.BaseData();
    shown.flying = kind != nullptr && kind->IsFlying();
    if (kind != nullptr) shown.look = kind->Look();
    const float radius = std::max(bounds.extents.x, bounds.extents.z);
    // Half the wider side on the ground, held to a range that stays readable: an extent of 0.8 is
    // shown as 0.5, or 0.6 for a boss. Zero or non-finite bounds keep the default size.
    if (std::isfinite(radius) && radius > 0.0f) shown.size = std::clamp(radius, 0.15f, boss ? 0.6f : 0.5f);
    // The walk turns the enemy to face along its path.
    const float yaw = enemy.Object().EulerAngles().y;
    if (std::isfinite(yaw)) shown.heading = AimFromYaw(yaw);
    Paint(shown, enemy.Name(), colors);
    shown.held = enemy.IsHeld();
    return shown;
}

// Turns each active effect of the tower into a shot, a beam or an impact, in the colour passed in.
// Effects of other types are passed over.
void AddEffects(BattlefieldSnapshot& snapshot, const Tower::TowerController& tower, SnapshotColor color) {
    for (const auto* effect : tower.Effects()) {
        if (effect == nullptr || !effect->IsActive()) continue;
        if (const auto* projectile = dynamic_cast<const VisualEffect::Projectile*>(effect)) {
            BattlefieldSnapshot::Projectile shot;
            shot.position = Ground(projectile->Object().Position());
            shot.color = color;
            if (const auto* target = projectile->Target()) {
                const auto to = target->Object().Position() - projectile->Object().Position();
                // Straight above or below its target a shot has no direction on the ground, so it
                // keeps its default heading instead of an arbitrary 0 from `atan2`.
                if (to.x != 0.0f || to.z != 0.0f) shot.heading = std::atan2(to.z, to.x);
            }
            snapshot.projectiles.push_back(shot);
        } else if (const auto* beam = dynamic_cast<const VisualEffect::Beam*>(effect)) {
            BattlefieldSnapshot::Beam shown;
            shown.from = Ground(beam->Start());
            shown.to = Ground(beam->End());
            shown.color = color;
            // Beams are drawn at a fifth of their width within limits: 1 gives 0.2, and anything
            // from 2 up gives 0.4.
            if (beam->Width() > 0.0f) shown.width = std::clamp(beam->Width() * 0.2f, 0.05f, 0.4f);
            snapshot.beams.push_back(shown);
        } else if (dynamic_cast<const VisualEffect::Impact*>(effect) != nullptr) {
            BattlefieldSnapshot::Impact impact;
            impact.position = Ground(effect->Object().Position());
            const float duration = effect->ParticleDuration();
            // Age as a share of the effect's life, 0 at the start and 1 at the end. Without a
            // duration there is nothing to divide by, so it is shown halfway through.
            impact.age = duration > 0.0f ? std::clamp(effect->Age() / duration, 0.0f, 1.0f) : 0.5f;
            impact.color = color;
            // Muzzle flashes are the small ones.
            if (dynamic_cast<const VisualEffect::MuzzleFlash*>(effect) != nullptr) impact.radius = 0.3f;
            snapshot.impacts.push_back(impact);
        }
    }
}

// What the player's skills show on the map: missiles, bombs, blasts, bolts and frost.
void AddSkillEffects(BattlefieldSnapshot& snapshot, const Map::MapController& map) {
    for (const auto& [name, effects] : map.VisualEffects()) {
        // `rfind` from position 0 tests just the start of the name, so effects on the map that are
        // not skills are left out.
        if (name.rfind("Skill ", 0) != 0) continue;
        const bool frost = name == Data::Skills::Player::kFrostLook;
        const SnapshotColor color = frost ? SnapshotColor{170, 230, 255, 255}
                                    : name == Data::Skills::Player::kVoltLook ? SnapshotColor{250, 250, 140, 255}
                                                                              : SnapshotColor{255, 120, 50, 255};
        for (const auto* effect : effects) {
            if (effect == nullptr || !effect->IsActive()) continue;
            if (dynamic_cast<const VisualEffect::Projectile*>(effect) != nullptr) {
                BattlefieldSnapshot::Projectile shot;
                shot.position = Ground(effect->Object().Position());
                // Missiles have a colour of their own, whatever the skill's blast colour is.
                shot.color = {255, 80, 60, 255};
                shot.size = 0.3f;
                snapshot.projectiles.push_back(shot);
            } else if (!frost) {
                BattlefieldSnapshot::Impact impact;
                impact.position = Ground(effect->Object().Position());
                const float duration = effect->ParticleDuration();
                impact.age = duration > 0.0f ? std::clamp(effect->Age() / duration, 0.0f, 1.0f) : 0.5f;
                impact.color = color;
                impact.radius = name == Data::Skills::Player::kBlastLook ? 1.6f : 0.9f;
                snapshot.impacts.push_back(impact);
            }
        }
    }
}

// The rarity's shot colour: warm for the plain kinds, cool and bright for the rare ones.
SnapshotColor ShotColor(int rarity) {
    static const SnapshotColor colors[] = {{255, 230, 150, 255}, {170, 255, 140, 255}, {120, 200, 255, 255},
                                           {220, 140, 255, 255}, {255, 190, 80, 255},  {255, 110, 150, 255}};
    // Rarities outside the table take the nearest end: 7 gets the sixth colour and -1 the first.
    return colors[std::clamp(rarity, 0, 5)];
}

}  // namespace

// Yaw is in degrees, from +z towards +x; the aim is in radians, from +x towards +z. So a yaw of 0
// gives pi / 2 and a yaw of 90 gives 0. Enemy headings and turret aims both pass through here.
float AimFromYaw(float yawDegrees) { return kPi * 0.5f - yawDegrees * kPi / 180.0f; }

// Builds a new snapshot on each call and keeps nothing between frames. The frame of the world is
// gathered from the ground path and the pedestals first, and gets its margin once both are in.
BattlefieldSnapshot LiveBattlefield(Game& game, const LiveBattlefieldLook& look) {
    BattlefieldSnapshot snapshot;
    auto* map = &game.MapController();
    bool empty = true;
    for (const auto& point : map->GroundPath().Waypoints()) {
        snapshot.groundPath.push_back(Ground(point));
        Grow(snapshot.world, empty, Ground(point));
    }
    for (const auto& point : map->AirPath().Waypoints()) snapshot.airPath.push_back(Ground(point));
    // The air route may start far outside the map: only the ground and the pedestals frame it.
    const auto* selected = map->CurrentSelectedPedestal();
    const auto& pedestals = map->SessionPedestals();
    for (std::size_t i = 0; i < pedestals.size(); ++i) {
        const auto* pedestal = pedestals[i];
        BattlefieldSnapshot::Pedestal shown;
        shown.position = Ground(pedestal->WorldPosition());
        Grow(snapshot.world, empty, shown.position);
        // Selection wins over the other two states, so a selected pedestal is shown as selected
        // whether or not a tower stands on it.
        shown.state = pedestal == selected            ? BattlefieldSnapshot::PedestalState::Selected
                      : pedestal->IsAvailable()      ? BattlefieldSnapshot::PedestalState::Free
                                                      : BattlefieldSnapshot::PedestalState::Occupied;
        const auto* tower = pedestal->Tower();
        if (tower != nullptr && pedestal->IsRangeShown()) {
            // The range box's half width on the ground.
            const float range = tower->Range().x * 0.5f;
            if (std::isfinite(range) && range > 0.0f) shown.range = range;
        }
        // Added before the check for a tower, so that every pedestal keeps the index `i`, which
        // `standing.pedestal` relies on.
        snapshot.pedestals.push_back(shown);
        if (tower == nullptr || tower->TowerData() == nullptr) continue;
        BattlefieldSnapshot::Tower standing;
        standing.pedestal = static_cast<int>(i);
        standing.kindId = tower->Template().modelId;
        standing.rarity = static_cast<int>(tower->TowerData()->Rarity());
        standing.grade = tower->TowerData()->Grade();
        if (const auto* kind = tower->TowerData()->BaseData()) standing.look = kind->Look();
        standing.aim = AimFromYaw(tower->TurretYaw());
        standing.recoil = tower->RecoilAmount();
        snapshot.towers.push_back(standing);
        AddEffects(snapshot, *tower, ShotColor(standing.rarity));
    }
    // The margin is added once, after the last point. With no finite point at all the area keeps
    // its default.
    if (!empty) snapshot.world = {snapshot.world.minX - kMargin, snapshot.world.minY - kMargin, snapshot.world.maxX + kMargin,
                                  snapshot.world.maxY + kMargin};

    const auto& colors = map->EnemyColors();
    for (const auto* enemy : map->ActiveEnemies()) {
        if (enemy != nullptr && !enemy->IsDisappeared()) snapshot.enemies.push_back(EnemyOf(*enemy, false, colors, look));
    }
    // The boss is held apart from the other enemies and appears only while it is moving; a boss
    // that stands still is not drawn.
    if (const auto* boss = map->ActiveBoss(); boss != nullptr && boss->IsMoving() && !boss->IsDisappeared()) {
        snapshot.enemies.push_back(EnemyOf(*boss, true, colors, look));
    }
    for (const auto* crate : {game.Manager().AirDrops().SpeedCrate(), game.Manager().AirDrops().DamageCrate()}) {
        if (crate == nullptr || !crate->IsShown()) continue;
        // The last field tells the two crates apart by comparing pointers: true for the speed
        // crate, false for the damage crate.
        snapshot.crates.push_back({Ground(crate->Object().Position()), crate->Spin(), crate == game.Manager().AirDrops().SpeedCrate()});
    }
    snapshot.bossWarning = map->IsBossWarningShown();
    if (snapshot.bossWarning) snapshot.bossWarningText = game.Strings().Text("battle.bossWarning");
    // Any time scale below 1 on the enemies' clock counts as slowed, whatever caused it.
    snapshot.enemiesSlowed = game.Time().EnemyClock().LocalTimeScale() < 1.0f;
    AddSkillEffects(snapshot, *map);
    snapshot.tint.a = look.tintAlpha;
    snapshot.shakeX = look.shakeX;
    // World z points up the map and screen y down, so the shake is flipped along this axis.
    snapshot.shakeY = -look.shakeZ;
    return snapshot;
}

}  // namespace Tavrel::K590::Frontend
