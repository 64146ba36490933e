// The screen's dialogs: the dark veil and the top dialog over it, the reset dialog with its two
// switches, the settings menu, the exit dialog and plain messages, each in a panel with a title band,
// and the frame of the boost dialogs.
#include "frontend/BoostViews.h"
#include "frontend/HudScreen.h"
#include "frontend/Theme.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Tavrel::K590::Frontend {

bool HudScreen::DrawDialogs(Widgets& ui, ImDrawList& d, const Layout& at) {
    DrawBonusDialogs(ui, d);
    if (dialogs.Shown().empty() || IsBonusDialog(dialogs.Top()->name)) return false;
    ui.SetBlocked(houseVideo.IsShowing());
    const auto& dialog = *dialogs.Top();
    // The cached tower detail, shop and player menu lay their own veil.
    if (!CachesTowerDetail(dialog.name) && !CachesShop(dialog.name) && !CachesPlayerMenu(dialog.name)) d.AddRectFilled(ImVec2(0.0f, 0.0f), ImGui::GetIO().DisplaySize, Theme::kVeil);
    if (dialog.name == UI::Tower::TowerList::DialogName && towerList) {
        DrawTowerList(ui, d, ImVec2(at.left + ui.S(16.0f), at.top + at.barHeight + ui.S(8.0f)),
                      ImVec2(at.right - ui.S(16.0f), at.bottom - ui.S(16.0f)));
        return true;
    }
    if (DrawSummonViews(ui, d, std::string(dialog.name), at)) return false;
    if (DrawTowerViews(ui, d, std::string(dialog.name), at)) return false;
    if (DrawAchievementViews(ui, d, std::string(dialog.name), at)) return false;
    if (DrawShopViews(ui, d, std::string(dialog.name), at)) return false;
    if (DrawSaveCodeDialog(ui, d, std::string(dialog.name), at)) return false;
    if (DrawCollectionViews(ui, d, std::string(dialog.name), at)) return false;
    if (dialog.name == UI::Player::PlayerMenu::DialogName && playerMenu) {
        DrawPlayerMenu(ui, d, at);
        return false;
    }
    if (dialog.name == UI::Reset::ResetDialog::DialogName) {
        DrawResetDialog(ui, d, at.width, at.height);
    } else {
        DrawDialog(ui, d, dialog, at.width, at.height);
    }
    return false;
}

void HudScreen::DrawPanel(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max, std::string_view title) const {
    ui.Panel(d, min, max, Theme::kPanel, Theme::kPanelEdge, 22.0f);
    d.AddRectFilled(min, ImVec2(max.x, min.y + ui.S(64.0f)), IM_COL32(44, 56, 90, 255), ui.S(22.0f), ImDrawFlags_RoundCornersTop);
    ui.Label(d, title, ImVec2((min.x + max.x) * 0.5f, min.y + ui.S(32.0f)), 30.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
}

HudScreen::PictureBox HudScreen::PanelBox(const Widgets& ui, ImVec2 min, ImVec2 max) {
    // The panel with its shadow, on whole pixels so that it is copied one to one.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    return {ImVec2(std::floor(std::max(0.0f, min.x - ui.S(4.0f))), std::floor(std::max(0.0f, min.y - ui.S(4.0f)))),
            ImVec2(std::ceil(std::min(display.x, max.x + ui.S(8.0f))), std::ceil(std::min(display.y, max.y + ui.S(10.0f))))};
}

void HudScreen::BeginPanelPicture(ImDrawList& layer, const PictureBox& box) {
    CachedPicture::Begin(layer, ImVec2(0.0f, 0.0f), ImGui::GetIO().DisplaySize);
    layer.AddRectFilled(box.min, box.max, Theme::kVeil);
}

void HudScreen::BeginListPicture(ImDrawList& layer, ImVec2 min, ImVec2 max) {
    CachedPicture::Begin(layer, min, max);
    // The panel's inside under the cells, blended as in the panel's picture: the two copies meet without a seam.
    layer.AddRectFilled(min, max, Theme::kVeil);
    layer.AddRectFilled(min, max, Theme::kPanel);
}

