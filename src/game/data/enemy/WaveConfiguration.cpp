// The wave configuration's look-ups: a kind's hit points and a kill's gold on a wave, the wave's enemy
// tables, and the skills drawn for an enemy.
#include "game/data/enemy/WaveConfiguration.h"

#include <stdexcept>
#include <string>

namespace Tavrel::K590::Data::Enemy {

using Tavrel::Common::Numerics::Big;

// Finds what a wave needs by scanning a list for the first entry whose last wave reaches
// waveIndex, so each list must be sorted by that last wave. When none reaches it, hit points
// throw, enemy tables fall back to the last one and skills come out empty. Gold comes from a
// formula instead.
Big WaveConfiguration::HitPoints(const Big& baseHP, std::int32_t waveIndex) const {
    for (const auto& segment : hpConfigs) {
        if (segment.MaximumWaveIndex() >= waveIndex) return segment.HitPoints(baseHP, waveIndex);
    }
    throw std::invalid_argument("waveIndex = " + std::to_string(waveIndex) + " larger than maximum supported waveIndex");
}

Big WaveConfiguration::Gold(std::int32_t waveIndex, bool isBoss) const {
    // Wave 1 has exponent 0 and pays goldDrop itself. With goldDrop 5 and goldMultiplier 2, wave 4
    // pays 5 × 2^3 = 40, and a bossMultiplier of 10 makes that 400.
    const float exponent = static_cast<float>(static_cast<std::int64_t>(waveIndex) - 1);
    const Big gold = goldDrop * Big::Pow(goldMultiplier, exponent);
    return isBoss ? gold * bossMultiplier : gold;
}

const WaveConfig& WaveConfiguration::GetWaveConfig(std::int32_t waveIndex) const {
    if (waveConfigs.empty()) throw std::invalid_argument("No config in wave configs");
    // Past this test the last MaxIndex lies above waveIndex, so the loop is sure to find a table.
    if (waveIndex >= waveConfigs.back().MaxIndex()) return waveConfigs.back();
    for (const auto& config : waveConfigs) {
        if (config.MaxIndex() >= waveIndex) return config;
    }
    return waveConfigs.back();
}

namespace {

// The first table, in list order, that still serves `waveIndex`; null when none does.
const SkillConfiguration* ApplicableTable(const std::vector<SkillConfiguration>& tables, std::int32_t waveIndex) {
    for (const auto& table : tables) {
        if (table.MaximumWaveIndex() >= waveIndex) return &table;
    }
    return nullptr;
}

}  // namespace

std::vector<const WaveConfiguration::EnemySkill*> WaveConfiguration::GetEnemySkills(std::int32_t waveIndex, bool isBoss,
                                                                                    Tavrel::Engine::Random& random) const {
    std::vector<const EnemySkill*> skills;
    const SkillConfiguration* table = ApplicableTable(isBoss ? bossEnemySkills : normalEnemySkills, waveIndex);
    if (table == nullptr) return skills;
    if (isBoss) {
        const EnemySkill* first = table->Random(true, random);
        if (first != nullptr) skills.push_back(first);
        const EnemySkill* second = table->Random(false, random);
        // Both draws use the same table, so the second can repeat the first; a repeat is dropped,
        // not drawn again. With a chance of 0.5 and four distinct skills, a second one comes in
        // 0.5 × 3/4 = 37.5 % of cases.
        if (second != nullptr && (first == nullptr || second->Id() != first->Id())) skills.push_back(second);
    } else {
        const EnemySkill* drawn = table->Random(false, random);
        if (drawn != nullptr) skills.push_back(drawn);
    }
    return skills;
}

}  // namespace Tavrel::K590::Data::Enemy
