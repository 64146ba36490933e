// The screen over the battle as far as the game has it today: the top bar with the gold counter,
// the wave label and the settings button; the start button; the settings menu and the exit dialog
// (shown through the dialog service); timed notices; and the battlefield under it all.
#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/ui/DialogService.h"
#include "engine/ui/NoticeBoard.h"
#include "frontend/BattlefieldRenderer.h"
#include "frontend/BattlefieldSnapshot.h"
#include "frontend/FontSet.h"
#include "frontend/FrontendSettingOutputs.h"
#include "frontend/TapTargets.h"
#include "game/common/numerics/Big.h"
#include "game/managers/GameManager.h"

#include <functional>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

class HudScreen {
public:
    static constexpr const char* SettingMenuName = "Setting Menu";
    static constexpr const char* ExitDialogName = "Exit Dialog";

    struct Services {
        Managers::GameManager& manager;
        const Tavrel::Engine::Clock& realClock;
        Tavrel::Engine::AudioOutput& audio;
        const FontSet& fonts;
        const FrontendSettingOutputs& outputs;
        // Where the battlefield keeps its textures; may be null.
        PlatformBackend* textures = nullptr;
    };

    explicit HudScreen(const Services& services);

    // The gold the counter shows (the player's gold once the player controller exists).
    void SetGoldSource(std::function<Tavrel::Common::Numerics::Big()> source) { goldSource = std::move(source); }
    // The day-night tint's alpha, 0 to 255.
    void SetTintAlpha(std::uint8_t alpha) { tintAlpha = alpha; }

    // Keys by name: "Escape" closes the top dialog, or asks to quit when none is open.
    void OnKey(const std::string& key);
    // Draws the frame into the current Dear ImGui frame, taking its taps.
    void Draw();

    const TapTargets& Targets() const { return targets; }
    Tavrel::Engine::DialogService& Dialogs() { return dialogs; }
    Tavrel::Engine::NoticeBoard& Notices() { return notices; }
    // True once the player confirmed quitting.
    bool QuitConfirmed() const { return quitConfirmed; }

private:
    void OpenSettings();
    void ApplySettings();
    BattlefieldSnapshot Battlefield(float width, float height, float top, float bottom) const;

    Managers::GameManager& manager;
    Tavrel::Engine::AudioOutput& audio;
    const FontSet& fonts;
    const FrontendSettingOutputs& outputs;
    Tavrel::Engine::DialogService dialogs;
    Tavrel::Engine::NoticeBoard notices;
    BattlefieldRenderer battlefield;
    TapTargets targets;
    std::function<Tavrel::Common::Numerics::Big()> goldSource;
    std::uint8_t tintAlpha = 0;
    bool quitConfirmed = false;
    float time = 0.0f;
    const Tavrel::Engine::Clock& realClock;
};

}  // namespace Tavrel::K590::Frontend
