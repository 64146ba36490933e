// The evolution detail dialog at work: its pages, their stars, points and models, and the way to
// the evolve dialog.
#include "game/ui/tower/EvolutionDetail.h"

namespace Tavrel::K590::UI::Tower {

void EvolutionDetail::Initialize(Data::Tower::TowerData* tower) {
    if (tower == nullptr) {
        OnHide();
        Close();
        return;
    }
    if (tower != towerData) {
        model = ModelCopy{};
        nextModel = ModelCopy{};
    }
    towerData = tower;
    ShowPage(tower->Grade());
    nameText = tower->DisplayName();
}

void EvolutionDetail::NextPage() {
    if (towerData != nullptr && currentPage + 1 <= kLastPage) ShowPage(currentPage + 1);
}

void EvolutionDetail::PreviousPage() {
    if (towerData != nullptr && currentPage - 1 >= kFirstPage) ShowPage(currentPage - 1);
}

void EvolutionDetail::OnEvolveTower() {
    auto* tower = towerData;
    if (tower == nullptr) return;
    dialogs.Show(EvolveDialog::DialogName, {"Evolve", "", 0.0f, [this] { evolveDialog.OnHide(); }});
    evolveDialog.Initialize(tower);
    Close();
}

void EvolutionDetail::OnHide() {
    towerData = nullptr;
    currentPage = -1;
    model = ModelCopy{};
    nextModel = ModelCopy{};
}

void EvolutionDetail::ShowPage(std::int32_t page) {
    if (page <= 0) return;
    currentPage = page;
    previousVisible = page != kFirstPage;
    nextVisible = page != kLastPage;
    gradeText = GradeStars(page, startSpriteName, GradeOverFormat);
    nextGradeText = GradeStars(page + 1, startSpriteName, GradeOverFormat);
    evolveVisible = towerData->Grade() == page;
    evolveInteractable = evolveVisible && player.Towers().CanEvolve(towerData);
    const std::int32_t required = towerData->BaseData() ? towerData->BaseData()->GetEvolutionPointRequired(page) : 0;
    pointsText = FillFormat(evolutionPointFormat, std::to_string(player.Towers()[towerData]), std::to_string(required));
    ShowModels(page);
}

void EvolutionDetail::ShowModels(std::int32_t page) {
    // Past the last page both models are the last template's already.
    if (page > kLastPage && model.serial != 0 && nextModel.serial != 0) return;
    // The new pair goes on turning from where the first one was.
    const auto turned = model.serial != 0 ? model.rotation : Tavrel::Engine::Vector3{};
    model = MakeModelCopy(*towerData, page, ++modelSerial);
    nextModel = MakeModelCopy(*towerData, page + 1, ++modelSerial);
    model.rotation = turned;
    nextModel.rotation = turned;
}

}  // namespace Tavrel::K590::UI::Tower
