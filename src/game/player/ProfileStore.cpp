// Reading, making and writing the player profile and its gold, mana and counter entries.
#include "game/player/ProfileStore.h"

#include "game/persistence/StoredRecord.h"

#include <cmath>
#include <string>
#include <vector>

namespace Tavrel::K590::Player {

using Persistence::RecordLoad;
using Tavrel::Engine::Json;
using Tavrel::Engine::JsonReader;

namespace {

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += (text.empty() ? "" : "; ") + line;
    return text;
}

}  // namespace

ProfileStore::ProfileStore(GameContext& context_, std::function<double()> realTime_)
    : context(context_), realTime(std::move(realTime_)) {}

bool ProfileStore::Load(Data::Tower::ITowerContext& towers) {
    // What is read, or kept aside, is the profile as it stands.
    WriteHeldProfile();
    std::unique_ptr<PlayerData> loaded;
    std::vector<std::string> problems;
    const auto result = Persistence::LoadStoredRecord(
        context.store, context.log, PlayerDataKey, "player profile",
        [&](const JsonReader& reader) { loaded = ReadPlayerData(reader, problems); });
    if (result.outcome != RecordLoad::Loaded) return false;
    // The counters written since the profile was. The record is read whole or not at all: kept
    // aside when broken, the profile's own counters go on and are written to it again.
    const auto counters = Persistence::LoadStoredRecord(context.store, context.log, PlayerDataAchievementsKey,
                                                        "achievement counters",
                                                        [&](const JsonReader& reader) { loaded->ReadAchievements(reader); });

    // Current before its towers are bound: their bonuses reach the profile through `towers`.
    profile = std::move(loaded);
    countersChanged = counters.outcome == RecordLoad::Recovered;
    goldChanged = manaChanged = false;
    try {
        profile->InitializeTowers(towers, problems);
        profile->InitializeSkills(skillDefinitions);
        profile->InitializeSlots();
        profile->InitializeAchievements(problems);
    } catch (const std::exception& error) {
        // A profile whose towers cannot be rebuilt is kept aside like unreadable text.
        const auto keptAs =
            Persistence::KeepUnreadable(context.store, PlayerDataKey, context.store.GetString(PlayerDataKey).value_or(""));
        context.log.Player("could not rebuild the stored player profile (" + std::string(error.what()) + "); kept it as \"" +
                            keptAs + "\" and started afresh");
        profile.reset();
        return false;
    }
    if (!problems.empty()) {
        // What was left out is lost from the next save on, so the whole text is kept as it was.
        const auto keptAs =
            Persistence::KeepUnreadable(context.store, PlayerDataKey, context.store.GetString(PlayerDataKey).value_or(""));
        context.log.Player("the stored player profile has parts that cannot be used: " + Join(problems) +
                            "; kept the whole text as \"" + keptAs + "\" and went on without them");
        SaveProfile();
    }

    const auto gold = LoadGold();
    const auto storedMana = context.store.GetFloat(PlayerDataManaKey);
    const bool manaUnreadable = context.store.HasKey(PlayerDataManaKey) && !IsUsableMana(storedMana);
    profile->SetMana(LoadMana());
    // Kept aside by the load; the entry now holds what the game goes on with.
    if (manaUnreadable) SaveMana();
    profile->SetGold(gold.value_or(Big::Zero));
    if (!gold) {
        // The profile is worth more than the gold: keep it, start the purse at 0 and store that.
        context.log.Player("the player profile has no readable gold entry; went on with 0 gold");
        SaveGold();
    }
    SaveChanges();
    OnProfileReady.Raise(*profile);
    return true;
}

PlayerData& ProfileStore::Create(const PlayerSettings& settings) {
    WriteHeldProfile();
    KeepEntriesAside();
    profile = std::make_unique<PlayerData>(settings.initialGold, settings.initialGem, settings.initialMedal,
                                           settings.initialLevel, settings.initialMana, settings.initialManaRegen,
                                           settings.initialSkill);
    countersChanged = goldChanged = manaChanged = false;
    profile->InitializeSkills(skillDefinitions);
    OnProfileReady.Raise(*profile);
    return *profile;
}

std::optional<ProfileStore::Big> ProfileStore::LoadGold() {
    std::optional<Big> gold;
    Persistence::LoadStoredRecord(context.store, context.log, PlayerDataGoldKey, "gold",
                                  [&](const JsonReader& reader) {
                                      const Big read = Tavrel::Common::Numerics::ReadBig(reader);
                                      if (read.IsNegative()) reader.Fail("is " + read.ToString() + ", below 0");
                                      gold = read;
                                  });
    return gold;
}