void HudScreen::ShowPanelPicture(CachedPicture& picture, const Widgets& ui, ImDrawList& d, ImDrawList& layer, const PictureBox& box, ImVec2 min,
                                 ImVec2 max) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // The veil round the box, then the box.
    d.AddRectFilled(ImVec2(0.0f, 0.0f), ImVec2(display.x, box.min.y), Theme::kVeil);
    d.AddRectFilled(ImVec2(0.0f, box.max.y), display, Theme::kVeil);
    d.AddRectFilled(ImVec2(0.0f, box.min.y), ImVec2(box.min.x, box.max.y), Theme::kVeil);
    d.AddRectFilled(ImVec2(box.max.x, box.min.y), ImVec2(display.x, box.max.y), Theme::kVeil);
    if (!picture.Update(*platform, layer, box.min, static_cast<int>(box.max.x - box.min.x), static_cast<int>(box.max.y - box.min.y), Theme::kVeil)) {
        d.AddRectFilled(box.min, box.max, Theme::kVeil);
        return;
    }
    // The panel's inside is copied as it is (the battle showing through it, 4 % under the veil, is
    // not worth the blending of most of the screen); its rounded edges and shadow are blended.
    const float edge = std::ceil(ui.S(24.0f));
    const ImVec2 innerMin(std::ceil(min.x + ui.S(3.0f)), std::ceil(min.y + edge));
    const ImVec2 innerMax(std::floor(max.x - ui.S(3.0f)), std::floor(max.y - edge));
    picture.Copy(*platform, d, box.min, innerMin, innerMax, true);
    picture.Copy(*platform, d, box.min, box.min, ImVec2(box.max.x, innerMin.y), false);
    picture.Copy(*platform, d, box.min, ImVec2(box.min.x, innerMax.y), box.max, false);
    picture.Copy(*platform, d, box.min, ImVec2(box.min.x, innerMin.y), ImVec2(innerMin.x, innerMax.y), false);
    picture.Copy(*platform, d, box.min, ImVec2(innerMax.x, innerMin.y), ImVec2(box.max.x, innerMax.y), false);
}

