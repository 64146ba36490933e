// The battlefield snapshot filled from the running shipped game: the run's pedestals and their
// states, the placed tower, the walking enemies with their bars and colours, the shots, and the
// turret's yaw turned into the renderer's angle, and the boss warning before the boss.
#include "engine/store/KeyValueStore.h"
#include "frontend/LiveBattlefield.h"
#include "game/Game.h"
#include "game/rewards/AirDropCrate.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using K590::Frontend::BattlefieldSnapshot;
using K590::Frontend::LiveBattlefield;

// Runs the shipped game without a window and checks what a snapshot taken from it says. Each game
// test builds its own game over a memory store and a fixed clock, steps it by frames and takes a
// fresh snapshot whenever the state should have changed. The long test is one continuous run, from
// untouched pedestals through the first hits to the boss, so its stages depend on their order. The
// angle conversion is checked alone, with no game.
TEST(LiveBattlefield, AimFromYaw) {
    constexpr float kPi = 3.14159265f;
    const struct {
        float yaw;
        float aim;
    } cases[] = {{0.0f, kPi / 2.0f}, {90.0f, 0.0f}, {180.0f, -kPi / 2.0f}, {-90.0f, kPi}};
    for (const auto& c : cases) {
        const float aim = K590::Frontend::AimFromYaw(c.yaw);
        // Angles are compared through cosine and sine, so a full turn makes no difference: for a
        // yaw of -90 both pi and -pi pass. The table follows a quarter turn minus the yaw, as 180
        // giving -90 degrees shows.
        EXPECT_NEAR(std::cos(aim), std::cos(c.aim), 1e-5f) << c.yaw;
        EXPECT_NEAR(std::sin(aim), std::sin(c.aim), 1e-5f) << c.yaw;
    }
}