bool ProfileStore::IsUsableMana(std::optional<float> mana) {
    return mana && *mana >= 0.0f && *mana <= PlayerData::kMaxStoredMana;
}

float ProfileStore::LoadMana() {
    if (!context.store.HasKey(PlayerDataManaKey)) return 0.0f;
    const auto mana = context.store.GetFloat(PlayerDataManaKey);
    if (IsUsableMana(mana)) return *mana;
    // The number as it was stored: one too large for a float keeps its own text, not "inf".
    const std::string text = mana ? context.store.GetFloatText(PlayerDataManaKey).value_or("")
                                  : context.store.GetString(PlayerDataManaKey).value_or("");
    const auto keptAs = Persistence::KeepUnreadable(context.store, PlayerDataManaKey, text);
    context.log.Player(std::string(mana ? "the stored mana " + text + " is outside 0 to 1000000" : "the stored mana is not a number") +
                       "; kept it as \"" + keptAs + "\" and went on with 0 mana");
    return 0.0f;
}

void ProfileStore::KeepEntriesAside() {
    for (const char* key : {PlayerDataGoldKey, PlayerDataManaKey, PlayerDataAchievementsKey}) {
        if (!context.store.HasKey(key)) continue;
        const auto text = context.store.GetString(key);
        const auto keptAs =
            Persistence::KeepUnreadable(context.store, key, text ? *text : context.store.GetFloatText(key).value_or(""));
        context.log.Player("a new player profile replaces one that could not be read; kept its \"" + std::string(key) +
                            "\" as \"" + keptAs + "\"");
    }
}

bool ProfileStore::Save(bool withProfile, bool withGold) {
    if (!profile) return false;
    // The record goes with every profile, so that it is never older than the profile's own counters.
    const bool counters = withProfile || countersChanged;
    const bool gold = withGold || goldChanged;
    const bool mana = manaChanged;
    if (!counters && !gold && !mana) return false;
    if (batchDepth > 0 && (withProfile || profileHeld)) {
        profileHeld = true;
    } else {
        if (withProfile) context.store.SetString(PlayerDataKey, Tavrel::Engine::DumpJson(Json(*profile)));
        if (counters) context.store.SetString(PlayerDataAchievementsKey, Tavrel::Engine::DumpJson(profile->AchievementsJson()));
    }
    if (gold) context.store.SetString(PlayerDataGoldKey, Tavrel::Engine::DumpJson(Json(profile->Gold())));
    if (mana) context.store.SetFloat(PlayerDataManaKey, profile->Mana());
    // Written: should the flush fail, the store keeps them for its next one.
    countersChanged = goldChanged = manaChanged = false;
    nextChangesWrite = realTime() + kChangesWriteInterval;
    context.store.Flush();
    return true;
}

void ProfileStore::WriteHeldProfile() {
    if (!profileHeld) return;
    profileHeld = false;
    if (!profile) return;
    context.store.SetString(PlayerDataKey, Tavrel::Engine::DumpJson(Json(*profile)));
    context.store.SetString(PlayerDataAchievementsKey, Tavrel::Engine::DumpJson(profile->AchievementsJson()));
    context.store.Flush();
}

void ProfileStore::EndBatch() noexcept {
    if (--batchDepth > 0) return;
    try {
        WriteHeldProfile();
    } catch (const std::exception& error) {
        // The store keeps the profile written before; the next save writes it again.
        context.log.Error(std::string("the player profile could not be written: ") + error.what());
    }
}

bool ProfileStore::SaveMana() {
    if (!profile) return false;
    // Never an infinite or NaN number in the store.
    const float mana = profile->Mana();
    context.store.SetFloat(PlayerDataManaKey, std::isfinite(mana) ? mana : 0.0f);
    manaChanged = false;
    context.store.Flush();
    return true;
}

void ProfileStore::SaveChangesWhenDue() {
    // Within this of the due moment counts as reached, so float frame steps land on it.
    constexpr double kTolerance = 1e-6;
    if (HasUnsavedChanges() && realTime() + kTolerance >= nextChangesWrite) SaveChanges();
}

void ProfileStore::CountAchievement(Data::Achievements::AchievementType type, const Big& amount) {
    if (!profile) return;
    profile->CountAchievement(type, amount);
    countersChanged = true;
    if (const auto* counter = profile->Achievement(type)) OnAchievementCounted.Raise(*counter);
}

void ProfileStore::ClaimAchievement(Data::Achievements::AchievementType type, const Big& milestone) {
    if (!profile) return;
    profile->ClaimAchievement(type, milestone);
    countersChanged = true;
}

}  // namespace Tavrel::K590::Player
