// The achievements in the window: the achievement button in the right column with its claimable
// mark, and the achievement menu's scrolling cells with their claim buttons, drawn from their view-models.
#include "frontend/AchievementsScreen.h"

#include "frontend/Panels.h"
#include "frontend/SpriteGlyphs.h"
#include "frontend/Theme.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Tavrel::K590::Frontend {

using Data::Achievements::AchievementStatus;

// Draws the achievement button and menu anew each frame and turns taps into sounds, dialog calls
// and claims. Follow must run first, since it makes the view-models the drawing reads; until then
// DrawButton and Draw do nothing. A tap on the button opens the dialog by name, and Draw later
// answers to that name. The scroll model decides which rows are drawn. Each drawn row is appended
// to the shown cells, so ClearShownCells has to run between frames. The constructor keeps
// references, so what it is given must outlive the screen.
AchievementsScreen::AchievementsScreen(Managers::AchievementsManager& achievements, Managers::GameManager& manager, Tavrel::Engine::DialogService& dialogs,
                                       const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound, const float& time)
    : achievements(achievements), manager(manager), dialogs(dialogs), strings(strings), sound(sound), time(time) {}

void AchievementsScreen::Follow(bool newSession) {
    // Made once and kept for later sessions. The menu comes first because the button is built from
    // it.
    if (!achievementMenu) {
        achievementMenu = std::make_unique<UI::Achievement::AchievementMenu>(achievements, manager, achievementScroll, strings);
        achievementButton = std::make_unique<UI::Achievement::AchievementButton>(achievements, *achievementMenu);
    }
    if (newSession) achievementButton->Show();
}

void AchievementsScreen::DrawButton(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    if (!achievementButton) return;
    // Slot 2 of the column of round buttons down the right edge.
    const ImVec2 center(at.right - ui.S(34.0f), at.top + at.barHeight + ui.S(44.0f + 64.0f * 2.0f));
    if (ui.IconButton(d, "achievements", center, 28.0f, "", {IM_COL32(150, 90, 200, 255), IM_COL32(90, 50, 130, 255)})) {
        sound.PlaySound("tap");
        // The scroll goes back to the top and the button is told only when the dialog really
        // opened. The hide callback captures this screen, so the screen must still exist when it
        // runs.
        if (dialogs.Show(UI::Achievement::AchievementMenu::ViewName, {strings.Text("achievements.dialogTitle"), "", 0.0f, [this] { achievementMenu->OnHide(); }})) {
            achievementScroll.SetScrollOffset(0.0f);
            achievementButton->Open();
        }
    }
    DrawSpriteGlyph(d, "star", ImVec2(center.x, center.y - ui.S(1.0f)), ui.S(34.0f));
    if (achievementButton->IsMarkShown()) {
        // A red dot at the upper right that breathes once a second.
        const float pulse = 0.5f + 0.5f * std::cos(time * 6.2831853f);
        const ImVec2 dot(center.x + ui.S(20.0f), center.y - ui.S(20.0f));
        d.AddCircleFilled(dot, ui.S(9.0f + 2.0f * pulse), Theme::kDanger, 20);
        d.AddCircle(dot, ui.S(9.0f + 2.0f * pulse), Theme::kInk, 20, ui.S(2.0f));
    }
}

bool AchievementsScreen::Draw(Widgets& ui, ImDrawList& d, const std::string& name, const ScreenLayout& at) {
    // The result tells the caller whether this screen drew the dialog.
    if (achievementMenu && name == UI::Achievement::AchievementMenu::ViewName) {
        DrawAchievementMenu(ui, d, ImVec2(at.left + ui.S(16.0f), at.top + at.barHeight + ui.S(8.0f)),
                            ImVec2(at.right - ui.S(16.0f), at.bottom - ui.S(16.0f)));
        return true;
    }
    return false;
}

