// The evolution detail dialog: pages through a tower's grades 1 to 5, each page with the model of
// the grade and of the next, the evolution points held and needed, and on the tower's own grade the
// evolve button that opens the evolve dialog.
#pragma once

#include "engine/ui/DialogService.h"
#include "game/managers/PlayerController.h"
#include "game/ui/tower/EvolveDialog.h"
#include "game/ui/tower/TowerViewTexts.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::UI::Tower {

class EvolutionDetail {
public:
    static constexpr const char* DialogName = "Evolution Detail";
    static constexpr const char* GradeOverFormat = " +{0}";
    static constexpr std::int32_t kFirstPage = 1;
    static constexpr std::int32_t kLastPage = 5;

    std::string startSpriteName = "<sprite name=star>";
    std::string evolutionPointFormat = "<sprite name=icon_piece> {0}/{1}";

    EvolutionDetail(Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs, EvolveDialog& evolveDialog)
        : player(player), dialogs(dialogs), evolveDialog(evolveDialog) {}
    EvolutionDetail(const EvolutionDetail&) = delete;
    EvolutionDetail& operator=(const EvolutionDetail&) = delete;

    // Opens on the page of the tower's grade; none hides the dialog.
    void Initialize(Data::Tower::TowerData* tower);
    void NextPage();
    void PreviousPage();
    // Shows the evolve dialog with the tower and hides this one.
    void OnEvolveTower();
    void Close() { dialogs.Hide(DialogName); }
    void OnHide();

    bool IsShown() const { return towerData != nullptr; }
    Data::Tower::TowerData* Tower() const { return towerData; }
    std::int32_t CurrentPage() const { return currentPage; }
    const std::string& NameText() const { return nameText; }
    // The stars of the page's grade and of the next.
    const std::string& GradeText() const { return gradeText; }
    const std::string& NextGradeText() const { return nextGradeText; }
    const std::string& PointsText() const { return pointsText; }
    bool IsPreviousVisible() const { return previousVisible; }
    bool IsNextVisible() const { return nextVisible; }
    // Page dot `index` (from 0): whether it is the current page's, and its scale.
    bool IsDotActive(std::int32_t index) const { return index == currentPage - 1; }
    float DotScale(std::int32_t index) const { return IsDotActive(index) ? 1.1f : 1.0f; }
    // The arrows take the active colour on the tower's own grade.
    bool AreArrowsActive() const { return evolveVisible; }
    bool IsEvolveVisible() const { return evolveVisible; }
    bool IsEvolveInteractable() const { return evolveInteractable; }
    bool IsEvolveHighlighted() const { return evolveInteractable; }
    const ModelCopy& Model() const { return model; }
    const ModelCopy& NextModel() const { return nextModel; }

private:
    void ShowPage(std::int32_t page);
    void ShowModels(std::int32_t page);

    Managers::PlayerController& player;
    Tavrel::Engine::DialogService& dialogs;
    EvolveDialog& evolveDialog;
    Data::Tower::TowerData* towerData = nullptr;
    std::int32_t currentPage = -1;
    ModelCopy model;
    ModelCopy nextModel;
    std::uint64_t modelSerial = 0;
    std::string nameText;
    std::string gradeText;
    std::string nextGradeText;
    std::string pointsText;
    bool previousVisible = false;
    bool nextVisible = false;
    bool evolveVisible = false;
    bool evolveInteractable = false;
};

}  // namespace Tavrel::K590::UI::Tower
