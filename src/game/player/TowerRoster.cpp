// The owned towers: adding kinds and copies, deploying, pricing against the purse and evolving.
#include "game/player/TowerRoster.h"

#include "game/data/tower/TowersDataBank.h"

#include <memory>

namespace Tavrel::K590::Player {

using Data::Achievements::AchievementType;
using Data::Common::Upgrade;
using Tavrel::Common::Numerics::Big;

namespace {
// Carries tower actions and queries over to the loaded profile, which owns the towers; the
// pointers and list references handed out point at data held elsewhere. The profile is fetched
// afresh on each call, and while none is loaded the actions do nothing and the queries answer
// false, null, zero or this shared empty list. Adding and evolving also save and raise events,
// whereas the Can... checks change nothing. The list must have static lifetime because the getters
// return it by reference.
const TowerRoster::TowerList kNoTowers;
}  // namespace

void TowerRoster::AddTower(const std::string& towerName, std::int32_t amount) {
    auto* profile = profiles.Profile();
    if (!profile || towerName.empty() || amount <= 0) return;
    // Doubles as the ownership test: success means the kind was already owned and the points are
    // booked, while false leads on to making the tower.
    if (profile->AddEvolutionPoint(towerName, amount)) {
        profiles.SaveProfile();
        OnEvolutionPointsChanged.Raise((*profile)[towerName]);
        return;
    }
    const auto* bank = modifiers.Tables().towersDataBank;
    const auto* kind = bank ? (*bank)[towerName] : nullptr;
    // An unknown name, or tables without a bank, ends here before the profile has been changed.
    if (!kind) {
        log.Warning("no tower kind is named \"" + towerName + "\"; nothing was added");
        return;
    }
    auto* tower = profile->AddTower(std::make_unique<TowerData>(kind->CreateTower(modifiers)));
    // The same call that failed above is repeated now that the profile holds the kind; before
    // AddTower it would have nothing to credit.
    profile->AddEvolutionPoint(towerName, amount);
    tower->InitializeBonus();
    OnPlayerReceiveAdditionalTower.Raise();
    profiles.CountAchievement(AchievementType::CollectTowers, Big::One);
    profiles.SaveProfile();
}

void TowerRoster::AddTowers(const std::vector<std::string>& towerNames) {
    // A summon's towers land in one commit.
    const auto batch = profiles.BatchWrites();
    // Repeated names are fine: for an unowned kind listed twice, the first makes the tower and the
    // second adds an evolution point.
    for (const auto& name : towerNames) AddTower(name);
}

void TowerRoster::EquipTower(TowerData* tower) {
    if (auto* profile = profiles.Profile()) profile->EquipTower(tower);
}

void TowerRoster::UnEquipTower(TowerData* tower) {
    if (auto* profile = profiles.Profile()) profile->UnEquipTower(tower);
}

bool TowerRoster::IsTowerDeployed(const TowerData* tower) const {
    const auto* profile = profiles.Profile();
    return profile && profile->IsTowerDeployed(tower);
}

bool TowerRoster::CanUpgrade(const TowerData* tower, Upgrade upgrade) const {
    const auto* profile = profiles.Profile();
    // The step is tested as a whole: if only 4 levels remain, x10 is refused however much gold
    // there is, not cut down to 4.
    if (!tower || !profile || !tower->CanLevelUp(Data::Common::StepSize(upgrade))) return false;
    switch (upgrade) {
        // Inclusive, so a price of 500 can be paid with exactly 500 gold.
        case Upgrade::x1: return tower->UpgradeCostX1() <= profile->Gold();
        case Upgrade::x10: return tower->UpgradeCostX10() <= profile->Gold();
        case Upgrade::x100: return tower->UpgradeCostX100() <= profile->Gold();
    }
    // Reached only by a value outside the three cases, such as one cast from an integer.
    return false;
}

bool TowerRoster::CanEnhance(const TowerData* tower, Upgrade upgrade) const {
    const auto* profile = profiles.Profile();
    // Same scheme as CanUpgrade, with ranks for levels and medals for gold.
    if (!tower || !profile || !tower->CanRankUp(Data::Common::StepSize(upgrade))) return false;
    switch (upgrade) {
        case Upgrade::x1: return tower->EnhanceCostX1() <= profile->Medal();
        case Upgrade::x10: return tower->EnhanceCostX10() <= profile->Medal();
        case Upgrade::x100: return tower->EnhanceCostX100() <= profile->Medal();
    }
    return false;
}

bool TowerRoster::CanEvolve(const TowerData* tower) const {
    const auto* profile = profiles.Profile();
    // The null tests must stay first, as the later terms use both pointers. Holding exactly the
    // required points is enough.
    return tower && profile && tower->CanGradeUp() && (*profile)[tower] >= tower->RequiredEvolutionPoints();
}

void TowerRoster::EvolveTower(TowerData* tower) {
    auto* profile = profiles.Profile();
    if (!tower || !profile) return;
    // TryGradeUp decides by itself, without CanEvolve being asked; on refusal nothing is counted,
    // saved or raised.
    if (!profile->TryGradeUp(tower)) return;
    profiles.CountAchievement(AchievementType::EvolutionTowers, Big::One);
    profiles.SaveProfile();
    OnEvolutionPointsChanged.Raise(tower);
}

TowerRoster::TowerData* TowerRoster::operator[](std::string_view towerName) const {
    const auto* profile = profiles.Profile();
    return profile ? (*profile)[towerName] : nullptr;
}

std::int32_t TowerRoster::operator[](const TowerData* tower) const {
    const auto* profile = profiles.Profile();
    return profile ? (*profile)[tower] : 0;
}

std::int32_t TowerRoster::TotalTowers() const {
    const auto* profile = profiles.Profile();
    return profile ? profile->TotalTowers() : 0;
}

const TowerRoster::TowerList& TowerRoster::OwnedTowers() const {
    const auto* profile = profiles.Profile();
    return profile ? profile->OwnedTowers() : kNoTowers;
}

const TowerRoster::TowerList& TowerRoster::ActiveTowers() const {
    const auto* profile = profiles.Profile();
    return profile ? profile->ActiveTowers() : kNoTowers;
}

const TowerRoster::TowerList& TowerRoster::DormantTowers() const {
    const auto* profile = profiles.Profile();
    return profile ? profile->DormantTowers() : kNoTowers;
}

const TowerRoster::TowerList& TowerRoster::RarityTowers(Data::Tower::TowerRarity rarity) const {
    const auto* profile = profiles.Profile();
    return profile ? profile->RarityTowers(rarity) : kNoTowers;
}

bool TowerRoster::IsTowerKind(std::string_view towerName) const {
    const auto* bank = modifiers.Tables().towersDataBank;
    return bank && !towerName.empty() && (*bank)[towerName] != nullptr;
}

bool TowerRoster::IsFullTowers() const {
    const auto* bank = modifiers.Tables().towersDataBank;
    // Compares counts, not names: with 12 kinds in the catalogue, 11 owned gives false.
    return bank && TotalTowers() == bank->TotalTowers();
}

void TowerRoster::ComputeTowersDamage() {
    if (auto* profile = profiles.Profile()) profile->ComputeDamage();
}

}  // namespace Tavrel::K590::Player
