// The heads-up display's subscriptions, its counters and mana bar, the start, reset and delete
// buttons, the reset mark's pulse and the boost indicators.
#include "game/ui/main/MainMenu.h"

#include "game/ui/common/PlayerDisplayValues.h"

#include "game/common/numerics/Big.h"

#include <cmath>
#include <exception>

namespace Tavrel::K590::UI::Main {

namespace {

// Keeps the main screen's texts, buttons and indicators in step with the player, the session and
// the manager. Show subscribes to their events and then reads each current state itself, because
// events tell only of later changes. The handlers store plain values for drawing, Tick advances
// the animations, and Hide drops the subscriptions and the borrowed pointers. The button methods
// check those stored values before they act.
float ReadNumber(const std::string& text) {
    try {
        // stof throws both when the text has no leading number and when the number is out of
        // range; either way the result is 0.
        return std::stof(text);
    } catch (const std::exception&) {
        return 0.0f;
    }
}

}  // namespace

void MainMenu::Show() {
    // Showing again (after a reset of the run) starts from a clean slate.
    subscriptions.Clear();
    shown = true;
    subscriptions += player.Wallet().OnPlayerGoldChanged.Subscribe([this] { ShowGold(); });
    subscriptions += player.Wallet().OnPlayerGemChanged.Subscribe([this] { ShowGem(); });
    subscriptions += player.Wallet().OnPlayerMedalChanged.Subscribe([this] { ShowMedal(); });
    subscriptions += player.OnPlayerLevelChanged.Subscribe([this] { ShowLevel(); });
    subscriptions += player.OnPlayerManaChanged.Subscribe([this] { ShowMana(); });
    // A screen shown afresh (a reset among others) starts with still counters.
    goldPulse = CounterPulse{};
    medalPulse = CounterPulse{};
    // The pulses are cleared before these calls, because ShowGold and ShowMedal hand them the
    // current amounts to follow.
    ShowGold();
    ShowGem();
    ShowMedal();
    ShowLevel();
    ShowMana();
    waveLabel.Start(manager);
    subscriptions += manager.OnDeleteButton.Subscribe([this](Map::Pedestal* pedestal) { deletePedestal = pedestal; });
    // A reset replaces the run, and the screen follows the new one.
    subscriptions += manager.OnGameReset.Subscribe([this] { Show(); });
    // The pedestal may have been chosen before this screen subscribed, so it is asked for once
    // here.
    deletePedestal = manager.DeleteButtonPedestal();

    // There may be no session yet; the start and reset buttons are then off until Show runs again
    // with one.
    session = manager.SessionData();
    if (session != nullptr) {
        subscriptions += session->OnStarted.Subscribe([this](bool started) { OnSessionStarted(started); });
        subscriptions += session->OnStartableChanged.Subscribe([this](bool startable) { OnSessionStartableChanged(startable); });
        subscriptions += session->OnWaveIndexChanged.Subscribe([this](const Data::SessionData& data) { OnWaveIndexChanged(data); });
        // The handlers are called by hand with the present state, so the buttons are right before
        // the first event.
        OnSessionStarted(session->IsStarted());
        OnSessionStartableChanged(session->IsStartable());
        SetResettable(session->IsResettable() && session->IsStarted());
    } else {
        startVisible = false;
        startInteractable = false;
        SetResettable(false);
    }
    subscriptions += manager.Boosts().OnApplyBoost.Subscribe([this](const Data::Boosters::BaseBoostData* boost) { OnApplyBoost(boost); });
    FollowBonuses();
}

void MainMenu::Hide() {
    // Subscriptions go first, so no handler runs against the session pointer cleared below.
    subscriptions.Clear();
    waveLabel.Stop();
    session = nullptr;
    deletePedestal = nullptr;
    shown = false;
}

void MainMenu::DeleteTower() {
    // The pedestal serves here only as a sign that there is something to delete; RemoveTower is
    // not told which one.
    if (!shown || deletePedestal == nullptr) return;
    manager.RemoveTower();
}

void MainMenu::StartSession() {
    if (!shown || !startVisible || !startInteractable) return;
    manager.StartGame();
}

void MainMenu::ResetSession() {
    if (!shown || !resetInteractable) return;
    // This only opens the dialog. The run itself is not touched here, and the screen follows a
    // reset through OnGameReset.
    dialogs.Show(ResetDialogName, {"Reset", "", 0.0f, {}});
}

void MainMenu::OnSessionStarted(bool isStarted) {
    startVisible = !isStarted;
    // Uses the event's own argument for the started state and asks the session only whether it can
    // be reset.
    if (session != nullptr) SetResettable(session->IsResettable() && isStarted);
}

void MainMenu::OnSessionStartableChanged(bool isStartable) { startInteractable = isStartable; }

void MainMenu::OnWaveIndexChanged(const Data::SessionData& data) { SetResettable(data.IsResettable() && data.IsStarted()); }

void MainMenu::SetResettable(bool resettable) {
    resetInteractable = resettable;
    // The mark is narrower than the button: it also needs ResetTime() to be 0.
    resetMark = resettable && player.ResetTime() == 0;
}

void MainMenu::Tick(float seconds) {
    waveLabel.Tick(seconds);
    goldPulse.Tick(seconds);
    medalPulse.Tick(seconds);
    // The mark's clock stands still while the mark is off and goes on from the same point when it
    // returns.
    if (resetMark) markTime += seconds;
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (Status::BasePlayerBoost* icon : {static_cast<Status::BasePlayerBoost*>(&damageBoostIcon),
                                          static_cast<Status::BasePlayerBoost*>(&speedBoostIcon),
                                          static_cast<Status::BasePlayerBoost*>(&goldBoostIcon)}) {
        icon->Tick(seconds);
    }
}

float MainMenu::ResetMarkAlpha() const {
    if (!resetMark) return 0.0f;
    // Once a real second: fade to nothing and back.
    const float phase = std::fmod(markTime, 1.0f);
    // A triangle wave: phase 0 gives 1, 0.25 gives 0.5, 0.5 gives 0 and 0.75 gives 0.5 again.
    return std::abs(1.0f - 2.0f * phase);
}

void MainMenu::ShowGold() {
    // Without player data the last text stays; the other counters do the same.
    if (player.PlayerData() == nullptr) return;
    goldPulse.Follow(player.PlayerData()->Gold());
    goldText = PlayerGoldDisplayValue(*player.PlayerData());
}
void MainMenu::ShowGem() {
    if (player.PlayerData() != nullptr) gemText = PlayerGemDisplayValue(*player.PlayerData());
}
void MainMenu::ShowMedal() {
    if (player.PlayerData() == nullptr) return;
    medalPulse.Follow(player.PlayerData()->Medal());
    medalText = PlayerMedalDisplayValue(*player.PlayerData());
}
void MainMenu::ShowLevel() {
    if (player.PlayerData() == nullptr) return;
    const auto at = levelFormat.find("{0}");
    levelText = levelFormat;
    // The 3 is the length of "{0}". A format of "Lv {0}" with level text "7" becomes "Lv 7", and a
    // format without the mark is shown as it is.
    if (at != std::string::npos) levelText.replace(at, 3, PlayerLevelDisplayValue(*player.PlayerData()));
}
void MainMenu::ShowMana() {
    if (player.PlayerData() == nullptr) return;
    const std::string value = PlayerManaDisplayValue(*player.PlayerData());
    const std::string maximum = PlayerMaxManaDisplayValue(*player.PlayerData());
    manaText = value + "/" + maximum;
    const float current = ReadNumber(value);
    const float top = ReadNumber(maximum);
    // The fill comes from the displayed texts: "30" and "120" give 0.25. A maximum that reads as 0
    // gives an empty bar instead of a division by zero.
    manaFill = top > 0.0f ? std::fmin(1.0f, std::fmax(0.0f, current / top)) : 0.0f;
    // Full means that the two texts match, not that the fill has reached 1.
    manaFull = top > 0.0f && value == maximum;
}

// ---- the tutorial's hints ----

MainMenu::TutorialHint MainMenu::TutorialStep(std::int32_t tutorialState) {
    constexpr float kAfterChange = 0.2f;
    // States that share a target fall through to one hint. State 3 carries 10.2 where the other
    // listed states carry 0.2, and an unlisted state gives the default hint.
    switch (tutorialState) {
        case 2: return {TutorialTarget::Start, 3, kAfterChange};
        case 3: return {TutorialTarget::Shop, -1, kAfterChange + 10.0f};
        case 6:
        case 9:
        case 13: return {TutorialTarget::Pedestal, -1, kAfterChange};
        case 7:
        case 11:
        case 15: return {TutorialTarget::Achievements, -1, kAfterChange};
        case 17: return {TutorialTarget::FirstSkill, 18, kAfterChange};
        default: return {};
    }
}

// ---- the boost indicators ----

void MainMenu::OnApplyBoost(const Data::Boosters::BaseBoostData* boost) {
    // A null boost is the signal for the gold indicator. Any other boost goes to both remaining
    // icons, with no choice by kind made here.
    if (boost == nullptr) {
        goldBoostIcon.Show();
        return;
    }
    damageBoostIcon.Active(boost);
    speedBoostIcon.Active(boost);
}

}  // namespace Tavrel::K590::UI::Main
