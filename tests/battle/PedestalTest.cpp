// Pedestals on a map with towers: restoring a run's towers, the availability marker, taps and the
// range, grade changes that swap the model, and a reset that takes every tower away.
#include "game/GameAssets.h"
#include "game/battle/map/MapController.h"
#include "game/data/tower/BasicTowerContext.h"
#include "game/managers/GameManager.h"
#include "game/common/time/TimeManager.h"
#include "support/FakePlayer.h"
#include "support/FakeCollection.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Tavrel;
using K590::Map::Pedestal;
using Big = Common::Numerics::Big;

// Puts a real map and game manager on the shipped assets, with a fake player and a fake
// collection. A test first calls Map, with or without a stored session, and then works on the
// pedestals.
class PedestalTest : public testing::Test {
protected:
    PedestalTest() {
        const Engine::DirectoryAssetSource source(K590_DEFAULT_ASSETS_DIR);
        K590::Data::AssetReport report;
        assets = K590::LoadGameAssets(source, report);
        // Not fatal, because GoogleTest's ASSERT macros can't be used in a constructor.
        EXPECT_TRUE(report.Ok()) << report.ToString();
        context = std::make_unique<K590::Data::Tower::BasicTowerContext>(assets.tower.Tables());
        for (const char* name : {"Gattling Gun"}) {
            // The collection holds this one tower and keeps it alive. Map and pedestals are handed
            // pointers to it, so its data outlasts a tower taken off the map.
            collection.towers[name] = std::make_unique<K590::Data::Tower::TowerData>(
                assets.tower.towersDataBank[name]->CreateTower(*context));
        }
        K590::Managers::TimeManager::Instance(scene);
        manager = &scene.CreateObject("GameManager").AddComponent<K590::Managers::GameManager>(gameContext, *K590::Managers::TimeManager::Instance(scene));
    }

    // The map on a session stored as `session` (empty for a new one).
    K590::Map::MapController& Map(const std::string& session = "") {
        // The session has to be in the store before the map is built and connected, or there would
        // be nothing to restore.
        if (!session.empty()) store.SetString(K590::Managers::GameManager::SessionSaveKey, session);
        const auto& enemy = assets.enemy;
        map = &scene.CreateObject("Map").AddComponent<K590::Map::MapController>(K590::Map::MapController::Setup{
            enemy.map, enemy.waves, enemy.enemies, *manager, *K590::Managers::TimeManager::Instance(scene), random.play, assets.tower.enemyColors, random.cosmetic, log,
            &assets.tower.towersDataBank, &collection});
        // Map and manager need each other: the map is built with the manager, and the manager
        // learns of the map only here.
        manager->Connect(player, *map);
        // A frame of zero length lets the scene take up its new objects without moving the time
        // on.
        scene.Frame(0.0f);
        return *map;
    }
    // Counts over every pedestal of the map, not only those in the session. Map must have run,
    // since the pointer is null before that, and the index is not checked.
    Pedestal& At(int index) { return *map->Pedestals()[static_cast<std::size_t>(index)]; }
    // Stores a run at wave 3 with three kinds of pedestal: 1 has a tower the collection holds, 4
    // has none, and 6 names one the collection lacks.
    std::string Session(bool started) {
        return std::string(R"({"currentWave":3,"pedestalsData":[{"index":1,"towerId":"Gattling Gun"},{"index":4,"towerId":""},)") +
               R"({"index":6,"towerId":"Lost Tower"}],"isStarted":)" + (started ? "true" : "false") + "}";
    }

    K590::GameAssets assets;
    std::unique_ptr<K590::Data::Tower::BasicTowerContext> context;
    K590Test::FakeCollection collection;
    K590Test::FakePlayer player;
    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock;
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    Engine::RandomSources random{4};
    K590::GameContext gameContext{store, clock, random, log};
    // Declared after the stores, assets and fakes its components work with, so it is destroyed
    // before them.
    Engine::Scene scene;
    // The scene owns the manager and the map; these are only ways to reach them.
    K590::Managers::GameManager* manager = nullptr;
    K590::Map::MapController* map = nullptr;
};

// The parameter says whether the stored run had already started.
class RestoredRun : public PedestalTest, public testing::WithParamInterface<bool> {};

