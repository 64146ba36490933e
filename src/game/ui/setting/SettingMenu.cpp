// The settings menu's switches: read from the settings record when shown, and each change applied
// and stored at once.
#include "game/ui/setting/SettingMenu.h"

namespace Tavrel::K590::UI::Setting {

using Data::Common::SettingData;

// Copies the switches of the settings record into toggles for the view and writes changes back.
// The data pointer is both the link to the record and the sign that the menu is shown: OnShow sets
// it, OnHide saves and clears it, and switches do nothing while it is null. Each change passes
// through Write, which updates the record first, then the toggle, and then has the manager apply
// and save the record.
void SettingMenu::OnShow() {
    manager.SelectPedestal(nullptr);
    data = &manager.SettingData();
    SetMusicToggle();
    SetSoundToggle();
    SetShadowToggle();
    SetPostProcessingToggle();
    // The menu shows all seven switches, so the last three are read as well.
    SetFramerateToggle();
    SetHighFramerateToggle();
    SetScreenAwakeToggle();
}

void SettingMenu::NextLanguage() {
    const auto codes = strings.Codes();
    std::size_t at = 0;
    while (at < codes.size() && codes[at] != strings.Language()) ++at;
    // Has to come before the modulo below, which would divide by zero with no languages.
    if (codes.empty()) return;
    // Wraps past the end: with three codes, position 2 gives (2 + 1) % 3 = 0, the first language.
    strings.SetLanguage(codes[(at + 1) % codes.size()]);
    // Goes through the manager instead of data, so the language can also change while the menu is
    // hidden.
    manager.SettingData().SetLanguage(strings.Language());
    manager.SaveSetting();
    // The toggles hold their labels as finished text, so an open menu must look them up again in
    // the new language.
    if (data != nullptr) OnShow();
}

void SettingMenu::OnHide() {
    // A second hide finds no record and saves nothing.
    if (data == nullptr) return;
    manager.SaveSetting();
    data = nullptr;
}

void SettingMenu::Show(Toggle& toggle, bool isOn) const {
    toggle.isOn = isOn;
    toggle.label = strings.Text(isOn ? On : Off);
}

void SettingMenu::Write(Toggle& toggle, bool isOn, void (SettingData::*set)(bool)) {
    if (data == nullptr) return;
    (data->*set)(isOn);
    Show(toggle, isOn);
    manager.ApplySetting(data);
    manager.SaveSetting();
}

void SettingMenu::ToggleMusic(bool isOn) { Write(music, isOn, &SettingData::SetIsEnableMusic); }
void SettingMenu::ToggleSound(bool isOn) { Write(sound, isOn, &SettingData::SetIsEnableSound); }
void SettingMenu::ToggleShadow(bool isOn) { Write(shadow, isOn, &SettingData::SetIsEnableShadow); }
void SettingMenu::TogglePostProcessing(bool isOn) { Write(postProcessing, isOn, &SettingData::SetIsEnablePostProcessing); }
void SettingMenu::ToggleScreenAwake(bool isOn) { Write(screenAwake, isOn, &SettingData::SetIsEnableKeepAwake); }
void SettingMenu::ToggleLockFrameRate(bool isOn) { Write(framerate, isOn, &SettingData::SetIsEnableLockFramerate); }
void SettingMenu::ToggleHighFrameRate(bool isOn) { Write(highFramerate, isOn, &SettingData::SetIsEnableHighFramerate); }

void SettingMenu::SetMusicToggle() {
    if (data != nullptr) Show(music, data->IsEnableMusic());
}
void SettingMenu::SetSoundToggle() {
    if (data != nullptr) Show(sound, data->IsEnableSound());
}
void SettingMenu::SetShadowToggle() {
    if (data != nullptr) Show(shadow, data->IsEnableShadow());
}
void SettingMenu::SetPostProcessingToggle() {
    if (data != nullptr) Show(postProcessing, data->IsEnablePostProcessing());
}
void SettingMenu::SetFramerateToggle() {
    if (data != nullptr) Show(framerate, data->IsEnableLockFramerate());
}
void SettingMenu::SetHighFramerateToggle() {
    if (data != nullptr) Show(highFramerate, data->IsEnableHighFramerate());
}
void SettingMenu::SetScreenAwakeToggle() {
    if (data != nullptr) Show(screenAwake, data->IsEnableKeepAwake());
}

}  // namespace Tavrel::K590::UI::Setting
