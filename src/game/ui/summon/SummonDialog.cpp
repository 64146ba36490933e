// The summon dialog's stages: shake, open, grow and turn, the tower's information, the currencies' flights.
#include "game/ui/summon/SummonDialog.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::K590::UI::Summon {

// Runs the presentation of a delivery as a state machine driven by time. Initialize takes in the
// tower names and currencies and starts the shake, Tick carries each timed stage to its end, and
// Close steps through the queued towers before the currencies fly. The timed stages share
// stageTime, which restarts at 0 as each begins, and closable stays false from a filled Initialize
// until the presentation is done.
void SummonDialog::Initialize(const std::string& summonPackIcon, const std::string& towerName) {
    Initialize(summonPackIcon, towerName.empty() ? std::vector<std::string>{} : std::vector<std::string>{towerName}, {});
}

void SummonDialog::Initialize(const std::string& shopPackIcon, std::vector<std::string> towers, std::vector<Currency> received) {
    ToggleClosable(false);
    stage = Stage::Closed;
    tower = nullptr;
    model = Tower::ModelCopy{};
    informationShown = effectShown = packShown = false;
    queue.clear();
    others.clear();
    if (shopPackIcon.empty() || (towers.empty() && received.empty())) {
        ToggleClosable(true);
        return;
    }
    packIcon = shopPackIcon;
    queue.assign(towers.begin(), towers.end());
    others = std::move(received);
    packShown = true;
    stage = Stage::Shaking;
    stageTime = 0.0f;
}

Tavrel::Engine::Vector3 SummonDialog::PackOffset() const {
    if (stage != Stage::Shaking || packShakeDuration <= 0.0f) return {};
    // Ten vibrations, easing out as the shake ends.
    const float t = std::min(1.0f, stageTime / packShakeDuration);
    // The strength follows a quarter circle from full to nothing: with the default 10 it starts at
    // 10, is about 1.34 halfway and reaches 0 at the end. The vertical swing is half as wide and
    // 1.3 times as fast, so the icon doesn't move along a straight line.
    const float strength = packShakeStrength * (1.0f - std::sqrt(1.0f - (1.0f - t) * (1.0f - t)));
    const float phase = t * 10.0f * 2.0f * 3.14159265f;
    return {strength * std::sin(phase), strength * std::cos(phase * 1.3f) * 0.5f, 0.0f};
}

// Makes at most one timed stage change per call and drops the time left over, so one very long
// frame can't skip a stage.
void SummonDialog::Tick(float seconds) {
    stageTime += seconds;
    switch (stage) {
        case Stage::Closed:
        case Stage::Shown: break;
        case Stage::Shaking:
            if (stageTime < packShakeDuration) return;
            stage = Stage::Opening;
            stageTime = 0.0f;
            return;
        case Stage::Opening:
            if (stageTime < kOpenDelay) return;
            Open();
            return;
        case Stage::Growing: {
            const float grown = std::min(1.0f, stageTime / kGrowSeconds);
            model.scale = {100.0f * grown, 100.0f * grown, 100.0f * grown};
            // Two full turns at one per second, then held: 310 degrees after half a second and 850
            // after two, which is the starting heading of 130 again.
            model.rotation.y = 130.0f + 360.0f * std::min(2.0f, stageTime / kTurnSeconds);
            if (stageTime < kGrowSeconds) return;
            stage = Stage::Shown;
            model.spinSeconds = 20.0f;
            informationShown = true;
            // The last tower of the queue shows the currencies next; any other waits for Close().
            if (queue.empty()) ShowOthers();
            return;
        }
        case Stage::Flying: {
            // One currency every step after a first step, each flying for a step.
            for (std::size_t index = 0; index < others.size(); ++index) {
                // Two currencies start at 0.2 and 0.6 seconds and land at 0.4 and 0.8; the stage
                // ends at 1.0, one step after the last landing.
                const float start = kFlightStep * static_cast<float>(1 + 2 * index);
                auto& currency = others[index];
                currency.shown = stageTime >= start;
                currency.flown = std::clamp((stageTime - start) / kFlightStep, 0.0f, 1.0f);
            }
            if (stageTime < kFlightStep * static_cast<float>(1 + 2 * others.size())) return;
            stage = Stage::Shown;
            ToggleClosable(true);
            return;
        }
    }
}

void SummonDialog::Open() {
    effectShown = true;
    packShown = false;
    ShowNextTower();
}

void SummonDialog::ShowNextTower() {
    if (queue.empty()) {
        ShowOthers();
        return;
    }
    const std::string name = queue.front();
    queue.pop_front();
    ShowTower(name);
}

void SummonDialog::ShowTower(const std::string& name) {
    summonedTowerName = name;
    tower = player.Towers()[name];
    informationShown = false;
    stage = Stage::Growing;
    stageTime = 0.0f;
    if (tower == nullptr) {
        // Not the player's: nothing to grow in.
        stage = Stage::Shown;
        if (queue.empty()) ToggleClosable(true);
        return;
    }
    // The serial rises with each copy, so two towers shown in a row get different numbers even
    // when they are of the same kind.
    model = Tower::MakeModelCopy(*tower, tower->Grade(), ++modelSerial);
    model.rotation = {18.0f, 130.0f, 338.0f};
    model.scale = {0.0f, 0.0f, 0.0f};
    model.spinSeconds = 0.0f;
    nameText = tower->DisplayName();
    levelText = Tower::FillFormat(levelFormat, std::to_string(tower->Level()));
    gradeText = Tower::GradeStars(tower->Grade(), startSpriteName, GradeOverFormat);
    barMaximum = tower->RequiredEvolutionPoints();
    barValue = player.Towers()[tower];
}

void SummonDialog::ShowOthers() {
    if (others.empty()) {
        stage = Stage::Shown;
        ToggleClosable(true);
        return;
    }
    for (std::size_t index = 0; index < others.size(); ++index) others[index].anchor = index;
    stage = Stage::Flying;
    stageTime = 0.0f;
}

void SummonDialog::Close() {
    // Tested before closable, which is still false while towers wait. With three towers, two calls
    // bring up the second and third, and a later one hides the dialog once closable is true.
    if (!queue.empty() && stage == Stage::Shown) {
        ShowNextTower();
        return;
    }
    if (!closable) return;
    dialogs.Hide(DialogName);
}

void SummonDialog::OnHide() {
    // Until the tutorial is finished, each hiding sets state 5, at which the shop points to its
    // close button.
    if (!player.IsFinishedTutorial()) player.SetTutorialState(5);
    stage = Stage::Closed;
    tower = nullptr;
    model = Tower::ModelCopy{};
    queue.clear();
    others.clear();
    informationShown = effectShown = packShown = false;
    closable = true;
}

}  // namespace Tavrel::K590::UI::Summon
