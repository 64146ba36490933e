// The dialogs without a view of their own: the reset dialog with its two switches, the settings menu,
// the exit dialog and plain messages, each in a panel with a title band, and the frame of the boost
// dialogs.
#include "frontend/DialogsScreen.h"

#include "frontend/BoostViews.h"
#include "frontend/MainMenuScreen.h"
#include "frontend/Panels.h"
#include "frontend/Theme.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

// Draws the open dialogs anew on each call and passes what the player taps to the view-models it
// owns. DrawDialog picks a layout by the dialog's name and hands over to one of three private
// methods, while DrawResetDialog is called on its own. A widget reports a tap as its return value;
// the code then plays a sound and calls a view-model or hides the dialog through the dialog
// service. Boost dialogs are recognised only after MakeBoostDialogs has run; until then their
// pointer is null. OpenSettings ties the settings menu's show and hide steps to its dialog.
DialogsScreen::DialogsScreen(Game& game, Tavrel::Engine::DialogService& dialogs, Tavrel::Engine::NoticeBoard& notices, Managers::SoundManager& sound,
                             SaveCodeScreen& saveCodeScreen)
    : game(game), manager(game.Manager()), dialogs(dialogs), notices(notices), strings(game.Strings()), sound(sound), saveCodeScreen(saveCodeScreen),
      settingMenu(game.Manager(), game.Strings()), exitDialog(game.Manager(), dialogs, game.Strings()),
      resetDialog(game.Manager(), game.Player(), game.Time(), dialogs, game.Strings()) {}

DialogsScreen::~DialogsScreen() {
    // Members are destroyed after this body, so the pointer handed out by MakeBoostDialogs is
    // withdrawn while its object still exists. If that method never ran, there is nothing to
    // withdraw.
    if (boostDialogs) manager.AirDrops().SetBoostDialogs(nullptr);
}

void DialogsScreen::MakeBoostDialogs() {
    boostDialogs = std::make_unique<UI::Main::BoostDialogs>(manager, game.Player(), dialogs, strings);
    // Tripling a boost for a watched video goes through the same broker as the bonuses.
    boostDialogs->SetAdvertisementBroker(&game.Ads());
    // Passes a bare pointer: ownership stays with this screen, which is why the destructor has to
    // clear it. The broker is set first, so the air drop gets dialogs that are ready to use.
    manager.AirDrops().SetBoostDialogs(boostDialogs.get());
}

void DialogsScreen::OpenSettings() {
    // The last field is the callback for hiding. It captures this screen, so it must not run after
    // the screen is gone.
    if (!dialogs.Show(SettingMenuName, {strings.Text("settings.title"), "", 0.0f, [this] {
                                            settingMenu.OnHide();
                                            notices.Post(strings.Text("settings.saved"));
                                        }})) {
        return;
    }
    // Reached only when Show accepted the dialog, so a refused one leaves the menu's state alone.
    settingMenu.OnShow();
}

