// Each hit, death and boss arrival noted as it happens, and let go once its show is over.
#include "frontend/BattleEffects.h"

#include <algorithm>

namespace Tavrel::K590::Frontend {

namespace {

WorldPoint Ground(const Enemy::EnemyController& enemy) {
    const auto at = enemy.Object().Position();
    return {at.x, at.z};
}

template <typename T>
void Expire(std::vector<T>& list, float now, float seconds) {
    // An item born later than `now` goes too: if the clock starts again from a smaller time, old
    // items would otherwise wait with a negative age until it caught up.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const T& item) { return now - item.born >= seconds || now < item.born; }),
               list.end());
}

}  // namespace

void BattleEffects::Follow(const std::vector<Enemy::EnemyController*>& walking, const Enemy::EnemyController* shownBoss, float time) {
    now = time;
    for (auto it = followed.begin(); it != followed.end();) {
        if (std::find(walking.begin(), walking.end(), it->first) == walking.end()) {
            it = followed.erase(it);
        } else {
            ++it;
        }
    }
    for (auto* enemy : walking) {
        // One subscription per enemy, however many frames it walks; a second one would show each
        // hit twice.
        if (followed.count(enemy) != 0) continue;
        auto& set = followed[enemy];
        set += enemy->OnDamaged.Subscribe([this](Enemy::EnemyController& hurt, const Common::Numerics::Big& damage) { Hit(hurt, damage); });
        set += enemy->OnDied.Subscribe([this](Enemy::EnemyController& dead) { Died(dead); });
    }
    // Only a change of boss restarts the entrance, so the same boss passed in frame after frame
    // keeps its first time.
    if (shownBoss != nullptr && shownBoss != boss) bossSince = now;
    boss = shownBoss;
    Expire(numbers, now, kNumberSeconds);
    Expire(puffs, now, kPuffSeconds);
    // Arrivals are read before the expired coins go. With kCoinSeconds 0.75, a coin born at 10.0
    // sets lastArrival to 10.75 even if this frame is at 10.9.
    for (const Born& coin : coins) {
        if (now >= coin.born && now - coin.born >= kCoinSeconds) lastArrival = std::max(lastArrival, coin.born + kCoinSeconds);
    }
    Expire(coins, now, kCoinSeconds);
    // New numbers join at the back, so the front holds the oldest: 43 of them lose the first 3.
    if (numbers.size() > kMostNumbers) numbers.erase(numbers.begin(), numbers.end() - static_cast<std::ptrdiff_t>(kMostNumbers));
    shownCoins.clear();
    for (const Born& coin : coins) shownCoins.push_back({coin.at, (now - coin.born) / kCoinSeconds});
}

void BattleEffects::Hit(const Enemy::EnemyController& enemy, const Common::Numerics::Big& damage) {
    if (damage.IsZero()) return;
    // `now` is the time of the latest Follow, since the event can come between two frames.
    Born number{Ground(enemy), now, damage.ToString(), enemy.IsLastHitCritical(), enemy.IsBoss()};
    // A little to either side in turn, so that quick hits on one enemy do not stack into one.
    number.at.x += (static_cast<float>(count++ % 5) - 2.0f) * 0.12f;
    numbers.push_back(std::move(number));
}

void BattleEffects::Died(const Enemy::EnemyController& enemy) {
    puffs.push_back({Ground(enemy), now, {}, false, enemy.IsBoss()});
    coins.push_back({Ground(enemy), now, {}, false, false});
}

float BattleEffects::ArrivalScale() const {
    const float since = now - lastArrival;
    if (since < 0.0f || since >= kArrivalSeconds) return 1.0f;
    // Halfway through, at 0.15 of 0.3 seconds, the scale is 1 + 0.25 * 0.5 = 1.125.
    return 1.0f + kArrivalSwell * (1.0f - since / kArrivalSeconds);
}

void BattleEffects::AddTo(BattlefieldSnapshot& snapshot) const {
    for (const Born& number : numbers) {
        snapshot.numbers.push_back({number.at, (now - number.born) / kNumberSeconds, number.text, number.critical});
    }
    for (const Born& puff : puffs) snapshot.puffs.push_back({puff.at, (now - puff.born) / kPuffSeconds, puff.boss});
    const float entrance = (now - bossSince) / kEntranceSeconds;
    // Outside [0, 1) the snapshot's own value is left as it was.
    if (boss != nullptr && entrance >= 0.0f && entrance < 1.0f) snapshot.bossEntrance = entrance;
}

}  // namespace Tavrel::K590::Frontend
