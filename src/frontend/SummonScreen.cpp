// The summons in the window: the round button of the summon menu, the menu's rows of pack cells with
// their price buttons and ribbons, the "Confirm purchase" notice, and the reveal: the pack shaking
// and bursting open, the tower growing in and turning, its name, grade, level and evolution bar.
#include "frontend/SummonScreen.h"

#include "frontend/Panels.h"
#include "frontend/Theme.h"
#include "frontend/TowerViewsScreen.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Tavrel::K590::Frontend {

namespace {

using UI::Summon::SummonDialog;
using UI::Summon::SummonItem;
using UI::Summon::SummonMenu;

// The colour of a pack by its icon's name.
ImU32 PackColor(const std::string& icon) {
    // The first match wins, so a name with both "video" and "epic" in it gets the video colour. A
    // name with none of these words, or an empty one, falls back to the gem colour.
    if (icon.find("video") != std::string::npos) return Theme::kGo;
    if (icon.find("legend") != std::string::npos) return Theme::RarityColor(4);
    if (icon.find("epic") != std::string::npos) return Theme::RarityColor(3);
    if (icon.find("rare") != std::string::npos) return Theme::RarityColor(2);
    if (icon.find("medal") != std::string::npos) return Theme::kMedal;
    return Theme::kGem;
}

// A closed pack: a box with its lid and a ribbon round it, `size` high; `open` lifts the lid away.
void DrawPackGlyph(ImDrawList& d, ImVec2 c, float size, ImU32 color, float open = 0.0f) {
    // Both are half extents around `c`. For size 100 the box runs from 27.5 above the centre to 50
    // below it and is 84 wide.
    const float w = size * 0.42f;
    const float h = size * 0.5f;
    const ImU32 dark = Theme::Shade(color, -0.4f);
    // The shadow goes first, moved right and down, so that only its edge shows past the box.
    d.AddRectFilled(ImVec2(c.x - w + size * 0.04f, c.y - h * 0.55f + size * 0.05f), ImVec2(c.x + w + size * 0.04f, c.y + h + size * 0.05f),
                    Theme::kShadow, size * 0.06f);
    d.AddRectFilled(ImVec2(c.x - w, c.y - h * 0.55f), ImVec2(c.x + w, c.y + h), dark, size * 0.06f);
    d.AddRectFilled(ImVec2(c.x - w * 0.92f, c.y - h * 0.5f), ImVec2(c.x + w * 0.92f, c.y + h * 0.94f), color, size * 0.05f);
    d.AddRectFilled(ImVec2(c.x - size * 0.06f, c.y - h * 0.55f), ImVec2(c.x + size * 0.06f, c.y + h), Theme::kGold);
    // The lid, lifted by `open`.
    const float lift = open * size * 0.5f;
    // Lid, ribbon and bow are all placed from these two corners, so they rise together. Closed at
    // size 100, the lid spans 42.5 to 25 above the centre and overlaps the top of the box by 2.5,
    // which hides the seam; `open` = 1 lifts it by 50.
    const ImVec2 lidMin(c.x - w * 1.08f, c.y - h * 0.85f - lift);
    const ImVec2 lidMax(c.x + w * 1.08f, c.y - h * 0.5f - lift);
    d.AddRectFilled(lidMin, lidMax, Theme::Shade(color, 0.25f), size * 0.05f);
    d.AddRect(lidMin, lidMax, dark, size * 0.05f, 0, std::max(1.0f, size * 0.02f));
    d.AddRectFilled(ImVec2(c.x - size * 0.06f, lidMin.y), ImVec2(c.x + size * 0.06f, lidMax.y), Theme::kGoldDark);
    d.AddCircleFilled(ImVec2(c.x - size * 0.11f, lidMin.y - size * 0.04f), size * 0.08f, Theme::kGold, 16);
    d.AddCircleFilled(ImVec2(c.x + size * 0.11f, lidMin.y - size * 0.04f), size * 0.08f, Theme::kGold, 16);
}

// Rays from `c`, turning with `time`.
void DrawBurst(ImDrawList& d, ImVec2 c, float radius, ImU32 color, float time) {
    for (int i = 0; i < 12; ++i) {
        // Twelve rays 30 degrees apart, each about 9 degrees wide. They turn by 0.4 radians per
        // unit of `time`, so a full turn takes about 15.7.
        const float a = time * 0.4f + static_cast<float>(i) * 0.5235988f;
        const float b = a + 0.16f;
        const ImVec2 ray[] = {c, ImVec2(c.x + std::cos(a) * radius, c.y + std::sin(a) * radius),
                              ImVec2(c.x + std::cos(b) * radius, c.y + std::sin(b) * radius)};
        d.AddConvexPolyFilled(ray, 3, Theme::Fade(color, 0.18f));
    }
    d.AddCircleFilled(c, radius * 0.55f, Theme::Fade(color, 0.12f), 48);
}

}  // namespace

