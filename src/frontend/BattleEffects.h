// The battlefield's short-lived show of what happens in a fight: a number rising from every hit
// (a critical one bigger and in its own colour), a puff where an enemy dies, gold flying from a kill
// to the counter, and the boss's entrance. It follows the walking enemies' events and draws nothing.
#pragma once

#include "frontend/BattlefieldSnapshot.h"
#include "game/battle/enemy/EnemyController.h"

#include <map>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

class BattleEffects {
public:
    static constexpr float kNumberSeconds = 0.8f;
    static constexpr float kPuffSeconds = 0.45f;
    static constexpr float kCoinSeconds = 0.75f;
    static constexpr float kEntranceSeconds = 1.6f;
    // The gold counter swells this much as a coin reaches it, and settles in this long.
    static constexpr float kArrivalSwell = 0.25f;
    static constexpr float kArrivalSeconds = 0.3f;
    // More than this many rising numbers at once and the oldest give way.
    static constexpr std::size_t kMostNumbers = 40;

    struct Coin {
        WorldPoint from;
        // 0 as it leaves the kill, 1 as it reaches the counter.
        float age = 0.0f;
    };

    // The enemies on the field this frame (the boss among them, or null) at `now` real seconds.
    void Follow(const std::vector<Enemy::EnemyController*>& walking, const Enemy::EnemyController* boss, float now);
    // The numbers, puffs and the boss's entrance into the snapshot.
    void AddTo(BattlefieldSnapshot& snapshot) const;
    const std::vector<Coin>& Coins() const { return shownCoins; }
    // Coins on their way to the counter: the gold they bring is counted, but not yet shown arriving.
    bool CoinsInFlight() const { return !coins.empty(); }
    // The gold counter's scale: above 1 just after a coin has reached it.
    float ArrivalScale() const;

private:
    struct Born {
        WorldPoint at;
        float born = 0.0f;
        std::string text;
        bool critical = false;
        bool boss = false;
    };
    void Hit(const Enemy::EnemyController& enemy, const Common::Numerics::Big& damage);
    void Died(const Enemy::EnemyController& enemy);

    std::map<const Enemy::EnemyController*, Tavrel::Engine::SubscriptionSet> followed;
    std::vector<Born> numbers;
    std::vector<Born> puffs;
    std::vector<Born> coins;
    std::vector<Coin> shownCoins;
    const Enemy::EnemyController* boss = nullptr;
    float bossSince = -100.0f;
    float lastArrival = -100.0f;
    float now = 0.0f;
    // Spreads the numbers of one spot apart without a random draw.
    unsigned int count = 0;
};

}  // namespace Tavrel::K590::Frontend
