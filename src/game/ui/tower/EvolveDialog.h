// The evolve dialog: the tower's name, level, stars and evolution bar over its model; evolving
// raises the grade and grows the new grade's model in, and the dialog cannot be closed meanwhile.
#pragma once

#include "engine/ui/DialogService.h"
#include "game/managers/PlayerController.h"
#include "game/ui/common/CounterPulse.h"
#include "game/ui/tower/TowerViewTexts.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::UI::Tower {

class EvolveDialog {
public:
    static constexpr const char* DialogName = "Evolve Dialog";
    // Seconds the evolved model takes to grow in, and to turn twice.
    static constexpr float kGrowSeconds = 2.0f;
    static constexpr float kTurnSeconds = 1.0f;

    std::string levelFormat = "Lv {0}";
    std::string starSpriteName = "<sprite name=star>";
    std::string gradeOverFormat = " +{0}";
    Tavrel::Engine::Vector3 position{0.0f, 0.0f, 0.0f};
    Tavrel::Engine::Vector3 rotation{18.0f, 130.0f, 338.0f};
    Tavrel::Engine::Vector3 rotateDirection{0.0f, 360.0f, 0.0f};
    Tavrel::Engine::Vector3 scale{100.0f, 100.0f, 100.0f};

    EvolveDialog(Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs) : player(player), dialogs(dialogs) {}
    EvolveDialog(const EvolveDialog&) = delete;
    EvolveDialog& operator=(const EvolveDialog&) = delete;

    // Shows the tower, not closable until the evolution's animation ends; none hides the dialog.
    void Initialize(Data::Tower::TowerData* tower);
    // The player controller evolves the tower (it refuses without the points), then the new grade's
    // model grows in and the labels are drawn again.
    void Evolve();
    // Moves the model's animation on by `seconds`.
    void Tick(float seconds);
    void Close();
    void OnHide();

    bool IsShown() const { return towerData != nullptr; }
    // The back key and the background are ignored while false.
    bool IsClosable() const { return closable; }
    Data::Tower::TowerData* Tower() const { return towerData; }
    const std::string& NameText() const { return nameText; }
    const std::string& LevelText() const { return levelText; }
    const std::string& GradeText() const { return gradeText; }
    // The evolution bar: from 0 to the points the grade needs, filled with the points held.
    std::int32_t BarMaximum() const { return barMaximum; }
    std::int32_t BarValue() const { return barValue; }
    // What the bar's counter shows: after an evolution it counts down to the points left and swells
    // (its scale, 1 when still).
    std::int32_t BarCounterValue() const;
    float PointsScale() const { return pointsPulse.Scale(); }
    const ModelCopy& Model() const { return model; }
    // How often the evolve effect was started.
    std::uint64_t EvolveEffectPlays() const { return evolveEffectPlays; }
    bool IsGrowing() const { return growing; }

private:
    void ShowLabels();
    void ShowModel(bool grow);

    Managers::PlayerController& player;
    Tavrel::Engine::DialogService& dialogs;
    Data::Tower::TowerData* towerData = nullptr;
    ModelCopy model;
    std::uint64_t modelSerial = 0;
    std::uint64_t evolveEffectPlays = 0;
    float growTime = 0.0f;
    bool growing = false;
    bool closable = true;
    std::string nameText;
    std::string levelText;
    std::string gradeText;
    std::int32_t barMaximum = 0;
    std::int32_t barValue = 0;
    CounterPulse pointsPulse;
};

}  // namespace Tavrel::K590::UI::Tower
