// The players of k590-sim: a script of timed actions, or a simple built-in player that fills free
// pedestals with its best towers, starts the run and buys the levels it can afford; played actively
// it also summons, shops, fires skills, buys ranks, evolves and claims, and a resetter resets too.
#pragma once

#include "app/SimOptions.h"
#include "app/SimScript.h"
#include "app/SimShop.h"
#include "app/SimSummons.h"
#include "app/SimTutorial.h"
#include "game/Game.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrel::K590::App {

class SimPlayer {
public:
    // How often the built-in player looks at the game, in game seconds.
    static constexpr double kAutoPeriod = 1.0;
    // How often it summons: each summon writes the profile, so not at every look.
    static constexpr double kSummonPeriod = 60.0;
    // The most levels, and the most ranks, the built-in player buys in one look.
    static constexpr int kPurchasesPerTurn = 50;

    // The minutes of a run the resetter looks back over to judge the next hour: its waves of late,
    // not those of the run's quick start.
    static constexpr std::size_t kMinutesJudged = 30;

    // A script with a "tutorial" action has the tutorial's hints from start-up on.
    SimPlayer(Game& game, std::vector<SimAction> script, bool automatic, SimStrategy strategy = SimStrategy::Active);

    SimShop& Shop() { return shop; }

    // Carries out what is due by `gameSeconds` of play.
    void Step(double gameSeconds);

    // What could not be done, and why ("3.0 s: place on pedestal 40: no such pedestal").
    const std::vector<std::string>& Refusals() const { return refusals; }

private:
    void Do(const SimAction& action);
    void PlayOnce(double gameSeconds);
    // Every achievement reward waiting, claimed.
    void ClaimAll();
    // The resetter's rule: the run's pace over its last minutes, kept up for an hour, gives the waves
    // and so the medals the next hour would add to the reset's pay; it resets once the pay is more
    // than that (doubled when the gems cover it beside the skill slots' reserve).
    void PlayReset(double gameSeconds);
    // The skill slots: a scripted unlock, reroll or firing; and the built-in player's (unlock what
    // the gems open, fire what the mana and cooldowns allow, a hold only on the boss under fire).
    void DoSkill(const SimAction& action);
    void PlaySkills();
    // True when the boss walks alone and stands in some placed tower's range: a regular enemy that
    // gets through only walks again, while a boss that does costs a wave.
    bool BossUnderFire() const;
    // Single purchases for the towers on the pedestals, the cheapest first, while `canBuy` allows.
    template <typename CanBuy, typename Cost, typename Buy>
    void BuyCheapest(const CanBuy& canBuy, const Cost& cost, const Buy& buy);
    Map::Pedestal* PedestalAt(std::int32_t index, std::string& why);
    void Refuse(const SimAction& action, const std::string& why);

    Game& game;
    std::vector<SimAction> script;
    std::size_t next = 0;
    bool automatic;
    SimStrategy strategy;
    double nextAutoTurn = 0.0;
    double nextSummons = 0.0;
    // The run's wave at each of its minutes so far, for the resetter.
    std::vector<std::int32_t> runWaves;
    double nextRunMinute = 0.0;
    std::vector<std::string> refusals;
    SimSummons summons;
    SimShop shop;
    std::unique_ptr<SimTutorial> tutorial;
};

}  // namespace Tavrel::K590::App
