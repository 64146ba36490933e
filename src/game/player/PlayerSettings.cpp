// Reading and checking the new player's settings.
#include "game/player/PlayerSettings.h"

#include "game/data/AssetReading.h"
#include "game/data/tower/TowersDataBank.h"

#include <cmath>

namespace Tavrel::K590::Player {

using Tavrel::Engine::JsonReader;

// Starts from the defaults in PlayerSettings and overwrites them member by member from the JSON
// file. Each member, and each tower in the list, is read inside its own CollectProblems call, so
// one bad entry is reported without stopping the rest. The caller gets a settings object in every
// case and learns of problems through the report alone.
PlayerSettings LoadPlayerSettings(const Tavrel::Engine::AssetSource& source, const Data::Tower::TowersDataBank* catalogue,
                                  Data::AssetReport& report) {
    PlayerSettings settings;
    const auto document = Data::ReadAssetJson(source, PlayerSettings::File, report);
    // With no document the defaults go back as they are, with no towers and an empty skill id.
    if (!document) return settings;
    const std::string file = source.Describe(PlayerSettings::File);
    const JsonReader reader(*document);
    if (!Data::CollectProblems(report, file, [&] { reader.ExpectObject(); })) return settings;
    // This list has to match the keys read below: a member added there but not here would be
    // reported as unknown.
    Data::ReportUnknownMembers(reader,
                               {"initialLevel", "initialGold", "initialGem", "initialMedal", "initialMana",
                                "initialManaRegen", "initialTowers", "initialSkill"},
                               file, report);

    Data::CollectProblems(report, file, [&] {
        settings.initialLevel = reader.GetInt("initialLevel", settings.initialLevel);
        if (settings.initialLevel < 1) reader["initialLevel"].Fail("must be at least 1");
    });
    const auto readAmount = [&](const char* key, Tavrel::Common::Numerics::Big& amount) {
        Data::CollectProblems(report, file, [&] {
            const auto member = reader.Find(key);
            if (!member) return;
            // Assigned only after the sign check, so a rejected amount leaves the default in
            // place. Zero is accepted.
            const auto value = Data::ReadAuthoredBig(*member);
            if (value.IsNegative()) member->Fail("must not be negative");
            amount = value;
        });
    };
    readAmount("initialGold", settings.initialGold);
    readAmount("initialGem", settings.initialGem);
    readAmount("initialMedal", settings.initialMedal);
    const auto readRate = [&](const char* key, float& rate) {
        Data::CollectProblems(report, file, [&] {
            const float value = reader.GetFloat(key, rate);
            // The negated comparison also catches NaN, which fails every comparison; isinf is then
            // needed for positive infinity alone.
            if (!(value >= 0.0f) || std::isinf(value)) reader[key].Fail("must be a finite number, not negative");
            rate = value;
        });
    };
    readRate("initialMana", settings.initialMana);
    readRate("initialManaRegen", settings.initialManaRegen);

    Data::CollectProblems(report, file, [&] {
        const auto towers = reader.Find("initialTowers");
        if (!towers) return;
        towers->ExpectArray();
        for (const auto& element : towers->Elements()) {
            // A rejected name is left out and the others keep their order: of three names with an
            // empty second one, the first and third remain.
            Data::CollectProblems(report, file, [&] {
                std::string name = element.AsString();
                if (name.empty()) element.Fail("a tower name must not be empty");
                // Without a catalogue the names are taken unchecked.
                if (catalogue && (*catalogue)[name] == nullptr) element.Fail("names no tower kind of the catalogue");
                settings.initialTowers.push_back(std::move(name));
            });
        }
    });
    Data::CollectProblems(report, file, [&] {
        settings.initialSkill = reader.GetString("initialSkill", settings.initialSkill);
        // The default is empty too, so leaving the member out is also a problem. It is then
        // reported on the whole object, as there is no member to point at.
        if (settings.initialSkill.empty()) {
            (reader.Has("initialSkill") ? reader["initialSkill"] : reader).Fail("initialSkill: a new player needs a skill id");
        }
    });
    return settings;
}

}  // namespace Tavrel::K590::Player
