// The enemy encyclopedia's rows and detail dialog: names, models, statistics and the skill table.
#include "game/ui/player/EnemyInfo.h"

#include "game/data/skills/SkillDescription.h"
#include "game/ui/tower/TowerViewTexts.h"

#include <algorithm>
#include <limits>

namespace Tavrel::K590::UI::Player::EnemyInfo {

using Data::Skills::Base::FormatSkillNumber;
using Tower::FillFormat;

// Turns enemy kinds and the wave configuration into what the encyclopedia shows. Rows and dialog
// share this function for their models, each with its own serial counter. A null kind empties a
// row item but leaves the dialog as it was. Both keep pointers to the kinds, so that data has to
// outlive them.
void ShowEnemyModel(EnemyModel& model, std::uint64_t& serial, const BaseEnemyData& kind, bool isBoss) {
    if (model.serial != 0 && model.name == kind.Name()) return;
    model = EnemyModel{};
    model.name = kind.Name();
    model.controller = kind.Controller();
    model.colorScheme = kind.ColorScheme();
    model.isBoss = isBoss;
    model.isFlying = kind.IsFlying();
    model.look = kind.Look();
    const auto offset = kind.UIOffset();
    // The offset is negated, so an offset of (0, 1, 0) places the model at (0, -1, 0).
    model.position = {-offset.x, -offset.y, -offset.z};
    model.scale = kind.UIScale();
    model.serial = ++serial;
}

void EnemyItem::Initialize(const BaseEnemyData* shown, bool boss) {
    kind = shown;
    isBoss = boss;
    // An emptied item keeps its last model, so the same kind shown again goes on with the same
    // copy.
    if (kind == nullptr) return;
    nameText = kind->Name();
    ShowEnemyModel(model, serial, *kind, boss);
}

void EnemyGroup::Initialize(const std::vector<const BaseEnemyData*>& kinds, bool isBoss) {
    shown = !kinds.empty();
    items[0].Initialize(shown ? kinds.front() : nullptr, isBoss);
    items[1].Initialize(kinds.size() >= 2 ? kinds.back() : nullptr, isBoss);
}

EnemySkillListItem EnemySkillListItem::Initialize(const Data::Enemy::SkillConfiguration& table, std::int32_t firstWave, bool isBoss) {
    // The table holds a fraction: 0.25 becomes "25%", or "100% +25%" for a boss.
    const std::string chance = FormatSkillNumber(table.Percentage() * 100.0f);
    return {firstWave, FillFormat(kWaveFormat, std::to_string(firstWave)), FillFormat(isBoss ? kBossChanceFormat : kChanceFormat, chance),
            table.Skills()};
}

void EnemyDetailDialog::Initialize(const BaseEnemyData* shown, bool boss) {
    if (shown == nullptr) return;
    if (!dialogs.IsShown(DialogName)) dialogs.Show(DialogName, {"", "", 0.0f, [this] { kind = nullptr; }});
    kind = shown;
    isBoss = boss;
    nameText = kind->Name();
    // A description in the string table wins over the text in the kind's own data.
    const std::string* described = strings.Find("enemyDescription." + kind->Name());
    descriptionText = described != nullptr ? *described : kind->Description();
    statisticText = FillFormat(strings.Text(kStatisticFormat), kind->HitPoints().ToString(), FormatSkillNumber(kind->Speed()));
    ShowEnemyModel(model, serial, *kind, boss);
    rows.clear();
    // Without a wave configuration the dialog still shows the kind, with no skill rows.
    if (waves == nullptr) return;
    // The waves pick the first table whose last wave reaches them, so a table starts after the one before.
    std::int32_t firstWave = 1;
    for (const auto& table : boss ? waves->BossEnemySkills() : waves->NormalEnemySkill()) {
        // Tables ending at waves 5 and 10 give rows starting at 1 and 6, and a third starts at 11.
        // The clamp keeps the start at 1 if a table's last wave is negative.
        rows.push_back(EnemySkillListItem::Initialize(table, std::max(firstWave, 1), boss));
        // The largest integer means a table without an end: no later table could be reached, and
        // adding 1 would overflow.
        if (table.MaximumWaveIndex() == std::numeric_limits<std::int32_t>::max()) break;
        firstWave = table.MaximumWaveIndex() + 1;
    }
}

}  // namespace Tavrel::K590::UI::Player::EnemyInfo
