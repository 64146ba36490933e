// The game manager's spine: start-up on good and broken stores, the run's waves, kill gold and the
// saves that go with them.
#include "game/Game.h"
#include "support/FakePlayer.h"
#include "support/ManagerStage.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using K590::Data::SessionData;
using K590::Data::Achievements::AchievementType;
using K590::Managers::GameManager;
using Common::Numerics::Big;

using K590Test::FakePlayer;

// A fixed pedestal record for the session to store; an empty tower name is a pedestal without a
// tower.
struct FakePedestal : K590::Data::SessionPedestal {
    FakePedestal(int index, std::string tower) : index(index), tower(std::move(tower)) {}
    std::int32_t Index() const override { return index; }
    std::string TowerName() const override { return tower; }
    Engine::Vector3 WorldPosition() const override { return {}; }
    int index;
    std::string tower;
};

// Counts the calls it gets and notes the waves started, in order. Its one active part is
// Initialize, which reports the pedestals back to the manager, and that report is what saves the
// session during start-up.
struct FakeMap : K590::Map::IMapController {
    void Initialize(SessionData&) override {
        ++initialized;
        // The pointer is null until the fixture sets it, so without a manager the map only counts
        // the call.
        if (manager) manager->UpdateMap(SessionPedestalRecords());
    }
    void ReadyTowers() override { ++readied; }
    void StartWave(std::int32_t wave) override { startedWaves.push_back(wave); }
    void RandomizeEnemyColors() override { ++recoloured; }
    void SelectPedestal(K590::Map::Pedestal*) override {}
    K590::Map::Pedestal* CurrentSelectedPedestal() const override { return nullptr; }
    void SpawnTower(K590::Data::Tower::TowerData*, K590::Tower::TowerController*) override {}
    void RemoveTower(K590::Tower::TowerController*) override {}
    void ResetMap() override { ++resetMaps; }
    // Points into this map's own array, so the records are valid as long as the map is.
    std::vector<const K590::Data::SessionPedestal*> SessionPedestalRecords() const override { return {&pedestals[0], &pedestals[1]}; }

    GameManager* manager = nullptr;
    FakePedestal pedestals[2] = {{0, "Gattling Gun"}, {1, ""}};
    int initialized = 0;
    int readied = 0;
    int recoloured = 0;
    int resetMaps = 0;
    std::vector<int> startedWaves;
};

// Starts the manager on a store that belongs to the fixture and not to the game. Calling Start()
// twice in one test therefore acts as a relaunch: the second game reads what the first one saved.
// Stored texts have to be set before Start(), since its first frame reads them.
class GameManagerTest : public testing::Test {
protected:
    // Builds the game on the fixture's store and runs its first frame (the start-up).
    GameManager& Start() {
        game = std::make_unique<K590Test::ManagerStage>(store, clock, log, 1, player, map, &outputs);
        auto& manager = game->Manager();
        // Has to happen before the frame below, whose start-up calls the map's Initialize.
        map.manager = &manager;
        // Doubles with each wave from 50 at wave 1, so wave 3 gives 50 × 2^2 = 200. The second
        // argument is ignored.
        manager.SetWaveGoldDrop([](std::int32_t wave, bool) { return Big(50.0f) * Big::Pow(2.0f, static_cast<float>(wave - 1)); });
        // Subscribed before the first frame, so the saves made during start-up are recorded too.
        waveEvents = manager.OnWaveIndexChanged.Subscribe([this](std::int32_t wave) { savedWaves.push_back(wave); });
        game->Frame();
        return manager;
    }
    std::string Stored(const char* key) const { return store.GetString(key).value_or("<none>"); }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    K590::Managers::RecordedSettingOutputs outputs;
    FakePlayer player;
    FakeMap map;
    std::unique_ptr<K590Test::ManagerStage> game;
    Engine::Subscription waveEvents;
    std::vector<int> savedWaves;
};