TEST(LiveBattlefield, ShowsTheRunsPedestalsTheTowerTheEnemiesAndTheShots) {
    const Engine::DirectoryAssetSource source(K590::DefaultAssetsFolder());
    K590::Data::AssetReport report;
    const auto assets = K590::LoadGameAssets(source, report);
    ASSERT_TRUE(report.Ok()) << report.ToString();
    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    const auto log = Engine::Log::Recording(messages);
    K590::Game game({store, clock, log, 3, assets});
    game.Frame();
    auto* map = &game.MapController();
    ASSERT_NE(map, nullptr);

    BattlefieldSnapshot before = LiveBattlefield(game);
    // The shipped map opens 9 of its 14 pedestals to a run.
    ASSERT_EQ(before.pedestals.size(), 9u);
    EXPECT_TRUE(before.towers.empty());
    EXPECT_GE(before.groundPath.size(), 2u);
    EXPECT_LT(before.world.minX, before.world.maxX);
    EXPECT_LT(before.world.minY, before.world.maxY);
    for (const auto& pedestal : before.pedestals) {
        EXPECT_EQ(pedestal.state, BattlefieldSnapshot::PedestalState::Free);
        EXPECT_GE(pedestal.position.x, before.world.minX);
        // The world rectangle is flat, so its Y range is held against the pedestal's z, not its
        // height.
        EXPECT_LE(pedestal.position.z, before.world.maxY);
    }

    auto* pedestal = map->SessionPedestals().front();
    auto& manager = game.Manager();
    // Spawning takes no pedestal argument; the tower goes to the one selected here, so the
    // selection has to come first.
    manager.SelectPedestal(pedestal);
    manager.SpawnTower(game.Player().Towers().DormantTowers().front());
    K590::Frontend::LiveBattlefieldLook dusk;
    dusk.tintAlpha = 80;
    const BattlefieldSnapshot selected = LiveBattlefield(game, dusk);
    // A tower already stands here, yet the pedestal shows as selected: selection wins over
    // occupation.
    EXPECT_EQ(selected.pedestals.front().state, BattlefieldSnapshot::PedestalState::Selected);
    EXPECT_EQ(selected.tint.a, 80);
    ASSERT_EQ(selected.towers.size(), 1u);
    // An index into the snapshot's pedestals, 0 because the run's first pedestal was chosen.
    EXPECT_EQ(selected.towers.front().pedestal, 0);
    // The new player's gun, a common tower.
    EXPECT_EQ(selected.towers.front().rarity, static_cast<int>(K590::Data::Tower::TowerRarity::Common));
    // Dropping the selection lets the pedestal read as occupied, which every frame of the loop
    // below expects.
    manager.SelectPedestal(nullptr);
    manager.StartGame();

    // Walk until something is hurt and a shot is in the air or has landed.
    bool hurt = false;
    bool shot = false;
    bool painted = false;
    // Gives up after 3600 frames. `painted` isn't part of the stop condition, so a coloured enemy
    // must have shown by the time both others are true.
    for (int frame = 0; frame < 60 * 60 && !(hurt && shot); ++frame) {
        game.Frame();
        const BattlefieldSnapshot s = LiveBattlefield(game);
        EXPECT_EQ(s.pedestals.front().state, BattlefieldSnapshot::PedestalState::Occupied);
        for (const auto& enemy : s.enemies) {
            EXPECT_GE(enemy.hitPointFraction, 0.0f);
            EXPECT_LE(enemy.hitPointFraction, 1.0f);
            hurt = hurt || enemy.showBar;
            // A default enemy supplies the uncoloured look; one differing channel is enough to
            // count as painted.
            const BattlefieldSnapshot::Enemy plain;
            painted = painted || enemy.primary.r != plain.primary.r || enemy.primary.g != plain.primary.g || enemy.primary.b != plain.primary.b;
        }
        // Which of the three appears depends on the tower's way of shooting, and an impact still
        // counts when the shot itself was never caught in flight.
        shot = shot || !s.projectiles.empty() || !s.beams.empty() || !s.impacts.empty();
    }
    EXPECT_TRUE(hurt);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(painted) << "the enemies wear the map's colour schemes";

    // The boss warning shows before the boss walks.
    bool warned = false;
    bool bossWalked = false;
    // Carries on with the same run for up to 10800 more frames and ends with the first frame that
    // shows a boss.
    for (int frame = 0; frame < 60 * 180 && !bossWalked; ++frame) {
        game.Frame();
        const BattlefieldSnapshot s = LiveBattlefield(game);
        // Remembered across frames and updated before the enemies are looked at, so the warning
        // may have ended by the time the boss appears.
        warned = warned || s.bossWarning;
        for (const auto& enemy : s.enemies) {
            if (!enemy.boss) continue;
            bossWalked = true;
            EXPECT_TRUE(warned) << "the boss came without a warning";
        }
    }
    // Without this, a run in which no boss ever came would pass, as the check inside the loop
    // would never be reached.
    EXPECT_TRUE(bossWalked);
}

}  // namespace

namespace {

// A crate shows on the battlefield, with its kind and spin, only while it flies.
TEST(LiveBattlefield, ShowsTheCratesInFlight) {
    const auto& assets = K590Test::ShippedAssets();
    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    const auto log = Engine::Log::Recording(messages);
    K590::Game game({store, clock, log, 3, assets});
    game.Frame();
    auto* speed = game.Manager().AirDrops().SpeedCrate();
    auto* damage = game.Manager().AirDrops().DamageCrate();
    ASSERT_NE(speed, nullptr);
    ASSERT_NE(damage, nullptr);
    EXPECT_TRUE(LiveBattlefield(game).crates.empty());
    damage->Show({});
    // Long enough for the crate to leave its start and turn, which the position and spin checks
    // below rely on.
    game.Frames(120);
    const auto flying = LiveBattlefield(game);
    ASSERT_EQ(flying.crates.size(), 1u);
    // The speed crate was never shown, so the one crate listed must be the damage crate.
    EXPECT_FALSE(flying.crates[0].speed);
    EXPECT_FLOAT_EQ(flying.crates[0].position.x, damage->Object().Position().x);
    EXPECT_FLOAT_EQ(flying.crates[0].position.z, damage->Object().Position().z);
    EXPECT_NE(flying.crates[0].position.x, assets.boosters.airDrop.damageCrate.startPosition.x);
    EXPECT_GT(flying.crates[0].spin, 0.0f);
    // No frame runs between the tap and the next snapshot: a tapped crate has to vanish at once.
    damage->Tap();
    EXPECT_TRUE(LiveBattlefield(game).crates.empty());
}

}  // namespace
