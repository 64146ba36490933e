// Summons for k590-sim: the summon menu's cells driven without a window. A rewarded video completes
// at once, the "Confirm purchase" notice is confirmed at once and the reveal closed at once; the
// purchase is the window's, through the same cells.
#pragma once

#include "engine/ads/RewardedVideoService.h"
#include "engine/json/Json.h"
#include "engine/ui/DialogService.h"
#include "game/Game.h"
#include "game/ui/summon/SummonMenu.h"

#include <string>

namespace Tavrel::K590::App {

// A video that is always ready and always watched to the end, at once.
class InstantVideoService final : public Tavrel::Engine::RewardedVideoService {
public:
    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return initialized; }
    void Initialize(const std::string&, bool) override { initialized = true; }
    bool IsReady() const override { return true; }
    void Show(std::function<void(Tavrel::Engine::ShowResult)> onResult) override { onResult(Tavrel::Engine::ShowResult::Finished); }

private:
    bool initialized = false;
};

class SimSummons {
public:
    // The most packs the built-in player summons in one look.
    static constexpr int kSummonsPerTurn = 10;

    explicit SimSummons(Game& game);
    ~SimSummons();
    SimSummons(const SimSummons&) = delete;
    SimSummons& operator=(const SimSummons&) = delete;

    // Buys pack `index` of the menu's order; false with the reason when the game refuses.
    bool Summon(int index, std::string& why);
    // The built-in player's summons: every pack the purse covers, in menu order, the videos first
    // as they are listed; how many towers came.
    int AutoSummon();

private:
    Game& game;
    InstantVideoService video;
    Tavrel::Engine::DialogService dialogs;
    UI::Summon::SummonMenu menu;
};

// The listed packs as `k590-sim --json` prints them: name, priceType, price, usesLeftToday.
Tavrel::Engine::Json PacksJson(Game& game);

}  // namespace Tavrel::K590::App
