// The enemy encyclopedia tab of the player menu: a row of up to two enemy kinds, each with its name
// and turning model, and the "Enemy Detail Dialog" with a kind's text, base statistics and the skill
// tables the wave configuration draws from for its class (regular or boss).
#pragma once

#include "engine/math/Vector3.h"
#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "game/data/enemy/BaseEnemyData.h"
#include "game/data/enemy/EnemiesDataBank.h"
#include "game/data/enemy/WaveConfiguration.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Tavrel::K590::UI::Player::EnemyInfo {

using Data::Enemy::BaseEnemyData;

// A view's copy of an enemy kind's model: its template, placement and turn (degrees every 20 s).
struct EnemyModel {
    std::string name;
    std::string controller;
    std::string colorScheme;
    bool isBoss = false;
    bool isFlying = false;
    Data::EnemyLook look;
    Tavrel::Engine::Vector3 position;
    Tavrel::Engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    Tavrel::Engine::Vector3 spin{0.0f, 360.0f, 0.0f};
    float spinSeconds = 20.0f;
    std::uint64_t serial = 0;
};

// The same kind keeps its model and its turning; another kind gets a new copy.
void ShowEnemyModel(EnemyModel& model, std::uint64_t& serial, const BaseEnemyData& kind, bool isBoss);

class EnemyItem {
public:
    void Initialize(const BaseEnemyData* kind, bool isBoss);
    bool IsShown() const { return kind != nullptr; }
    const BaseEnemyData* Kind() const { return kind; }
    bool IsBoss() const { return isBoss; }
    const std::string& NameText() const { return nameText; }
    const EnemyModel& Model() const { return model; }

private:
    const BaseEnemyData* kind = nullptr;
    bool isBoss = false;
    std::string nameText;
    EnemyModel model;
    std::uint64_t serial = 0;
};

class EnemyGroup {
public:
    void Initialize(const std::vector<const BaseEnemyData*>& kinds, bool isBoss);
    bool IsShown() const { return shown; }
    const EnemyItem& Item(std::size_t slot) const { return items[slot < 1 ? 0 : 1]; }

private:
    std::array<EnemyItem, 2> items;
    bool shown = false;
};

// A row of the skill table: from which wave, with what chance, which skills. The wave is the first
// the table is drawn on (the wave after the previous table's last); a boss always draws one skill,
// and a second with the table's chance.
struct EnemySkillListItem {
    static constexpr const char* kWaveFormat = "{0}+";
    static constexpr const char* kChanceFormat = "{0}%";
    static constexpr const char* kBossChanceFormat = "100% +{0}%";
    std::int32_t firstWave = 1;
    std::string waveText;
    std::string chanceText;
    std::string skillText;
    static EnemySkillListItem Initialize(const Data::Enemy::SkillConfiguration& table, std::int32_t firstWave, bool isBoss);
};

class EnemyDetailDialog {
public:
    static constexpr const char* DialogName = "Enemy Detail Dialog";
    static constexpr const char* kStatisticFormat = "enemy.statistics";
    // More rows than this scroll.
    static constexpr std::size_t kRowsInView = 8;

    EnemyDetailDialog(const Data::Enemy::WaveConfiguration* waves, Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::StringTable& strings)
        : waves(waves), dialogs(dialogs), strings(strings) {}
    EnemyDetailDialog(const EnemyDetailDialog&) = delete;
    EnemyDetailDialog& operator=(const EnemyDetailDialog&) = delete;

    // Shows the dialog with the kind; none does nothing.
    void Initialize(const BaseEnemyData* kind, bool isBoss);
    void Close() { dialogs.Hide(DialogName); }

    bool IsShown() const { return kind != nullptr; }
    const BaseEnemyData* Kind() const { return kind; }
    bool IsBoss() const { return isBoss; }
    const std::string& NameText() const { return nameText; }
    const std::string& DescriptionText() const { return descriptionText; }
    const std::string& StatisticText() const { return statisticText; }
    const std::vector<EnemySkillListItem>& SkillRows() const { return rows; }
    bool IsSkillTableScrollable() const { return rows.size() > kRowsInView; }
    const EnemyModel& Model() const { return model; }

private:
    const Data::Enemy::WaveConfiguration* waves;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    const BaseEnemyData* kind = nullptr;
    bool isBoss = false;
    std::string nameText, descriptionText, statisticText;
    std::vector<EnemySkillListItem> rows;
    EnemyModel model;
    std::uint64_t serial = 0;
};

}  // namespace Tavrel::K590::UI::Player::EnemyInfo
