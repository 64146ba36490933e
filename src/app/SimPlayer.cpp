// The sim's players at work: each scripted action carried out when its moment comes, or refused with
// the reason the game gives, and the built-in player's turn.
#include "app/SimPlayer.h"

#include "engine/core/ShownName.h"
#include "game/player/ResetReward.h"

#include <algorithm>
#include <cstdio>

namespace Tavrel::K590::App {

namespace {

// The word a refusal line uses for an action. A new kind needs a case here, or its refusals read
// "?".
const char* ActionName(SimAction::Kind kind) {
    switch (kind) {
        case SimAction::Kind::Place: return "place";
        case SimAction::Kind::LevelUp: return "levelUp";
        case SimAction::Kind::RankUp: return "rankUp";
        case SimAction::Kind::Evolve: return "evolve";
        case SimAction::Kind::Start: return "start";
        case SimAction::Kind::GoToWave: return "goToWave";
        case SimAction::Kind::Reset: return "reset";
        case SimAction::Kind::Step: return "step";
        case SimAction::Kind::Summon: return "summon";
        case SimAction::Kind::Claim: return "claim";
        case SimAction::Kind::Buy: return "buy";
        case SimAction::Kind::CollectOffline: return "collectOffline";
        case SimAction::Kind::UnlockSlot: return "unlockSlot";
        case SimAction::Kind::Reroll: return "reroll";
        case SimAction::Kind::UseSkill: return "useSkill";
        case SimAction::Kind::Tutorial: return "tutorial";
    }
    return "?";
}

}  // namespace

// Buys single steps for placed towers, the cheapest each time. The three callables say whether a
// tower can be bought for, what it costs and how to buy, so levels and ranks share one loop. Every
// round scans the pedestals again, because a purchase changes both the purse and that tower's next
// price: with costs 10 and 12, if the first rises to 13 once bought, the second is next.
template <typename CanBuy, typename Cost, typename Buy>
void SimPlayer::BuyCheapest(const CanBuy& canBuy, const Cost& cost, const Buy& buy) {
    auto& manager = game.Manager();
    // The cap ends the turn even when the purse could go on paying; what is left waits for the
    // next turn.
    for (int purchases = 0; purchases < kPurchasesPerTurn; ++purchases) {
        Data::Tower::TowerData* cheapest = nullptr;
        for (Map::Pedestal* pedestal : game.MapController().SessionPedestals()) {
            auto* tower = pedestal->Tower() ? pedestal->Tower()->TowerData() : nullptr;
            if (tower == nullptr || !canBuy(tower)) continue;
            // Strictly less, so among equal costs the tower on the earlier pedestal wins.
            if (cheapest == nullptr || cost(tower) < cost(cheapest)) cheapest = tower;
        }
        if (cheapest == nullptr) break;
        // One at a time whatever step the player has chosen; the chosen step stays as it was.
        const auto step = manager.SettingData().Upgrade();
        manager.SettingData().SetUpgrade(Data::Common::Upgrade::x1);
        buy(cheapest);
        // Put back in memory only; SaveSetting is not called here, unlike in the scripted step
        // action.
        manager.SettingData().SetUpgrade(step);
    }
}

// Carries out each scripted action that is due, then gives the built-in player its turn, so that
// it sees what the script just did. The script must be in order of time: the loop stops at the
// first action not yet due, so with times 5 and 3 neither runs at second 4. `next` moves on before
// the action is tried, so a refused one is not tried again.
void SimPlayer::Step(double gameSeconds) {
    while (next < script.size() && script[next].at <= gameSeconds) Do(script[next++]);
    if (automatic && gameSeconds >= nextAutoTurn) {
        // Counted from now, not from the moment that was due, so a long step is followed by one
        // turn rather than a burst of missed ones.
        nextAutoTurn = gameSeconds + kAutoPeriod;
        PlayOnce(gameSeconds);
    }
}

// Records a refusal and lets the script go on. The moment is the one the script asked for, not the
// one reached, as in "12.5 s: levelUp: not enough gold".
void SimPlayer::Refuse(const SimAction& action, const std::string& why) {
    char moment[32];
    std::snprintf(moment, sizeof moment, "%.1f s", action.at);
    refusals.push_back(std::string(moment) + ": " + ActionName(action.kind) + ": " + why);
}

// Finds the pedestal a script means, or returns null with the reason in `why`. The index counts
// through all the map's pedestals, not just those of this run, so a number means the same place
// whichever of them the run uses.
Map::Pedestal* SimPlayer::PedestalAt(std::int32_t index, std::string& why) {
    auto* map = &game.MapController();
    // The negative check comes first, since the index is cast to an unsigned type below, where -1
    // would become a huge number.
    if (index < 0 || index >= static_cast<std::int32_t>(map->Pedestals().size())) {
        why = "no pedestal " + std::to_string(index);
        return nullptr;
    }
    Map::Pedestal* pedestal = map->Pedestals()[static_cast<std::size_t>(index)];
    const auto& used = map->SessionPedestals();
    if (std::find(used.begin(), used.end(), pedestal) == used.end()) {
        why = "pedestal " + std::to_string(index) + " is not in this run";
        return nullptr;
    }
    return pedestal;
}

SimPlayer::SimPlayer(Game& game, std::vector<SimAction> script, bool automatic, SimStrategy strategy)
    : game(game), script(std::move(script)), automatic(automatic), strategy(strategy), summons(game), shop(game) {
    // `this->` matters: the plain name is the constructor's parameter, already moved from.
    for (const SimAction& action : this->script) {
        if (action.kind == SimAction::Kind::Tutorial) {
            // Made only for a script with a tutorial action. Do calls it without a null check and
            // relies on this loop having found such an action.
            tutorial = std::make_unique<SimTutorial>(game);
            break;
        }
    }
}

// Carries out one action. Each check that fails returns through Refuse, and the checks are ordered
// so that the reason given is the first thing in the way.
void SimPlayer::Do(const SimAction& action) {
    auto& manager = game.Manager();
    auto* player = &game.Player();
    std::string why;
    switch (action.kind) {
        case SimAction::Kind::Place: {
            Map::Pedestal* pedestal = PedestalAt(action.pedestal, why);
            if (pedestal == nullptr) return Refuse(action, why);
            auto* tower = player->Towers()[action.tower];
            if (tower == nullptr) return Refuse(action, "the player owns no \"" + Engine::ShownName(action.tower) + "\"");
            if (player->Towers().IsTowerDeployed(tower)) return Refuse(action, "\"" + Engine::ShownName(action.tower) + "\" already stands on a pedestal");
            if (!pedestal->IsAvailable()) return Refuse(action, "pedestal " + std::to_string(action.pedestal) + " is taken");
            // SpawnTower is given no pedestal; the selection made here tells it where, so the
            // select has to come first.
            manager.SelectPedestal(pedestal);
            manager.SpawnTower(tower);
            // Tapping elsewhere engages a tower placed during a run.
            manager.SelectPedestal(nullptr);
            return;
        }
        case SimAction::Kind::LevelUp:
        case SimAction::Kind::RankUp: {
            Map::Pedestal* pedestal = PedestalAt(action.pedestal, why);
            if (pedestal == nullptr) return Refuse(action, why);
            auto* tower = pedestal->Tower();
            if (tower == nullptr) return Refuse(action, "no tower on pedestal " + std::to_string(action.pedestal));
            // The step is the player's setting, which an earlier step action in the script may
            // have changed. Both checks below use it, so at a step of several levels the limit and
            // the price are those of the whole step.
            const auto step = manager.SettingData().Upgrade();
            if (action.kind == SimAction::Kind::LevelUp) {
                if (!tower->TowerData()->CanLevelUp(Data::Common::StepSize(step))) return Refuse(action, "past the highest level");
                if (!player->Towers().CanUpgrade(tower->TowerData(), step)) return Refuse(action, "not enough gold");
                manager.LevelUpTower(tower);
            } else {
                if (!tower->TowerData()->CanRankUp(Data::Common::StepSize(step))) return Refuse(action, "past the highest rank");
                if (!player->Towers().CanEnhance(tower->TowerData(), step)) return Refuse(action, "not enough medals");
                manager.RankUpTower(tower);
            }
            return;
        }
        case SimAction::Kind::Evolve: {
            Map::Pedestal* pedestal = PedestalAt(action.pedestal, why);
            if (pedestal == nullptr) return Refuse(action, why);
            auto* tower = pedestal->Tower() ? pedestal->Tower()->TowerData() : nullptr;
            if (tower == nullptr) return Refuse(action, "no tower on pedestal " + std::to_string(action.pedestal));
            if (!tower->CanGradeUp()) return Refuse(action, "at its kind's last grade");
            if (!player->Towers().CanEvolve(tower)) {
                // Indexed by a tower, Towers() gives its evolution points; indexed by a name, as
                // in the place action, it gives the tower.
                return Refuse(action, "not enough evolution points (" + std::to_string(player->Towers()[tower]) + " of " +
                                          std::to_string(tower->RequiredEvolutionPoints()) + ")");
            }
            player->Towers().EvolveTower(tower);
            return;
        }
        case SimAction::Kind::Summon:
            if (!summons.Summon(action.pack, why)) return Refuse(action, why);
            return;
        case SimAction::Kind::Buy:
            if (!shop.Buy(action.offer, why)) return Refuse(action, why);
            return;
        case SimAction::Kind::Tutorial:
            if (!tutorial->Tap(why)) return Refuse(action, why);
            return;
        case SimAction::Kind::Step:
            // Later levelUp and rankUp actions read this setting, so it holds until another step
            // action changes it.
            manager.SettingData().SetUpgrade(action.upgrade);
            manager.SaveSetting();
            return;
        case SimAction::Kind::Start: {
            const auto* session = manager.SessionData();
            if (session == nullptr || session->IsStarted()) return Refuse(action, "the run has started already");
            if (!session->IsStartable()) return Refuse(action, "no tower stands on a pedestal yet");
            manager.StartGame();
            return;
        }
        case SimAction::Kind::GoToWave: manager.GoToWave(action.wave); return;
        case SimAction::Kind::UnlockSlot:
        case SimAction::Kind::Reroll:
        case SimAction::Kind::UseSkill: return DoSkill(action);
        case SimAction::Kind::Reset: {
            const auto* session = manager.SessionData();
            // The null check must stay first, as the other two tests go through the pointer.
            if (session == nullptr || !session->IsStarted() || !session->IsResettable()) {
                return Refuse(action, "a run can be reset once it has started and reached wave " +
                                          std::to_string(Data::SessionData::ResetCap));
            }
            if (!manager.ResetGame(action.isDouble, action.isKeepWave)) return Refuse(action, "not enough gems for the options");
            return;
        }
        case SimAction::Kind::Claim: {
            auto& achievements = game.Achievements();
            const auto& all = achievements.BaseAchievements();
            const auto found = std::find_if(all.begin(), all.end(), [&](const auto& a) { return a.Name() == action.achievement; });
            if (found == all.end()) return Refuse(action, "no achievement \"" + Engine::ShownName(action.achievement) + "\"");
            if (!achievements.ClaimReward(*found)) return Refuse(action, "\"" + Engine::ShownName(action.achievement) + "\" has no reward waiting");
            return;
        }
        case SimAction::Kind::CollectOffline: {
            auto& offline = manager.OfflineGold();
            if (!offline.Offer()) return Refuse(action, "no offline gold waits");
            // The video wins over the gem: with isVideo and isDouble both set, only the video is
            // tried.
            if (action.isVideo) {
                auto* broker = manager.AdvertisementBroker();
                if (broker == nullptr || !offline.DoubleWithVideo(*broker)) return Refuse(action, "no video is ready");
                return;
            }
            // A refused doubling does not fall back to the plain amount; Collect runs only when no
            // doubling was asked for.
            if (action.isDouble && !offline.CollectDoubledWithGem()) return Refuse(action, "not enough gems to double it");
            if (!action.isDouble) offline.Collect();
            return;
        }
    }
}

// One turn of the built-in player: skills, summons and shop, then placing, starting, levels,
// ranks, evolutions, claims and perhaps a reset. Idle skips the first three and stops after the
// levels.
void SimPlayer::PlayOnce(double gameSeconds) {
    auto& manager = game.Manager();
    auto* player = &game.Player();
    auto* map = &game.MapController();
    if (manager.SessionData() == nullptr) return;
    const bool active = strategy != SimStrategy::Idle;

    // The skill slots come first (a slot is bought once and serves every run), then new kinds from the
    // packs the purse still covers; then the strongest towers waiting go onto the free pedestals.
    if (active) {
        PlaySkills();
        // Vouchers and summons keep a slower clock of their own, kSummonPeriod, while skills and
        // the shop get a look every turn.
        if (gameSeconds >= nextSummons) {
            nextSummons = gameSeconds + kSummonPeriod;
            shop.BuyVouchers();
            summons.AutoSummon();
        }
        shop.AutoBuy();
    }
    // A copy, so sorting it leaves the player's own list in its order.
    auto waiting = player->Towers().DormantTowers();
    std::sort(waiting.begin(), waiting.end(), [](const auto* a, const auto* b) { return a->DPS() > b->DPS(); });
    // Counts the towers used so far and is also the index of the next. With three waiting and two
    // free pedestals, the two with the highest DPS are placed and the third waits on.
    std::size_t placed = 0;
    for (Map::Pedestal* pedestal : map->SessionPedestals()) {
        if (placed >= waiting.size()) break;
        if (!pedestal->IsAvailable()) continue;
        manager.SelectPedestal(pedestal);
        manager.SpawnTower(waiting[placed++]);
    }
    // Deselecting also engages the last tower placed; when none was placed, the selection is left
    // alone.
    if (placed > 0) manager.SelectPedestal(nullptr);

    auto* session = manager.SessionData();
    // Comes after placing, because a run can start only once a tower stands on a pedestal.
    if (!session->IsStarted() && session->IsStartable()) manager.StartGame();

    // Then as many single levels as the gold buys and ranks as the medals buy, the cheapest first:
    // one burst of taps, written as one.
    auto& towers = player->Towers();
    {
        // Held until the end of this block, including the early return for Idle, so every purchase
        // inside belongs to the one batch.
        const auto burst = player->Profile().BatchWrites();
        // The test, the price and the purchase must all speak of one level; BuyCheapest sets the
        // step to x1 around the purchase to match.
        BuyCheapest([&towers](const auto* tower) { return towers.CanUpgrade(tower, Data::Common::Upgrade::x1); },
                    [](const auto* tower) { return tower->UpgradeCostX1(); },
                    [&manager](auto* tower) { manager.LevelUpTower(tower); });
        if (!active) return;
        BuyCheapest([&towers](const auto* tower) { return towers.CanEnhance(tower, Data::Common::Upgrade::x1); },
                    [](const auto* tower) { return tower->EnhanceCostX1(); },
                    [&manager](auto* tower) { manager.RankUpTower(tower); });
    }

    // And one grade for each placed tower whose evolution points reach it. A kind without an
    // evolution table asks no points at all; it is left alone rather than evolved every turn.
    for (Map::Pedestal* pedestal : map->SessionPedestals()) {
        auto* tower = pedestal->Tower() ? pedestal->Tower()->TowerData() : nullptr;
        if (tower != nullptr && tower->RequiredEvolutionPoints() > 0 && towers.CanEvolve(tower)) towers.EvolveTower(tower);
    }
    ClaimAll();
    if (strategy == SimStrategy::Resetter) PlayReset(gameSeconds);
}

void SimPlayer::ClaimAll() {
    auto& achievements = game.Achievements();
    for (const auto& achievement : achievements.BaseAchievements()) {
        // A claim moves on to the next milestone, which the count may have passed too.
        for (int claims = 0; claims < kPurchasesPerTurn && achievement.Status() == Data::Achievements::AchievementStatus::Claimable;
             ++claims) {
            // A claim that fails would leave the status claimable, and the loop would repeat it up
            // to the cap.
            if (!achievements.ClaimReward(achievement)) break;
        }
    }
}

// Decides whether to start over. It notes the wave about once a game minute, takes the waves
// gained over the last kMinutesJudged notes as the pace, and compares what a reset pays now with
// what another hour at that pace would add.
void SimPlayer::PlayReset(double gameSeconds) {
    auto& manager = game.Manager();
    const auto* session = manager.SessionData();
    if (!session->IsStarted()) return;
    // The first note of a run is taken at once, as the list is empty then; later ones wait for the
    // minute.
    if (runWaves.empty() || gameSeconds >= nextRunMinute) {
        runWaves.push_back(session->CurrentWave());
        nextRunMinute = gameSeconds + 60.0;
    }
    // One note more than kMinutesJudged is needed: the newest and the one that many places before
    // it. This also keeps the index below from going under zero.
    if (!session->IsResettable() || runWaves.size() <= kMinutesJudged) return;
    using Player::ResetReward;
    const std::int32_t wave = session->CurrentWave();
    const std::int32_t gained = wave - runWaves[runWaves.size() - 1 - kMinutesJudged];
    // Scales the gain up to an hour. Were kMinutesJudged 10, a gain of 5 waves at wave 100 would
    // count six times, giving wave 130. A run that fell back counts as no gain rather than a loss.
    const std::int32_t nextHourWave = wave + std::max(gained, 0) * static_cast<std::int32_t>(60 / kMinutesJudged);
    const auto pay = ResetReward::BaseMedals(wave);
    const auto nextHour = ResetReward::BaseMedals(nextHourWave) - pay;
    // If a reset pays 40 now and would pay 90 in an hour, waiting adds 50 and the run goes on; at
    // 75 it adds only 35 and the run is reset. A tie goes on.
    if (!(pay > nextHour)) return;
    // The doubled medals are bought only when kGemsKept gems would still be left after the price.
    const bool isDouble = game.Player().IsEnoughGem(SimShop::kGemsKept + ResetReward::kDoubleMedalPrice);
    // The notes are dropped only when the reset went through, so the new run is judged on its own
    // pace; otherwise they stay and the next turn may try again.
    if (manager.ResetGame(isDouble, false)) runWaves.clear();
}

}  // namespace Tavrel::K590::App