// A new session is saved although no run has begun, because the map's report of its pedestals goes
// through UpdateMap. The stored text therefore holds both pedestals, the empty one included, and
// isStarted stays false. An empty store is no fault, so nothing is logged.
TEST_F(GameManagerTest, FirstLaunchMakesANewSessionThatTheMapSavesButDoesNotStart) {
    auto& manager = Start();
    ASSERT_NE(manager.SessionData(), nullptr);
    EXPECT_EQ(manager.CurrentWaveIndex(), 1);
    EXPECT_FALSE(manager.SessionData()->IsStarted());
    EXPECT_TRUE(manager.SessionData()->IsStartable());
    EXPECT_EQ(map.initialized, 1);
    EXPECT_TRUE(map.startedWaves.empty());
    EXPECT_EQ(Stored(GameManager::SessionSaveKey),
              R"({"currentWave":1,"lastResetWave":0,"pedestalsData":[{"index":0,"towerId":"Gattling Gun"},)"
              R"({"index":1,"towerId":""}],"isStarted":false,"lastActive":-9223372036854775808})");
    // Settings are written only when the player changes them.
    EXPECT_FALSE(store.HasKey(GameManager::SettingKey));
    EXPECT_TRUE(messages.empty());
    EXPECT_FLOAT_EQ(manager.GlobalDamageBonus(), 1.5f);
    EXPECT_FLOAT_EQ(player.GlobalDamageBonus(), 1.5f);
}

// A stored session marked as started goes straight on: the map readies its towers once and starts
// wave 37 without a call to StartGame.
TEST_F(GameManagerTest, AStartedSessionResumesItsWaveWithoutSavingTheStartAgain) {
    store.SetString(GameManager::SessionSaveKey,
                    R"({"currentWave":37,"lastResetWave":0,"pedestalsData":[],"isStarted":true,"lastActive":-9223372036854775808})");
    auto& manager = Start();
    EXPECT_EQ(map.startedWaves, (std::vector<int>{37}));
    EXPECT_EQ(map.readied, 1);
    // The map's report saved once and the launch's comeback stored its moment; the start did not save again.
    EXPECT_EQ(savedWaves, (std::vector<int>{37, 37}));
    // The fixture's curve at wave 37: 50 × 2^36 = 3 435 973 836 800.
    EXPECT_EQ(manager.CurrentWaveGoldDrop().GetNotation(), Common::Numerics::Notation::T);
    // The numeral is the amount divided by 10^12, the step its notation stands for.
    EXPECT_NEAR(manager.CurrentWaveGoldDrop().Numeral(), 3.4359738f, 1e-5f);
}

// The player and the map are wired once, and the manager does not start without them.
TEST_F(GameManagerTest, AManagerStartsOnlyWiredAndIsWiredOnce) {
    Engine::Scene scene;
    // The scene passes a component's exception to this sink instead of letting it out of Frame, so
    // the failed start-up is checked through the message.
    scene.SetErrorSink([this](const std::string& where, const std::exception& error) { messages.push_back(where + ": " + error.what()); });
    Engine::RandomSources random(1);
    K590::GameContext context{store, clock, random, log};
    auto& manager = scene.CreateObject("GameManager").AddComponent<GameManager>(context, *K590::Managers::TimeManager::Instance(scene));
    scene.Frame(K590::Game::kFrameSeconds);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("the game manager starts wired to a player and a map"), std::string::npos) << messages[0];
    // The check comes before the session is made, so an unwired start leaves nothing half built.
    EXPECT_EQ(manager.SessionData(), nullptr);

    manager.Connect(player, map);
    // The first Connect is still accepted after the failed start; a second one throws, even with
    // the same player and map.
    EXPECT_THROW(manager.Connect(player, map), std::logic_error);
}

// Broken stored texts: the game starts with a fresh record, keeps the text aside and says so.
struct BrokenRecord {
    const char* key;
    const char* text;
};

// Joins the fixture with the parameter, so that each text below runs as a test of its own on a
// fresh store.
class BrokenStoreTest : public GameManagerTest, public testing::WithParamInterface<BrokenRecord> {};

TEST_P(BrokenStoreTest, StartsAfreshAndKeepsTheTextAside) {
    const auto& broken = GetParam();
    store.SetString(broken.key, broken.text);
    auto& manager = Start();
    // The copy is kept under the record's own key with ".bad" added, character for character.
    EXPECT_EQ(Stored((std::string(broken.key) + ".bad").c_str()), broken.text);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(std::string(broken.key) + ".bad"), std::string::npos) << messages[0];
    EXPECT_EQ(manager.CurrentWaveIndex(), 1);
    // Both records are checked whichever was broken: the session is back at wave 1 and the
    // settings equal a default-made record.
    EXPECT_TRUE(manager.SettingData() == K590::Data::Common::SettingData());
    EXPECT_TRUE(outputs.soundEnabled);

    // A fresh record took the broken one's place at once: the next start sets nothing aside.
    EXPECT_NE(Stored(broken.key), broken.text);
    // A relaunch on the same store. The message list is not cleared, so a count that is still 1
    // means the second start logged nothing.
    Start();
    EXPECT_EQ(messages.size(), 1u) << messages.back();
    EXPECT_FALSE(store.HasKey(std::string(broken.key) + ".bad.2"));
}

