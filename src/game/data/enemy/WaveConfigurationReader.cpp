// Reading the wave configuration file: the enemy draw tables, the hit-point segments, the skill tables
// and the counts and gold, each part checked and its problems reported.
#include "game/data/enemy/WaveConfigurationReader.h"

#include "game/data/AssetReading.h"

#include <limits>

namespace Tavrel::K590::Data::Enemy {

using Tavrel::Common::Numerics::Big;
using Tavrel::Engine::JsonReader;
using Tavrel::K590::Data::Skills::Enemies::EnemySkill;
using Tavrel::K590::Data::Skills::Enemies::EnemySkillLookup;
using Tavrel::K590::Enemy::EnemiesDataBank;

namespace {

// Turns the JSON tree of the wave configuration into a WaveConfiguration, checking each value
// before it is stored. ReadWaveConfiguration goes through the root's members one by one and hands
// the four lists to the methods of Reading, which check each element in turn. Each part runs
// inside Collect, so a problem ends that part alone and one pass can report many. The list checks
// enforce the order that the look-ups of WaveConfiguration rely on: last waves must rise from
// entry to entry.
constexpr std::int32_t kLastWave = std::numeric_limits<std::int32_t>::max();

// std::to_string writes six decimals, so 12.5 becomes "12.500000" and is cut to "12.5". The point
// stops the stripping of zeros, so 60 goes through "60." to "60" and keeps its own zero.
std::string Text(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// Above 0 and, when `maximum` is given, at most that.
float ReadPositive(const JsonReader& reader, float maximum = std::numeric_limits<float>::max()) {
    const float value = reader.AsFloat();
    if (value <= 0.0f) reader.Fail("must be above 0");
    // With the default maximum, the largest finite float, this leaves a finite value unlimited.
    if (value > maximum) reader.Fail("must be at most " + Text(maximum));
    return value;
}

// A growth factor from 1 to `maximum`; below 1, `why` says what would go wrong.
float ReadAtLeastOne(const JsonReader& reader, float maximum, const std::string& why) {
    const float value = reader.AsFloat();
    // Written as a negation so that NaN, which compares false with everything, is refused as well.
    if (!(value >= 1.0f)) reader.Fail("must be at least 1: " + why);
    if (value > maximum) reader.Fail("must be at most " + Text(maximum));
    return value;
}

// What the list readers share during one call of ReadWaveConfiguration. It holds references only,
// so it must not outlive that call's arguments, and it is filled by position, so the order of the
// members matters.
struct Reading {
    const std::string& file;
    const EnemiesDataBank& enemies;
    const EnemySkillLookup& skills;
    AssetReport& report;

    // Runs one part of the reading and tells whether it succeeded. Calls may be nested: a problem
    // caught by an inner call is reported there and does not end the outer part.
    template <class Read>
    bool Collect(Read&& read) {
        return CollectProblems(report, file, std::forward<Read>(read));
    }

    // A cumulative draw table: known kinds of the right class, thresholds rising to exactly 100.
    std::vector<EnemyConfig> ReadDrawTable(const JsonReader& list, bool bosses) {
        std::vector<EnemyConfig> configs;
        const auto elements = list.Elements();
        if (elements.empty()) list.Fail("must hold at least one enemy entry");
        float previous = 0.0f;
        // False after an entry that could not be read. `previous` then still holds an older
        // threshold, so the next entry is not compared with it.
        bool previousKnown = true;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const auto& element = elements[i];
            ReportUnknownMembers(element, {"baseEnemyData", "percentage"}, file, report);
            const bool read = Collect([&] {
                const auto nameReader = element["baseEnemyData"];
                const std::string name = nameReader.AsString();
                const BaseEnemyData* kind = bosses ? enemies.FindBoss(name) : enemies.FindCommon(name);
                // With an empty catalogue every name would be unknown, so names are not reported
                // then; the entry is kept with a null kind and its threshold is still checked.
                const bool knownCatalogue = enemies.TotalEnemies() > 0;
                if (kind == nullptr && knownCatalogue) {
                    // A kind that exists in the other class gets its own message, since the cure
                    // is to move the entry or change the name, not to add a kind to the catalogue.
                    const bool otherClass = (bosses ? enemies.FindCommon(name) : enemies.FindBoss(name)) != nullptr;
                    if (otherClass) {
                        nameReader.Fail(std::string("names a ") + (bosses ? "regular" : "boss") + " kind \"" + name +
                                        "\"; this table draws " + (bosses ? "bosses" : "regular enemies"));
                    }
                    nameReader.Fail("names no enemy kind \"" + name + "\" of the catalogue");
                }
                const auto percentageReader = element["percentage"];
                const float percentage = percentageReader.AsFloat();
                if (percentage <= 0.0f || percentage > 100.0f) percentageReader.Fail("must be above 0 and at most 100");
                // Thresholds are cumulative, so an entry's chance is its distance from the one
                // before: 60, 90, 100 give 60, 30 and 10 %. An equal threshold would leave an
                // entry that can never be drawn.
                if (previousKnown && i > 0 && percentage <= previous) {
                    percentageReader.Fail("thresholds must ascend: must be above the previous entry's " + Text(previous));
                }
                // Rolls go up to 100, so a last threshold of 100 lets an entry answer every roll.
                // The exact comparison works because a float holds 100 without rounding.
                if (i + 1 == elements.size() && percentage != 100.0f) {
                    percentageReader.Fail("the last threshold of a draw table must be 100");
                }
                // Set only after every check, so a refused entry does not become the measure for
                // the next one.
                previous = percentage;
                configs.emplace_back(kind, percentage);
            });
            previousKnown = read;
        }
        return configs;
    }

    std::vector<WaveConfig> ReadWaveConfigs(const JsonReader& list) {
        std::vector<WaveConfig> tables;
        const auto elements = list.Elements();
        if (elements.empty()) list.Fail("must hold at least one wave table");
        std::int32_t previous = 0;
        for (const auto& element : elements) {
            ReportUnknownMembers(element, {"maxIndex", "enemyConfigs", "bossConfigs"}, file, report);
            Collect([&] {
                const auto maxIndexReader = element["maxIndex"];
                const std::int32_t maxIndex = maxIndexReader.AsInt();
                // The comparison with `previous`, which starts at 0, would also refuse this for
                // the first table; testing it first gives the plainer message.
                if (maxIndex < 1) maxIndexReader.Fail("must be at least 1");
                if (maxIndex <= previous) {
                    maxIndexReader.Fail("must be above the previous table's maxIndex (" + std::to_string(previous) + ")");
                }
                // Stored before the draw tables are read, so trouble inside them does not affect
                // the check of the next table. A refused maxIndex is not stored: after 10, 5, 20
                // the 5 is reported and 20 is compared with 10.
                previous = maxIndex;
                std::vector<EnemyConfig> regular;
                std::vector<EnemyConfig> bosses;
                // Each draw table has its own Collect, so a problem with the regular list still
                // lets the boss list be checked. The wave table is added either way, with whatever
                // entries could be read.
                Collect([&] { regular = ReadDrawTable(element["enemyConfigs"], false); });
                Collect([&] { bosses = ReadDrawTable(element["bossConfigs"], true); });
                tables.emplace_back(maxIndex, std::move(regular), std::move(bosses));
            });
        }
        return tables;
    }

    std::vector<HPConfiguration> ReadHPConfigs(const JsonReader& list) {
        std::vector<HPConfiguration> segments;
        const auto elements = list.Elements();
        if (elements.empty()) list.Fail("must hold at least one hit-point segment");
        // The last wave of the previous segment, when that segment could be read.
        std::int32_t previousEnd = 0;
        bool previousRead = true;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const auto& element = elements[i];
            ReportUnknownMembers(element,
                                 {"minimumWaveIndex", "maximumWaveIndex", "constant", "step", "multiplier",
                                  "additionalMultiplier"},
                                 file, report);
            const bool read = Collect([&] {
                const auto minimumReader = element["minimumWaveIndex"];
                const auto maximumReader = element["maximumWaveIndex"];
                const std::int32_t minimum = minimumReader.AsInt();
                const std::int32_t maximum = maximumReader.AsInt();
                // Together the segment rules give every wave from 1 on exactly one segment: the
                // first starts at 1, each next one starts right after its predecessor, and the
                // last runs to kLastWave. WaveConfiguration::HitPoints throws for a wave that no
                // segment covers.
                if (i == 0 && minimum != 1) minimumReader.Fail("the first segment must start at wave 1");
                if (i > 0 && previousRead) {
                    // Widened to 64 bits because previousEnd may already be kLastWave, where
                    // adding 1 would overflow. After a segment ending at wave 50, a start of 52 is
                    // a gap, 50 is an overlap and 51 is accepted.
                    if (minimum > static_cast<std::int64_t>(previousEnd) + 1) {
                        minimumReader.Fail("leaves a gap: the previous segment ends at wave " + std::to_string(previousEnd) +
                                           ", so this one must start at wave " + std::to_string(static_cast<std::int64_t>(previousEnd) + 1));
                    }
                    if (minimum <= previousEnd) {
                        minimumReader.Fail("overlaps the previous segment, which ends at wave " +
                                           std::to_string(previousEnd));
                    }
                }
                if (maximum < minimum) maximumReader.Fail("must not be below minimumWaveIndex");
                if (i + 1 == elements.size() && maximum != kLastWave) {
                    maximumReader.Fail("the last segment must reach the last wave (" + std::to_string(kLastWave) + ")");
                }
                const float constant = ReadPositive(element["constant"]);
                const std::int32_t step = element.GetInt("step", 0);
                // A missing step counts as 0, which switches the additional growth off. The
                // failing branch can therefore only be reached when the member is present.
                if (step < 0 || step > WaveConfiguration::MaximumHitPointStep) {
                    element["step"].Fail("must be from 0 (no step) to " + std::to_string(WaveConfiguration::MaximumHitPointStep) + " waves");
                }
                const float multiplier = ReadAtLeastOne(element["multiplier"], WaveConfiguration::MaximumHitPointMultiplier,
                                                        "the hit points would fall from wave to wave");
                float additionalMultiplier = 1.0f;
                // Optional, as a factor of 1 changes nothing. With step 10 and a factor of 1.5, a
                // wave 25 after the segment's first has passed two whole steps and gains 1.5^2 =
                // 2.25.
                if (const auto additional = element.Find("additionalMultiplier")) {
                    additionalMultiplier = ReadAtLeastOne(*additional, WaveConfiguration::MaximumAdditionalHitPointMultiplier,
                                                          "the hit points would fall at each step");
                }
                segments.emplace_back(minimum, maximum, constant, step, multiplier, additionalMultiplier);
                previousEnd = maximum;
            });
            // After a segment that failed, previousEnd is out of date, so the next one skips the
            // gap and overlap checks instead of drawing a misleading second report.
            previousRead = read;
        }
        return segments;
    }

