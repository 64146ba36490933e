// Descriptions of the rank bonuses and the names of their kinds.
#include "game/data/tower/BaseEnhancementData.h"

#include "game/common/text/NumberText.h"

#include <stdexcept>

namespace Tavrel::K590::Data::Tower {

namespace {

// Turns a rank bonus into its display text and converts bonus kinds to and from their names. One
// table, indexed by the numeric value of the kind, supplies both the name and the percentage flag.
// Description checks the kind, scales the value by that flag and hands the number to the string
// table under the key DescriptionKey builds.
struct EnhancementRow {
    const char* name;
    bool percentage;
};

// Rows must stay in the order of the EnhancementType values, since a row is found by index alone.
// A name serves both for parsing and as the end of the text key, so renaming one changes both.
constexpr EnhancementRow kEnhancementRows[kEnhancementTypeCount] = {
    {"None", false},
    {"NormalEnemyDamage", true},
    {"BossEnemyDamage", true},
    {"BaseDamage", true},
    {"BaseDamageByWave", true},
    {"PoisonDamage", true},
    {"OutputDamagePerKill", true},
    {"OutputDamageAll", true},
    {"MaxHPDamage", true},
    {"RemainHPDamage", true},
    {"TierUp", false},
    {"AttackSpeed", true},
    {"AttackSpeedAll", true},
    {"MultiHit", false},
    {"Range", false},
    {"RangeAll", false},
    {"CriticalChance", true},
    {"CriticalChanceAll", true},
    {"ManaRegen", false},
    {"MaxMana", true},
    {"Medal", true},
    {"SplashRange", false},
    {"GoldDrop", true},
    {"GameSpeed", true},
    {"CriticalDamage", true},
    {"SkillCooldown", true},
    {"SkillDuration", true},
};

// The enumeration can hold any 32-bit integer, so this check has to come before each indexing of
// the table by kind.
bool InRange(EnhancementType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value < kEnhancementTypeCount;
}

}  // namespace

std::string EnhancementTypeName(EnhancementType type) {
    if (!InRange(type)) return std::to_string(static_cast<std::int32_t>(type));
    return kEnhancementRows[static_cast<std::int32_t>(type)].name;
}

// Names must match exactly, case included. The plain number EnhancementTypeName gives for a kind
// out of range is not parsed back.
std::optional<EnhancementType> ParseEnhancementType(std::string_view name) {
    for (std::int32_t i = 0; i < kEnhancementTypeCount; ++i) {
        if (name == kEnhancementRows[i].name) return static_cast<EnhancementType>(i);
    }
    return std::nullopt;
}

std::string BaseEnhancementData::DescriptionKey(EnhancementType type) {
    return InRange(type) && type != EnhancementType::None ? std::string("enhancement.") + kEnhancementRows[static_cast<std::int32_t>(type)].name
                                                          : std::string();
}

bool BaseEnhancementData::IsShownAsPercentage(EnhancementType type) {
    return InRange(type) && kEnhancementRows[static_cast<std::int32_t>(type)].percentage;
}

std::string BaseEnhancementData::Description(const Tavrel::Engine::StringTable& strings) const {
    if (!InRange(enhancementType)) {
        throw std::invalid_argument(std::to_string(static_cast<std::int32_t>(enhancementType)) + " is not supported.");
    }
    if (enhancementType == EnhancementType::None) return "";
    // A fraction becomes a percentage here: 0.25 of BossEnemyDamage is shown as 25, while 5 of
    // Range stays 5.
    const float shown = IsShownAsPercentage(enhancementType) ? value * 100.0f : value;
    return strings.Format(DescriptionKey(enhancementType), {Tavrel::Common::Text::FormatGeneral(shown)});
}

}  // namespace Tavrel::K590::Data::Tower
