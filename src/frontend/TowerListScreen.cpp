// The tower list: a scrolling panel of the profile's towers, each row with its turning model, name,
// grade, level, skill and an EQUIP button over its statistics and the skill's description; only the
// rows in view are drawn.
#include "frontend/TowerListScreen.h"

#include "frontend/BattlefieldRenderer.h"
#include "frontend/Panels.h"
#include "frontend/Theme.h"

#include <imgui.h>

#include <sstream>
#include <string>

namespace Tavrel::K590::Frontend {

// Each argument is kept by reference and has to outlive the screen; `time` too, so each draw reads
// the clock's current value. The view-model stays null until Make, and Open and Draw use it
// unchecked.
TowerListScreen::TowerListScreen(Managers::GameManager& manager, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs,
                                 const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound, const float& time)
    : manager(manager), player(player), dialogs(dialogs), strings(strings), sound(sound), time(time) {}

// A second call destroys the earlier view-model, so a pointer taken from List() before it must not
// be kept. The scroll is left as it was; Open is what resets it.
void TowerListScreen::Make() { towerList = std::make_unique<UI::Tower::TowerList>(manager, player, dialogs, strings); }

void TowerListScreen::Open() {
    towerScroll.SetScrollOffset(0.0f);
    towerList->Open();
}

void TowerListScreen::Draw(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max) {
    DrawPanel(ui, d, min, max, strings.Text("towers.title"));
    const float centerX = (min.x + max.x) * 0.5f;
    const float rowHeight = ui.S(252.0f);
    const float listTop = min.y + ui.S(76.0f);
    const float listBottom = max.y - ui.S(96.0f);
    // The sizes and the count are set again on each draw, since they follow the window's scale and
    // the profile's towers. They come before the scroll is moved and the visible range asked for,
    // so that both work on this frame's values.
    towerScroll.SetCellSize(rowHeight);
    towerScroll.SetViewportSize(listBottom - listTop);
    towerScroll.SetCellCount(towerList->NumberOfCells());
    // A finger drags the list; a mouse wheel turns it.
    towerScroll.SetScrollOffset(towerScroll.ScrollOffset() + ui.ListScroll(ImVec2(min.x, listTop), ImVec2(max.x, listBottom), rowHeight * 0.5f));
    // Rows half scrolled out are cut at the list's edges. The push needs one pop on both ways out:
    // after the loop, and before the early return on EQUIP.
    d.PushClipRect(ImVec2(min.x, listTop), ImVec2(max.x, listBottom), true);
    const auto visible = towerScroll.VisibleRange();
    for (int i = visible.first; i < visible.first + visible.count; ++i) {
        auto* cell = towerList->CellAt(i);
        if (cell == nullptr) continue;
        // The row height includes the gap to the next row: at scale 1 a cell takes 252 pixels and
        // its box fills 242 of them.
        const ImVec2 rowMin(min.x + ui.S(14.0f), listTop + towerScroll.CellOffset(i));
        const ImVec2 rowMax(max.x - ui.S(14.0f), rowMin.y + rowHeight - ui.S(10.0f));
        const ImU32 rarity = Theme::RarityColor(static_cast<int>(cell->Tower()->Rarity()));
        d.AddRectFilled(rowMin, rowMax, IM_COL32(24, 30, 48, 255), ui.S(14.0f));
        d.AddRectFilled(rowMin, ImVec2(rowMin.x + ui.S(8.0f), rowMax.y), rarity, ui.S(14.0f), ImDrawFlags_RoundCornersLeft);
        // The tower's model turns once every twenty seconds.
        const ImVec2 model(rowMin.x + ui.S(66.0f), rowMin.y + ui.S(60.0f));
        d.AddCircleFilled(model, ui.S(46.0f), IM_COL32(14, 18, 30, 255), 28);
        const auto* kind = cell->Tower()->BaseData();
        // Without base data the model falls back to a default look. The row's index is added to
        // the angle, so neighbouring rows are not turned alike.
        BattlefieldRenderer::DrawTowerModel(d, model, ui.S(30.0f), kind != nullptr ? kind->Look() : Data::TowerLook{}, static_cast<int>(cell->Tower()->Rarity()),
                                            time * kModelTurnPerSecond + static_cast<float>(i));
        const float x = rowMin.x + ui.S(124.0f);
        ui.Label(d, cell->NameText(), ImVec2(x, rowMin.y + ui.S(10.0f)), 22.0f, rarity, true);
        ui.Label(d, cell->GradeText(), ImVec2(x, rowMin.y + ui.S(40.0f)), 18.0f, Theme::kGold);
        ui.Label(d, cell->LevelText(), ImVec2(x, rowMin.y + ui.S(66.0f)), 18.0f, Theme::kInk, true);
        // A kind whose skill is not bound to the tower shows none rather than claiming it has none.
        const auto& skill = cell->Skill();
        if (!skill.Name().empty()) ui.Label(d, skill.Name(), ImVec2(x, rowMin.y + ui.S(92.0f)), 16.0f, Theme::kGem, true);
        // The statistics in two columns: damage, damage per second and the attack interval; range and targets.
        static constexpr const char* kStatNames[] = {"towers.damage", "towers.dps", "towers.interval", "towers.range", "towers.targets"};
        // The text holds one value per line, in the order of kStatNames. With fewer lines the
        // remaining names are left out too; lines after the fifth are ignored.
        std::istringstream values(cell->StatisticsText());
        const ImVec2 statsMin(rowMin.x + ui.S(18.0f), rowMin.y + ui.S(120.0f));
        const ImVec2 statsMax(rowMax.x - ui.S(14.0f), statsMin.y + ui.S(64.0f));
        d.AddRectFilled(statsMin, statsMax, IM_COL32(14, 18, 30, 255), ui.S(8.0f));
        const float columnWidth = (statsMax.x - statsMin.x) * 0.5f;
        std::string value;
        for (int stat = 0; stat < 5 && std::getline(values, value); ++stat) {
            // The quotient picks the column and the remainder the line: statistics 0 to 2 fill the
            // left column, and statistic 4 lands in the right one (4 / 3 = 1) on its second line
            // (4 % 3 = 1).
            const ImVec2 at(statsMin.x + ui.S(10.0f) + columnWidth * static_cast<float>(stat / 3),
                            statsMin.y + ui.S(5.0f) + ui.S(18.0f) * static_cast<float>(stat % 3));
            ui.Label(d, strings.Text(kStatNames[stat]), at, 14.0f, Theme::kInkDim);
            ui.Label(d, stat == 2 ? value + " s" : value, ImVec2(at.x + ui.S(72.0f), at.y), 14.0f, Theme::kInk, true);
        }
        if (!skill.Description().empty()) {
            ui.Paragraph(d, skill.Description(), ImVec2(statsMin.x + ui.S(4.0f), statsMax.y + ui.S(6.0f)), statsMax.x - statsMin.x - ui.S(8.0f),
                         14.0f, Theme::kInkDim, 3);
        }
        // Draw only appends here, so ClearShownCells has to run before each frame's draw, or the
        // cells of earlier frames pile up.
        shownTowerCells.push_back({cell->NameText(), cell->LevelText(), cell->StatisticsText(), skill.Name(), skill.Description()});
        // The button takes taps only where the list shows it.
        const ImVec2 equipMin(rowMax.x - ui.S(132.0f), rowMin.y + ui.S(30.0f));
        const ImVec2 equipMax(rowMax.x - ui.S(14.0f), equipMin.y + ui.S(62.0f));
        // A button cut by either edge is disabled. At scale 1 it starts 30 pixels below the row's
        // top, so a row scrolled 31 pixels past the list's top loses it.
        const bool whole = equipMin.y >= listTop && equipMax.y <= listBottom;
        if (ui.Button(d, "equip-" + std::to_string(i), equipMin, equipMax, strings.Text("towers.equip"), {Theme::kGo, Theme::kGoDark}, whole, 22.0f)) {
            sound.PlaySound("tap");
            // The clip is popped and the loop left at once, so neither the cell nor the range is
            // used after SelectTower has acted. The close button is skipped for this frame.
            d.PopClipRect();
            cell->SelectTower();
            return;
        }
    }
    d.PopClipRect();
    // The close button lies below the list's bottom edge, so it would be cut away if it were drawn
    // before the clip is popped.
    const ImVec2 closeMin(centerX - ui.S(110.0f), max.y - ui.S(84.0f));
    if (ui.Button(d, "close", closeMin, ImVec2(closeMin.x + ui.S(220.0f), closeMin.y + ui.S(66.0f)), strings.Text("button.close"),
                  {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        towerList->Close();
    }
}

}  // namespace Tavrel::K590::Frontend
