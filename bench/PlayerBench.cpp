// What kills cost the save for a profile of 60 towers, from new towers to far-levelled ones, in the
// on-disk store and in memory: a kill in a game killing one enemy a frame (the once-a-second write
// of its changes lands on one kill in 60), that write on its own, the whole profile as a purchase
// writes it, and the profile's text alone.
#include "ShippedData.h"
#include "engine/assets/AssetSource.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/store/SqliteStore.h"
#include "game/battle/SessionData.h"
#include "game/GameAssets.h"
#include "game/data/tower/TowerAssets.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {


using namespace Tavrel;
using K590::Managers::PlayerController;
using Common::Numerics::Big;

// The kill path needs no battlefield.
struct NoMap : K590::Map::IMapController {
    void Initialize(K590::Data::SessionData&) override {}
    void ReadyTowers() override {}
    void StartWave(std::int32_t) override {}
    void RandomizeEnemyColors() override {}
    void SelectPedestal(K590::Map::Pedestal*) override {}
    K590::Map::Pedestal* CurrentSelectedPedestal() const override { return nullptr; }
    void SpawnTower(K590::Data::Tower::TowerData*, K590::Tower::TowerController*) override {}
    void RemoveTower(K590::Tower::TowerController*) override {}
    void ResetMap() override {}
    std::vector<const K590::Data::SessionPedestal*> SessionPedestalRecords() const override { return {}; }
};

constexpr int kTowers = 60;

// The shipped tower data with a catalogue of 60 kinds: the shipped kinds again under new names, which
// the new player of the data receives.
K590::Data::Tower::TowerAssets SixtyKinds(std::vector<std::string>& names) {
    const Engine::DirectoryAssetSource shipped(K590_DEFAULT_ASSETS_DIR);
    K590::Bench::ShippedData source;
    using Files = K590::Data::Tower::TowerAssets;
    auto catalogue = Engine::ParseJson(shipped.ReadText(Files::CatalogueFile).value_or("{}"));
    const auto kinds = catalogue["towers"];
    auto& towers = catalogue["towers"] = Engine::Json::array();
    for (int i = 0; i < kTowers; ++i) {
        auto kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
        kind["name"] = kind["name"].get<std::string>() + " " + std::to_string(i);
        names.push_back(kind["name"].get<std::string>());
        towers.push_back(kind);
    }
    source.Replace(Files::CatalogueFile, Engine::DumpJson(catalogue));
    auto newPlayer = Engine::ParseJson(shipped.ReadText(K590::Player::PlayerSettings::File).value_or("{}"));
    newPlayer["initialTowers"] = names;
    source.Replace(K590::Player::PlayerSettings::File, Engine::DumpJson(newPlayer));
    // The shipped packs name the shipped kinds, which this catalogue renames.
    source.Replace(K590::Data::Summon::SummonCatalogue::File, R"({"summonPacks": []})");
    // So does the shop.
    source.Replace(K590::Data::Shop::ShopCatalogue::File, R"({"upgrades": [], "towerPrices": {"Common": 1, "Uncommon": 1,
        "Rare": 1, "Epic": 1, "Legendary": 1, "Mystical": 1}, "resetTowers": [[], [], [], [], [], []], "rows": [], "bundles": []})");
    return K590::Bench::LoadOrThrow(source).tower;
}

// A player with 60 owned towers in an on-disk store. Towers are levelled from `level` up (a little
// more for each) and ranked, so they carry the traits and enhancements of their milestones.
struct SixtyTowerPlayer {
    SixtyTowerPlayer(std::int32_t level, bool onDisk)
        : folder(MakeFolder()),
          storage(onDisk ? std::unique_ptr<Engine::KeyValueStore>(std::make_unique<Engine::SqliteStore>(folder + "/store.sqlite"))
                         : std::make_unique<Engine::MemoryStore>()),
          store(*storage) {
        std::vector<std::string> names;
        assets = std::make_unique<K590::Data::Tower::TowerAssets>(SixtyKinds(names));
        K590::Player::PlayerSettings settings;
        settings.initialTowers = names;
        settings.initialSkill = "AirStrike";
        player = &scene.CreateObject(PlayerController::TypeName)
                      .AddComponent<PlayerController>(PlayerController::Setup{context, settings, assets->Tables()});
        K590::Data::SessionData session;
        player->Initialize(session);
        int i = 0;
        for (auto* tower : player->Towers().OwnedTowers()) {
            tower->LevelUp(random.play, level - 1 + 7 * i);
            tower->RankUp(level / 20 + i++);
        }
        player->SavePlayerData();
        manager = &scene.CreateObject(K590::Managers::GameManager::TypeName).AddComponent<K590::Managers::GameManager>(context, *K590::Managers::TimeManager::Instance(scene));
        manager->Connect(*player, map);
        manager->SetWaveGoldDrop([](std::int32_t, bool) { return Big(1.5f, Common::Numerics::Notation::M); });
        manager->Initialize();
        manager->GoToWave(1);
    }
    ~SixtyTowerPlayer() { std::filesystem::remove_all(folder); }

