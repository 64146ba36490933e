// WaveConfiguration: everything that varies with the wave — how many regular enemies a wave has and
// how fast they come, which kinds it draws from, the hit-point curve, the skill tables of regular
// enemies and bosses, and the gold a kill pays. Gold and hit points grow as Big powers, so both stay
// finite however far the player gets.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "game/common/numerics/Big.h"
#include "game/data/enemy/HPConfiguration.h"
#include "game/data/enemy/SkillConfiguration.h"
#include "game/data/enemy/WaveConfig.h"

#include <cstdint>
#include <vector>

namespace Tavrel::K590::Data::Enemy {

class WaveConfiguration {
public:
    // The most enemies, and bosses, one wave may hold: more would crowd the path past playing.
    static constexpr std::int32_t MaximumEnemiesPerWave = 500;
    static constexpr std::int32_t MaximumBossesPerWave = 20;
    // The longest delay between two spawns, in seconds.
    static constexpr float MaximumSpawnDelay = 60.0f;
    // The largest growth of the gold drop from one wave to the next, and of a boss's drop over a
    // regular enemy's.
    static constexpr float MaximumGoldMultiplier = 10.0f;
    static constexpr float MaximumBossMultiplier = 1000.0f;
    // The playable hit-point curve: a segment's multiplier from 1 (the hit points never fall) to 2
    // (they double every wave), its additionalMultiplier from 1 to 10 and its step from 0 (none) to
    // 10,000 waves.
    static constexpr float MaximumHitPointMultiplier = 2.0f;
    static constexpr float MaximumAdditionalHitPointMultiplier = 10.0f;
    static constexpr std::int32_t MaximumHitPointStep = 10'000;
    using EnemySkill = Tavrel::K590::Data::Skills::Enemies::EnemySkill;
    using Big = Tavrel::Common::Numerics::Big;

    std::int32_t MaxEnemy() const { return maxEnemy; }
    void SetMaxEnemy(std::int32_t value) { maxEnemy = value; }
    std::int32_t MaxBoss() const { return maxBoss; }
    void SetMaxBoss(std::int32_t value) { maxBoss = value; }
    // A fresh random delay between two spawns, from interval.x to interval.y seconds, both included.
    float Interval(Tavrel::Engine::Random& random) const { return random.Range(interval.x, interval.y); }
    Tavrel::Engine::Vector2 IntervalRange() const { return interval; }
    void SetInterval(Tavrel::Engine::Vector2 value) { interval = value; }

    const std::vector<WaveConfig>& WaveConfigs() const { return waveConfigs; }
    void SetWaveConfigs(std::vector<WaveConfig> value) { waveConfigs = std::move(value); }
    const std::vector<HPConfiguration>& HPConfigs() const { return hpConfigs; }
    void SetHPConfigs(std::vector<HPConfiguration> value) { hpConfigs = std::move(value); }
    const std::vector<SkillConfiguration>& NormalEnemySkill() const { return normalEnemySkills; }
    void SetNormalEnemySkills(std::vector<SkillConfiguration> value) { normalEnemySkills = std::move(value); }
    const std::vector<SkillConfiguration>& BossEnemySkills() const { return bossEnemySkills; }
    void SetBossEnemySkills(std::vector<SkillConfiguration> value) { bossEnemySkills = std::move(value); }

    const Big& GoldDrop() const { return goldDrop; }
    void SetGoldDrop(const Big& value) { goldDrop = value; }
    float GoldMultiplier() const { return goldMultiplier; }
    void SetGoldMultiplier(float value) { goldMultiplier = value; }
    float BossMultiplier() const { return bossMultiplier; }
    void SetBossMultiplier(float value) { bossMultiplier = value; }

    // The hit-point indexer: the hit points on `waveIndex` of a kind with base hit points `baseHP`,
    // from the first segment whose last wave is at least `waveIndex`. Throws std::invalid_argument
    // past the last segment or before the chosen segment's first wave.
    Big HitPoints(const Big& baseHP, std::int32_t waveIndex) const;
    // The gold indexer: goldDrop × goldMultiplier^(waveIndex − 1), times bossMultiplier for a boss.
    Big Gold(std::int32_t waveIndex, bool isBoss) const;

    // The enemy tables of `waveIndex`: the first whose MaxIndex reaches it, or the last for waves
    // beyond the table. Throws std::invalid_argument "No config in wave configs" when there are none.
    const WaveConfig& GetWaveConfig(std::int32_t waveIndex) const;

    // The skills an enemy receives on `waveIndex`: a boss gets one guaranteed draw and possibly a
    // second, different one; a regular enemy at most one optional draw. Empty when no table applies.
    std::vector<const EnemySkill*> GetEnemySkills(std::int32_t waveIndex, bool isBoss, Tavrel::Engine::Random& random) const;

private:
    std::int32_t maxEnemy = 20;
    std::int32_t maxBoss = 1;
    Tavrel::Engine::Vector2 interval{0.0f, 0.0f};
    std::vector<WaveConfig> waveConfigs;
    std::vector<HPConfiguration> hpConfigs;
    std::vector<SkillConfiguration> normalEnemySkills;
    std::vector<SkillConfiguration> bossEnemySkills;
    Big goldDrop = Big::One;
    float goldMultiplier = 1.13f;
    float bossMultiplier = 10.0f;
};

}  // namespace Tavrel::K590::Data::Enemy