    std::vector<SkillConfiguration> ReadSkillTables(const JsonReader& list) {
        std::vector<SkillConfiguration> tables;
        std::int32_t previous = 0;
        // Unlike the other lists, this one may be empty: GetEnemySkills then finds no table and
        // gives no skills.
        for (const auto& element : list.Elements()) {
            ReportUnknownMembers(element, {"minimumWaveIndex", "maximumWaveIndex", "percentage", "availableSkills"}, file,
                                 report);
            Collect([&] {
                const auto minimumReader = element["minimumWaveIndex"];
                const auto maximumReader = element["maximumWaveIndex"];
                const std::int32_t minimum = minimumReader.AsInt();
                const std::int32_t maximum = maximumReader.AsInt();
                if (minimum < 1) minimumReader.Fail("must be at least 1");
                if (maximum < minimum) maximumReader.Fail("must not be below minimumWaveIndex");
                // ApplicableTable takes the first table whose maximum reaches the wave, so a table
                // whose maximum did not rise would never be chosen.
                if (maximum <= previous) {
                    maximumReader.Fail("must be above the previous table's maximumWaveIndex (" + std::to_string(previous) +
                                       ")");
                }
                previous = maximum;
                const auto percentageReader = element["percentage"];
                const float percentage = percentageReader.AsFloat();
                // A fraction, unlike the draw tables' thresholds, which run to 100.
                if (percentage < 0.0f || percentage > 1.0f) percentageReader.Fail("must be a chance from 0 to 1");
                const auto skillsReader = element["availableSkills"];
                const auto ids = skillsReader.Elements();
                if (ids.empty()) skillsReader.Fail("must hold at least one skill id");
                std::vector<const EnemySkill*> available;
                for (const auto& idReader : ids) {
                    // A Collect for each id, so every unknown one is reported by itself and the
                    // known ones stay in the table.
                    Collect([&] {
                        const std::string id = idReader.AsString();
                        // Without a look-up function no id can be resolved, so each of them is
                        // reported.
                        const EnemySkill* skill = skills ? skills(id) : nullptr;
                        if (skill == nullptr) idReader.Fail("names no enemy skill \"" + id + "\"");
                        available.push_back(skill);
                    });
                }
                tables.emplace_back(minimum, maximum, percentage, std::move(available));
            });
        }
        return tables;
    }
};

}  // namespace