void HudScreen::DrawResetDialog(Widgets& ui, ImDrawList& d, float width, float height) {
    const float panelWidth = std::min(width - ui.S(40.0f), ui.S(460.0f));
    const float panelHeight = ui.S(520.0f);
    const ImVec2 min(width * 0.5f - panelWidth * 0.5f, height * 0.5f - panelHeight * 0.5f);
    const ImVec2 max(min.x + panelWidth, min.y + panelHeight);
    const float centerX = width * 0.5f;
    DrawPanel(ui, d, min, max, strings.Text("main.reset"));

    ui.Label(d, resetDialog.CurrentWaveText(), ImVec2(centerX, min.y + ui.S(96.0f)), 18.0f, Theme::kInk, false, ImVec2(0.5f, 0.5f));
    const ImU32 medalColor = resetDialog.IsMedalHighlighted() ? Theme::kGold : Theme::kInk;
    ui.Label(d, resetDialog.MedalText(), ImVec2(centerX - ui.S(16.0f), min.y + ui.S(150.0f)), 30.0f, medalColor, true, ImVec2(1.0f, 0.5f));
    ui.Label(d, resetDialog.GemText(), ImVec2(centerX + ui.S(16.0f), min.y + ui.S(150.0f)), 30.0f, Theme::kGem, true, ImVec2(0.0f, 0.5f));

    // The two options, each a switch.
    struct Row {
        const char* id;
        std::string label;
        bool isOn;
        void (UI::Reset::ResetDialog::*toggle)(bool);
    };
    const Row rows[] = {
        {"double", strings.Text("reset.double"), resetDialog.UseX2(), &UI::Reset::ResetDialog::ToggleX2},
        {"keepwave", resetDialog.WaveText(), resetDialog.UseKeepWave(), &UI::Reset::ResetDialog::ToggleKeepWave},
    };
    float y = min.y + ui.S(196.0f);
    for (const Row& row : rows) {
        ui.Label(d, row.label, ImVec2(min.x + ui.S(28.0f), y + ui.S(24.0f)), 20.0f, Theme::kInk, false, ImVec2(0.0f, 0.5f));
        bool value = row.isOn;
        if (ui.Switch(d, row.id, ImVec2(max.x - ui.S(136.0f), y + ui.S(2.0f)), ImVec2(max.x - ui.S(28.0f), y + ui.S(46.0f)), value,
                      strings.Text("switch.on"), strings.Text("switch.off"))) {
            sound.PlaySound("tap");
            (resetDialog.*row.toggle)(value);
        }
        y += ui.S(66.0f);
    }

    const float buttonWidth = (panelWidth - ui.S(72.0f)) * 0.5f;
    const ImVec2 cancelMin(min.x + ui.S(24.0f), max.y - ui.S(96.0f));
    const ImVec2 confirmMin(max.x - ui.S(24.0f) - buttonWidth, cancelMin.y);
    const ImVec2 confirmMax(confirmMin.x + buttonWidth, confirmMin.y + ui.S(66.0f));
    if (ui.Button(d, "cancel", cancelMin, ImVec2(cancelMin.x + buttonWidth, cancelMin.y + ui.S(66.0f)), strings.Text("button.cancel"),
                  {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        dialogs.Hide(UI::Reset::ResetDialog::DialogName);
    } else if (resetDialog.IsResetButtonShown()) {
        if (ui.Button(d, "reset-confirm", confirmMin, confirmMax, strings.Text("main.reset"), {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
            sound.PlaySound("start");
            resetDialog.ResetSingle();
            notices.Post(strings.Format("reset.newRun", {"1"}));
        }
    } else if (resetDialog.IsGemButtonShown()) {
        const bool affordable = resetDialog.IsGemButtonInteractable();
        if (ui.Button(d, "reset-gem", confirmMin, confirmMax, strings.Format("reset.withGems", {resetDialog.PriceText()}), {Theme::kGem, Theme::Shade(Theme::kGem, 0.4f)},
                      affordable)) {
            sound.PlaySound("start");
            resetDialog.ResetDouble();
            if (!resetDialog.IsShown()) notices.Post(strings.Format("reset.newRun", {WaveText(manager.CurrentWaveIndex())}));
        }
        if (!affordable) {
            ui.Label(d, strings.Text("reset.notEnoughGems"), ImVec2(confirmMin.x + buttonWidth * 0.5f, confirmMin.y - ui.S(8.0f)), 16.0f,
                     Theme::kDanger, false, ImVec2(0.5f, 1.0f));
        }
    }
}

void HudScreen::DrawDialog(Widgets& ui, ImDrawList& d, const Tavrel::Engine::DialogService::Dialog& dialog, float width, float height) {
    const bool settings = dialog.name == SettingMenuName;
    const bool boost = boostDialogs && (dialog.name == boostDialogs->damage.Name() || dialog.name == boostDialogs->speed.Name());
    const float panelWidth = std::min(width - ui.S(40.0f), ui.S(440.0f));
    const float panelHeight = settings ? ui.S(saveCodeDialog ? 892.0f : 742.0f) : boost ? ui.S(420.0f) : ui.S(280.0f);
    const ImVec2 min(width * 0.5f - panelWidth * 0.5f, height * 0.5f - panelHeight * 0.5f);
    const ImVec2 max(min.x + panelWidth, min.y + panelHeight);
    DrawPanel(ui, d, min, max, dialog.title);
    // Kept by value: hiding the dialog lets its entry go.
    const std::string name = dialog.name;
    if (boost) {
        DrawBoostDialog(ui, d, name, min, max);
    } else if (settings) {
        DrawSettingsMenu(ui, d, name, min, max, width * 0.5f);
    } else {
        DrawMessage(ui, d, dialog, name, min, max, width * 0.5f, panelWidth);
    }
}

void HudScreen::DrawSettingsMenu(Widgets& ui, ImDrawList& d, const std::string& name, ImVec2 min, ImVec2 max, float centerX) {
    using Menu = UI::Setting::SettingMenu;
    struct Row {
        const char* id;
        const char* label;  // a key of the string tables
        const Menu::Toggle& toggle;
        void (Menu::*set)(bool);
    };
    const Row rows[] = {
        {"music", "settings.music", settingMenu.Music(), &Menu::ToggleMusic},
        {"sound", "settings.sound", settingMenu.Sound(), &Menu::ToggleSound},
        {"shadow", "settings.shadows", settingMenu.Shadow(), &Menu::ToggleShadow},
        {"postprocessing", "settings.postProcessing", settingMenu.PostProcessing(), &Menu::TogglePostProcessing},
        {"screenawake", "settings.screenAwake", settingMenu.ScreenAwake(), &Menu::ToggleScreenAwake},
        {"framerate", "settings.lockFrameRate", settingMenu.Framerate(), &Menu::ToggleLockFrameRate},
        {"framerate60", "settings.highFrameRate", settingMenu.HighFramerate(), &Menu::ToggleHighFrameRate},
    };
    float y = min.y + ui.S(88.0f);
    for (const Row& row : rows) {
        ui.Label(d, strings.Text(row.label), ImVec2(min.x + ui.S(28.0f), y + ui.S(24.0f)), 22.0f, Theme::kInk, false, ImVec2(0.0f, 0.5f));
        bool value = row.toggle.isOn;
        if (ui.Switch(d, row.id, ImVec2(max.x - ui.S(136.0f), y + ui.S(4.0f)), ImVec2(max.x - ui.S(28.0f), y + ui.S(48.0f)), value,
                      strings.Text("switch.on"), strings.Text("switch.off"))) {
            sound.PlaySound("tap");
            (settingMenu.*row.set)(value);
        }
        d.AddLine(ImVec2(min.x + ui.S(24.0f), y + ui.S(62.0f)), ImVec2(max.x - ui.S(24.0f), y + ui.S(62.0f)),
                  Theme::Fade(Theme::kPanelEdge, 0.35f), ui.S(1.0f));
        y += ui.S(66.0f);
    }
    // The language: its own name on the button, the next one of the tables on a tap.
    ui.Label(d, strings.Text("settings.language"), ImVec2(min.x + ui.S(28.0f), y + ui.S(24.0f)), 22.0f, Theme::kInk, false, ImVec2(0.0f, 0.5f));
    if (ui.Button(d, "language", ImVec2(max.x - ui.S(216.0f), y), ImVec2(max.x - ui.S(28.0f), y + ui.S(52.0f)), settingMenu.LanguageName(),
                  {Theme::kAction, Theme::kActionDark}, true, 20.0f)) {
        sound.PlaySound("tap");
        settingMenu.NextLanguage();
    }
    y += ui.S(66.0f);
    DrawSaveCodeButtons(ui, d, min, max, y + ui.S(12.0f));
    const ImVec2 closeMin(centerX - ui.S(110.0f), max.y - ui.S(92.0f));
    if (ui.Button(d, "close", closeMin, ImVec2(closeMin.x + ui.S(220.0f), closeMin.y + ui.S(66.0f)), strings.Text("button.close"),
                  {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        dialogs.Hide(name);
    }
}

void HudScreen::DrawMessage(Widgets& ui, ImDrawList& d, const Tavrel::Engine::DialogService::Dialog& dialog, const std::string& name,
                            ImVec2 min, ImVec2 max, float centerX, float panelWidth) {
    ui.Label(d, dialog.message, ImVec2(centerX, min.y + ui.S(120.0f)), 22.0f, Theme::kInk, false, ImVec2(0.5f, 0.5f));
    const float buttonWidth = (panelWidth - ui.S(72.0f)) * 0.5f;
    const ImVec2 cancelMin(min.x + ui.S(24.0f), max.y - ui.S(96.0f));
    const ImVec2 exitMin(max.x - ui.S(24.0f) - buttonWidth, cancelMin.y);
    const bool isExit = name == ExitDialogName;
    if (ui.Button(d, "cancel", cancelMin, ImVec2(cancelMin.x + buttonWidth, cancelMin.y + ui.S(66.0f)), strings.Text(isExit ? "button.cancel" : "button.ok"),
                  {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        if (isExit) {
            exitDialog.Cancel();
        } else {
            dialogs.Hide(name);
        }
    } else if (isExit && ui.Button(d, "exit", exitMin, ImVec2(exitMin.x + buttonWidth, exitMin.y + ui.S(66.0f)), strings.Text("button.exit"),
                                   {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        exitDialog.Exit();
    }
}

bool HudScreen::DrawBoostDialog(Widgets& ui, ImDrawList& d, const std::string& name, ImVec2 min, ImVec2 max) {
    if (!boostDialogs) return false;
    const bool speed = name == boostDialogs->speed.Name();
    if (!speed && name != boostDialogs->damage.Name()) return false;
    UI::Main::BaseBoostDialog& dialog = speed ? static_cast<UI::Main::BaseBoostDialog&>(boostDialogs->speed) : boostDialogs->damage;
    if (ui.IconButton(d, "boost-close", ImVec2(max.x - ui.S(30.0f), min.y + ui.S(32.0f)), 18.0f, "cross",
                      {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        sound.PlaySound("tap");
        dialogs.Hide(name);
        return true;
    }
    Frontend::DrawBoostDialog(ui, d, dialog, speed, min, max, [this] { sound.PlaySound("tap"); });
    return true;
}

}  // namespace Tavrel::K590::Frontend