// Covers the ways a text can fail to be read: empty, cut off in the middle, not JSON at all, a
// word where a number belongs, and valid JSON that is a list instead of a record.
INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenStoreTest,
    testing::Values(BrokenRecord{GameManager::SessionSaveKey, ""}, BrokenRecord{GameManager::SessionSaveKey, R"({"currentWave":3,"lastRe)"},
                    BrokenRecord{GameManager::SessionSaveKey, "not json at all"},
                    BrokenRecord{GameManager::SessionSaveKey, R"({"currentWave":"three"})"},
                    BrokenRecord{GameManager::SettingKey, ""}, BrokenRecord{GameManager::SettingKey, R"({"isEnableSound":fa)"},
                    BrokenRecord{GameManager::SettingKey, "[1,2,3]"}));

// Stored numbers outside their range: a session keeps its run with the wave brought into range, an
// unknown purchase step sets the small settings record aside; either way the text is kept aside
// and the message names the number, its value and its range.
struct OutOfRangeRecord {
    const char* name;
    const char* key;
    const char* text;
    // What the game goes on with: the wave, the wave of the last reset and the purchase step.
    int wave;
    // Kept within 0 and the wave the game goes on with, so its upper limit moves with that wave.
    int resetWave;
    K590::Data::Common::Upgrade step;
    // Only a part of the logged message; the test searches for it and for the name of the kept
    // copy separately.
    std::string message;
};

// Differs from the broken texts in that these can be read as JSON, so the expected outcome is
// given per case.
class OutOfRangeRecordTest : public GameManagerTest, public testing::WithParamInterface<OutOfRangeRecord> {};

// Checks three things for each case: the values the game went on with, the untouched copy with its
// single message, and that a relaunch gives the same wave without a new message.
TEST_P(OutOfRangeRecordTest, KeepsTheTextAsideAndSaysWhatItWentOnWith) {
    const auto& bad = GetParam();
    store.SetString(bad.key, bad.text);
    auto& manager = Start();
    EXPECT_EQ(manager.CurrentWaveIndex(), bad.wave);
    EXPECT_EQ(manager.SessionData()->LastResetWave(), bad.resetWave);
    EXPECT_EQ(manager.SettingData().Upgrade(), bad.step);
    EXPECT_EQ(Stored((std::string(bad.key) + ".bad").c_str()), bad.text);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(bad.message), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(std::string(bad.key) + ".bad"), std::string::npos) << messages[0];

    // What the start went on with took the text's place: the next start reads it without a word.
    EXPECT_NE(Stored(bad.key), bad.text);
    const auto& restarted = Start();
    EXPECT_EQ(messages.size(), 1u) << messages.back();
    EXPECT_EQ(restarted.CurrentWaveIndex(), bad.wave);
}

