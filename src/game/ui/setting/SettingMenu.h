// The settings menu as a view-model: seven switches (music, sound, shadows, post-processing, frame
// rate lock, 60 or 30 frames a second, screen awake) with their "ON"/"OFF" labels, and the language of
// the texts, over the game manager's settings record. A switch or a language
// applies the whole record at once and stores it at once, so a change survives the window closing
// while the menu is open; closing the menu stores it too.
#pragma once

#include "engine/text/StringTable.h"
#include "game/managers/GameManager.h"

#include <string>

namespace Tavrel::K590::UI::Setting {

class SettingMenu {
public:
    static constexpr const char* Key = "Tavrel.K590.Data.Common.SettingData";
    // Keys of the string tables.
    static constexpr const char* On = "switch.on";
    static constexpr const char* Off = "switch.off";

    struct Toggle {
        bool isOn = true;
        std::string label;
    };

    SettingMenu(Managers::GameManager& manager, Tavrel::Engine::StringTable& strings) : manager(manager), strings(strings) {}

    void OnShow();
    void OnHide();
    bool IsShown() const { return data != nullptr; }

    void ToggleMusic(bool isOn);
    void ToggleSound(bool isOn);
    void ToggleShadow(bool isOn);
    void TogglePostProcessing(bool isOn);
    void ToggleScreenAwake(bool isOn);
    void ToggleLockFrameRate(bool isOn);
    void ToggleHighFrameRate(bool isOn);

    void SetMusicToggle();
    void SetSoundToggle();
    void SetShadowToggle();
    void SetPostProcessingToggle();
    void SetFramerateToggle();
    void SetHighFramerateToggle();
    void SetScreenAwakeToggle();

    const Toggle& Music() const { return music; }
    const Toggle& Sound() const { return sound; }
    const Toggle& Shadow() const { return shadow; }
    const Toggle& PostProcessing() const { return postProcessing; }
    const Toggle& Framerate() const { return framerate; }
    const Toggle& HighFramerate() const { return highFramerate; }
    const Toggle& ScreenAwake() const { return screenAwake; }

    // The language shown, by its own name ("Tiếng Việt"); the next one of the tables in turn, shown
    // at once and kept in the record.
    const std::string& LanguageName() const { return strings.Text("language.name"); }
    void NextLanguage();

private:
    void Write(Toggle& toggle, bool isOn, void (Data::Common::SettingData::*set)(bool));
    void Show(Toggle& toggle, bool isOn) const;

    Managers::GameManager& manager;
    Tavrel::Engine::StringTable& strings;
    Data::Common::SettingData* data = nullptr;
    Toggle music;
    Toggle sound;
    Toggle shadow;
    Toggle postProcessing;
    Toggle framerate;
    Toggle highFramerate;
    Toggle screenAwake;
};

}  // namespace Tavrel::K590::UI::Setting