void DialogsScreen::DrawResetDialog(Widgets& ui, ImDrawList& d, float width, float height) {
    // Keeps 20 units free on either side of a narrow window. At a scale of 1, a width of 400 gives
    // min(360, 460) = 360, so the panel runs from 20 to 380.
    const float panelWidth = std::min(width - ui.S(40.0f), ui.S(460.0f));
    const float panelHeight = ui.S(520.0f);
    const ImVec2 min(width * 0.5f - panelWidth * 0.5f, height * 0.5f - panelHeight * 0.5f);
    const ImVec2 max(min.x + panelWidth, min.y + panelHeight);
    const float centerX = width * 0.5f;
    DrawPanel(ui, d, min, max, strings.Text("main.reset"));

    ui.Label(d, resetDialog.CurrentWaveText(), ImVec2(centerX, min.y + ui.S(96.0f)), 18.0f, Theme::kInk, false, ImVec2(0.5f, 0.5f));
    const ImU32 medalColor = resetDialog.IsMedalHighlighted() ? Theme::kGold : Theme::kInk;
    // The medals end 16 units left of the centre and the gems start 16 units right of it, so
    // longer numbers grow outwards and the gap stays 32.
    ui.Label(d, resetDialog.MedalText(), ImVec2(centerX - ui.S(16.0f), min.y + ui.S(150.0f)), 30.0f, medalColor, true, ImVec2(1.0f, 0.5f));
    ui.Label(d, resetDialog.GemText(), ImVec2(centerX + ui.S(16.0f), min.y + ui.S(150.0f)), 30.0f, Theme::kGem, true, ImVec2(0.0f, 0.5f));

    // The two options, each a switch.
    struct Row {
        const char* id;
        std::string label;
        bool isOn;
        void (UI::Reset::ResetDialog::*toggle)(bool);
    };
    // Both states are read before the loop. If one toggle changes the other option or the wave
    // text, that shows on the next draw.
    const Row rows[] = {
        {"double", strings.Text("reset.double"), resetDialog.UseX2(), &UI::Reset::ResetDialog::ToggleX2},
        {"keepwave", resetDialog.WaveText(), resetDialog.UseKeepWave(), &UI::Reset::ResetDialog::ToggleKeepWave},
    };
    float y = min.y + ui.S(196.0f);
    for (const Row& row : rows) {
        ui.Label(d, row.label, ImVec2(min.x + ui.S(28.0f), y + ui.S(24.0f)), 20.0f, Theme::kInk, false, ImVec2(0.0f, 0.5f));
        // The row is const, so the switch gets a writable copy; after a tap it holds the new
        // state, which is passed on to the view-model.
        bool value = row.isOn;
        if (ui.Switch(d, row.id, ImVec2(max.x - ui.S(136.0f), y + ui.S(2.0f)), ImVec2(max.x - ui.S(28.0f), y + ui.S(46.0f)), value,
                      strings.Text("switch.on"), strings.Text("switch.off"))) {
            sound.PlaySound("tap");
            (resetDialog.*row.toggle)(value);
        }
        y += ui.S(66.0f);
    }

    // The 72 units are two side margins and a gap of 24 each. For a panel of 460, each button is
    // (460 - 72) / 2 = 194 wide: cancel spans 24 to 218 and confirm 242 to 436.
    const float buttonWidth = (panelWidth - ui.S(72.0f)) * 0.5f;
    const ImVec2 cancelMin(min.x + ui.S(24.0f), max.y - ui.S(96.0f));
    const ImVec2 confirmMin(max.x - ui.S(24.0f) - buttonWidth, cancelMin.y);
    const ImVec2 confirmMax(confirmMin.x + buttonWidth, confirmMin.y + ui.S(66.0f));
    // One chain, so at most one action happens per draw: a tap on cancel skips the confirm button
    // for that frame. The plain reset comes before the one paid in gems, and with neither on offer
    // cancel stands alone.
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
        // Without enough gems the button is still drawn, but marked as disabled and with the
        // reason above it.
        const bool affordable = resetDialog.IsGemButtonInteractable();
        if (ui.Button(d, "reset-gem", confirmMin, confirmMax, strings.Format("reset.withGems", {resetDialog.PriceText()}), {Theme::kGem, Theme::Shade(Theme::kGem, 0.4f)},
                      affordable)) {
            sound.PlaySound("start");
            resetDialog.ResetDouble();
            // The notice depends on the dialog having closed, which is taken as the sign that the
            // reset went through. The wave is read after the reset, as this run need not start at
            // 1.
            if (!resetDialog.IsShown()) notices.Post(strings.Format("reset.newRun", {WaveText(manager.CurrentWaveIndex())}));
        }
        if (!affordable) {
            ui.Label(d, strings.Text("reset.notEnoughGems"), ImVec2(confirmMin.x + buttonWidth * 0.5f, confirmMin.y - ui.S(8.0f)), 16.0f,
                     Theme::kDanger, false, ImVec2(0.5f, 1.0f));
        }
    }
}

