// The player profile: its clamping setters, the look-ups rebuilt after loading, towers, evolution
// points, deployment, achievement counters and the saved form.
#include "game/player/PlayerData.h"

#include "game/battle/SessionData.h"
#include "game/data/tower/TowersDataBank.h"
#include "game/persistence/StoredRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tavrel::K590::Player {

using Tavrel::Common::Numerics::Big;
using Tavrel::Common::Numerics::ReadBig;
using Tavrel::Engine::Json;
using Tavrel::Engine::JsonError;
using Tavrel::Engine::JsonReader;
using Data::Achievements::kAchievementTypeCount;
using Data::Tower::TowerRarity;

namespace {

// Erases the first match and keeps the order of the rest; an absent item changes nothing. The
// lists hold plain pointers, so the tower itself lives on in ownedTowerRecords.
template <typename T>
void Remove(std::vector<T*>& list, const T* item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

template <typename T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

PlayerData::PlayerData() : skillSlots(LockedSlots()) {}

// Mana is set directly rather than through SetMana, which is what lets a starting value above the
// maximum stand.
PlayerData::PlayerData(const Big& gold_, const Big& gem_, const Big& medal_, std::int32_t level_, float mana_,
                       float manaRegen_, const std::string& initialSkill)
    : level(level_), gem(gem_), medal(medal_), manaRegen(manaRegen_), gold(gold_), mana(mana_) {
    skills.push_back(std::make_unique<SkillData>(initialSkill));
    // The first slot is open and already holds the initial skill; the other two start locked and
    // empty. The plain pointer stays good while more skills are added, because the vector moves
    // only the unique_ptrs and not the skills they own.
    skillSlots.emplace_back(false, skills.front().get(), 0);
    skillSlots.emplace_back(true, nullptr, 1);
    skillSlots.emplace_back(true, nullptr, 2);
    // Every type gets its counter here, so a new profile can count achievements without
    // InitializeAchievements.
    for (std::int32_t type = 0; type < kAchievementTypeCount; ++type) AddAchievement(static_cast<AchievementType>(type));
}

std::vector<SkillSlot> PlayerData::LockedSlots() {
    std::vector<SkillSlot> slots;
    for (std::size_t index = 0; index < kSkillSlotCount; ++index) slots.emplace_back(true, nullptr, static_cast<std::int32_t>(index));
    return slots;
}

void PlayerData::SetMana(float value) {
    // The maximum includes the towers' modifiers as they stand now. With a base of 100, a flat
    // modifier of 20 and a percentage modifier of 0.5 it is 20 + 100 × 1.5 = 170, so 200 is stored
    // as 170. A later drop of the maximum does not touch the mana until the next call.
    const float maximum = MaxMana();
    // Also catches NaN.
    if (!(value >= 0.0f)) value = 0.0f;
    mana = value > maximum ? maximum : value;
}

// --- Towers ---------------------------------------------------------------------------------------

const PlayerData::TowerList& PlayerData::RarityTowers(TowerRarity rarity) const {
    const auto index = static_cast<std::size_t>(rarity);
    // A negative rarity turns into a huge index in the unsigned cast, so this one comparison
    // refuses values at both ends.
    if (index >= rarityTowers.size()) {
        throw std::invalid_argument("Not supported tower rarity = " + std::to_string(static_cast<std::int32_t>(rarity)));
    }
    return rarityTowers[index];
}

PlayerData::TowerData* PlayerData::operator[](std::string_view towerName) const {
    const auto found = towers.find(std::string(towerName));
    return found == towers.end() ? nullptr : found->second;
}

// The look-up gives a position in ownedEvolutionPoints and not a pointer, since that vector may
// move its records as it grows. Points read from a stored profile count as 0 here until
// InitializeTowers has built the look-up.
std::int32_t PlayerData::operator[](const TowerData* tower) const {
    if (!tower || evolutionPoints.empty()) return 0;
    const auto found = evolutionPoints.find(tower->Name());
    return found == evolutionPoints.end() ? 0 : ownedEvolutionPoints[found->second].Point();
}

void PlayerData::RegisterTower(TowerData* tower) {
    // The rarity is checked before any list changes, so a throw leaves the look-ups as they were;
    // AddTower relies on this when it takes its record back.
    const auto rarity = static_cast<std::size_t>(tower->Rarity());
    if (rarity >= rarityTowers.size()) {
        throw std::invalid_argument("Not supported tower rarity = " + std::to_string(static_cast<std::int32_t>(rarity)));
    }
    towers[tower->Name()] = tower;
    ownedTowers.push_back(tower);
    // A tower starts dormant; EquipTower or UpdateTowersStatus makes it active.
    dormantTowers.push_back(tower);
    rarityTowers[rarity].push_back(tower);
}

PlayerData::TowerData* PlayerData::AddTower(std::unique_ptr<TowerData> tower) {
    if (!tower) return nullptr;
    auto* added = tower.get();
    // Ownership is stored first and the look-ups then point to the tower. If registration throws,
    // the record is removed again and the tower destroyed, so no unregistered tower stays in the
    // saved list.
    ownedTowerRecords.push_back(std::move(tower));
    try {
        RegisterTower(added);
    } catch (...) {
        ownedTowerRecords.pop_back();
        throw;
    }
    return added;
}

bool PlayerData::AddEvolutionPoint(const std::string& towerName, std::int32_t amount) {
    // Ownership is judged by the look-up by name, so before InitializeTowers has run on a loaded
    // profile this refuses every kind.
    if ((*this)[towerName] == nullptr) return false;
    const auto found = evolutionPoints.find(towerName);
    if (found != evolutionPoints.end()) {
        auto& record = ownedEvolutionPoints[found->second];
        // Saturates rather than wrapping round to a negative count.
        const std::int32_t room = std::numeric_limits<std::int32_t>::max() - record.Point();
        record.SetPoint(amount > room ? std::numeric_limits<std::int32_t>::max() : record.Point() + amount);
        return true;
    }
    // The size before the insertion is the position the new record is about to take.
    evolutionPoints[towerName] = ownedEvolutionPoints.size();
    ownedEvolutionPoints.emplace_back(towerName, amount);
    return true;
}

bool PlayerData::TryGradeUp(TowerData* tower) {
    if (!tower) return false;
    const auto found = evolutionPoints.find(tower->Name());
    // A kind without a point record cannot be raised, whatever its next grade asks.
    if (found == evolutionPoints.end()) return false;
    auto& record = ownedEvolutionPoints[found->second];
    // Read before GradeUp, as the price belongs to the step from the current grade. With 12 points
    // held and 10 required, 2 are left and the grade rises once.
    const std::int32_t required = tower->RequiredEvolutionPoints();
    // Both conditions are tested before the first change, so a tower that cannot rise keeps its
    // points.
    if (record.Point() < required || !tower->CanGradeUp()) return false;
    record.SetPoint(record.Point() - required);
    tower->GradeUp();
    return true;
}

// Moves the tower from one list to the other. Repeating the call is harmless: the removal skips an
// absent tower and the membership test prevents a second entry. UnEquipTower mirrors this, and
// together they keep a registered tower in exactly one of the two lists.
void PlayerData::EquipTower(TowerData* tower) {
    if (!tower) return;
    Remove(dormantTowers, tower);
    if (!Contains(activeTowers, tower)) activeTowers.push_back(tower);
}

void PlayerData::UnEquipTower(TowerData* tower) {
    if (!tower) return;
    if (!Contains(dormantTowers, tower)) dormantTowers.push_back(tower);
    Remove(activeTowers, tower);
}

bool PlayerData::IsTowerDeployed(const TowerData* tower) const { return tower && Contains(activeTowers, tower); }

void PlayerData::UpdateTowersStatus(const Data::SessionData* session) {
    // Without a session the deployment stays as it was; it is not cleared.
    if (!session) return;
    std::vector<const TowerData*> standing;
    for (const auto& pedestal : session->CurrentPedestals()) {
        // A pedestal without a tower id holds nothing. An id that names no owned tower is passed
        // over as well.
        if (pedestal.TowerId().empty()) continue;
        if (auto* tower = (*this)[pedestal.TowerId()]) {
            EquipTower(tower);
            standing.push_back(tower);
        }
    }
    // A tower whose pedestal is gone from the session waits to be placed again.
    const TowerList active = activeTowers;
    // The loop walks a copy because UnEquipTower erases from activeTowers, which would invalidate
    // the iterators of a loop over the list itself.
    for (auto* tower : active) {
        if (std::find(standing.begin(), standing.end(), tower) == standing.end()) UnEquipTower(tower);
    }
}

void PlayerData::ComputeDamage() {
    for (auto* tower : ownedTowers) {
        // DPS comes last so that it sees the multiplier and damage of this pass and not those of
        // the one before.
        tower->ComputeCriticalMultiplier();
        tower->ComputeOutputDamage();
        tower->ComputeDPS();
    }
}

void PlayerData::ComputeAttackInterval() {
    for (auto* tower : ownedTowers) {
        tower->ComputeAttackInterval();
        tower->ComputeDPS();
    }
}

void PlayerData::ComputeAttackRange() {
    for (auto* tower : ownedTowers) tower->ComputeAttackRange();
}

void PlayerData::ComputeCriticalChance() {
    for (auto* tower : ownedTowers) tower->ComputeCriticalChance();
}

// --- Rebuilding after loading -----------------------------------------------------------------------

void PlayerData::InitializeTowers(Data::Tower::ITowerContext& context, std::vector<std::string>& problems) {
    // Every look-up is emptied before the records are walked, so a second call rebuilds them
    // instead of adding to them. All towers end up dormant; UpdateTowersStatus restores the
    // deployment from the session.
    towers.clear();
    ownedTowers.clear();
    activeTowers.clear();
    dormantTowers.clear();
    for (auto& list : rarityTowers) list.clear();
    evolutionPoints.clear();

    const auto* bank = context.Tables().towersDataBank;
    std::vector<std::unique_ptr<TowerData>> kept;
    for (auto& tower : ownedTowerRecords) {
        // Without a tower bank no kind can be found, so every stored tower is left out and named.
        const auto* kind = bank ? (*bank)[tower->Name()] : nullptr;
        if (!kind) {
            problems.push_back("left out the tower \"" + tower->Name() + "\": no such tower kind");
            continue;
        }
        // The look-up by name fills as towers are registered below, so the first stored tower of a
        // kind wins and later ones are dropped.
        if (towers.count(tower->Name()) != 0) {
            problems.push_back("left out a second tower \"" + tower->Name() + "\"");
            continue;
        }
        // Lowered before Initialize, so the tower is bound to its kind with a grade the kind has.
        // A stored grade of 9 for a kind ending at 7 goes on as 7.
        if (tower->Grade() > kind->MaxGrade()) {
            problems.push_back("the grade of the tower \"" + tower->Name() + "\" is " + std::to_string(tower->Grade()) +
                               ", past its kind's last grade " + std::to_string(kind->MaxGrade()) + "; went on with " +
                               std::to_string(kind->MaxGrade()));
            tower->SetGrade(kind->MaxGrade());
        }
        tower->Initialize(kind, context);
        RegisterTower(tower.get());
        // Only the unique_ptr moves; the tower stays at its address, so the pointers just
        // registered remain valid.
        kept.push_back(std::move(tower));
    }
    // The towers left out are destroyed here with the old list, so the next save no longer
    // contains them.
    ownedTowerRecords = std::move(kept);
    // Only once every tower is registered: the bonuses that act on all towers then reach them all.
    for (auto* tower : ownedTowers) tower->InitializeBonus();

    // The first record of a kind wins here too. Records of kinds that are not owned are kept, so
    // their points survive the next save.
    std::vector<EvolutionPoint> points;
    for (auto& record : ownedEvolutionPoints) {
        if (evolutionPoints.count(record.TowerName()) != 0) {
            problems.push_back("left out a second evolution point record of \"" + record.TowerName() + "\"");
            continue;
        }
        // The name is copied into the look-up before the record is moved from, since moving may
        // take its name away.
        evolutionPoints[record.TowerName()] = points.size();
        points.push_back(std::move(record));
    }
    ownedEvolutionPoints = std::move(points);
}

const SkillData* PlayerData::GetSkill(std::string_view skillId) const {
    for (const auto& skill : skills) {
        if (skill->SkillId() == skillId) return skill.get();
    }
    return nullptr;
}

SkillData* PlayerData::GetSkill(std::string_view skillId) {
    // Casting const away is valid because this overload runs only on a profile that is not const;
    // the search stays in one place.
    return const_cast<SkillData*>(static_cast<const PlayerData&>(*this).GetSkill(skillId));
}

SkillData& PlayerData::AddSkill(std::unique_ptr<SkillData> skill) {
    skills.push_back(std::move(skill));
    // The skill must not be null, as it is dereferenced here. The reference returned stays valid
    // while further skills are added.
    return *skills.back();
}

void PlayerData::InitializeSkills(
    const std::function<std::unique_ptr<SkillData::PlayerSkill>(const std::string& skillId)>& definition) {
    for (auto& skill : skills) skill->Initialize(definition(skill->SkillId()));
}

void PlayerData::InitializeSlots() {
    // Slots point to skills without owning them, so this runs after the skills are in place. A
    // slot whose id matches no owned skill is given null.
    for (auto& slot : skillSlots) slot.Initialize(GetSkill(slot.SkillId()));
}

// The type must not have a counter yet, or the new one would take over its look-up while the old
// one is still saved. The constructor passes each type once, and InitializeAchievements checks
// first.
void PlayerData::AddAchievement(AchievementType type) {
    achievementData.emplace_back(type);
    achievements[type] = &achievementData.back();
}

void PlayerData::InitializeAchievements(std::vector<std::string>& problems) {
    achievements.clear();
    std::deque<PlayerAchievementData> kept;
    for (const auto& achievement : achievementData) {
        const auto type = achievement.GetAchievementType();
        // The first stored counter of a type wins; its count is not merged with those of later
        // ones.
        if (achievements.count(type) != 0) {
            problems.push_back("left out a second achievement counter of type " +
                               std::to_string(static_cast<std::int32_t>(type)));
            continue;
        }
        kept.push_back(achievement);
        achievements[type] = &kept.back();
    }
    // Moving the whole deque hands over its storage, so the pointers taken into `kept` stay valid.
    // Copying it would leave them pointing into the destroyed local.
    achievementData = std::move(kept);
    // A profile saved before some counters existed gains them here.
    for (std::int32_t type = 0; type < kAchievementTypeCount; ++type) {
        if (achievements.count(static_cast<AchievementType>(type)) == 0) AddAchievement(static_cast<AchievementType>(type));
    }
}

const PlayerAchievementData* PlayerData::Achievement(AchievementType type) const {
    const auto found = achievements.find(type);
    return found == achievements.end() ? nullptr : found->second;
}

void PlayerData::CountAchievement(AchievementType type, const Big& amount) {
    const auto found = achievements.find(type);
    if (found == achievements.end()) return;
    auto& counter = *found->second;
    // ClearWaves is given a total and the others an increment: a count of 12 with an amount of 15
    // becomes 15 for ClearWaves and 27 for any other type.
    counter.SetCount(type == AchievementType::ClearWaves ? amount : counter.Count() + amount);
}

void PlayerData::ClaimAchievement(AchievementType type, const Big& milestone) {
    const auto found = achievements.find(type);
    // Only notes the milestone: it is not compared with the count, and no reward is granted here.
    if (found != achievements.end()) found->second->SetClaimed(milestone);
}

// --- Saved form ---------------------------------------------------------------------------------

Json PlayerData::AchievementsJson() const {
    Json list = Json::array();
    for (const auto& achievement : achievementData) list.push_back(achievement);
    return list;
}

void PlayerData::ReadAchievements(const JsonReader& record) {
    record.ExpectArray();
    // Read into a local list first, so an error leaves the current counters untouched. Unlike in
    // ReadPlayerData, one broken element rejects the whole record.
    std::deque<PlayerAchievementData> read;
    for (const auto& element : record.Elements()) read.push_back(ReadPlayerAchievementData(element));
    achievementData = std::move(read);
    // Pointed into the list just replaced; InitializeAchievements builds it again.
    achievements.clear();
}

namespace {
// Never an infinite or NaN number in the saved profile (it would read back as null).
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }
}  // namespace

void to_json(Json& json, const PlayerData& player) {
    json = Json::object();
    json["tutorialState"] = player.tutorialState;
    json["level"] = player.level;
    json["gem"] = player.gem;
    json["medal"] = player.medal;
    // The base is saved and not MaxMana(), since the modifiers are rebuilt on every load and would
    // count twice. With a base of 100 and a flat modifier of 20, saving the total of 120 would
    // give 140 after the next load.
    json["maxMana"] = Finite(player.maxMana);
    json["manaRegen"] = Finite(player.manaRegen);
    json["epicVoucher"] = player.epicVoucher;
    json["legendaryVoucher"] = player.legendaryVoucher;
    // Written from the owning records and not from the look-ups, so towers are saved even before
    // InitializeTowers has registered them. The reference is used only until the next member is
    // inserted, so it does not depend on members staying in place.
    auto& owned = json["ownedTowers"] = Json::array();
    for (const auto& tower : player.ownedTowerRecords) owned.push_back(*tower);
    auto& points = json["ownedEvolutionPoints"] = Json::array();
    for (const auto& point : player.ownedEvolutionPoints) points.push_back(point);
    auto& skills = json["skills"] = Json::array();
    for (const auto& skill : player.skills) skills.push_back(*skill);
    auto& slots = json["skillSlots"] = Json::array();
    for (const auto& slot : player.skillSlots) slots.push_back(slot);
    json["resetTime"] = player.resetTime;
    json["achievementData"] = player.AchievementsJson();
    json["medalBonus"] = Finite(player.medalBonus);
    json["skipWaveBonus"] = Finite(player.skipWaveBonus);
    json["skillCoolDownBonus"] = Finite(player.skillCoolDownBonus);
    json["skillDurationBonus"] = Finite(player.skillDurationBonus);
    json["skillEffectBonus"] = Finite(player.skillEffectBonus);
    json["offlineGoldBonus"] = Finite(player.offlineGoldBonus);
    json["damageBoostBonus"] = Finite(player.damageBoostBonus);
    json["goldBoostBonus"] = Finite(player.goldBoostBonus);
    json["resetWaveBonus"] = Finite(player.resetWaveBonus);
}

namespace {

// Reads each element of the array member `key` with `read`; a broken element is named in `problems`.
template <typename Read>
void ReadElements(const JsonReader& reader, std::string_view key, std::vector<std::string>& problems, Read&& read) {
    const auto list = reader.Find(key);
    // A missing member is no problem and leaves the list as it was.
    if (!list) return;
    // Outside the try below: a member that is not an array fails the whole profile, while a broken
    // element costs only itself.
    list->ExpectArray();
    for (const auto& element : list->Elements()) {
        // Caught for each element, so with three towers of which the second is broken, the first
        // and third are still read. `read` must therefore add to its list only once the element
        // has been read completely.
        try {
            read(element);
        } catch (const JsonError& error) {
            problems.push_back("left out " + error.Path() + " (" + error.Rule() + ")");
        }
    }
}

// A stored number kept only inside [low, high]; one outside (or not finite) is named in
// `problems` and the default goes on, as in every other stored record.
template <typename T>
T InRange(const JsonReader& reader, std::string_view key, T fallback, T low, T high, std::vector<std::string>& problems) {
    return Persistence::NumberInRange(reader, key, fallback, low, high, problems);
}

// A stored currency: below zero it is named in `problems` and the purse goes on with none.
Big StoredCurrency(const JsonReader& reader, std::string_view key, std::vector<std::string>& problems) {
    const auto member = reader.Find(key);
    if (!member) return Big::Zero;
    // A member that is no number at all throws from here and stops the reading of the profile;
    // only a negative amount is replaced.
    const Big value = ReadBig(*member);
    if (!value.IsNegative()) return value;
    problems.push_back(member->Path() + " is " + value.ToString() + ", below 0; went on with 0");
    return Big::Zero;
}

}  // namespace

std::unique_ptr<PlayerData> ReadPlayerData(const JsonReader& reader, std::vector<std::string>& problems) {
    reader.ExpectObject();
    // Plain new, because the default constructor is private: this function is a friend, but
    // std::make_unique is not.
    std::unique_ptr<PlayerData> player(new PlayerData());
    auto& p = *player;
    constexpr float kMaxBonus = PlayerData::kMaxBonus;
    p.tutorialState = InRange(reader, "tutorialState", p.tutorialState, 0, PlayerData::kMaxTutorialState, problems);
    p.level = InRange(reader, "level", p.level, 1, PlayerData::kMaxPlayerLevel, problems);
    p.SetGem(StoredCurrency(reader, "gem", problems));
    p.SetMedal(StoredCurrency(reader, "medal", problems));
    p.SetMaxMana(InRange(reader, "maxMana", p.maxMana, 0.0f, PlayerData::kMaxStoredMana, problems));
    p.SetManaRegen(InRange(reader, "manaRegen", p.manaRegen, 0.0f, PlayerData::kMaxManaRegen, problems));
    p.SetEpicVoucher(StoredCurrency(reader, "epicVoucher", problems));
    p.SetLegendaryVoucher(StoredCurrency(reader, "legendaryVoucher", problems));
    ReadElements(reader, "ownedTowers", problems, [&](const JsonReader& element) {
        auto tower = std::make_unique<PlayerData::TowerData>(Data::Tower::ReadTowerData(element, problems));
        // The name is the key by which InitializeTowers finds the kind, so a tower without one is
        // refused. The error is caught in ReadElements, which names the element and goes on.
        if (tower->Name().empty()) element.Fail("has no tower name");
        p.ownedTowerRecords.push_back(std::move(tower));
    });
    // Duplicates pass here, as they do for towers and counters; the Initialize methods sort them
    // out after loading.
    ReadElements(reader, "ownedEvolutionPoints", problems,
                 [&](const JsonReader& element) { p.ownedEvolutionPoints.push_back(ReadEvolutionPoint(element)); });
    ReadElements(reader, "skills", problems,
                 [&](const JsonReader& element) { p.skills.push_back(std::make_unique<SkillData>(ReadSkillData(element, problems))); });
    // Without the member, the three locked slots from the constructor stay.
    if (reader.Has("skillSlots")) {
        std::vector<SkillSlot> slots;
        ReadElements(reader, "skillSlots", problems, [&](const JsonReader& element) {
            // The limit counts the slots read so far. A fourth readable slot throws here and is
            // named in `problems`, while the first three are kept.
            if (slots.size() == PlayerData::kSkillSlotCount) element.Fail("is past the last skill slot");
            slots.push_back(ReadSkillSlot(element));
        });
        // Fills up with locked slots: if one slot was read, those with index 1 and 2 are added.
        for (std::size_t index = slots.size(); index < PlayerData::kSkillSlotCount; ++index) {
            slots.emplace_back(true, nullptr, static_cast<std::int32_t>(index));
        }
        p.skillSlots = std::move(slots);
    }
    p.resetTime = InRange(reader, "resetTime", p.resetTime, 0, std::numeric_limits<std::int32_t>::max(), problems);
    ReadElements(reader, "achievementData", problems,
                 [&](const JsonReader& element) { p.achievementData.push_back(ReadPlayerAchievementData(element)); });
    p.medalBonus = InRange(reader, "medalBonus", p.medalBonus, 0.0f, kMaxBonus, problems);
    // A chance, so its upper bound is 1 and not kMaxBonus: a stored 1.5 is named in `problems` and
    // the default of 0 stays.
    p.skipWaveBonus = InRange(reader, "skipWaveBonus", p.skipWaveBonus, 0.0f, 1.0f, problems);
    p.skillCoolDownBonus = InRange(reader, "skillCoolDownBonus", p.skillCoolDownBonus, 0.0f, kMaxBonus, problems);
    p.skillDurationBonus = InRange(reader, "skillDurationBonus", p.skillDurationBonus, 0.0f, kMaxBonus, problems);
    p.skillEffectBonus = InRange(reader, "skillEffectBonus", p.skillEffectBonus, 0.0f, kMaxBonus, problems);
    p.offlineGoldBonus = InRange(reader, "offlineGoldBonus", p.offlineGoldBonus, 0.0f, kMaxBonus, problems);
    p.damageBoostBonus = InRange(reader, "damageBoostBonus", p.damageBoostBonus, 0.0f, kMaxBonus, problems);
    p.goldBoostBonus = InRange(reader, "goldBoostBonus", p.goldBoostBonus, 0.0f, kMaxBonus, problems);
    p.resetWaveBonus = InRange(reader, "resetWaveBonus", p.resetWaveBonus, 0.0f, kMaxBonus, problems);
    // Only the stored members are filled at this point. The look-ups are empty and the modifiers 0
    // until the Initialize methods run, and gold and mana still have their defaults, since they
    // are not read here.
    return player;
}

}  // namespace Tavrel::K590::Player
