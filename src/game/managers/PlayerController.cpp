// The player's start of a session: the profile loaded or made anew and its towers deployed; and
// what the player holds besides its parts: tutorial progress and the achievement counters.
#include "game/managers/PlayerController.h"

#include "game/battle/SessionData.h"

namespace Tavrel::K590::Managers {

PlayerController::PlayerController(Setup setup)
    : context(setup.context),
      settings(std::move(setup.settings)),
      profiles(setup.context, [this] { return GetScene().Clocks().Real().Time(); }),
      modifiers(profiles, setup.tables),
      wallet(profiles, modifiers, setup.context),
      towers(profiles, modifiers, setup.context.log),
      receiver(profiles, wallet, towers, upgrades, setup.context, [this] { return IsFinishedTutorial(); }),
      skills(profiles, modifiers, wallet, setup.context.random.play, OnPlayerManaChanged) {}

void PlayerController::Initialize(Data::SessionData& session) {
    // The profile is read back from the store: what waits must be there first.
    profiles.SaveChanges();
    // The running skills end with the profile they belong to; their cooldowns go on in the one read back.
    skills.EndSkills();
    const auto cooldowns = skills.Cooldowns();
    isReady = false;
    modifiers.Reset();
    if (!LoadPlayerData()) {
        CreateNewPlayer();
    } else if (PlayerData()->TotalTowers() == 0) {
        // Play needs a tower: a profile left with none the catalogue knows gets the new player's.
        context.log.Player("the stored player profile has no tower the game knows; gave it the new player's towers");
        const auto batch = profiles.BatchWrites();
        towers.AddTowers(settings.initialTowers);
        profiles.SaveProfile();
    }
    PlayerData()->UpdateTowersStatus(&session);
    skills.KeepCooldowns(cooldowns);
    isReady = true;
}

bool PlayerController::LoadPlayerData() {
    if (profiles.Load(modifiers)) return true;
    // The bonuses a profile that could not be rebuilt had begun to add go with it.
    modifiers.Reset();
    return false;
}

void PlayerController::CreateNewPlayer() {
    // The new player lands in one commit, towers and entries together.
    const auto batch = profiles.BatchWrites();
    profiles.Create(settings);
    for (const auto& name : settings.initialTowers) towers.AddTower(name);
    profiles.SaveProfileAndGold();
    profiles.SaveMana();
}

std::int32_t PlayerController::ResetTime() const {
    const auto* profile = PlayerData();
    return profile ? profile->ResetTime() : 0;
}

float PlayerController::OfflineGoldBonus() const {
    const auto* profile = PlayerData();
    return profile ? profile->OfflineGoldBonus() : 0.0f;
}

bool PlayerController::CanSkipWave() {
    const auto* profile = PlayerData();
    const float chance = profile ? profile->SkipWaveBonus() : 0.0f;
    const float draw = context.random.play.Value();
    return chance > 0.0f && draw <= chance;
}

std::int32_t PlayerController::TutorialState() const {
    const auto* profile = PlayerData();
    return profile ? profile->TutorialState() : 0;
}

void PlayerController::SetTutorialState(std::int32_t value) {
    auto* profile = PlayerData();
    // The tutorial never goes back a step.
    if (!profile || value < profile->TutorialState()) return;
    profile->SetTutorialState(value);
    profiles.SaveProfile();
    OnTutorialStateChanged.Raise(value);
}

const Player::PlayerAchievementData* PlayerController::operator[](AchievementType type) const {
    const auto* profile = PlayerData();
    return profile ? profile->Achievement(type) : nullptr;
}

}  // namespace Tavrel::K590::Managers
