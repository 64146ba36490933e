// The evolve dialog at work: the evolution through the player's roster and the grow-in of the new model.
#include "game/ui/tower/EvolveDialog.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::K590::UI::Tower {

// Shows a tower's labels and model, and plays the growth of a new model after an evolution.
// Initialize locks the dialog, Evolve starts the growth, and Tick advances it until the full size
// is reached and closing is allowed again. The growing flag links them: ShowModel sets it, Tick
// works on the model only while it is on, and Evolve ignores taps until it clears.
void EvolveDialog::Initialize(Data::Tower::TowerData* tower) {
    if (tower == nullptr) {
        Close();
        return;
    }
    closable = false;
    towerData = tower;
    growing = false;
    pointsPulse = CounterPulse{};
    ShowLabels();
    ShowModel(false);
}

void EvolveDialog::Evolve() {
    if (towerData == nullptr || growing) return;
    player.Towers().EvolveTower(towerData);
    ++evolveEffectPlays;
    // Must follow EvolveTower, because the model is built from the tower's current grade.
    ShowModel(true);
    ShowLabels();
}

void EvolveDialog::Tick(float seconds) {
    pointsPulse.Tick(seconds);
    if (!growing) return;
    growTime += seconds;
    // At growTime 0.5 this is 0.25, so a scale of 100 shows as 25, while turns is 0.5 and a y
    // rotation of 130 becomes 310.
    const float grown = std::min(1.0f, growTime / kGrowSeconds);
    model.scale = {scale.x * grown, scale.y * grown, scale.z * grown};
    // Two turns over the first second, then the slow spin.
    const float turns = std::min(2.0f, growTime / kTurnSeconds);
    model.rotation = {rotation.x + rotateDirection.x * turns, rotation.y + rotateDirection.y * turns, rotation.z + rotateDirection.z * turns};
    if (growTime < kGrowSeconds) return;
    growing = false;
    closable = true;
    model.spinSeconds = 20.0f;
}

void EvolveDialog::Close() {
    if (!closable) return;
    dialogs.Hide(DialogName);
}

void EvolveDialog::OnHide() {
    towerData = nullptr;
    growing = false;
    // Unlocks a dialog hidden before any evolution finished.
    closable = true;
    model = ModelCopy{};
    pointsPulse = CounterPulse{};
}

void EvolveDialog::ShowLabels() {
    nameText = towerData->DisplayName();
    levelText = FillFormat(levelFormat, std::to_string(towerData->Level()));
    gradeText = GradeStars(towerData->Grade(), starSpriteName, gradeOverFormat);
    barMaximum = towerData->RequiredEvolutionPoints();
    barValue = player.Towers()[towerData];
    pointsPulse.Follow(Tavrel::Common::Numerics::Big(static_cast<float>(barValue)));
}

std::int32_t EvolveDialog::BarCounterValue() const {
    // The pulse runs on fractions, so its value is rounded to whole points; at rest the exact
    // count is used.
    return pointsPulse.IsPulsing() ? static_cast<std::int32_t>(std::lround(pointsPulse.Shown().ToFloat())) : barValue;
}

void EvolveDialog::ShowModel(bool grow) {
    model = MakeModelCopy(*towerData, towerData->Grade(), ++modelSerial);
    model.position = position;
    model.rotation = rotation;
    model.spin = rotateDirection;
    if (!grow) {
        model.scale = scale;
        return;
    }
    // Grows in from nothing; it spins only once grown.
    growing = true;
    growTime = 0.0f;
    model.scale = {0.0f, 0.0f, 0.0f};
    model.spinSeconds = 0.0f;
}

}  // namespace Tavrel::K590::UI::Tower
