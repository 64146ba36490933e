// The player menu's armory and enemy encyclopedia tabs in the window: the collection block, the
// scrolling cells (group titles, two tower or enemy cards to a row, each with its turning model),
// and the armory detail and enemy detail dialogs drawn over the veil.
#include "frontend/BattlefieldRenderer.h"
#include "frontend/HudScreen.h"
#include "frontend/Theme.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Tavrel::K590::Frontend {

namespace {

using UI::Player::PlayerMenu;
using UI::Player::Armory::ArmoryDetailDialog;
using UI::Player::Armory::ArmoryModel;
using UI::Player::Armory::ArmoryTowerItem;
using UI::Player::EnemyInfo::EnemyDetailDialog;
using UI::Player::EnemyInfo::EnemyModel;

constexpr float kTitleHeight = 44.0f;
// The card fills the row less 4 above and 6 below, so it is 252 tall. The button row ends 240
// below the card's top (184 + 56), which leaves 12 free; moving any of the card's offsets means
// checking this height again.
constexpr float kArmoryRowHeight = 262.0f;
// Gives a card 166 tall: the model's ring reaches about 125 down (68 + 42 * 1.35) and the name is
// centred at 144.
constexpr float kEnemyRowHeight = 176.0f;

// The kind's turret as the battlefield draws it, with its grade's pips; a locked kind in grey under a lock.
void DrawArmoryModel(const Widgets& ui, ImDrawList& d, const ArmoryModel& model, ImVec2 center, float radius, float time) {
    // Back to front: the dark disc, the rarity ring, the turret, then the lock or the pips. The
    // ring's 1.35 times the radius is the true extent a caller has to leave room for.
    d.AddCircleFilled(center, radius * 1.35f, IM_COL32(14, 18, 30, 255), 32);
    d.AddCircle(center, radius * 1.35f, Theme::Fade(Theme::RarityColor(static_cast<int>(model.rarity)), 0.7f), 32, ui.S(2.0f));
    // The angle comes straight from the clock, so no turn is stored per model and all turrets
    // drawn at one time share the same angle.
    BattlefieldRenderer::DrawTowerModel(d, center, radius * 0.8f, model.copy.name, static_cast<int>(model.rarity), time * kModelTurnPerSecond);
    // The grey disc is translucent, so the turret still shows through, and at 1.3 it stops short
    // of the ring at 1.35, which keeps its rarity colour. The return leaves a locked kind without
    // pips.
    if (model.locked) {
        d.AddCircleFilled(center, radius * 1.3f, IM_COL32(40, 44, 56, 190), 32);
        // The lock is a ring and a box of one colour. The ring spans -0.48 to 0.08 of s around the
        // centre and the box begins at -0.12, so the box hides the ring's lower part and what is
        // left reads as a shackle.
        const float s = radius * 0.6f;
        d.AddCircle(ImVec2(center.x, center.y - s * 0.2f), s * 0.28f, Theme::kInkDim, 16, s * 0.1f);
        d.AddRectFilled(ImVec2(center.x - s * 0.4f, center.y - s * 0.12f), ImVec2(center.x + s * 0.4f, center.y + s * 0.45f), Theme::kInkDim,
                        s * 0.08f);
        return;
    }
    // Bounds the row of pips at six and turns a negative grade into none.
    const int pips = std::clamp(model.copy.grade, 0, 6);
    for (int i = 0; i < pips; ++i) {
        // Centres the row whatever its count: three pips lie at -9, 0 and 9 from the centre, four
        // at -13.5, -4.5, 4.5 and 13.5.
        const float x = center.x + (static_cast<float>(i) - static_cast<float>(pips - 1) * 0.5f) * ui.S(9.0f);
        d.AddCircleFilled(ImVec2(x, center.y + radius * 1.12f), ui.S(3.5f), Theme::kGold, 8);
    }
}

// An enemy kind as the battlefield draws it: a body in colours of its own, a boss with horns.
void DrawEnemyModel(const Widgets& ui, ImDrawList& d, const EnemyModel& model, ImVec2 center, float radius, float time) {
    d.AddCircleFilled(center, radius * 1.35f, IM_COL32(14, 18, 30, 255), 32);
    d.AddCircle(center, radius * 1.35f, model.isBoss ? IM_COL32(247, 148, 29, 200) : Theme::kPanelEdge, 32, ui.S(2.0f));
    // A 32-bit FNV-1a hash of the colour scheme and the name, so a kind keeps the same colours in
    // every frame and every run without a table. The cast to an unsigned byte keeps the result the
    // same whether char is signed or not.
    std::uint32_t hash = 2166136261u;
    for (const char c : model.colorScheme + model.name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    // Each channel takes other bits of the hash and stays inside a byte: red 120 to 239, green 60
    // to 179, blue 50 to 169. IM_COL32 shifts its values without masking them, so a sum above 255
    // would spill into the neighbouring channel.
    const ImU32 primary = IM_COL32(120 + hash % 120, 60 + (hash >> 8) % 120, 50 + (hash >> 16) % 120, 255);
    // A lighter range than the primary's: red 200 to 254, green 180 to 239, blue 100 to 179.
    const ImU32 secondary = IM_COL32(200 + (hash >> 4) % 55, 180 + (hash >> 12) % 60, 100 + (hash >> 20) % 80, 255);
    // A boss fills more of the same disc than a common enemy. The clock goes in twice, once scaled
    // as the turning angle and once raw.
    BattlefieldRenderer::DrawEnemyModel(d, center, radius * (model.isBoss ? 0.75f : 0.6f), primary, secondary, model.isBoss, model.isFlying,
                                        time * kModelTurnPerSecond, time);
}

}  // namespace

// True while the player menu or one of its two detail dialogs is the topmost dialog. Any other
// dialog on top, an empty dialog stack or a missing menu gives false.
bool HudScreen::CoversBattlefield() const {
    const auto* top = dialogs.Top();
    return playerMenu && top != nullptr &&
           (top->name == PlayerMenu::DialogName || top->name == ArmoryDetailDialog::DialogName || top->name == EnemyDetailDialog::DialogName);
}

// Draws the active tab's list. Headings go to `f`, outside the scrolled and clipped part; the
// cells go to `d`, or with `cached` their still parts go to a picture laid under `d`. The menu is
// dereferenced unchecked, so playerMenu must be set, and a cached call needs `d` already split
// into channels with channel 2 current.
void HudScreen::DrawCollection(Widgets& ui, ImDrawList& f, ImDrawList& d, float left, float right, float top, float bottom, bool cached) {
    auto& menu = *playerMenu;
    // The two tabs share one scroll value, so a change of tab starts the new list at its top
    // instead of at the other list's offset.
    if (menu.ActiveTab() != collectionTab) {
        collectionTab = menu.ActiveTab();
        collectionScroll = 0.0f;
    }
    ui.Label(f, menu.CollectionTitle(), ImVec2(left + ui.S(4.0f), top + ui.S(14.0f)), 20.0f, Theme::kGold, true, ImVec2(0.0f, 0.5f));
    ui.Label(f, menu.CollectionStatus(), ImVec2(right - ui.S(4.0f), top + ui.S(14.0f)), 16.0f, Theme::kInkDim, false, ImVec2(1.0f, 0.5f));
    const float listTop = std::round(top + ui.S(34.0f));
    const bool armory = menu.ActiveTab() == UI::Player::PlayerMenuTab::Armory;
    const float rowHeight = ui.S(armory ? kArmoryRowHeight : kEnemyRowHeight);
    // Cells of two heights: the titles and the rows.
    std::vector<float> offsets;
    // Each cell's top is the running height before its own is added. At scale 1 in the armory a
    // title followed by two rows gives offsets 0, 44 and 306 and a content height of 568.
    float content = 0.0f;
    for (std::int32_t i = 0; i < menu.NumberOfCells(); ++i) {
        offsets.push_back(content);
        content += menu.CellAt(i) == PlayerMenu::Cell::GroupTitle ? ui.S(kTitleHeight) : rowHeight;
    }
    const float view = bottom - listTop;
    // A finger drags the list; a mouse wheel turns it.
    const ImGuiIO& io = ImGui::GetIO();
    // The false turns off ImGui's clipping to the current window, so the list's own rectangle
    // alone decides. Nothing scrolls while the widgets are blocked.
    if (!ui.Blocked() && ImGui::IsMouseHoveringRect(ImVec2(left, listTop), ImVec2(right, bottom), false)) {
        // Half a row for each wheel notch; a positive wheel value moves back towards the top.
        collectionScroll -= io.MouseWheel * rowHeight * 0.5f;
        // A press has to travel 4 pixels before it counts as a drag, so a slightly unsteady tap
        // does not move the list.
        if (io.MouseDown[0] && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 4.0f)) collectionScroll -= io.MouseDelta.y;
    }
    // Runs every frame, after the input and also without any, so a list that has grown shorter
    // pulls the offset back. Content shorter than the view gives a maximum of 0.
    collectionScroll = std::clamp(collectionScroll, 0.0f, std::max(0.0f, content - view));
    // On whole pixels, so that the list's picture is copied one to one.
    const float scroll = std::round(collectionScroll);
    // The fraction stays in collectionScroll, so slow drags still add up although drawing uses the
    // rounded value. This clip belongs to `d`; the separate strip list does not get it.
    d.PushClipRect(ImVec2(left - ui.S(4.0f), listTop), ImVec2(right + ui.S(4.0f), bottom), true);
    // Cached, the cells' still parts go into the unscrolled list's picture (`s`); the models, the
    // deployed marks, the tap areas and the buttons are drawn live where the cells show.
    const float stripLeft = std::floor(left - ui.S(4.0f));
    // Left is rounded down and right and height are rounded up, so the picture covers the whole
    // clipped width and has whole-pixel dimensions.
    const float stripRight = std::ceil(right + ui.S(4.0f));
    const float stripHeight = std::ceil(content);
    // A draw list of its own that shares ImGui's font and shape data, so labels and rounded panels
    // can be drawn into it as into a window's list.
    ImDrawList strip(ImGui::GetDrawListSharedData());
    if (cached) BeginListPicture(strip, ImVec2(stripLeft, listTop), ImVec2(stripRight, listTop + stripHeight));
    // Without the cache this is `d` itself, and the same drawing code below then serves both
    // modes.
    ImDrawList& s = cached ? strip : d;
    // Numbers the cards for the widget ids. It advances for each shown item before the visibility
    // test, so a card keeps its id while other cards scroll in and out of view.
    int kindIndex = 0;
    for (std::int32_t i = 0; i < menu.NumberOfCells(); ++i) {
        // Where the cell shows on the screen. With an offset of 306 and a scroll of 100 it lies
        // 206 below the list's top; a lift of 100 puts its still parts back at 306 in the
        // unscrolled picture.
        const float y = listTop + offsets[static_cast<std::size_t>(i)] - scroll;
        // How far the cell's still parts lie below where it shows: by the scroll in the unscrolled picture.
        const float lift = cached ? scroll : 0.0f;
        const auto cell = menu.CellAt(i);
        const float height = cell == PlayerMenu::Cell::GroupTitle ? ui.S(kTitleHeight) : rowHeight;
        // True for a cell that shows even in part; touching an edge does not count.
        const bool visible = y + height > listTop && y < bottom;
        // Buttons take taps only when all of them shows.
        const auto inside = [&](ImVec2 min, ImVec2 max) { return min.y >= listTop && max.y <= bottom; };
        if (cell == PlayerMenu::Cell::GroupTitle) {
            // The picture holds the whole list, so a cached title is drawn even when it is
            // scrolled out of view, while the record of shown cells takes it only when it is
            // visible.
            if (visible || cached) {
                const std::string title = menu.GroupTitleAt(i);
                const float ty = y + lift;
                ui.Label(s, title, ImVec2(left + ui.S(6.0f), ty + height * 0.55f), 20.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
                s.AddLine(ImVec2(left, ty + height - ui.S(4.0f)), ImVec2(right, ty + height - ui.S(4.0f)), Theme::kPanelEdge, ui.S(1.0f));
                if (visible) shownPlayerMenuCells.push_back(title);
            }
            continue;
        }
        // Two cards with a gap of 10 between them: a list 410 wide gives cards of 200.
        const float cardWidth = (right - left - ui.S(10.0f)) * 0.5f;
        for (std::size_t slot = 0; slot < 2; ++slot) {
            const ImVec2 min(left + static_cast<float>(slot) * (cardWidth + ui.S(10.0f)), y + ui.S(4.0f));
            const ImVec2 max(min.x + cardWidth, y + height - ui.S(6.0f));
            const float cx = (min.x + max.x) * 0.5f;
            // The card where its still parts go.
            const ImVec2 smin(min.x, min.y + lift);
            const ImVec2 smax(max.x, max.y + lift);
            if (!armory) {
                const auto& item = menu.EnemyGroupAt(i).Item(slot);
                // An unused slot, such as the second in a row with one kind, draws nothing and
                // uses up no index.
                if (!item.IsShown()) continue;
                const int index = kindIndex++;
                // Uncached, a card out of view is skipped altogether. Cached, it goes on, because
                // its panel and name belong in the picture.
                if (!visible && !cached) continue;
                ui.Panel(s, smin, smax, IM_COL32(34, 42, 64, 255), item.IsBoss() ? IM_COL32(247, 148, 29, 255) : Theme::kPanelEdge, 12.0f);
                ui.Label(s, item.NameText(), ImVec2(cx, smax.y - ui.S(22.0f)), 18.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
                // Everything after this is live: the model, the tap area and the record of shown
                // cells.
                if (!visible) continue;
                DrawEnemyModel(ui, d, item.Model(), ImVec2(cx, min.y + ui.S(68.0f)), ui.S(42.0f), time);
                // A card cut by the list's edge is still drawn but registers no tap area, so a tap
                // outside the list cannot hit its hidden part.
                if (inside(min, max) && ui.Area("enemy-" + std::to_string(index), min, max)) {
                    sound.PlaySound("tap");
                    // Hands the kind and its boss flag to the dialog that DrawCollectionViews
                    // draws.
                    menu.EnemyDetail().Initialize(item.Kind(), item.IsBoss());
                }
                shownPlayerMenuCells.push_back(item.NameText());
                continue;
            }
            auto& item = menu.ArmoryGroupAt(i).Item(slot);
            if (!item.IsShown()) continue;
            const int index = kindIndex++;
            if (!visible && !cached) continue;
            // The rarity colour marks an owned kind on both the edge and the name; a locked one
            // keeps neutral colours there, though its model's ring still shows the rarity.
            const ImU32 edge = item.IsOwned() ? Theme::RarityColor(static_cast<int>(item.Model().rarity)) : Theme::kPanelEdge;
            ui.Panel(s, smin, smax, IM_COL32(34, 42, 64, 255), edge, 12.0f);
            const ImU32 nameColor = item.IsOwned() ? Theme::RarityColor(static_cast<int>(item.Model().rarity)) : Theme::kInk;
            ui.Label(s, item.NameText(), ImVec2(cx, smin.y + ui.S(112.0f)), 17.0f, nameColor, true, ImVec2(0.5f, 0.5f));
            if (!item.IsOwned()) {
                ui.Label(s, "LOCKED", ImVec2(cx, smin.y + ui.S(140.0f)), 14.0f, Theme::kInkDim, true, ImVec2(0.5f, 0.5f));
            } else {
                ui.Label(s, item.LevelText(), ImVec2(smin.x + ui.S(12.0f), smin.y + ui.S(138.0f)), 16.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
                ui.Label(s, item.GradeText(), ImVec2(smax.x - ui.S(10.0f), smin.y + ui.S(138.0f)), 14.0f, Theme::kGold, false, ImVec2(1.0f, 0.5f));
                // The evolution points: a bar with its count.
                const ImVec2 barMin(smin.x + ui.S(12.0f), smin.y + ui.S(154.0f));
                const ImVec2 barMax(smax.x - ui.S(12.0f), smin.y + ui.S(172.0f));
                // Held 15 of 20 fills 0.75 and 30 of 20 stops at 1. When nothing is required the
                // bar is full, which also avoids a division by zero.
                const float fill = item.EvolutionRequired() > 0 ? std::clamp(static_cast<float>(item.EvolutionHeld()) / static_cast<float>(item.EvolutionRequired()), 0.0f, 1.0f) : 1.0f;
                s.AddRectFilled(barMin, barMax, IM_COL32(14, 18, 30, 255), ui.S(6.0f));
                if (fill > 0.0f) s.AddRectFilled(barMin, ImVec2(barMin.x + (barMax.x - barMin.x) * fill, barMax.y), Theme::kGem, ui.S(6.0f));
                ui.Label(s, item.EvolutionText(), ImVec2(cx, (barMin.y + barMax.y) * 0.5f), 12.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
            }
            // From here on the card's parts are live and placed by `min` and `max`, not by the
            // lifted corners.
            if (!visible) continue;
            DrawArmoryModel(ui, d, item.Model(), ImVec2(cx, min.y + ui.S(54.0f)), ui.S(34.0f), time);
            if (item.IsDeployed()) {
                d.AddRectFilled(ImVec2(min.x, min.y + ui.S(10.0f)), ImVec2(min.x + ui.S(84.0f), min.y + ui.S(30.0f)), Theme::kGo);
                ui.Label(d, "DEPLOYED", ImVec2(min.x + ui.S(42.0f), min.y + ui.S(20.0f)), 12.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
            }
            std::string shown = item.KindName();
            // A locked kind ends here, with no detail area and no buttons.
            if (!item.IsOwned()) {
                shownPlayerMenuCells.push_back(shown + " locked");
                continue;
            }
            // The upper part opens the detail; the buttons lie below it.
            const ImVec2 detailMax(max.x, min.y + ui.S(178.0f));
            // The area ends at 178 and the buttons start at 184, so one tap cannot both open the
            // detail and buy something.
            if (inside(min, detailMax) && ui.Area("armory-" + std::to_string(index), min, detailMax)) {
                sound.PlaySound("tap");
                item.ShowDetail(menu.ArmoryDetail());
            }
            const float buttonTop = min.y + ui.S(184.0f);
            const float buttonBottom = buttonTop + ui.S(56.0f);
            // The button row is judged apart from the card: when it does not fit wholly inside the
            // list, neither the buttons nor their captions are drawn.
            const bool tappable = buttonTop >= listTop && buttonBottom <= bottom;
            // Evolving takes the place of both purchases: one wide button, then on to the next
            // card.
            if (item.IsEvolveVisible()) {
                const ImVec2 bMin(min.x + ui.S(10.0f), buttonTop);
                const ImVec2 bMax(max.x - ui.S(10.0f), buttonBottom);
                if (tappable && ui.Button(d, "armory-evolve-" + std::to_string(index), bMin, bMax, "EVOLVE", {Theme::kGem, Theme::Shade(Theme::kGem, -0.4f)},
                                          true, 18.0f)) {
                    sound.PlaySound("tap");
                    item.EvolveTower();
                }
                shownPlayerMenuCells.push_back(shown + " " + item.LevelText() + " evolve");
                continue;
            }
            // The 26 is a margin of 10 on each side and a gap of 6. A card 200 wide gives two
            // buttons of 87, at 10 to 97 and 103 to 190.
            const float half = (max.x - min.x - ui.S(26.0f)) * 0.5f;
            const ImVec2 upMin(min.x + ui.S(10.0f), buttonTop);
            const ImVec2 upMax(upMin.x + half, buttonBottom);
            const ImVec2 enMin(upMax.x + ui.S(6.0f), buttonTop);
            const ImVec2 enMax(max.x - ui.S(10.0f), buttonBottom);
            // The button's own label is empty, because two lines, a caption and a price, are laid
            // over it further down.
            if (tappable && ui.Button(d, "armory-upgrade-" + std::to_string(index), upMin, upMax, "", {Theme::kGo, Theme::kGoDark},
                                      item.IsUpgradeEnabled(), 14.0f)) {
                // The purchase happens inside this argument, and its result picks the sound.
                // Refresh follows either way, and `item` is read again after it, so Refresh has to
                // leave the item objects in place.
                sound.PlaySound(item.Upgrade() ? "start" : "tap");
                menu.Refresh();
            }
            // The enabled state is read after a possible upgrade and refresh above, so it reflects
            // what that purchase left.
            if (tappable && ui.Button(d, "armory-enhance-" + std::to_string(index), enMin, enMax, "", {Theme::kAction, Theme::kActionDark},
                                      item.IsEnhanceEnabled(), 14.0f)) {
                sound.PlaySound(item.Enhance() ? "start" : "tap");
                menu.Refresh();
            }
            // Drawn after both buttons so that the text lies on top of them. A price turns to the
            // danger colour whenever its button is disabled.
            if (tappable) {
                ui.Label(d, "LEVEL UP", ImVec2((upMin.x + upMax.x) * 0.5f, buttonTop + ui.S(14.0f)), 12.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
                ui.Label(d, item.UpgradePriceText(), ImVec2((upMin.x + upMax.x) * 0.5f, buttonTop + ui.S(34.0f)), 11.0f,
                         item.IsUpgradeEnabled() ? Theme::kInk : Theme::kDanger, true, ImVec2(0.5f, 0.5f));
                ui.Label(d, "ENHANCE", ImVec2((enMin.x + enMax.x) * 0.5f, buttonTop + ui.S(14.0f)), 12.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
                ui.Label(d, item.EnhancePriceText(), ImVec2((enMin.x + enMax.x) * 0.5f, buttonTop + ui.S(34.0f)), 11.0f,
                         item.IsEnhanceEnabled() ? Theme::kInk : Theme::kDanger, true, ImVec2(0.5f, 0.5f));
            }
            // Tower() is dereferenced here, which relies on locked cards having left the loop
            // earlier.
            shownPlayerMenuCells.push_back(shown + " " + item.LevelText() + " rank " + std::to_string(item.Tower()->Rank()));
        }
    }
    // Comes before the uncached return so that both modes balance the push above.
    d.PopClipRect();
    if (!cached) return;
    // The list's picture goes under the live parts.
    const ImVec2 origin(stripLeft, listTop);
    // Channel 1 is merged beneath channel 2, so the picture can be added after the live parts and
    // still lie under them.
    d.ChannelsSetCurrent(1);
    // The copy is made only when Update reports success; otherwise this frame shows the live parts
    // without the picture.
    if (collectionStrip.Update(*platform, strip, origin, static_cast<int>(stripRight - stripLeft), static_cast<int>(stripHeight), Theme::kVeil)) {
        // The clip is already popped, so the visible corners are passed along. The lower one is
        // the nearer of the list's bottom and the picture's end: with a top of 100, a scroll of 50
        // and a height of 568 the picture ends at 618, and a bottom of 500 wins.
        collectionStrip.Copy(*platform, d, ImVec2(stripLeft, listTop - scroll), origin,
                             ImVec2(stripRight, std::min(std::round(bottom), listTop - scroll + stripHeight)), true);
    }
    // Puts back the channel of the live parts, so that whatever is drawn next does not land under
    // the list.
    d.ChannelsSetCurrent(2);
}

// Returns true when the named dialog was handled here, including the frame in which it is closed.
// False means that the name belongs to neither detail dialog, that there is no menu, or that the
// armory detail is not shown. The enemy dialog returns from inside its own block; everything after
// that block is the armory's.
bool HudScreen::DrawCollectionViews(Widgets& ui, ImDrawList& d, const std::string& name, const Layout& at) {
    if (!playerMenu || (name != ArmoryDetailDialog::DialogName && name != EnemyDetailDialog::DialogName)) return false;
    const ImVec2 min(at.left + ui.S(16.0f), at.top + at.barHeight + ui.S(20.0f));
    const ImVec2 max(at.right - ui.S(16.0f), at.bottom - ui.S(24.0f));
    const float cx = (min.x + max.x) * 0.5f;
    if (name == EnemyDetailDialog::DialogName) {
        auto& detail = playerMenu->EnemyDetail();
        DrawPanel(ui, d, min, max, detail.NameText());
        // Returns at once after closing, so nothing more is read from the closed dialog in this
        // frame.
        if (ui.IconButton(d, "close", ImVec2(max.x - ui.S(32.0f), min.y + ui.S(32.0f)), 24.0f, "cross", {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
            detail.Close();
            return true;
        }
        DrawEnemyModel(ui, d, detail.Model(), ImVec2(min.x + ui.S(86.0f), min.y + ui.S(140.0f)), ui.S(50.0f), time);
        // Runs down with the statistic lines, and the Boss or Enemy line takes the next free
        // place. The description is fixed at 220, so four statistics, with that line at 194, still
        // fit above it.
        float y = min.y + ui.S(90.0f);
        for (const auto& line : SplitLines(detail.StatisticText())) {
            ui.Label(d, line, ImVec2(min.x + ui.S(180.0f), y), 18.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
            y += ui.S(26.0f);
        }
        ui.Label(d, detail.IsBoss() ? "Boss" : "Enemy", ImVec2(min.x + ui.S(180.0f), y), 16.0f, detail.IsBoss() ? IM_COL32(247, 148, 29, 255) : Theme::kInkDim,
                 true, ImVec2(0.0f, 0.5f));
        ui.Paragraph(d, detail.DescriptionText(), ImVec2(min.x + ui.S(20.0f), min.y + ui.S(220.0f)), max.x - min.x - ui.S(40.0f), 16.0f, Theme::kInkDim, 4);
        // The skill table: from which wave, which skills, with what chance.
        const float tableTop = min.y + ui.S(320.0f);
        ui.Label(d, "Skills by wave", ImVec2(min.x + ui.S(20.0f), tableTop), 20.0f, Theme::kGold, true, ImVec2(0.0f, 0.5f));
        const float rowHeight = ui.S(58.0f);
        const float listTop = tableTop + ui.S(22.0f);
        const float listBottom = max.y - ui.S(16.0f);
        const auto& rows = detail.SkillRows();
        // Input is taken only when the table can scroll and the pointer is over it, with the same
        // wheel sign and drag threshold as the card list.
        if (detail.IsSkillTableScrollable() && ImGui::IsMouseHoveringRect(ImVec2(min.x, listTop), ImVec2(max.x, listBottom), false)) {
            enemySkillScroll -= ImGui::GetIO().MouseWheel * rowHeight;
            if (ImGui::GetIO().MouseDown[0] && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 4.0f)) enemySkillScroll -= ImGui::GetIO().MouseDelta.y;
        }
        // The scroll value is kept between frames, so an offset left by a longer table would
        // otherwise carry over to one that does not scroll.
        if (!detail.IsSkillTableScrollable()) enemySkillScroll = 0.0f;
        // Ten rows of 58 in a view of 300 may scroll by 280; a table that fits may scroll by 0.
        enemySkillScroll = std::clamp(enemySkillScroll, 0.0f, std::max(0.0f, rowHeight * static_cast<float>(rows.size()) - (listBottom - listTop)));
        d.PushClipRect(ImVec2(min.x, listTop), ImVec2(max.x, listBottom), true);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const float rowY = listTop + rowHeight * static_cast<float>(r) - enemySkillScroll;
            // Skips rows wholly outside the view; rows cut by its edge are drawn and trimmed by
            // the clip.
            if (rowY + rowHeight < listTop || rowY > listBottom) continue;
            ui.Panel(d, ImVec2(min.x + ui.S(16.0f), rowY + ui.S(3.0f)), ImVec2(max.x - ui.S(16.0f), rowY + rowHeight - ui.S(3.0f)), IM_COL32(34, 42, 64, 255),
                     Theme::kPanelEdge, 10.0f);
            ui.Label(d, rows[r].waveText, ImVec2(min.x + ui.S(28.0f), rowY + rowHeight * 0.5f), 18.0f, Theme::kGold, true, ImVec2(0.0f, 0.5f));
            // Starts at 90 and is 220 narrower than the panel, so it ends 130 short of the right
            // edge and leaves that room to the chance, which is aligned right.
            ui.Paragraph(d, rows[r].skillText, ImVec2(min.x + ui.S(90.0f), rowY + ui.S(10.0f)), max.x - min.x - ui.S(220.0f), 14.0f, Theme::kInk, 2);
            ui.Label(d, rows[r].chanceText, ImVec2(max.x - ui.S(28.0f), rowY + rowHeight * 0.5f), 16.0f, Theme::kInk, true, ImVec2(1.0f, 0.5f));
        }
        d.PopClipRect();
        shownPlayerMenuCells.push_back("enemy detail " + detail.NameText() + " " + std::to_string(rows.size()) + " skill rows");
        return true;
    }
    auto& detail = playerMenu->ArmoryDetail();
    // The dialog's name can match while it has nothing to show; nothing has been drawn by this
    // point.
    if (!detail.IsShown()) return false;
    const auto rarity = static_cast<int>(detail.Model().rarity);
    DrawPanel(ui, d, min, max, "");
    ui.Label(d, detail.NameText(), ImVec2(cx, min.y + ui.S(32.0f)), 26.0f, Theme::RarityColor(rarity), true, ImVec2(0.5f, 0.5f));
    if (ui.IconButton(d, "close", ImVec2(max.x - ui.S(32.0f), min.y + ui.S(32.0f)), 24.0f, "cross", {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        detail.Close();
        return true;
    }
    const ImVec2 model(min.x + ui.S(86.0f), min.y + ui.S(140.0f));
    DrawArmoryModel(ui, d, detail.Model(), model, ui.S(46.0f), time);
    // The dialog counts its effects and this side remembers the last count seen. Any difference
    // starts the flash, and several plays between two frames give a single one.
    if (detail.UpgradeEffectPlays() != seenArmoryEffectPlays) {
        seenArmoryEffectPlays = detail.UpgradeEffectPlays();
        armoryFlashAt = time;
    }
    // A gold ring that grows and fades over 0.6 seconds: at 0.3 its radius is 84 and its opacity
    // one half. The lower bound keeps it hidden if the start time lies ahead of the clock.
    if (const float flash = time - armoryFlashAt; flash >= 0.0f && flash < 0.6f) {
        d.AddCircle(model, ui.S(66.0f + flash * 60.0f), Theme::Fade(Theme::kGold, 1.0f - flash / 0.6f), 40, ui.S(5.0f));
    }
    const float textX = min.x + ui.S(176.0f);
    ui.Label(d, detail.LevelText(), ImVec2(textX, min.y + ui.S(88.0f)), 24.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
    ui.Label(d, detail.GradeText(), ImVec2(textX, min.y + ui.S(120.0f)), 22.0f, Theme::kGold, false, ImVec2(0.0f, 0.5f));
    const ImVec2 barMin(textX, min.y + ui.S(142.0f));
    const ImVec2 barMax(max.x - ui.S(24.0f), min.y + ui.S(164.0f));
    // The same rule as on the cards: clamped to the bar, and full when nothing is required.
    const float fill = detail.EvolutionRequired() > 0 ? std::clamp(static_cast<float>(detail.EvolutionHeld()) / static_cast<float>(detail.EvolutionRequired()), 0.0f, 1.0f) : 1.0f;
    d.AddRectFilled(barMin, barMax, IM_COL32(14, 18, 30, 255), ui.S(6.0f));
    if (fill > 0.0f) d.AddRectFilled(barMin, ImVec2(barMin.x + (barMax.x - barMin.x) * fill, barMax.y), Theme::kGem, ui.S(6.0f));
    // The numbers are not clamped, so 30/20 can stand over a bar that is merely full.
    ui.Label(d, "<sprite name=icon_piece> " + std::to_string(detail.EvolutionHeld()) + "/" + std::to_string(detail.EvolutionRequired()),
             ImVec2((barMin.x + barMax.x) * 0.5f, (barMin.y + barMax.y) * 0.5f), 13.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
    ui.Label(d, detail.TypeText(), ImVec2(textX, min.y + ui.S(186.0f)), 15.0f, Theme::kInkDim, false, ImVec2(0.0f, 0.5f));
    // The statistics in two columns.
    const auto stats = SplitLines(detail.StatisticText());
    for (std::size_t i = 0; i < stats.size(); ++i) {
        // An even index goes left and an odd one right, and i / 2 is the row: statistic 3 lands in
        // the right column at 248. The skill block starts at a fixed 280, so two rows fit clear of
        // it.
        const float x = min.x + ui.S(24.0f) + static_cast<float>(i % 2) * (max.x - min.x - ui.S(48.0f)) * 0.5f;
        ui.Label(d, stats[i], ImVec2(x, min.y + ui.S(222.0f + 26.0f * static_cast<float>(i / 2))), 17.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
    }
    float y = min.y + ui.S(280.0f);
    // Without a skill name the block is left out and the rank bonuses move up by the 60 it would
    // have taken.
    if (!detail.Skill().Name().empty()) {
        ui.Label(d, detail.Skill().Name(), ImVec2(min.x + ui.S(24.0f), y), 18.0f, Theme::kGold, true, ImVec2(0.0f, 0.5f));
        ui.Paragraph(d, detail.Skill().Description(), ImVec2(min.x + ui.S(24.0f), y + ui.S(14.0f)), max.x - min.x - ui.S(48.0f), 14.0f, Theme::kInkDim, 2);
        y += ui.S(60.0f);
    }
    // The rank bonuses, those reached in gold; as many as the room above the toggles holds.
    ui.Label(d, "Rank bonuses", ImVec2(min.x + ui.S(24.0f), y), 18.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
    y += ui.S(22.0f);
    for (const auto& bonus : detail.RankBonuses()) {
        // The limit lies 20 above the toggles, one line's height. The loop stops at the first
        // bonus past it, so the later ones are dropped.
        if (y > max.y - ui.S(170.0f)) break;
        const ImU32 color = bonus.reached ? Theme::kGold : Theme::kInkDim;
        ui.Label(d, bonus.rankText, ImVec2(min.x + ui.S(24.0f), y), 14.0f, color, true, ImVec2(0.0f, 0.5f));
        ui.Label(d, bonus.bonusText, ImVec2(min.x + ui.S(72.0f), y), 14.0f, color, false, ImVec2(0.0f, 0.5f));
        y += ui.S(20.0f);
    }
    // The step toggles, then the two purchases at that step.
    const float toggleTop = max.y - ui.S(150.0f);
    // The order matters: the loop below picks the toggle method by index, so a row moved here has
    // to move there too.
    const struct Step {
        const char* id;
        const char* label;
        Data::Common::Upgrade step;
    } steps[] = {{"step-x1", "x1", Data::Common::Upgrade::x1}, {"step-x10", "x10", Data::Common::Upgrade::x10}, {"step-x100", "x100", Data::Common::Upgrade::x100}};
    for (int i = 0; i < 3; ++i) {
        // Three toggles of 74 with gaps of 8 take 238, from 120 left of the centre to 118 right of
        // it.
        const ImVec2 tMin(cx - ui.S(120.0f) + ui.S(82.0f) * static_cast<float>(i), toggleTop);
        const ImVec2 tMax(tMin.x + ui.S(74.0f), toggleTop + ui.S(50.0f));
        // Read before the button is handled, so a tapped toggle changes colour in the next frame.
        const bool on = detail.Step() == steps[i].step;
        if (ui.Button(d, steps[i].id, tMin, tMax, steps[i].label, on ? ButtonColors{Theme::kGold, Theme::kGoldDark} : ButtonColors{Theme::kAction, Theme::kActionDark},
                      true, 18.0f)) {
            sound.PlaySound("tap");
            if (i == 0) detail.ToggledX1(true);
            if (i == 1) detail.ToggleX10(true);
            if (i == 2) detail.ToggledX100(true);
            // Refreshes before the purchase buttons below read their enabled states and prices in
            // this same frame.
            playerMenu->Refresh();
        }
    }
    const float buttonTop = max.y - ui.S(84.0f);
    const ImVec2 upMin(min.x + ui.S(24.0f), buttonTop);
    const ImVec2 upMax(cx - ui.S(6.0f), buttonTop + ui.S(64.0f));
    const ImVec2 enMin(cx + ui.S(6.0f), buttonTop);
    const ImVec2 enMax(max.x - ui.S(24.0f), buttonTop + ui.S(64.0f));
    if (ui.Button(d, "upgrade", upMin, upMax, "", {Theme::kGo, Theme::kGoDark}, detail.IsUpgradeEnabled(), 18.0f)) {
        // As on the cards, the purchase runs inside the argument and its result picks the sound.
        // The refresh comes before the enhance button is evaluated, so that button sees the state
        // after the upgrade.
        sound.PlaySound(detail.Upgrade() ? "start" : "tap");
        playerMenu->Refresh();
    }
    if (ui.Button(d, "enhance", enMin, enMax, "", {Theme::kAction, Theme::kActionDark}, detail.IsEnhanceEnabled(), 18.0f)) {
        sound.PlaySound(detail.Enhance() ? "start" : "tap");
        playerMenu->Refresh();
    }
    // Captions and prices come after both buttons to lie on top of them, and after any purchase,
    // so they show the refreshed values.
    ui.Label(d, "LEVEL UP", ImVec2((upMin.x + upMax.x) * 0.5f, buttonTop + ui.S(18.0f)), 18.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
    ui.Label(d, detail.UpgradePriceText(), ImVec2((upMin.x + upMax.x) * 0.5f, buttonTop + ui.S(42.0f)), 15.0f,
             detail.IsUpgradeEnabled() ? Theme::kInk : Theme::kDanger, true, ImVec2(0.5f, 0.5f));
    ui.Label(d, "ENHANCE", ImVec2((enMin.x + enMax.x) * 0.5f, buttonTop + ui.S(18.0f)), 18.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
    ui.Label(d, detail.EnhancePriceText(), ImVec2((enMin.x + enMax.x) * 0.5f, buttonTop + ui.S(42.0f)), 15.0f,
             detail.IsEnhanceEnabled() ? Theme::kInk : Theme::kDanger, true, ImVec2(0.5f, 0.5f));
    // Notes the dialog's state in the same record as the cards. The tower is dereferenced
    // unchecked, so a dialog that reports itself shown must have one.
    shownPlayerMenuCells.push_back("armory detail " + detail.Tower()->Name() + " " + detail.LevelText() + " rank " + std::to_string(detail.Tower()->Rank()) +
                                   " " + detail.UpgradePriceText() + " | " + detail.EnhancePriceText());
    return true;
}

}  // namespace Tavrel::K590::Frontend