using K590::Data::Common::Upgrade;
// A wave is moved to the nearer end of its range: 0 becomes 1, and 2000000000 becomes 1000000000.
// The reset wave is then held between 0 and the wave, so 30 at wave 12 becomes 12 and -2 becomes
// 0. A pedestal with index -1 is dropped on its own, and wave 7 survives. An unknown step has no
// nearest value to go on with, so the whole settings record falls back to its defaults. The names
// become part of the test names, where GoogleTest does not allow spaces.
INSTANTIATE_TEST_SUITE_P(
    Numbers, OutOfRangeRecordTest,
    testing::Values(
        OutOfRangeRecord{"WaveZero", GameManager::SessionSaveKey, R"({"currentWave":0})", 1, 0, Upgrade::x1,
                         "$.currentWave is 0, outside 1 to 1000000000; went on with 1"},
        OutOfRangeRecord{"WavePastTheLast", GameManager::SessionSaveKey, R"({"currentWave":2000000000,"lastResetWave":20})",
                         1000000000, 20, Upgrade::x1, "$.currentWave is 2000000000, outside 1 to 1000000000; went on with 1000000000"},
        OutOfRangeRecord{"ResetPastTheWave", GameManager::SessionSaveKey, R"({"currentWave":12,"lastResetWave":30})", 12, 12,
                         Upgrade::x1, "$.lastResetWave is 30, outside 0 to 12; went on with 12"},
        OutOfRangeRecord{"NegativeReset", GameManager::SessionSaveKey, R"({"currentWave":12,"lastResetWave":-2})", 12, 0,
                         Upgrade::x1, "$.lastResetWave is -2, outside 0 to 12; went on with 0"},
        OutOfRangeRecord{"NegativePedestal", GameManager::SessionSaveKey,
                         R"({"currentWave":7,"pedestalsData":[{"index":-1,"towerId":"Cannon"},{"index":0,"towerId":""}]})", 7, 0,
                         Upgrade::x1, "$.pedestalsData[0].index is -1, below 0; left that pedestal out"},
        OutOfRangeRecord{"UnknownStep", GameManager::SettingKey, R"({"isEnableSound":false,"upgrade":7})", 1, 0, Upgrade::x1,
                         "$.upgrade: is 7, outside 0 to 2"},
        OutOfRangeRecord{"NegativeStep", GameManager::SettingKey, R"({"upgrade":-1})", 1, 0, Upgrade::x1,
                         "$.upgrade: is -1, outside 0 to 2"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first start replaces the broken text with a fresh record, so the test has to break the key
// again. As ".bad" is taken by then, the second text goes to ".bad.2" and both stay readable.
TEST_F(GameManagerTest, ASecondBrokenTextDoesNotOverwriteTheFirstCopy) {
    store.SetString(GameManager::SessionSaveKey, "first damage");
    Start();
    store.SetString(GameManager::SessionSaveKey, "second damage");
    Start();
    EXPECT_EQ(Stored("Tavrel.K590.PrevSession.bad"), "first damage");
    EXPECT_EQ(Stored("Tavrel.K590.PrevSession.bad.2"), "second damage");
}

// The start-up carries the stored record over to the outputs, and the stored upgrade number 1
// reads back as the x10 step.
TEST_F(GameManagerTest, StoredSettingsAreApplied) {
    store.SetString(GameManager::SettingKey,
                    R"({"isEnableSound":false,"isEnableMusic":true,"isEnableShadow":false,"isEnablePostProcessing":false,)"
                    R"("isEnableKeepAwake":false,"isEnableLockFramerate":false,"upgrade":1})");
    auto& manager = Start();
    EXPECT_FALSE(outputs.soundEnabled);
    EXPECT_TRUE(outputs.musicEnabled);
    EXPECT_FALSE(outputs.shadowLightsActive);
    EXPECT_FALSE(outputs.postProcessingEnabled);
    EXPECT_FALSE(outputs.keepScreenAwake);
    EXPECT_EQ(outputs.targetFrameRate, GameManager::kUnlockedFrameRate);
    EXPECT_EQ(manager.SettingData().Upgrade(), K590::Data::Common::Upgrade::x10);
    manager.SettingData().SetIsEnableLockFramerate(true);
    manager.ApplySetting(&manager.SettingData());
    // Locking the frame rate picks the high rate and not locking picks the unlocked one.
    // ApplySetting passes the record to the outputs, while SaveSetting writes it to the store.
    EXPECT_EQ(outputs.targetFrameRate, GameManager::kHighFrameRate);
    manager.SaveSetting();
    EXPECT_NE(Stored(GameManager::SettingKey).find(R"("isEnableLockFramerate":true)"), std::string::npos);
}

TEST_F(GameManagerTest, StartGameSavesTheStartOnceAndPricesTheKills) {
    auto& manager = Start();
    // Set ahead of StartGame, so the bonus is there when the kill gold is read: 50 × (1 + 0.5) =
    // 75.
    player.goldDropBonus = 0.5f;
    manager.StartGame();
    EXPECT_TRUE(manager.SessionData()->IsStarted());
    EXPECT_EQ(map.startedWaves, (std::vector<int>{1}));
    EXPECT_EQ(manager.KillGold(), Big(75.0f));
    // Adds up both kinds of save the player counts, so a kill that asked for either would show.
    const int saves = player.saves + player.changeSaves;
    manager.KillEnemy(false);
    manager.KillEnemy(true);
    // KillEnemy(true) pays ten times the plain kill, 750 against 75.
    EXPECT_EQ(player.gold, Big(75.0f) + Big(750.0f));
    // A kill asks for no save: the player writes its changes on its own.
    EXPECT_EQ(player.saves + player.changeSaves, saves);
    ASSERT_EQ(player.counted.size(), 2u);
    EXPECT_EQ(player.counted[0].first, AchievementType::KillMonsters);
    EXPECT_NE(Stored(GameManager::SessionSaveKey).find(R"("isStarted":true)"), std::string::npos);
}

// From wave 10 a plain step leads to 11, a step with the skip to 13 and a step back to 12. Each
// move saves once and starts the wave it arrives at, so both lists show the same waves, apart from
// the 1 that StartGame put first on the map's list.
TEST_F(GameManagerTest, WavesMoveOnBackAndAheadAndEverySaveIsAnnounced) {
    auto& manager = Start();
    manager.StartGame();
    // Drops the saves made by the start-up and StartGame, leaving those of the moves.
    savedWaves.clear();
    manager.GoToWave(10);
    manager.GoToNextWave();
    player.skipWave = true;
    manager.GoToNextWave();
    manager.GoToPreviousWave();
    EXPECT_EQ(savedWaves, (std::vector<int>{10, 11, 13, 12}));
    EXPECT_EQ(map.startedWaves, (std::vector<int>{1, 10, 11, 13, 12}));
    // The last count is 11, the wave the skipping step left. The skipped wave 12 is not counted
    // after it, and neither is the step back.
    EXPECT_EQ(player.counted.back(), (std::pair<AchievementType, Big>{AchievementType::ClearWaves, Big(11.0f)}));
    // Wave 12: 50 × 2^11 = 102 400.
    EXPECT_NEAR(manager.CurrentWaveGoldDrop().ToFloat(), 102400.0f, 1e-1f);

    manager.GoToWave(1);
    manager.GoToPreviousWave();
    // Wave 1 is the lowest, so a step back from it stays there and does not reach 0.
    EXPECT_EQ(manager.CurrentWaveIndex(), 1);
    EXPECT_EQ(map.startedWaves.back(), 1);
    EXPECT_NE(Stored(GameManager::SessionSaveKey).find(R"("currentWave":1,)"), std::string::npos);
}

// No frame has run on this scene, so the start-up has not made a session yet. UpdateMap throws
// instead of making one itself.
TEST_F(GameManagerTest, UpdateMapWithoutASessionFails) {
    Engine::Scene scene;
    Engine::RandomSources random(1);
    K590::GameContext context{store, clock, random, log};
    auto& manager = scene.CreateObject("GameManager").AddComponent<GameManager>(context, *K590::Managers::TimeManager::Instance(scene));
    const FakePedestal pedestal(0, "");
    EXPECT_THROW(manager.UpdateMap({&pedestal}), std::logic_error);
}

// Pausing writes the player's changes immediately and leaves the session's moment to the next
// frame, whereas quitting does both before it returns, since no further frame can be counted on.
TEST_F(GameManagerTest, PausingAndQuittingRecordTheMomentAndWriteThePlayersChanges) {
    auto& manager = Start();
    const int changeSaves = player.changeSaves;
    game->Pause(true);
    // At once, before the frame that saves the session.
    EXPECT_EQ(player.changeSaves, changeSaves + 1);
    game->Frame();
    // The fixed clock's moment in its stored form.
    EXPECT_EQ(manager.SessionData()->LastActive(), -8584975396854775808LL);
    // Moves the clock an hour on, so that the pause's moment can be told from the quit's. If Quit
    // kept the old one, the offline time below would be 60 and not 0.
    clock.AdvanceSeconds(3600);
    game->Quit();
    EXPECT_EQ(player.changeSaves, changeSaves + 2);
    EXPECT_NEAR(manager.SessionData()->OfflineTime(clock), 0.0f, 1e-6f);
    clock.AdvanceSeconds(600);
    // Offline time is in minutes: 600 seconds are 10.
    EXPECT_NEAR(manager.SessionData()->OfflineTime(clock), 10.0f, 1e-3f);
    EXPECT_NE(Stored(GameManager::SessionSaveKey).find(std::to_string(manager.SessionData()->LastActive())), std::string::npos);
}

TEST_F(GameManagerTest, QuitGameSavesAndAsksToQuit) {
    auto& manager = Start();
    // Removed so that finding the key again proves the quit wrote it, and not the start-up.
    store.DeleteKey(GameManager::SessionSaveKey);
    const int changeSaves = player.changeSaves;
    manager.QuitGame();
    EXPECT_EQ(player.changeSaves, changeSaves + 1);
    // QuitGame saves first and then only raises a request; the manager is still there to be asked
    // afterwards.
    EXPECT_TRUE(manager.QuitRequested());
    EXPECT_TRUE(store.HasKey(GameManager::SessionSaveKey));
}

}  // namespace
