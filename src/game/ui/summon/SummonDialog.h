// The "Summon Dialog" that presents every delivery: the pack's icon shakes and opens, the tower's
// model grows in and turns, its name, level, grade and evolution bar appear, and the currencies
// received fly to their anchors one after the other. Not closable while any of it runs; a queue of
// towers advances one tower per Close().
#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/DialogService.h"
#include "game/managers/PlayerController.h"
#include "game/ui/tower/TowerViewTexts.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Tavrel::K590::UI::Summon {

class SummonDialog {
public:
    static constexpr const char* DialogName = "Summon Dialog";
    static constexpr const char* GradeOverFormat = " +{0}";
    static constexpr const char* AmountFormat = "+{0}";
    static constexpr float kOpenDelay = 0.5f;
    static constexpr float kGrowSeconds = 2.0f;
    static constexpr float kTurnSeconds = 1.0f;
    static constexpr float kFlightStep = 0.2f;

    float packShakeDuration = 1.0f;
    float packShakeStrength = 10.0f;
    std::string levelFormat = "Lv {0}";
    std::string startSpriteName = "<sprite name=star>";

    enum class Stage { Closed, Shaking, Opening, Growing, Shown, Flying };
    // A currency received with the delivery, and how far its flight to anchor `anchor` has gone (0 … 1).
    struct Currency {
        std::string view;  // "gold", "gem", "epicVoucher", "legendVoucher", "medal"
        std::string text;
        std::size_t anchor = 0;
        float flown = 0.0f;
        bool shown = false;
    };

    SummonDialog(Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs) : player(player), dialogs(dialogs) {}
    SummonDialog(const SummonDialog&) = delete;
    SummonDialog& operator=(const SummonDialog&) = delete;

    // A pack's delivery: its icon opens on `tower`. No icon or no name leaves an empty, closable dialog.
    void Initialize(const std::string& summonPackIcon, const std::string& tower);
    // Several towers from one pack, shown one per Close(), and the currencies that came with them.
    void Initialize(const std::string& shopPackIcon, std::vector<std::string> towers, std::vector<Currency> others);
    // Moves the animations on by `seconds`.
    void Tick(float seconds);
    // Hides the dialog once nothing waits; otherwise shows the next queued tower.
    void Close();
    // The dialog was hidden: the tutorial moves on to the step after the first summon.
    void OnHide();

    Stage GetStage() const { return stage; }
    bool IsClosable() const { return closable; }
    bool IsPackShown() const { return packShown; }
    const std::string& PackIcon() const { return packIcon; }
    // The icon's shaking offset in pixels at scale 1, and its time into the shake.
    Tavrel::Engine::Vector3 PackOffset() const;
    // The opened pack's effect is on screen.
    bool IsEffectShown() const { return effectShown; }
    const std::string& SummonedTowerName() const { return summonedTowerName; }
    const std::deque<std::string>& Queue() const { return queue; }
    const Tower::ModelCopy& Model() const { return model; }
    const Data::Tower::TowerData* Tower() const { return tower; }
    // The information appears once the model has grown.
    bool IsInformationShown() const { return informationShown; }
    const std::string& NameText() const { return nameText; }
    const std::string& LevelText() const { return levelText; }
    const std::string& GradeText() const { return gradeText; }
    std::int32_t BarMaximum() const { return barMaximum; }
    std::int32_t BarValue() const { return barValue; }
    const std::vector<Currency>& Others() const { return others; }

private:
    void Open();
    void ShowNextTower();
    void ShowTower(const std::string& name);
    void ShowOthers();
    void ToggleClosable(bool value) { closable = value; }

    Managers::PlayerController& player;
    Tavrel::Engine::DialogService& dialogs;
    Stage stage = Stage::Closed;
    float stageTime = 0.0f;
    bool closable = true;
    bool packShown = false;
    bool effectShown = false;
    bool informationShown = false;
    std::string packIcon;
    std::string summonedTowerName;
    std::deque<std::string> queue;
    std::vector<Currency> others;
    Data::Tower::TowerData* tower = nullptr;
    Tower::ModelCopy model;
    std::uint64_t modelSerial = 0;
    std::string nameText;
    std::string levelText;
    std::string gradeText;
    std::int32_t barMaximum = 0;
    std::int32_t barValue = 0;
};

}  // namespace Tavrel::K590::UI::Summon