    static std::string MakeFolder() {
        char name[] = "/tmp/k590-bench-XXXXXX";
        return mkdtemp(name);
    }
    double ProfileBytes() const { return static_cast<double>(store.GetString(PlayerController::PlayerDataKey)->size()); }

    std::string folder;
    std::unique_ptr<Engine::KeyValueStore> storage;
    Engine::KeyValueStore& store;
    const Engine::ManualDeviceClock clock{638396640000000000};
    Engine::RandomSources random{1};
    const Engine::Log log{[](Engine::LogLevel, const std::string&) {}};
    K590::GameContext context{store, clock, random, log};
    Engine::Scene scene;
    std::unique_ptr<K590::Data::Tower::TowerAssets> assets;
    PlayerController* player = nullptr;
    NoMap map;
    K590::Managers::GameManager* manager = nullptr;
};

// The kill as the game manager pays it, the kill counted and its gold received, then the frame it
// falls in (1/60 of a real second): the frame that ends a real second writes the changes. The time
// is the mean; the counters give the median kill and the slowest (the one that wrote).
void KillPersistenceSixtyTowers(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    SixtyTowerPlayer owner(static_cast<std::int32_t>(state.range(0)), state.range(1) != 0);
    std::vector<double> kills;
    kills.reserve(1 << 16);
    const auto writesBefore = owner.store.FlushCount();
    for (auto _ : state) {
        const auto start = Clock::now();
        owner.manager->KillEnemy(false);
        owner.scene.Frame(1.0f / 60.0f);
        if (kills.size() < kills.capacity()) kills.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(kills.begin(), kills.end());
    state.counters["medianKillUs"] = kills.empty() ? 0.0 : kills[kills.size() / 2];
    state.counters["slowestKillUs"] = kills.empty() ? 0.0 : kills.back();
    state.counters["writesPerKill"] =
        static_cast<double>(owner.store.FlushCount() - writesBefore) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["profileBytes"] = owner.ProfileBytes();
}
// The second argument: 1 for the on-disk store, 0 for the memory store (the game's own share).
BENCHMARK(KillPersistenceSixtyTowers)
    ->ArgNames({"level", "disk"})
    ->ArgsProduct({{1, 100, 500, 2'000}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// The once-a-second write of what kills changed: a kill, then the counters' record and the gold
// entry written in one commit (the profile itself is not rewritten).
void ChangesWriteSixtyTowers(benchmark::State& state) {
    SixtyTowerPlayer owner(static_cast<std::int32_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        owner.manager->KillEnemy(false);
        if (!owner.player->SaveChanges()) state.SkipWithError("the kill left nothing to write");
    }
    state.counters["profileBytes"] = owner.ProfileBytes();
}
BENCHMARK(ChangesWriteSixtyTowers)
    ->ArgNames({"level", "disk"})
    ->ArgsProduct({{100, 2'000}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// What a purchase writes besides its payment: the whole profile with its counters, in one commit.
void PurchaseWriteSixtyTowers(benchmark::State& state) {
    SixtyTowerPlayer owner(static_cast<std::int32_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) owner.player->SavePlayerData();
    state.counters["profileBytes"] = owner.ProfileBytes();
}
BENCHMARK(PurchaseWriteSixtyTowers)
    ->ArgNames({"level", "disk"})
    ->ArgsProduct({{100, 2'000}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// Twenty purchases in one burst of taps: the profile written once, as it stands after the last.
void PurchaseBurstWriteSixtyTowers(benchmark::State& state) {
    SixtyTowerPlayer owner(static_cast<std::int32_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        const auto burst = owner.player->Profile().BatchWrites();
        for (int i = 0; i < 20; ++i) owner.player->SavePlayerData();
    }
    state.counters["profileBytes"] = owner.ProfileBytes();
}
BENCHMARK(PurchaseBurstWriteSixtyTowers)
    ->ArgNames({"level", "disk"})
    ->ArgsProduct({{100, 2'000}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// The profile's text alone, as the one writer makes it.
void ProfileTextSixtyTowers(benchmark::State& state) {
    SixtyTowerPlayer owner(static_cast<std::int32_t>(state.range(0)), false);
    const auto& profile = *owner.player->PlayerData();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::DumpJson(Engine::Json(profile)));
    state.counters["profileBytes"] = owner.ProfileBytes();
}
BENCHMARK(ProfileTextSixtyTowers)->Arg(100)->Arg(2'000)->Unit(benchmark::kMicrosecond);

}  // namespace