// Only binds references, so the objects passed in must outlive the screen. `time` is a reference
// too: the animations read its current value at each draw. The menu itself comes with Make, and
// until then the public draw and close calls do nothing and the ones with a result return false.
SummonScreen::SummonScreen(Game& game, Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound,
                           const float& time)
    : game(game), manager(game.Manager()), dialogs(dialogs), strings(strings), sound(sound), time(time) {}

void SummonScreen::Make() {
    // The menu has to exist before the subscription below, because the handler uses it without a
    // check.
    summonMenu = std::make_unique<UI::Summon::SummonMenu>(
        UI::Summon::SummonMenu::Services{manager, game.Player(), game.Ads(), dialogs, game.SummonPacks(), strings});
    // Passes a hidden dialog on to the menu or its reveal by name; other names are ignored. The
    // handler captures `this`, so the screen must stay at its address while subscribed.
    summonHidden = dialogs.OnHidden.Subscribe([this](const std::string& name) {
        if (name == UI::Summon::SummonMenu::MenuName) summonMenu->OnHide();
        if (name == UI::Summon::SummonDialog::DialogName) summonMenu->Dialog().OnHide();
    });
}

void SummonScreen::DrawButton(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    if (!summonMenu) return;
    // The button sits 34 units in from the right edge and 44 + 64 = 108 units below the top bar.
    const ImVec2 center(at.right - ui.S(34.0f), at.top + at.barHeight + ui.S(44.0f + 64.0f * 1.0f));
    if (ui.IconButton(d, "summon", center, 28.0f, "", {Theme::RarityColor(3), Theme::Shade(Theme::RarityColor(3), -0.45f)})) {
        sound.PlaySound("tap");
        // The scroll position outlives the menu's closing, so it is reset here for the list to
        // open at its first row.
        summonScroll = 0.0f;
        summonMenu->Show();
    }
    // Drawn after the button so that the pack lies on top of it, whether or not it was tapped.
    DrawPackGlyph(d, ImVec2(center.x, center.y + ui.S(1.0f)), ui.S(34.0f), Theme::kGem);
}

// Closes the summon dialog called `name`. False tells the caller that nothing was closed here: the
// name is not one of these, or there was no confirmation to cancel.
bool SummonScreen::Close(const std::string& name) {
    if (!summonMenu) return false;
    if (name == SummonMenu::MenuName) {
        summonMenu->Hide();
        return true;
    }
    if (name == SummonDialog::DialogName) {
        summonMenu->Dialog().Close();
        return true;
    }
    // The back key on the confirmation buys nothing.
    return name == SummonItem::ConfirmDialogName && summonMenu->CancelConfirmation();
}

