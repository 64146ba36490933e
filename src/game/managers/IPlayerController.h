// The player controller as the game manager uses it: the profile's readiness, the gold it pays,
// the counters it keeps and the bonuses it grants.
#pragma once

#include "game/common/numerics/Big.h"
#include "game/data/achievements/AchievementType.h"

namespace Tavrel::K590::Data {
class SessionData;
}

namespace Tavrel::K590::Data::Tower {
class TowerData;
}

namespace Tavrel::K590::Managers {

class IPlayerController {
public:
    virtual ~IPlayerController() = default;

    // Loads or creates the profile for the session, then becomes ready.
    virtual void Initialize(Data::SessionData& session) = 0;
    virtual bool IsReady() const = 0;

    // Waits, with the gold earned it counts, for the next write of changes.
    virtual void ReceiveGold(const Tavrel::Common::Numerics::Big& amount) = 0;
    // Pay for `times` tower levels with gold, or for `times` ranks with medals, and save; the caller
    // raises the level or rank afterwards and saves the profile again.
    virtual void UpgradeTower(const Tavrel::Common::Numerics::Big& cost, std::int32_t times) = 0;
    virtual void EnhanceTower(const Tavrel::Common::Numerics::Big& cost, std::int32_t times) = 0;
    // Writes the profile with its counters, and the gold entry when gold came in since its last
    // write, and flushes; false when there is none.
    virtual bool SavePlayerData() = 0;
    // Writes what kills and counters changed since the last write, if anything: once a real second
    // while they change, on pause and quit, and to close a claim. False when nothing was waiting.
    virtual bool SaveChanges() = 0;
    // A tower goes onto a pedestal, or comes off one.
    virtual void EquipTower(Data::Tower::TowerData* tower) = 0;
    virtual void UnEquipTower(Data::Tower::TowerData* tower) = 0;
    // The count waits for the next write of changes.
    virtual void UpdateAchievement(Data::Achievements::AchievementType type,
                                   const Tavrel::Common::Numerics::Big& amount) = 0;
    // A fresh draw on every call.
    virtual bool CanSkipWave() = 0;
    // The end of a run reached `waveIndex`: pays the medals and gems, charges the options' gem
    // price, empties the purse, refills the mana and stores the profile.
    virtual void ResetData(std::int32_t waveIndex, bool isDouble, bool isKeepWave) = 0;

    // The profile's gold drop bonus plus the gold drop modifier.
    virtual float GoldDropBonus() const = 0;
    // The profile's medal bonus plus the medal modifier.
    virtual float MedalBonus() const = 0;
    // The profile's damage boost bonus plus the damage modifier.
    virtual float DamageBonus() const = 0;
    // Recomputes every owned tower's damage with the global damage factor.
    virtual void ComputeDamage(float globalDamageBonus) = 0;

    virtual std::int32_t TutorialState() const = 0;

    // ---- what the timed bonuses pay and ask ----
    // Nothing for zero.
    virtual void ReceiveGem(const Tavrel::Common::Numerics::Big& amount) = 0;
    // Nothing for zero; the medal bonuses multiply the amount.
    virtual void ReceiveMedal(const Tavrel::Common::Numerics::Big& amount) = 0;
    // Nothing for zero or less; callers check IsEnoughGem first.
    virtual void UseGem(float amount) = 0;
    virtual bool IsEnoughGem(float amount) const = 0;
    // How many times the run was reset.
    virtual std::int32_t ResetTime() const = 0;
};

}  // namespace Tavrel::K590::Managers
