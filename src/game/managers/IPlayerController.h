// The player controller as the game manager uses it: the profile's readiness, the gold it pays,
// the counters it keeps and the bonuses it grants.
#pragma once

#include "engine/core/Event.h"
#include "game/common/numerics/Big.h"
#include "game/data/achievements/AchievementType.h"
#include "game/data/common/IWallet.h"

namespace Tavrel::K590::Data {
class SessionData;
}

namespace Tavrel::K590::Data::Tower {
class TowerData;
}

namespace Tavrel::K590::Managers {

class IPlayerController : public Data::IWallet {
public:
    virtual ~IPlayerController() = default;

    // Loads or creates the profile for the session, then becomes ready.
    virtual void Initialize(Data::SessionData& session) = 0;
    virtual bool IsReady() const = 0;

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
    // Towers on the session's pedestals stand, every other waits to be placed.
    virtual void UpdateTowersStatus(const Data::SessionData& session) = 0;
    // The count waits for the next write of changes.
    virtual void UpdateAchievement(Data::Achievements::AchievementType type,
                                   const Tavrel::Common::Numerics::Big& amount) = 0;
    // A fresh draw on every call.
    virtual bool CanSkipWave() = 0;
    // The end of a run reached `waveIndex` and gained `resetGem` gems: pays the medals and gems,
    // charges the options' gem price, empties the purse, refills the mana and stores the profile.
    virtual void ResetData(std::int32_t waveIndex, std::int32_t resetGem, bool isDouble, bool isKeepWave) = 0;

    // The profile's gold drop bonus plus the gold drop modifier.
    virtual float GoldDropBonus() const = 0;
    // The profile's medal bonus plus the medal modifier.
    virtual float MedalBonus() const = 0;
    // The profile's damage boost bonus plus the damage modifier.
    virtual float DamageBonus() const = 0;
    // The running damage boost's share of the global damage bonus; every owned tower recomputes.
    virtual void SetBoostDamageBonus(float value) = 0;
    // 1 + the damage bonus + the running damage boost's share: what every owned tower's damage uses.
    virtual float GlobalDamageBonus() const = 0;
    // A trait or enhancement changed the game speed bonus by the amount raised.
    virtual Tavrel::Engine::Event<float>& OnGameSpeedBonus() = 0;

    virtual std::int32_t TutorialState() const = 0;

    // ---- what the timed bonuses pay and ask ----
    // Nothing for zero or less; callers check IsEnoughGem first.
    virtual void UseGem(float amount) = 0;
    virtual bool IsEnoughGem(float amount) const = 0;
    // How many times the run was reset.
    virtual std::int32_t ResetTime() const = 0;

    // ---- offline gold ----
    // Receives `value` as gold, or pays `gem` gems and receives twice `value`; written at once.
    virtual void ReceiveOfflineGold(const Tavrel::Common::Numerics::Big& value) = 0;
    virtual void ReceiveOfflineGold(const Tavrel::Common::Numerics::Big& value, float gem) = 0;
    // The profile's share added to the gold paid for time away (0.25 is a quarter more).
    virtual float OfflineGoldBonus() const = 0;

    // ---- the player's skills on the game-time tick ----
    // The mana grows by its regeneration, up to its maximum (while the run is started).
    virtual void RegenMana() {}
    // Every owned skill's cooldown and running effect count down one second.
    virtual void CountDownSkills() {}
    // Every running skill effect ends now.
    virtual void EndSkills() {}
};

}  // namespace Tavrel::K590::Managers
