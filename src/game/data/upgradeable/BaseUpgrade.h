// A permanent upgrade sold in the shop: each purchase raises one of the profile's nine upgrade
// bonuses by `increased`. The level is never stored; it is read from the bonus, and the price grows
// with it. The nine kinds differ only in the bonus they raise.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Tavrel::K590::Data::Upgradeable {

enum class UpgradeKind : std::int32_t {
    DamageBoostUpgrade,
    GoldBoostUpgrade,
    MedalUpgrade,
    OfflineGoldUpgrade,
    ResetWaveUpgrade,
    SkillCooldownUpgrade,
    SkillDurationUpgrade,
    SkillEffectUpgrade,
    SkipWaveUpgrade,
};
inline constexpr std::array<UpgradeKind, 9> kUpgradeKinds{
    UpgradeKind::DamageBoostUpgrade,   UpgradeKind::GoldBoostUpgrade,     UpgradeKind::MedalUpgrade,
    UpgradeKind::OfflineGoldUpgrade,   UpgradeKind::ResetWaveUpgrade,     UpgradeKind::SkillCooldownUpgrade,
    UpgradeKind::SkillDurationUpgrade, UpgradeKind::SkillEffectUpgrade,   UpgradeKind::SkipWaveUpgrade,
};

std::string UpgradeKindName(UpgradeKind kind);
std::optional<UpgradeKind> ParseUpgradeKind(const std::string& name);

class BaseUpgrade {
public:
    struct Authored {
        std::string name;
        // {0} receives the total after the next purchase, in percent.
        std::string description;
        float increased = 0.0f;
        std::int32_t levelCap = 10;
        float priceIncreased = 10.0f;
    };

    // `increased` must be above 0 (the catalogue reader refuses anything else).
    BaseUpgrade(UpgradeKind kind, Authored authored) : kind(kind), authored(std::move(authored)) {}

    UpgradeKind Kind() const { return kind; }
    const std::string& Name() const { return authored.name; }
    float IncreasedPercentage() const { return authored.increased; }
    std::int32_t LevelCap() const { return authored.levelCap; }
    // Rounded, not cut: a running float sum of 24 steps of 0.05 reads 23.99… and is still level 24.
    std::int32_t CurrentLevel(float bonus) const;
    // The total after one more purchase, in percent.
    float TotalIncreasedPercentage(float bonus) const { return (bonus + authored.increased) * 100.0f; }
    float Price(float bonus, float basePrice) const {
        return static_cast<float>(CurrentLevel(bonus)) * authored.priceIncreased + basePrice;
    }
    bool IsAtCap(float bonus) const { return CurrentLevel(bonus) >= authored.levelCap; }
    std::string Description(float bonus) const;

private:
    UpgradeKind kind;
    Authored authored;
};

}  // namespace Tavrel::K590::Data::Upgradeable