// Hands back a configuration even when problems were found, so a caller must consult `report`
// before relying on it. A member that fails keeps the default that WaveConfiguration gives it; for
// the lists that is an empty one.
WaveConfiguration ReadWaveConfiguration(const JsonReader& root, const std::string& file, const EnemiesDataBank& enemies,
                                        const EnemySkillLookup& skills, AssetReport& report) {
    WaveConfiguration waves;
    Reading reading{file, enemies, skills, report};
    // Without an object at the root there are no members to read, so going on would only add a
    // report for each of them.
    if (!reading.Collect([&] { root.ExpectObject(); })) return waves;
    ReportUnknownMembers(root,
                         {"maxEnemy", "maxBoss", "interval", "waveConfigs", "hpConfigs", "normalEnemySkills",
                          "bossEnemySkills", "goldDrop", "goldMultiplier", "bossMultiplier"},
                         file, report);

    reading.Collect([&] {
        const auto reader = root["maxEnemy"];
        if (reader.AsInt() < 1 || reader.AsInt() > WaveConfiguration::MaximumEnemiesPerWave) {
            reader.Fail("must be from 1 to " + std::to_string(WaveConfiguration::MaximumEnemiesPerWave) + " enemies a wave");
        }
        // The setter comes last in each of these parts, so a refused value never reaches `waves`.
        waves.SetMaxEnemy(reader.AsInt());
    });
    reading.Collect([&] {
        const auto reader = root["maxBoss"];
        if (reader.AsInt() < 1 || reader.AsInt() > WaveConfiguration::MaximumBossesPerWave) {
            reader.Fail("must be from 1 to " + std::to_string(WaveConfiguration::MaximumBossesPerWave) + " bosses a wave");
        }
        waves.SetMaxBoss(reader.AsInt());
    });
    reading.Collect([&] {
        const auto reader = root["interval"];
        const auto interval = ReadVector2(reader);
        if (interval.x < 0.0f) reader["x"].Fail("must not be negative");
        // With y at least x and at most MaximumSpawnDelay, x needs no upper check of its own.
        // Equal values are allowed and give a constant delay.
        if (interval.y < interval.x) reader["y"].Fail("must not be below x");
        if (interval.y > WaveConfiguration::MaximumSpawnDelay) {
            reader["y"].Fail("must be at most " + Text(WaveConfiguration::MaximumSpawnDelay) + " seconds");
        }
        waves.SetInterval(interval);
    });
    reading.Collect([&] { waves.SetWaveConfigs(reading.ReadWaveConfigs(root["waveConfigs"])); });
    reading.Collect([&] { waves.SetHPConfigs(reading.ReadHPConfigs(root["hpConfigs"])); });
    reading.Collect([&] { waves.SetNormalEnemySkills(reading.ReadSkillTables(root["normalEnemySkills"])); });
    reading.Collect([&] { waves.SetBossEnemySkills(reading.ReadSkillTables(root["bossEnemySkills"])); });
    reading.Collect([&] {
        const auto reader = root["goldDrop"];
        const Big gold = Tavrel::Common::Numerics::ReadBig(reader);
        // Gold multiplies this amount, so a drop of 0 would make every kill on every wave pay
        // nothing.
        if (gold <= Big::Zero) reader.Fail("must be above 0");
        waves.SetGoldDrop(gold);
    });
    reading.Collect([&] {
        // May lie below 1, unlike the hit-point multipliers: 0.5 would halve the gold from wave to
        // wave.
        waves.SetGoldMultiplier(ReadPositive(root["goldMultiplier"], WaveConfiguration::MaximumGoldMultiplier));
    });
    reading.Collect([&] {
        waves.SetBossMultiplier(ReadPositive(root["bossMultiplier"], WaveConfiguration::MaximumBossMultiplier));
    });
    return waves;
}

}  // namespace Tavrel::K590::Data::Enemy
