// The reset dialog at work: the game paused while it is open, the preview of medals and gems, the two
// options and their gem price, and the reset itself.
#include "game/ui/reset/ResetDialog.h"

#include "game/player/ResetReward.h"

namespace Tavrel::K590::UI::Reset {

namespace {

std::string Fill(const std::string& format, const std::string& value) {
    std::string text = format;
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

ResetDialog::ResetDialog(Managers::GameManager& manager_, Managers::PlayerController& player_, Managers::TimeManager& time_,
                         Tavrel::Engine::DialogService& dialogs_, const Tavrel::Engine::StringTable& strings_)
    : manager(manager_), player(player_), time(time_), dialogs(dialogs_), strings(strings_) {
    followed += dialogs.OnShown.Subscribe([this](const std::string& name) {
        if (name == DialogName) OnShow();
    });
    followed += dialogs.OnHidden.Subscribe([this](const std::string& name) {
        if (name == DialogName) OnHide();
    });
}

void ResetDialog::OnShow() {
    manager.SelectPedestal(nullptr);
    gameSpeed = time.GetGameSpeed();
    time.SetGameSpeed(0.0f, true);
    waveIndex = manager.CurrentWaveIndex();
    useX2 = false;
    useKeepWave = false;
    medalHighlighted = false;
    currentWaveText = Fill(strings.Text(CurrentWaveFormat), "1");
    ShowButton();
    SetWave();
    SetMedal(false);
    SetGem();
}

void ResetDialog::OnHide() {
    if (waveIndex < 0) return;
    waveIndex = -1;
    // The clock is stopped, so only a forced change restarts it.
    time.SetGameSpeed(gameSpeed, true);
}

std::int32_t ResetDialog::Price() const { return K590::Player::ResetReward::GemPrice(waveIndex, useX2, useKeepWave); }

void ResetDialog::ShowButton() {
    if (!useX2 && !useKeepWave) {
        resetButtonShown = true;
        gemButtonShown = false;
        gemButtonInteractable = false;
        return;
    }
    resetButtonShown = false;
    gemButtonShown = true;
    priceText = Fill(PriceFormat, std::to_string(Price()));
    gemButtonInteractable = player.IsEnoughGem(static_cast<float>(Price()));
}

void ResetDialog::SetWave() { waveText = Fill(strings.Text(WaveFormat), std::to_string(waveIndex)); }

void ResetDialog::SetMedal(bool isDouble) {
    // The preview leaves out the medal bonus that the payment applies.
    const auto medals = K590::Player::ResetReward::BaseMedals(waveIndex);
    medalText = Fill(MedalFormat, (isDouble ? medals * 2.0f : medals).ToString());
}

void ResetDialog::SetGem() { gemText = Fill(GemFormat, std::to_string(manager.CurrentResetGem())); }

void ResetDialog::ToggleX2(bool isOn) {
    if (!IsShown()) return;
    useX2 = isOn;
    ShowButton();
    medalHighlighted = isOn;
    SetMedal(isOn);
}

void ResetDialog::ToggleKeepWave(bool isOn) {
    if (!IsShown()) return;
    useKeepWave = isOn;
    ShowButton();
    currentWaveText = Fill(strings.Text(CurrentWaveFormat), std::to_string(isOn ? waveIndex : 1));
}

void ResetDialog::ResetSingle() {
    if (!IsShown()) return;
    manager.ResetGame(false, false);
    Close();
}

void ResetDialog::ResetDouble() {
    if (!IsShown()) return;
    // The purse is checked again at the tap: the button may have been drawn before a purchase.
    ShowButton();
    if (!gemButtonInteractable) return;
    manager.ResetGame(useX2, useKeepWave);
    Close();
}

void ResetDialog::Close() { dialogs.Hide(DialogName); }

}  // namespace Tavrel::K590::UI::Reset