// Draws `name` if it is one of the summon dialogs and returns whether it did, so that the caller
// can try elsewhere on false.
bool SummonScreen::Draw(Widgets& ui, ImDrawList& d, const std::string& name, const ScreenLayout& at) {
    if (!summonMenu) return false;
    if (name == SummonMenu::MenuName) {
        DrawSummonMenu(ui, d, ImVec2(at.left + ui.S(16.0f), at.top + at.barHeight + ui.S(8.0f)), ImVec2(at.right - ui.S(16.0f), at.bottom - ui.S(16.0f)));
        return true;
    }
    if (name == SummonDialog::DialogName) {
        DrawSummonReveal(ui, d, at);
        return true;
    }
    const auto* notice = dialogs.Find(name);
    // The dialog name alone does not settle it: a notice under that name with another title is
    // left to the caller. The null test has to come before the title is read.
    if (name != SummonItem::ConfirmDialogName || notice == nullptr || notice->title != strings.Text("summon.confirmTitle")) return false;
    // The confirmation: what is lost, and the purchase goes through when it closes (or at CONFIRM).
    const float panelWidth = std::min(at.width - ui.S(40.0f), ui.S(460.0f));
    // The panel is 340 units high, centred on the screen, and at most 460 wide with at least 20
    // free on either side.
    const ImVec2 min(at.centerX - panelWidth * 0.5f, at.height * 0.5f - ui.S(170.0f));
    const ImVec2 max(min.x + panelWidth, at.height * 0.5f + ui.S(170.0f));
    DrawPanel(ui, d, min, max, notice->title);
    ui.Paragraph(d, notice->message, ImVec2(min.x + ui.S(26.0f), min.y + ui.S(86.0f)), panelWidth - ui.S(52.0f), 19.0f, Theme::kInk, 6);
    // The 72 units are a margin of 24 left and right and a gap of 24 between the buttons: a panel
    // 460 wide gives two buttons of 194.
    const float buttonWidth = (panelWidth - ui.S(72.0f)) * 0.5f;
    const ImVec2 cancelMin(min.x + ui.S(24.0f), max.y - ui.S(96.0f));
    const ImVec2 goMin(max.x - ui.S(24.0f) - buttonWidth, cancelMin.y);
    // Rounded up, so 2.1 seconds left reads as 3 and the count does not show 0 while time remains.
    ui.Label(d, strings.Format("summon.buysIn", {std::to_string(static_cast<int>(std::ceil(dialogs.Remaining(*notice))))}),
             ImVec2(at.centerX, cancelMin.y - ui.S(14.0f)), 17.0f, Theme::kInkDim, false, ImVec2(0.5f, 1.0f));
    if (ui.Button(d, "summon-cancel", cancelMin, ImVec2(cancelMin.x + buttonWidth, cancelMin.y + ui.S(66.0f)), strings.Text("button.cancel"),
                  {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        // The same call as for the back key in Close. Merely hiding the notice is what CONFIRM
        // does, so the two must not be swapped.
        summonMenu->CancelConfirmation();
    } else if (ui.Button(d, "summon-confirm", goMin, ImVec2(goMin.x + buttonWidth, goMin.y + ui.S(66.0f)), strings.Text("button.confirm"),
                         {Theme::kGo, Theme::kGoDark})) {
        sound.PlaySound("start");
        // No purchase is started here: CONFIRM just ends the notice before its countdown does.
        dialogs.Hide(SummonItem::ConfirmDialogName);
    }
    return true;
}

// Lays out the rows, settles the scroll position and then draws the cells that are in view. Taps
// act on the menu at once, while the cells are being drawn.
void SummonScreen::DrawSummonMenu(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max) {
    auto& menu = *summonMenu;
    DrawPanel(ui, d, min, max, strings.Text("summon.title"));
    if (ui.IconButton(d, "summon-close", ImVec2(max.x - ui.S(32.0f), min.y + ui.S(32.0f)), 20.0f, "cross",
                      {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        sound.PlaySound("tap");
        menu.Hide();
        // The menu has just been hidden, so its rows are neither drawn nor open to taps in this
        // frame.
        return;
    }
    const float gap = ui.S(14.0f);
    // Three gaps, at the left, middle and right, leave room for two columns: 442 wide with gaps of
    // 14 gives cells of 200. A third column would start at the panel's right edge.
    const float cellWidth = (max.x - min.x - gap * 3.0f) * 0.5f;
    const float listTop = min.y + ui.S(76.0f);
    const float listBottom = max.y - gap;
    // At least one row, so that an empty menu does not divide by zero in the cell height.
    const float rows = std::max(1.0f, static_cast<float>(menu.GetNumberOfCells()));
    // The rows share the panel down to a height a pack still reads at; more packs than fit scroll.
    const float cellHeight = std::max(ui.S(200.0f), std::min(ui.S(250.0f), (listBottom - listTop) / rows - gap));
    summonScroll += ui.ListScroll(ImVec2(min.x, listTop), ImVec2(max.x, listBottom), (cellHeight + gap) * 0.5f);
    // With a list 600 high and gaps of 14, four rows are 200 high each and take 856, so the scroll
    // stops at 256. Two rows are 250 each and take 528, which fits; the inner max then keeps the
    // upper limit at 0 instead of below the lower one.
    summonScroll = std::clamp(summonScroll, 0.0f, std::max(0.0f, rows * (cellHeight + gap) - (listBottom - listTop)));
    // Needs the PopClipRect after the loops; the cells are skipped with `continue`, so no path
    // leaves in between.
    d.PushClipRect(ImVec2(min.x, listTop), ImVec2(max.x, listBottom), true);
    for (int row = 0; row < menu.GetNumberOfCells(); ++row) {
        for (int column = 0; column < SummonMenu::kPacksPerRow; ++column) {
            auto& item = menu.Cell(row, column);
            // A hidden cell leaves its place empty; the others do not move up.
            if (!item.IsShown()) continue;
            // Counts row by row, so with two packs in a row, row 1 and column 1 give 3. It makes
            // the button's id unique and shifts the phase of the bobbing.
            const int index = row * SummonMenu::kPacksPerRow + column;
            const ImVec2 cellMin(min.x + gap + static_cast<float>(column) * (cellWidth + gap), listTop + static_cast<float>(row) * (cellHeight + gap) - summonScroll);
            const ImVec2 cellMax(cellMin.x + cellWidth, cellMin.y + cellHeight);
            // Cells wholly above or below the list are skipped; those partly in view are drawn and
            // cut by the clip rectangle.
            if (cellMax.y < listTop || cellMin.y > listBottom) continue;
            const ImU32 color = PackColor(item.Pack()->Icon());
            d.AddRectFilled(cellMin, cellMax, IM_COL32(30, 38, 60, 255), ui.S(14.0f));
            d.AddRect(cellMin, cellMax, Theme::Fade(color, 0.8f), ui.S(14.0f), 0, ui.S(2.0f));
            const float centerX = (cellMin.x + cellMax.x) * 0.5f;
            ui.Label(d, item.NameText(), ImVec2(centerX, cellMin.y + ui.S(12.0f)), 21.0f, Theme::kInk, true, ImVec2(0.5f, 0.0f));
            // The pack is centred in what the name above and the button below leave free: a cell
            // 200 high has 80 units for it, from 44 to 124, and the button starts at 138.
            const float iconY = cellMin.y + ui.S(44.0f) + (cellHeight - ui.S(120.0f)) * 0.5f;
            const float bob = std::sin(time * 2.0f + static_cast<float>(index)) * ui.S(3.0f);
            DrawPackGlyph(d, ImVec2(centerX, iconY + bob), std::min(cellHeight - ui.S(120.0f), ui.S(110.0f)), color);
            if (item.IsRibbonShown()) {
                const ImVec2 ribbonMin(cellMax.x - ui.S(78.0f), cellMin.y + ui.S(44.0f));
                // Only the left corners are rounded, because the right end lies flush with the
                // cell's edge.
                d.AddRectFilled(ribbonMin, ImVec2(cellMax.x, ribbonMin.y + ui.S(28.0f)), Theme::kDanger, ui.S(6.0f), ImDrawFlags_RoundCornersLeft);
                ui.Label(d, strings.Text("summon.free"), ImVec2(ribbonMin.x + ui.S(39.0f), ribbonMin.y + ui.S(14.0f)), 16.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
            }
            const ImVec2 buyMin(cellMin.x + ui.S(12.0f), cellMax.y - ui.S(62.0f));
            const ImVec2 buyMax(cellMax.x - ui.S(12.0f), cellMax.y - ui.S(12.0f));
            const bool enabled = item.IsInteractable();
            const ButtonColors colors = item.IsAlternativeColor() ? ButtonColors{Theme::kGo, Theme::kGoDark} : ButtonColors{Theme::kAction, Theme::kActionDark};
            // Only a button wholly inside the list takes taps, as in the other lists.
            const bool whole = buyMin.y >= listTop && buyMax.y <= listBottom;
            // The caption is left empty since the price is drawn over the button below, where it
            // can stand at the left or in the middle. Testing `whole` first means that a partly
            // hidden button is not even offered for taps.
            if (whole && ui.Button(d, "pack-" + std::to_string(index), buyMin, buyMax, "", colors, enabled)) {
                sound.PlaySound("tap");
                item.Purchase();
            }
            const float textX = item.IsPriceCentred() ? centerX : buyMin.x + ui.S(14.0f);
            ui.Label(d, item.PriceText(), ImVec2(textX, (buyMin.y + buyMax.y) * 0.5f - ui.S(2.0f)), 21.0f, enabled ? Theme::kInk : Theme::kInkDim, true,
                     ImVec2(item.IsPriceCentred() ? 0.5f : 0.0f, 0.5f));
        }
    }
    d.PopClipRect();
}

// Draws the reveal as the dialog's state has it at the moment, from back to front: dimmed screen,
// pack, burst, tower, texts, flying currencies, button. Several stages can show at once, since
// each has its own test. The menu must exist, which Draw checks before calling.
void SummonScreen::DrawSummonReveal(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    auto& reveal = summonMenu->Dialog();
    // Above the middle, at 40 percent of the height, to leave room below for the texts and the
    // button.
    const ImVec2 center(at.centerX, at.top + (at.bottom - at.top) * 0.4f);
    const ImU32 color = PackColor(reveal.PackIcon());
    d.AddRectFilled(ImVec2(0.0f, 0.0f), ImGui::GetIO().DisplaySize, IM_COL32(4, 6, 18, 170));
    if (reveal.IsPackShown()) {
        const auto offset = reveal.PackOffset();
        DrawBurst(d, center, ui.S(180.0f), color, time);
        // Only the pack takes the shaking offset, which is scaled like the rest of the layout; the
        // rays stay at the centre.
        DrawPackGlyph(d, ImVec2(center.x + ui.S(offset.x), center.y + ui.S(offset.y)), ui.S(150.0f), color);
    }
    // Takes the tower's rarity colour once there is a tower, and the pack's colour before that.
    if (reveal.IsEffectShown()) DrawBurst(d, center, ui.S(260.0f), reveal.Tower() ? Theme::RarityColor(static_cast<int>(reveal.Tower()->Rarity())) : color, time);
    if (const auto* tower = reveal.Tower()) {
        // A model scale of 100 counts as fully grown: 50 gives 0.5, and larger values stay at 1.
        const float grown = std::clamp(reveal.Model().scale.x / 100.0f, 0.0f, 1.0f);
        DrawTowerModelCopy(d, d, reveal.Model(), *tower, center, ui.S(90.0f), grown, time);
    }
    if (reveal.IsInformationShown() && reveal.Tower() != nullptr) {
        // The texts are stacked from here: the grade 44 units lower, the level 84, and the bar
        // from 116 to 142.
        const float y = center.y + ui.S(170.0f);
        ui.Label(d, reveal.NameText(), ImVec2(at.centerX, y), 32.0f, Theme::RarityColor(static_cast<int>(reveal.Tower()->Rarity())), true,
                 ImVec2(0.5f, 0.5f));
        ui.Label(d, reveal.GradeText(), ImVec2(at.centerX, y + ui.S(44.0f)), 28.0f, Theme::kGold, false, ImVec2(0.5f, 0.5f));
        ui.Label(d, reveal.LevelText(), ImVec2(at.centerX, y + ui.S(84.0f)), 24.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
        const ImVec2 barMin(at.centerX - ui.S(170.0f), y + ui.S(116.0f));
        const ImVec2 barMax(at.centerX + ui.S(170.0f), barMin.y + ui.S(26.0f));
        d.AddRectFilled(barMin, barMax, IM_COL32(0, 0, 0, 170), ui.S(13.0f));
        // A maximum of 0 shows a full bar and avoids the division. A value above the maximum also
        // stops at full: 30 of 20 fills the bar, while the text still reads 30/20.
        const float fill = reveal.BarMaximum() > 0 ? std::min(1.0f, static_cast<float>(reveal.BarValue()) / static_cast<float>(reveal.BarMaximum())) : 1.0f;
        if (fill > 0.0f) d.AddRectFilled(barMin, ImVec2(barMin.x + (barMax.x - barMin.x) * fill, barMax.y), Theme::kGem, ui.S(13.0f));
        ui.Label(d, std::to_string(reveal.BarValue()) + "/" + std::to_string(reveal.BarMaximum()), ImVec2(at.centerX, (barMin.y + barMax.y) * 0.5f), 16.0f,
                 Theme::kInk, true, ImVec2(0.5f, 0.5f));
    }
    // The currencies fly from the tower to the counters of the top bar, one after the other.
    for (const auto& currency : reveal.Others()) {
        if (!currency.shown) continue;
        // The counters are 70 units apart, counted from the right: anchor 0 lies 150 units in from
        // the edge, anchor 1 lies 220.
        const ImVec2 anchor(at.right - ui.S(150.0f + 70.0f * static_cast<float>(currency.anchor)), at.top + ui.S(40.0f));
        const ImVec2 from(center.x, center.y + ui.S(120.0f));
        const float t = currency.flown;
        // A straight line from below the tower, where `flown` is 0, to the counter, where it is 1.
        // At 0.5 the label is halfway and its last argument is 0.75.
        const ImVec2 at2(from.x + (anchor.x - from.x) * t, from.y + (anchor.y - from.y) * t);
        ui.Label(d, "<sprite name=icon_" + currency.view + "> " + currency.text, at2, 24.0f, Theme::kGold, true, ImVec2(0.5f, 0.5f), 1.0f - 0.5f * t);
    }
    if (reveal.IsClosable()) {
        const ImVec2 goMin(at.centerX - ui.S(120.0f), at.bottom - ui.S(150.0f));
        // The caption tells whether more reveals wait in the queue: "next" while there are some,
        // otherwise "ok".
        if (ui.Button(d, "summon-close", goMin, ImVec2(goMin.x + ui.S(240.0f), goMin.y + ui.S(66.0f)), reveal.Queue().empty() ? strings.Text("button.ok") : strings.Text("summon.next"),
                      {Theme::kGo, Theme::kGoDark})) {
            sound.PlaySound("tap");
            // Comes last because closing may change the state that the drawing above reads.
            reveal.Close();
        }
    }
}

}  // namespace Tavrel::K590::Frontend
