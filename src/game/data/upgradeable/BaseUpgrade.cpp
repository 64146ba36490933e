// The upgrade kinds' names and the level and description read from a bonus.
#include "game/data/upgradeable/BaseUpgrade.h"

#include "game/common/text/NumberText.h"

#include <cmath>

namespace Tavrel::K590::Data::Upgradeable {

namespace {
// Maps upgrade kinds to names and back, and derives an upgrade's level and description from its
// bonus. The name array is indexed by the enum's number, so its order must follow the enum's
// declaration.
constexpr std::array<const char*, 9> kNames{
    "DamageBoostUpgrade",   "GoldBoostUpgrade",     "MedalUpgrade",       "OfflineGoldUpgrade", "ResetWaveUpgrade",
    "SkillCooldownUpgrade", "SkillDurationUpgrade", "SkillEffectUpgrade", "SkipWaveUpgrade",
};
}  // namespace

std::string UpgradeKindName(UpgradeKind kind) { return kNames[static_cast<std::size_t>(kind)]; }

std::optional<UpgradeKind> ParseUpgradeKind(const std::string& name) {
    for (const auto kind : kUpgradeKinds) {
        if (name == kNames[static_cast<std::size_t>(kind)]) return kind;
    }
    return std::nullopt;
}

std::int32_t BaseUpgrade::CurrentLevel(float bonus) const {
    return static_cast<std::int32_t>(std::lround(bonus / authored.increased));
}

std::string BaseUpgrade::Description(float bonus) const {
    // The text gets the total after the next purchase: a bonus of 0.10 with a step of 0.05 gives
    // about 15, not 10.
    return Tavrel::Common::Text::FormatWith(authored.description, Tavrel::Common::Text::FormatGeneral(TotalIncreasedPercentage(bonus)));
}

}  // namespace Tavrel::K590::Data::Upgradeable
