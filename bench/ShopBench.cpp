// The built-in player's shop turn on the shipped shop once nothing more is worth buying: the offers
// worked out and weighed each turn; beside it the shop's whole refresh with every cell's texts, as
// the window asks for it.
#include "ShippedData.h"
#include "app/SimShop.h"
#include "engine/ads/PurchaseService.h"
#include "engine/ui/DialogService.h"
#include "game/Game.h"
#include "game/ui/shop/ShopMenu.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Tavrel;

// A new game on the shipped data, one frame in.
struct NewGame {
    explicit NewGame(const K590::GameAssets& assets) : game({store, clock, log, 1, assets}) { game.Frame(); }
    const Engine::ManualDeviceClock clock;
    const Engine::Log log{[](Engine::LogLevel, const std::string&) {}};
    Engine::MemoryStore store;
    K590::Game game;
};

void ShopTurnWithNothingToBuy(benchmark::State& state) {
    const auto assets = K590::Bench::LoadOrSkip(state);
    if (!assets) return;
    NewGame fresh(*assets);
    K590::App::SimShop shop(fresh.game);
    // The free crate and what else the new purse covers go first.
    shop.AutoBuy();
    for (auto _ : state) benchmark::DoNotOptimize(shop.AutoBuy());
}
BENCHMARK(ShopTurnWithNothingToBuy)->Unit(benchmark::kMicrosecond);

void ShopRefreshWithTexts(benchmark::State& state) {
    const auto assets = K590::Bench::LoadOrSkip(state);
    if (!assets) return;
    NewGame fresh(*assets);
    auto& game = fresh.game;
    Engine::UnavailablePurchaseService purchases;
    Engine::DialogService dialogs(game.GetScene().Clocks().Real());
    K590::UI::Summon::SummonDialog dialog(game.Player(), dialogs);
    K590::UI::Shop::ShopMenu menu({game.Context(), game.Manager(), game.Player(), game.Ads(), purchases, dialogs, dialog, assets->shop,
                                   assets->tower.towersDataBank, assets->tower.towerRarityColors, game.Strings()});
    for (auto _ : state) {
        menu.Refresh();
        benchmark::DoNotOptimize(menu.Offers().data());
    }
}
BENCHMARK(ShopRefreshWithTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