void AchievementsScreen::DrawAchievementMenu(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max) {
    DrawPanel(ui, d, min, max, strings.Text("achievements.title"));
    const float centerX = (min.x + max.x) * 0.5f;
    const float rowHeight = ui.S(132.0f);
    const float listTop = min.y + ui.S(76.0f);
    const float listBottom = max.y - ui.S(96.0f);
    // Both sizes are set again each frame, since they follow the panel and the scale. They come
    // before the offset so that the drag is clamped against the current content and viewport.
    achievementScroll.SetCellSize(rowHeight);
    achievementScroll.SetViewportSize(listBottom - listTop);
    // A finger drags the list; a mouse wheel turns it.
    achievementScroll.SetScrollOffset(achievementScroll.ScrollOffset() + ui.ListScroll(ImVec2(min.x, listTop), ImVec2(max.x, listBottom), rowHeight * 0.5f));
    // The first and last visible rows may stick out of the list, and the clip keeps them off the
    // title and the close button.
    d.PushClipRect(ImVec2(min.x, listTop), ImVec2(max.x, listBottom), true);
    const auto visible = achievementScroll.VisibleRange();
    for (int i = visible.first; i < visible.first + visible.count; ++i) {
        const auto* cell = achievementMenu->Cell(i);
        if (cell == nullptr) continue;
        const auto status = cell->Background();
        const ImU32 background = status == AchievementStatus::Claimable  ? IM_COL32(48, 66, 40, 255)
                                 : status == AchievementStatus::Finished ? IM_COL32(34, 36, 44, 255)
                                                                         : IM_COL32(24, 30, 48, 255);
        // The offset is negative for a row partly scrolled off the top, which puts it above the
        // list's edge. Each row is drawn 10 units shorter than its cell, and that leaves the gap
        // between rows.
        const ImVec2 rowMin(min.x + ui.S(14.0f), listTop + achievementScroll.CellOffset(i));
        const ImVec2 rowMax(max.x - ui.S(14.0f), rowMin.y + rowHeight - ui.S(10.0f));
        d.AddRectFilled(rowMin, rowMax, background, ui.S(14.0f));
        if (cell->IsClaimableEffectShown()) {
            // The same one-second wave as the button's dot, here moving the outline's opacity
            // between 0.4 and 0.9.
            const float pulse = 0.5f + 0.5f * std::cos(time * 6.2831853f);
            d.AddRect(rowMin, rowMax, Theme::Fade(Theme::kSelect, 0.4f + 0.5f * pulse), ui.S(14.0f), 0, ui.S(3.0f));
        }
        const float x = rowMin.x + ui.S(16.0f);
        const ImU32 ink = status == AchievementStatus::Finished ? Theme::kInkDim : Theme::kInk;
        ui.Label(d, cell->Name(), ImVec2(x, rowMin.y + ui.S(10.0f)), 22.0f, status == AchievementStatus::Finished ? Theme::kInkDim : Theme::kGold,
                 true);
        ui.Label(d, cell->Description(), ImVec2(x, rowMin.y + ui.S(40.0f)), 16.0f, ink);
        // The progress bar with the count over the goal.
        const ImVec2 barMin(x, rowMin.y + ui.S(70.0f));
        const ImVec2 barMax(rowMax.x - ui.S(150.0f), barMin.y + ui.S(24.0f));
        d.AddRectFilled(barMin, barMax, IM_COL32(10, 12, 20, 255), ui.S(12.0f));
        // The fill takes its share of the bar's width, so a progress of 0.5 ends halfway. At zero
        // no fill is drawn.
        if (cell->Progress() > 0.0f) {
            d.AddRectFilled(barMin, ImVec2(barMin.x + (barMax.x - barMin.x) * cell->Progress(), barMax.y),
                            status == AchievementStatus::Finished ? Theme::kDisabled : Theme::kGo, ui.S(12.0f));
        }
        ui.Label(d, cell->ProgressText(), ImVec2((barMin.x + barMax.x) * 0.5f, (barMin.y + barMax.y) * 0.5f), 15.0f, Theme::kInk, true,
                 ImVec2(0.5f, 0.5f));
        const float rightX = rowMax.x - ui.S(76.0f);
        // The check mark takes the place of both the reward and the claim button.
        if (cell->IsCheckMarkShown()) {
            d.AddCircleFilled(ImVec2(rightX, rowMin.y + ui.S(58.0f)), ui.S(26.0f), Theme::kGoDark, 28);
            const ImVec2 tick[] = {ImVec2(rightX - ui.S(12.0f), rowMin.y + ui.S(58.0f)), ImVec2(rightX - ui.S(3.0f), rowMin.y + ui.S(68.0f)),
                                   ImVec2(rightX + ui.S(13.0f), rowMin.y + ui.S(47.0f))};
            d.AddPolyline(tick, 3, Theme::kInk, 0, ui.S(5.0f));
        } else {
            ui.Label(d, cell->RewardText(), ImVec2(rightX, rowMin.y + ui.S(24.0f)), 20.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
            const ImVec2 claimMin(rightX - ui.S(62.0f), rowMin.y + ui.S(48.0f));
            const ImVec2 claimMax(rightX + ui.S(62.0f), claimMin.y + ui.S(58.0f));
            // The button takes taps only where the list shows it whole.
            const bool whole = claimMin.y >= listTop && claimMax.y <= listBottom;
            const bool claimable = cell->IsClaimInteractable();
            // The row index in the id keeps the buttons of different rows apart. A row that cannot
            // be claimed shows its status on a disabled button instead.
            if (ui.Button(d, "claim-" + std::to_string(i), claimMin, claimMax, claimable ? strings.Text("button.claim") : cell->StatusText(),
                          claimable ? ButtonColors{Theme::kGo, Theme::kGoDark} : ButtonColors{Theme::kDisabled, Theme::kDisabledDark},
                          claimable && whole, 20.0f)) {
                sound.PlaySound("coin");
                // The clip must be popped here because the return skips the pop after the loop.
                // Leaving at once means neither the cell pointer nor the visible range is used
                // after the claim; the remaining rows and the close button are next drawn in the
                // following frame.
                d.PopClipRect();
                achievementMenu->Claim(i);
                return;
            }
        }
        // Recorded after drawing, so a row whose claim was just tapped is not listed for that
        // frame.
        shownAchievementCells.push_back({cell->Name(), cell->ProgressText(), cell->RewardText(), cell->IsClaimInteractable()});
    }
    d.PopClipRect();
    // The close button starts 84 units above the panel's bottom and the list ends 96 above it, so
    // it lies outside the list's clip and is drawn after the pop.
    const ImVec2 closeMin(centerX - ui.S(110.0f), max.y - ui.S(84.0f));
    if (ui.Button(d, "achievements-close", closeMin, ImVec2(closeMin.x + ui.S(220.0f), closeMin.y + ui.S(66.0f)), strings.Text("button.close"),
                  {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        dialogs.Hide(UI::Achievement::AchievementMenu::ViewName);
    }
}

}  // namespace Tavrel::K590::Frontend