TEST_P(RestoredRun, PlacesItsTowersAndSelectsOnlyBeforeTheStart) {
    const bool started = GetParam();
    auto& restored = Map(Session(started));
    // The pedestals with an empty and an unknown tower still belong to the session, so all three
    // count.
    ASSERT_EQ(restored.SessionPedestals().size(), 3u);
    ASSERT_NE(At(1).Tower(), nullptr);
    EXPECT_EQ(At(1).TowerName(), "Gattling Gun");
    // Before the start the restored tower's pedestal is selected and shows its range; once the run
    // has started nothing is selected.
    EXPECT_EQ(restored.CurrentSelectedPedestal(), started ? nullptr : &At(1));
    EXPECT_EQ(At(1).IsRangeShown(), !started);
    // A tower the player does not own leaves its pedestal free, and says so.
    EXPECT_TRUE(At(6).IsAvailable());
    // Exactly one message: the empty id on pedestal 4 is an ordinary free pedestal and is not
    // worth a word in the log. Fatal because the next line reads that message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Lost Tower"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(StartedOrNot, RestoredRun, testing::Bool());

TEST_F(PedestalTest, TheMarkerShowsOnlyWhenThereIsATowerToPlace) {
    Map();
    Pedestal& free = *map->SessionPedestals().front();
    EXPECT_TRUE(free.IsMarkerShown());
    EXPECT_TRUE(free.IsButtonInteractable());
    collection.dormant = false;
    // Changing the fake's flag announces nothing, so the pedestal has to be told to look again.
    free.RefreshMarker();
    EXPECT_FALSE(free.IsMarkerShown());
    EXPECT_FALSE(free.IsButtonInteractable());
    int opened = 0;
    auto open = free.OnOpenTowerList.Subscribe([&](Pedestal&) { ++opened; });
    // The tap is ignored by the pedestal itself and not merely by its button, so the list does not
    // open.
    free.Tap();
    EXPECT_EQ(opened, 0);
    collection.dormant = true;
    // The collection's signal alone brings the marker back; here no refresh is called by hand.
    collection.received.Raise();
    EXPECT_TRUE(free.IsMarkerShown());
    free.Tap();
    EXPECT_EQ(opened, 1);
}

TEST_F(PedestalTest, TappingAnOccupiedPedestalTwiceShowsThenHidesItsRange) {
    // The run is a started one so that the range begins hidden. Before the start, pedestal 1 would
    // already show it and the first tap would not begin from the same state.
    Map(Session(true));
    Pedestal& occupied = At(1);
    std::vector<bool> deleteButton;
    auto toggled = occupied.OnToggleDeleteButton.Subscribe([&](Pedestal&, bool show) { deleteButton.push_back(show); });
    occupied.Tap();
    EXPECT_TRUE(occupied.IsRangeShown());
    occupied.Tap();
    EXPECT_FALSE(occupied.IsRangeShown());
    // The delete button follows the range: one event to show it and one to hide it.
    EXPECT_EQ(deleteButton, (std::vector<bool>{true, false}));
    // Paused, a tap does nothing.
    K590::Managers::TimeManager::Instance(scene)->SetGameSpeed(0.0f, true);
    occupied.Tap();
    EXPECT_FALSE(occupied.IsRangeShown());
}

TEST_F(PedestalTest, ANewGradeUpToSixSwapsTheModelAndTheTowerFightsAtOnce) {
    Map(Session(true));
    Pedestal& pedestal = At(1);
    // Readied before the grade changes, so the test can see that the replacement is ready without
    // being asked.
    pedestal.ReadyTower();
    auto* data = pedestal.Tower()->TowerData();
    auto* before = pedestal.Tower();
    // Only the tower's data is touched. The pedestal hears of the new grade and puts another
    // controller in place, so a pointer to the old one must not be used afterwards; here it is
    // only compared.
    data->GradeUp();
    ASSERT_EQ(data->Grade(), 2);
    EXPECT_NE(pedestal.Tower(), before);
    EXPECT_TRUE(pedestal.IsReady());
    EXPECT_EQ(pedestal.Tower()->Object().TemplateName(), "gattling-gun-g2");
    while (data->Grade() < 6) data->GradeUp();
    // Six is the kind's last grade: a grade-up past it is refused and swaps nothing.
    auto* sixth = pedestal.Tower();
    data->GradeUp();
    EXPECT_EQ(data->Grade(), 6);
    EXPECT_EQ(pedestal.Tower(), sixth);
}

TEST_F(PedestalTest, ATowerNeverReadiedLeavesItsTowerDataUntouched) {
    Map(Session(false));
    Pedestal& pedestal = At(1);
    auto* data = pedestal.Tower()->TowerData();
    // Counted while the tower stands unreadied. The same count after its removal shows that taking
    // it away neither leaves a handler behind nor removes someone else's.
    const auto listeners = data->OnLevelChanged.HandlerCount();
    map->SelectPedestal(&pedestal);
    map->RemoveTower(pedestal.Tower());
    EXPECT_EQ(pedestal.Tower(), nullptr);
    EXPECT_TRUE(pedestal.IsAvailable());
    EXPECT_EQ(data->OnLevelChanged.HandlerCount(), listeners);
    // Removing the tower also drops the selection, so no later call acts on a pedestal chosen for
    // a tower that is gone.
    EXPECT_EQ(map->CurrentSelectedPedestal(), nullptr);
}

TEST_F(PedestalTest, PlacingNeedsASelectedFreePedestalAndAResetTakesEveryTowerAway) {
    Map();
    auto* tower = collection.towers["Gattling Gun"].get();
    // Without a selection the call places nothing and does not fail.
    map->SpawnTower(tower);
    EXPECT_TRUE(map->GetTowersInRange().empty()) << "no pedestal selected";
    Pedestal& chosen = *map->SessionPedestals()[2];
    map->SelectPedestal(&chosen);
    map->SpawnTower(tower);
    ASSERT_NE(chosen.Tower(), nullptr);
    EXPECT_TRUE(chosen.IsRangeShown());
    map->ReadyTowers();
    EXPECT_TRUE(chosen.IsReady());
    // The box is centred on the pedestal and finds its tower; one 500 units away along x and z
    // finds none.
    EXPECT_EQ(map->GetTowersInRange(chosen.WorldPosition(), {2, 2, 2}), std::vector<K590::Tower::TowerController*>{chosen.Tower()});
    EXPECT_TRUE(map->GetTowersInRange({500, 0, 500}, {2, 2, 2}).empty());
    map->ResetMap();
    // Ends the session but not the pedestals: the chosen one can still be asked about afterwards,
    // now empty and hidden.
    EXPECT_EQ(chosen.Tower(), nullptr);
    EXPECT_FALSE(chosen.IsShown());
    EXPECT_TRUE(map->SessionPedestals().empty());
}

// Every pedestal must reach the ground path with the shortest range in the catalogue, or a tower
// placed there would never fire.
TEST_F(PedestalTest, EveryPedestalReachesTheGroundPath) {
    // Starts at the largest float so that the first range read replaces it; the same is done for
    // the nearest distance below.
    float shortest = std::numeric_limits<float>::max();
    for (int rarity = 0; rarity <= 5; ++rarity) {
        for (const auto& kind : assets.tower.towersDataBank.Towers(static_cast<K590::Data::Tower::TowerRarity>(rarity))) {
            shortest = std::min(shortest, static_cast<float>(kind.Range()));
        }
    }
    // A catalogue range of 40, for instance, would give a radius of 5.
    const float reach = shortest / 8.0f;  // the range volume's radius
    Map();
    const auto& path = map->GroundPath();
    for (const Pedestal* pedestal : map->Pedestals()) {
        float nearest = std::numeric_limits<float>::max();
        // Takes 401 points, both ends of the path included. The nearest sample is never closer
        // than the path itself, so sampling can only make the check stricter.
        for (int i = 0; i <= 400; ++i) {
            auto point = path.PointAt(path.Length() * static_cast<float>(i) / 400.0f);
            // Lifts the point to the pedestal's height, so that only the distance across the
            // ground counts.
            point.y = pedestal->WorldPosition().y;
            nearest = std::min(nearest, Engine::Vector3::Distance(point, pedestal->WorldPosition()));
        }
        // Not fatal, so one run names each pedestal that is out of reach.
        EXPECT_LT(nearest, reach) << "pedestal " << pedestal->Index();
    }
}

}  // namespace
