// The reset dialog as a view-model: it pauses the game while open and previews what ending the run
// pays (medals, gems) and what its two options cost in gems (doubled medals, keeping the wave). It
// follows its name in the dialog service, so whoever shows "Reset Dialog" opens it.
#pragma once

#include "engine/core/Event.h"
#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerController.h"
#include "game/common/time/TimeManager.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::UI::Reset {

class ResetDialog {
public:
    static constexpr const char* DialogName = "Reset Dialog";
    // Keys of the string tables.
    static constexpr const char* WaveFormat = "reset.keepWave";
    static constexpr const char* CurrentWaveFormat = "reset.sendBack";
    static constexpr const char* MedalFormat = "<sprite name=icon_medal> +{0}";
    static constexpr const char* GemFormat = "<sprite name=icon_gem> +{0}";
    static constexpr const char* PriceFormat = "<sprite name=icon_gem> {0}";

    ResetDialog(Managers::GameManager& manager, Managers::PlayerController& player, Managers::TimeManager& time,
                Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::StringTable& strings);
    ResetDialog(const ResetDialog&) = delete;
    ResetDialog& operator=(const ResetDialog&) = delete;

    void OnShow();
    void OnHide();
    bool IsShown() const { return waveIndex >= 0; }

    void ToggleX2(bool isOn);
    void ToggleKeepWave(bool isOn);
    // The plain reset button, and the gem button that pays for the chosen options.
    void ResetSingle();
    void ResetDouble();

    void ShowButton();
    void SetWave();
    void SetMedal(bool isDouble);
    void SetGem();

    std::int32_t WaveIndex() const { return waveIndex; }
    bool UseX2() const { return useX2; }
    bool UseKeepWave() const { return useKeepWave; }
    const std::string& WaveText() const { return waveText; }
    const std::string& CurrentWaveText() const { return currentWaveText; }
    const std::string& MedalText() const { return medalText; }
    // The medal label is yellow while the medals are doubled, white otherwise.
    bool IsMedalHighlighted() const { return medalHighlighted; }
    const std::string& GemText() const { return gemText; }
    const std::string& PriceText() const { return priceText; }
    bool IsResetButtonShown() const { return resetButtonShown; }
    bool IsGemButtonShown() const { return gemButtonShown; }
    bool IsGemButtonInteractable() const { return gemButtonInteractable; }

private:
    std::int32_t Price() const;
    void Close();

    Managers::GameManager& manager;
    Managers::PlayerController& player;
    Managers::TimeManager& time;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    Tavrel::Engine::SubscriptionSet followed;

    std::int32_t waveIndex = -1;
    float gameSpeed = 1.0f;
    bool useX2 = false;
    bool useKeepWave = false;
    std::string waveText;
    std::string currentWaveText;
    std::string medalText;
    bool medalHighlighted = false;
    std::string gemText;
    std::string priceText;
    bool resetButtonShown = true;
    bool gemButtonShown = false;
    bool gemButtonInteractable = false;
};

}  // namespace Tavrel::K590::UI::Reset
