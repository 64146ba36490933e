// The profile's storage: it reads the player profile with its gold, mana and counter entries from
// the store (keeping aside what cannot be read), makes a new one, and writes it. Kill gold and
// counters only mark the profile changed; the marks are written at most once a real second.
#pragma once

#include "engine/core/Event.h"
#include "game/common/GameContext.h"
#include "game/common/numerics/Big.h"
#include "game/data/achievements/AchievementType.h"
#include "game/data/tower/ITowerContext.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerSettings.h"

#include <functional>
#include <memory>
#include <optional>

namespace Tavrel::K590::Player {

class ProfileStore {
public:
    using Big = Tavrel::Common::Numerics::Big;

    static constexpr const char* PlayerDataKey = "Tavrel.K590.PlayerData";
    static constexpr const char* PlayerDataGoldKey = "Tavrel.K590.PlayerData.Gold";
    static constexpr const char* PlayerDataManaKey = "Tavrel.K590.PlayerData.Mana";
    // The achievement counters, written here between saves of the whole profile (which writes them
    // here too), so that the kills of a second cost a small write; newer than the profile's own.
    static constexpr const char* PlayerDataAchievementsKey = "Tavrel.K590.PlayerData.Achievements";
    // Real seconds from one write of the changes of kills and counters to the next.
    static constexpr double kChangesWriteInterval = 1.0;

    // `realTime` tells the real clock's seconds, which pace the writes of changes.
    ProfileStore(GameContext& context, std::function<double()> realTime);

    // The profile, or null before one was loaded or made.
    PlayerData* Profile() const { return profile.get(); }

    // Reads the stored profile and binds its towers to `towers`; false when there is no readable
    // one (an unreadable one is kept aside under its key + ".bad", and so are the entries of a
    // profile whose towers cannot be rebuilt).
    bool Load(Data::Tower::ITowerContext& towers);
    // A new profile from the new player's settings, without towers; the entries of a lost profile
    // still in the store are kept aside first.
    PlayerData& Create(const PlayerSettings& settings);
    // The stored gold, or none when the entry is missing or unreadable (then kept aside).
    std::optional<Big> LoadGold();
    // The stored mana, 0 when missing, unreadable or outside 0 to kMaxStoredMana (then kept aside).
    float LoadMana();

    // Each writes its entry (the profile with its counters record) and flushes, together with the
    // counters and gold that changed since their last write; false when there is no profile.
    bool SaveProfile() { return Save(true, false); }
    bool SaveGold() { return Save(false, true); }
    bool SaveProfileAndGold() { return Save(true, true); }
    bool SaveMana();
    // Writes the counters record and the gold entry, in one commit, if they changed since their last
    // write; false when nothing was waiting.
    bool SaveChanges() { return Save(false, false); }
    // Writes what waits once the real second since the last write is over.
    void SaveChangesWhenDue();

    // Holds the writes of one player action, or of a burst of them, back and makes them one commit;
    // the profile itself is written once, as it stands when the last batch ends.
    class Batch {
    public:
        explicit Batch(ProfileStore& profiles) : profiles(&profiles), flushes(profiles.context.store.BatchFlushes()) {
            ++profiles.batchDepth;
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Ends before the store's own batch does, so the held profile goes into its commit.
        ~Batch() { profiles->EndBatch(); }

    private:
        ProfileStore* profiles;
        Tavrel::Engine::KeyValueStore::Batch flushes;
    };
    [[nodiscard]] Batch BatchWrites() { return Batch(*this); }

    // Kills and counters mark what they changed; the next write of changes takes it.
    void MarkGoldChanged() { goldChanged = true; }
    // Mana regenerated: written with the next write of changes, as kill gold is.
    void MarkManaChanged() { manaChanged = true; }
    void CountAchievement(Data::Achievements::AchievementType type, const Big& amount);
    bool HasUnsavedChanges() const { return countersChanged || goldChanged || manaChanged; }
    // The counter of `type` records `milestone` as claimed; it is written with the next save.
    void ClaimAchievement(Data::Achievements::AchievementType type, const Big& milestone);

    // A profile was loaded or made: its counters are the ones to follow now.
    Tavrel::Engine::Event<const PlayerData&> OnProfileReady;
    // A counter changed.
    Tavrel::Engine::Event<const PlayerAchievementData&> OnAchievementCounted;

    using SkillDefinitions = std::function<std::unique_ptr<SkillData::PlayerSkill>(const std::string& skillId)>;
    // Where the owned skills of every profile loaded or made from now on find their definitions;
    // without it they have none.
    void SetSkillDefinitions(SkillDefinitions value) { skillDefinitions = std::move(value); }

private:
    // Writes the profile and the gold entry as asked, and whatever waits, then flushes.
    bool Save(bool withProfile, bool withGold);
    void KeepEntriesAside();
    void EndBatch() noexcept;
    // The profile and its counters record, written now if a batch held them back.
    void WriteHeldProfile();
    static bool IsUsableMana(std::optional<float> mana);

    GameContext& context;
    std::function<double()> realTime;
    std::unique_ptr<PlayerData> profile;
    // Changed by kills and counters since their last write.
    bool countersChanged = false;
    bool goldChanged = false;
    bool manaChanged = false;
    SkillDefinitions skillDefinitions = [](const std::string&) { return std::unique_ptr<SkillData::PlayerSkill>(); };
    // The real clock's moment from which the waiting changes may be written again.
    double nextChangesWrite = 0.0;
    int batchDepth = 0;
    bool profileHeld = false;
};

}  // namespace Tavrel::K590::Player
