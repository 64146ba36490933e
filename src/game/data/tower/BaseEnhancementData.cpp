// Descriptions of the rank bonuses and the names of their kinds.
#include "game/data/tower/BaseEnhancementData.h"

#include "game/common/text/NumberText.h"

#include <stdexcept>

namespace Tavrel::K590::Data::Tower {

namespace {

struct EnhancementRow {
    const char* name;
    const char* format;
    bool percentage;
};

constexpr EnhancementRow kEnhancementRows[kEnhancementTypeCount] = {
    {"None", "", false},
    {"NormalEnemyDamage", "Increase damage on normal enemies by {0}%", true},
    {"BossEnemyDamage", "Increase damage on boss enemies by {0}%", true},
    {"BaseDamage", "Increase base damage by {0}%", true},
    {"BaseDamageByWave", "Increase base damage by {0}% each wave", true},
    {"PoisonDamage", "Increase poison damage by {0}%", true},
    {"OutputDamagePerKill", "Increase damage by {0}% each enemies killed", true},
    {"OutputDamageAll", "Increase damage by {0}% for all towers", true},
    {"MaxHPDamage", "Add additional {0}% maximum enemy HP as damage", true},
    {"RemainHPDamage", "Add additional {0}% remaining enemy HP as damage", true},
    {"TierUp", "Increase tier", false},
    {"AttackSpeed", "Increase attack speed by {0}%", true},
    {"AttackSpeedAll", "Increase attack speed by {0}% for all towers", true},
    {"MultiHit", "Increase number of targets by {0}", false},
    {"Range", "Increase tower range by {0}", false},
    {"RangeAll", "Increase range for all towers by {0}", false},
    {"CriticalChance", "Increase critical chance by {0}%", true},
    {"CriticalChanceAll", "Increase critical chance for all towers by {0}%", true},
    {"ManaRegen", "Increase mana regeneration by {0}", false},
    {"MaxMana", "Increase maximum mana by {0}%", true},
    {"Medal", "Increase medal received by {0}%", true},
    {"SplashRange", "Increase splash range by {0}", false},
    {"GoldDrop", "Increase gold received when kill enemy by {0}%", true},
    {"GameSpeed", "Increase game speed by {0}%", true},
    {"CriticalDamage", "Increase critical damage by {0}%", true},
    {"SkillCooldown", "Decrease tower's skill cooldown by {0}%", true},
    {"SkillDuration", "Increase {0}%", true},
};

bool InRange(EnhancementType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value < kEnhancementTypeCount;
}

std::string Substitute(const std::string& format, const std::string& number) {
    std::string text = format;
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, number);
    return text;
}

}  // namespace

std::string EnhancementTypeName(EnhancementType type) {
    if (!InRange(type)) return std::to_string(static_cast<std::int32_t>(type));
    return kEnhancementRows[static_cast<std::int32_t>(type)].name;
}

std::optional<EnhancementType> ParseEnhancementType(std::string_view name) {
    for (std::int32_t i = 0; i < kEnhancementTypeCount; ++i) {
        if (name == kEnhancementRows[i].name) return static_cast<EnhancementType>(i);
    }
    return std::nullopt;
}

const char* BaseEnhancementData::DescriptionFormat(EnhancementType type) {
    return InRange(type) ? kEnhancementRows[static_cast<std::int32_t>(type)].format : "";
}

bool BaseEnhancementData::IsShownAsPercentage(EnhancementType type) {
    return InRange(type) && kEnhancementRows[static_cast<std::int32_t>(type)].percentage;
}

std::string BaseEnhancementData::Description() const {
    if (!InRange(enhancementType)) {
        throw std::invalid_argument(std::to_string(static_cast<std::int32_t>(enhancementType)) + " is not supported.");
    }
    if (enhancementType == EnhancementType::None) return "";
    if (enhancementType == EnhancementType::TierUp) return "Increase tier";
    const float shown = IsShownAsPercentage(enhancementType) ? value * 100.0f : value;
    return Substitute(DescriptionFormat(enhancementType), Tavrel::Common::Text::FormatGeneral(shown));
}

}  // namespace Tavrel::K590::Data::Tower