void DialogsScreen::DrawDialog(Widgets& ui, ImDrawList& d, const Tavrel::Engine::DialogService::Dialog& dialog, float width, float height) {
    const bool settings = dialog.name == SettingMenuName;
    // The null check comes first: before MakeBoostDialogs has run, no name counts as a boost and
    // the dialog is laid out as a message.
    const bool boost = boostDialogs && (dialog.name == boostDialogs->damage.Name() || dialog.name == boostDialogs->speed.Name());
    const float panelWidth = std::min(width - ui.S(40.0f), ui.S(440.0f));
    // The settings height must fit the rows of DrawSettingsMenu: 88 + 8 * 66 = 616 for seven
    // switches and the language, while the close button starts at 742 - 92 = 650. The save code's
    // buttons start at 628, hence 150 more when they are offered.
    const float panelHeight = settings ? ui.S(saveCodeScreen.IsOffered() ? 892.0f : 742.0f) : boost ? ui.S(420.0f) : ui.S(280.0f);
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

void DialogsScreen::DrawSettingsMenu(Widgets& ui, ImDrawList& d, const std::string& name, ImVec2 min, ImVec2 max, float centerX) {
    using Menu = UI::Setting::SettingMenu;
    struct Row {
        const char* id;
        const char* label;  // a key of the string tables
        const Menu::Toggle& toggle;
        void (Menu::*set)(bool);
    };
    // Rows are drawn in this order. Another one needs 66 more units in both settings heights in
    // DrawDialog, because the close button is placed from the panel's bottom and does not move
    // down with the rows.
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
    saveCodeScreen.DrawButtons(ui, d, min, max, y + ui.S(12.0f));
    const ImVec2 closeMin(centerX - ui.S(110.0f), max.y - ui.S(92.0f));
    if (ui.Button(d, "close", closeMin, ImVec2(closeMin.x + ui.S(220.0f), closeMin.y + ui.S(66.0f)), strings.Text("button.close"),
                  {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        // Leaves OnHide and the saved notice to the callback given in OpenSettings.
        dialogs.Hide(name);
    }
}

void DialogsScreen::DrawMessage(Widgets& ui, ImDrawList& d, const Tavrel::Engine::DialogService::Dialog& dialog, const std::string& name,
                                ImVec2 min, ImVec2 max, float centerX, float panelWidth) {
    // The message is read before any button can hide the dialog; after that only the copied name
    // is used.
    ui.Label(d, dialog.message, ImVec2(centerX, min.y + ui.S(120.0f)), 22.0f, Theme::kInk, false, ImVec2(0.5f, 0.5f));
    const float buttonWidth = (panelWidth - ui.S(72.0f)) * 0.5f;
    const ImVec2 cancelMin(min.x + ui.S(24.0f), max.y - ui.S(96.0f));
    const ImVec2 exitMin(max.x - ui.S(24.0f) - buttonWidth, cancelMin.y);
    const bool isExit = name == ExitDialogName;
    // One button serves both kinds of dialog and only its text differs. The exit dialog closes
    // through its view-model, a plain message directly by name.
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
        // Nothing quits here; the answer is read through QuitConfirmed.
        exitDialog.Exit();
    }
}

bool DialogsScreen::DrawBoostDialog(Widgets& ui, ImDrawList& d, const std::string& name, ImVec2 min, ImVec2 max) {
    if (!boostDialogs) return false;
    const bool speed = name == boostDialogs->speed.Name();
    if (!speed && name != boostDialogs->damage.Name()) return false;
    // The cast gives both arms the base type, so the reference names the chosen dialog itself.
    UI::Main::BaseBoostDialog& dialog = speed ? static_cast<UI::Main::BaseBoostDialog&>(boostDialogs->speed) : boostDialogs->damage;
    if (ui.IconButton(d, "boost-close", ImVec2(max.x - ui.S(30.0f), min.y + ui.S(32.0f)), 18.0f, "cross",
                      {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        sound.PlaySound("tap");
        dialogs.Hide(name);
        // Returns before the content is drawn, as the dialog has just been hidden.
        return true;
    }
    // The qualifier selects the free function; the bare name would find this method. The callback
    // lets that view play the tap without knowing the sound manager.
    Frontend::DrawBoostDialog(ui, d, dialog, speed, min, max, [this] { sound.PlaySound("tap"); });
    return true;
}

}  // namespace Tavrel::K590::Frontend
