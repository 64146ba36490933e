// The player menu's armory and enemy encyclopedia tabs in the window: the collection block, the
// scrolling cells (group titles, two tower or enemy cards to a row, each with its turning model),
// and the armory detail and enemy detail dialogs drawn over the veil.
#include "frontend/CollectionTabs.h"

#include "frontend/BattlefieldRenderer.h"
#include "frontend/Panels.h"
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

// Heights before scaling by ui.S, tied to the fixed offsets in DrawCollectionRow. A card is its
// row less 10, so an armory card is 252 high and its buttons, at 184 to 240, leave 12 below them;
// an enemy card is 166 high with its name centred at 144. Moving a part of a card down needs a
// taller row here.
constexpr float kTitleHeight = 44.0f;
constexpr float kArmoryRowHeight = 262.0f;
constexpr float kEnemyRowHeight = 176.0f;

// The kind's turret as the battlefield draws it, with its grade's pips; a locked kind in grey under a
// lock. The round backing goes into `still` at `at`; the turret, turning, and what lies over it into
// `live`, `lift` higher, where the card shows.
void DrawArmoryModel(const Widgets& ui, ImDrawList& still, ImDrawList& live, const ArmoryModel& model, ImVec2 at, float lift, float radius,
                     float time) {
    // Nothing that depends on `time` may go into `still`: a cell's picture is redrawn when its
    // draw data change, so one turning part in it would redraw the texture in each frame.
    still.AddCircleFilled(at, radius * 1.35f, IM_COL32(14, 18, 30, 255), 32);
    still.AddCircle(at, radius * 1.35f, Theme::Fade(Theme::RarityColor(static_cast<int>(model.rarity)), 0.7f), 32, ui.S(2.0f));
    // With a lift of 100, a backing drawn at height 600 has its turret at 500, which is where the
    // scrolled picture puts that backing. Uncached cells and the dialogs pass a lift of 0, and
    // both parts share one centre.
    const ImVec2 center(at.x, at.y - lift);
    if (model.locked) {
        BattlefieldRenderer::DrawTowerModel(live, center, radius * 0.8f, model.copy.look, static_cast<int>(model.rarity), time * kModelTurnPerSecond);
        // The half-clear disc greys the turret under it, so it has to come after the turret and
        // before the lock. At 1.3 radii it stays within the backing's 1.35 and leaves the rarity
        // ring uncovered. All of this goes into `live`, since anything in `still` would end up
        // under the turret.
        live.AddCircleFilled(center, radius * 1.3f, IM_COL32(40, 44, 56, 190), 32);
        const float s = radius * 0.6f;
        live.AddCircle(ImVec2(center.x, center.y - s * 0.2f), s * 0.28f, Theme::kInkDim, 16, s * 0.1f);
        live.AddRectFilled(ImVec2(center.x - s * 0.4f, center.y - s * 0.12f), ImVec2(center.x + s * 0.4f, center.y + s * 0.45f), Theme::kInkDim,
                           s * 0.08f);
        return;
    }
    BattlefieldRenderer::DrawTowerModel(live, center, radius * 0.8f, model.copy.look, static_cast<int>(model.rarity), time * kModelTurnPerSecond);
    // A grade below 0 shows no pips and one above 6 shows six.
    const int pips = std::clamp(model.copy.grade, 0, 6);
    for (int i = 0; i < pips; ++i) {
        // Centres the row of pips on the model: three pips lie at -9, 0 and +9 units, two at -4.5
        // and +4.5.
        const float x = center.x + (static_cast<float>(i) - static_cast<float>(pips - 1) * 0.5f) * ui.S(9.0f);
        live.AddCircleFilled(ImVec2(x, center.y + radius * 1.12f), ui.S(3.5f), Theme::kGold, 8);
    }
}

// An enemy kind as the battlefield draws it: a body in colours of its own, a boss with horns. The
// round backing goes into `still` at `at`; the moving body into `live`, `lift` higher.
void DrawEnemyModel(const Widgets& ui, ImDrawList& still, ImDrawList& live, const EnemyModel& model, ImVec2 at, float lift, float radius,
                    float time) {
    still.AddCircleFilled(at, radius * 1.35f, IM_COL32(14, 18, 30, 255), 32);
    still.AddCircle(at, radius * 1.35f, model.isBoss ? IM_COL32(247, 148, 29, 200) : Theme::kPanelEdge, 32, ui.S(2.0f));
    const ImVec2 center(at.x, at.y - lift);
    // An FNV-1a hash over the colour scheme and the name, so a kind gets the same colours in every
    // frame and every run without a table of them. The unsigned product wraps around, which the
    // hash counts on.
    std::uint32_t hash = 2166136261u;
    for (const char c : model.colorScheme + model.name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    // Each channel is a base plus a remainder and stays below 256: here red is 120 to 239, green
    // 60 to 179 and blue 50 to 169. IM_COL32 shifts the values into place without masking them, so
    // a larger sum would spill into the next channel. The different shifts take the channels from
    // different bits of the hash.
    const ImU32 primary = IM_COL32(120 + hash % 120, 60 + (hash >> 8) % 120, 50 + (hash >> 16) % 120, 255);
    const ImU32 secondary = IM_COL32(200 + (hash >> 4) % 55, 180 + (hash >> 12) % 60, 100 + (hash >> 20) % 80, 255);
    BattlefieldRenderer::DrawEnemyModel(live, center, radius * (model.isBoss ? 0.75f : 0.6f), primary, secondary, model.look,
                                        time * kModelTurnPerSecond, time);
}

}  // namespace

// The strings, sound manager, clock and record of cells are kept as references and read in later
// frames, so they must outlive this object.
CollectionTabs::CollectionTabs(const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound, const float& time, PlatformBackend* platform,
                               std::vector<std::string>& shownPlayerMenuCells)
    : strings(strings), sound(sound), time(time), platform(platform), shownPlayerMenuCells(shownPlayerMenuCells) {}

// The platform is handed to each picture's release, so unless it is null it must still exist when
// this runs.
CollectionTabs::~CollectionTabs() { collectionCells.Release(platform); }

// Runs through the cells twice: first to add up their heights, which the scroll range needs, then
// to draw those in view. `cached` requires a platform, which is dereferenced below. The first
// cell's models go into whatever channel of `d` the caller left current, so that has to be the top
// one, 2, as it is for the cells after it.
void CollectionTabs::DrawCollection(Widgets& ui, ImDrawList& f, ImDrawList& d, UI::Player::PlayerMenu& menu, float left, float right, float top,
                                    float bottom, bool cached) {
    // Both tabs share one scroll offset, so a change of tab starts at the top. This also clears an
    // offset given to SetScroll before the newly chosen tab was first drawn.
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
    // Each offset is the total height of the cells before it. At scale 1 a title, two armory rows
    // and another title start at 0, 44, 306 and 568, and the content ends at 612. The drawing loop
    // picks heights by the same test, and the two must agree or cells would overlap or part.
    float content = 0.0f;
    for (std::int32_t i = 0; i < menu.NumberOfCells(); ++i) {
        offsets.push_back(content);
        content += menu.CellAt(i) == PlayerMenu::Cell::GroupTitle ? ui.S(kTitleHeight) : rowHeight;
    }
    const float view = bottom - listTop;
    // A finger drags the list; a mouse wheel turns it.
    collectionScroll += ui.ListScroll(ImVec2(left, listTop), ImVec2(right, bottom), rowHeight * 0.5f);
    // Content of 612 in a view of 500 scrolls from 0 to 112. The inner maximum keeps the upper
    // bound at 0 when the content is shorter than the view, since std::clamp is undefined for a
    // bound below its lower one. The member keeps its fraction, so slow drags add up even though
    // drawing rounds it.
    collectionScroll = std::clamp(collectionScroll, 0.0f, std::max(0.0f, content - view));
    // On whole pixels, so that the list's picture is copied one to one.
    const float scroll = std::round(collectionScroll);
    // The pictures are cut to the list's rows by CellPictures, but the live models are not: this
    // clip keeps the turret of a half-scrolled card from showing over the title above the list.
    d.PushClipRect(ImVec2(left - ui.S(4.0f), listTop), ImVec2(right + ui.S(4.0f), bottom), true);
    // Cached, each cell in view goes into a picture of its own (`s`), drawn at its place in the
    // unscrolled list (its draw data stay the same while it scrolls) and redrawn only when they
    // change; the turning models are drawn live and the taps taken where the cell shows.
    const float stripLeft = std::floor(left - ui.S(4.0f));
    const float stripRight = std::ceil(right + ui.S(4.0f));
    const float listBottom = std::round(bottom);
    // One draw list serves the cells in turn: it is readied on a cell's box, filled by
    // DrawCollectionRow and handed to Show before the next cell takes it.
    ImDrawList cellLayer(ImGui::GetDrawListSharedData());
    // Counts shown cards from the top of the whole list, so that a button's id stays with its card
    // at any scroll. With two full armory rows scrolled away, the first card in view is still
    // "armory-4", not "armory-0".
    int kindIndex = 0;
    for (std::int32_t i = 0; i < menu.NumberOfCells(); ++i) {
        const float unscrolled = listTop + offsets[static_cast<std::size_t>(i)];
        const float y = unscrolled - scroll;
        const auto cell = menu.CellAt(i);
        const float height = cell == PlayerMenu::Cell::GroupTitle ? ui.S(kTitleHeight) : rowHeight;
        // A cell that only touches an edge counts as out of view. Skipped cells are also left out
        // of the record of shown cells, which DrawCollectionRow fills.
        if (y + height <= listTop || y >= bottom) {
            // The kinds of a row out of view still count for the names of the buttons after it.
            if (cell != PlayerMenu::Cell::GroupTitle) {
                for (std::size_t slot = 0; slot < 2; ++slot) {
                    if (armory ? menu.ArmoryGroupAt(i).Item(slot).IsShown() : menu.EnemyGroupAt(i).Item(slot).IsShown()) ++kindIndex;
                }
            }
            continue;
        }
        // With the list at 200, an offset of 306 and a scroll of 100, the cell belongs at 506 and
        // shows at 406. Cached, it is drawn at 506 with a lift of 100; uncached, it is drawn
        // straight at 406 with a lift of 0.
        const float top = cached ? unscrolled : y;
        const ImVec2 boxMin(stripLeft, top);
        const ImVec2 boxMax(stripRight, top + height);
        // This has to be the same box that Show works out from boxMin and boxMax below, or the
        // layer would not match the texture it is rendered into.
        if (cached) BeginListPicture(cellLayer, CellPictures::BoxMin(boxMin), CellPictures::BoxMax(boxMax));
        ImDrawList& s = cached ? cellLayer : d;
        DrawCollectionRow(ui, s, d, menu, i, left, right, top, top - y, height, listTop, bottom, kindIndex);
        if (cached) {
            // The cell's models are already in channel 2 by now. Copying the picture into channel
            // 1 puts it under them once the channels are merged, although it is added later; going
            // back to 2 readies `d` for the next cell's models.
            d.ChannelsSetCurrent(1);
            collectionCells.Show(*platform, static_cast<std::size_t>(i), cellLayer, boxMin, boxMax, Theme::kVeil, top - y, listTop, listBottom, d);
            d.ChannelsSetCurrent(2);
        }
    }
    d.PopClipRect();
}

// Draws a cell and acts on its taps in the same pass, so a purchase changes the menu halfway
// through the drawing. Still parts use `y` as given; whatever goes straight to the screen, the
// models and the tap areas, is moved up by `lift`.
void CollectionTabs::DrawCollectionRow(Widgets& ui, ImDrawList& s, ImDrawList& d, UI::Player::PlayerMenu& menu, std::int32_t i, float left, float right,
                                       float y, float lift, float height, float listTop, float bottom, int& kindIndex) {
    const bool armory = menu.ActiveTab() == UI::Player::PlayerMenuTab::Armory;
    if (menu.CellAt(i) == PlayerMenu::Cell::GroupTitle) {
        const std::string title = menu.GroupTitleAt(i);
        ui.Label(s, title, ImVec2(left + ui.S(6.0f), y + height * 0.55f), 20.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
        s.AddLine(ImVec2(left, y + height - ui.S(4.0f)), ImVec2(right, y + height - ui.S(4.0f)), Theme::kPanelEdge, ui.S(1.0f));
        shownPlayerMenuCells.push_back(title);
        return;
    }
    // Where a box drawn at min..max shows; its buttons take taps only when all of them shows.
    const auto shown = [lift](ImVec2 at) { return ImVec2(at.x, at.y - lift); };
    // Judged by where the box shows: a card drawn at 506 to 758 with a lift of 100 shows at 406 to
    // 658, and takes no tap in a list that ends at 640.
    const auto inside = [&](ImVec2 min, ImVec2 max) { return min.y - lift >= listTop && max.y - lift <= bottom; };
    // Two cards with a gap of 10 fill the row: a width of 410 gives cards of 200, starting at 0
    // and 210.
    const float cardWidth = (right - left - ui.S(10.0f)) * 0.5f;
    for (std::size_t slot = 0; slot < 2; ++slot) {
        const ImVec2 min(left + static_cast<float>(slot) * (cardWidth + ui.S(10.0f)), y + ui.S(4.0f));
        const ImVec2 max(min.x + cardWidth, y + height - ui.S(6.0f));
        const float cx = (min.x + max.x) * 0.5f;
        if (!armory) {
            const auto& item = menu.EnemyGroupAt(i).Item(slot);
            if (!item.IsShown()) continue;
            // Taken only after the check for an empty slot, which uses up no number. The loop over
            // rows out of view counts by the same check, and the two have to stay alike for ids to
            // hold while scrolling.
            const int index = kindIndex++;
            ui.Panel(s, min, max, IM_COL32(34, 42, 64, 255), item.IsBoss() ? IM_COL32(247, 148, 29, 255) : Theme::kPanelEdge, 12.0f);
            ui.Label(s, item.NameText(), ImVec2(cx, max.y - ui.S(22.0f)), 18.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
            DrawEnemyModel(ui, s, d, item.Model(), ImVec2(cx, min.y + ui.S(68.0f)), lift, ui.S(42.0f), time);
            // A card cut off by the list does not even reach Area, so it claims no touch. A tap
            // only fills the dialog; DrawCollectionViews draws it when it is asked for by name.
            if (inside(min, max) && ui.Area("enemy-" + std::to_string(index), shown(min), shown(max))) {
                sound.PlaySound("tap");
                menu.EnemyDetail().Initialize(item.Kind(), item.IsBoss());
            }
            shownPlayerMenuCells.push_back(item.NameText());
            continue;
        }
        auto& item = menu.ArmoryGroupAt(i).Item(slot);
        if (!item.IsShown()) continue;
        const int index = kindIndex++;
        const ImU32 edge = item.IsOwned() ? Theme::RarityColor(static_cast<int>(item.Model().rarity)) : Theme::kPanelEdge;
        ui.Panel(s, min, max, IM_COL32(34, 42, 64, 255), edge, 12.0f);
        const ImU32 nameColor = item.IsOwned() ? Theme::RarityColor(static_cast<int>(item.Model().rarity)) : Theme::kInk;
        ui.Label(s, item.NameText(), ImVec2(cx, min.y + ui.S(112.0f)), 17.0f, nameColor, true, ImVec2(0.5f, 0.5f));
        if (!item.IsOwned()) {
            ui.Label(s, strings.Text("armory.locked"), ImVec2(cx, min.y + ui.S(140.0f)), 14.0f, Theme::kInkDim, true, ImVec2(0.5f, 0.5f));
        } else {
            ui.Label(s, item.LevelText(), ImVec2(min.x + ui.S(12.0f), min.y + ui.S(138.0f)), 16.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
            ui.Label(s, item.GradeText(), ImVec2(max.x - ui.S(10.0f), min.y + ui.S(138.0f)), 14.0f, Theme::kGold, false, ImVec2(1.0f, 0.5f));
            // The evolution points: a bar with its count.
            const ImVec2 barMin(min.x + ui.S(12.0f), min.y + ui.S(154.0f));
            const ImVec2 barMax(max.x - ui.S(12.0f), min.y + ui.S(172.0f));
            // Holding 15 of 20 points fills 0.75 of the bar, and 25 of 20 is held at 1. A
            // requirement of 0 or less gives a full bar instead of a division by zero.
            const float fill = item.EvolutionRequired() > 0 ? std::clamp(static_cast<float>(item.EvolutionHeld()) / static_cast<float>(item.EvolutionRequired()), 0.0f, 1.0f) : 1.0f;
            s.AddRectFilled(barMin, barMax, IM_COL32(14, 18, 30, 255), ui.S(6.0f));
            if (fill > 0.0f) s.AddRectFilled(barMin, ImVec2(barMin.x + (barMax.x - barMin.x) * fill, barMax.y), Theme::kGem, ui.S(6.0f));
            ui.Label(s, item.EvolutionText(), ImVec2(cx, (barMin.y + barMax.y) * 0.5f), 12.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
        }
        // Uncached, `s` and `d` are the same list, so the order of calls decides what covers what:
        // the deployed badge below comes after the model and lies over it where they meet.
        DrawArmoryModel(ui, s, d, item.Model(), ImVec2(cx, min.y + ui.S(54.0f)), lift, ui.S(34.0f), time);
        if (item.IsDeployed()) {
            s.AddRectFilled(ImVec2(min.x, min.y + ui.S(10.0f)), ImVec2(min.x + ui.S(84.0f), min.y + ui.S(30.0f)), Theme::kGo);
            ui.Label(s, strings.Text("armory.deployed"), ImVec2(min.x + ui.S(42.0f), min.y + ui.S(20.0f)), 12.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
        }
        const std::string kind = item.KindName();
        // A card that is not owned ends here, with neither detail nor buttons. The code below may
        // therefore count on an owned tower.
        if (!item.IsOwned()) {
            shownPlayerMenuCells.push_back(kind + " locked");
            continue;
        }
        // The upper part opens the detail; the buttons lie below it.
        const ImVec2 detailMax(max.x, min.y + ui.S(178.0f));
        // Checked apart from the buttons: a card whose buttons are cut off at the bottom still
        // opens its detail as long as this upper part shows whole. It ends at 178 and the buttons
        // start at 184, so no touch falls on both.
        if (inside(min, detailMax) && ui.Area("armory-" + std::to_string(index), shown(min), shown(detailMax))) {
            sound.PlaySound("tap");
            item.ShowDetail(menu.ArmoryDetail());
        }
        const float buttonTop = min.y + ui.S(184.0f);
        const float buttonBottom = buttonTop + ui.S(56.0f);
        const bool tappable = inside(ImVec2(min.x, buttonTop), ImVec2(max.x, buttonBottom));
        // A button the list cuts off only shows.
        const auto button = [&](std::string_view id, ImVec2 bMin, ImVec2 bMax, std::string_view label, ButtonColors colors, bool enabled, float size) {
            // Stays false when the button is cut off, because Press is then skipped, and the
            // button is drawn at rest.
            bool held = false;
            // Pressing and drawing are separate calls because they need different places: the
            // touch is taken where the button shows, while its face goes into the picture where
            // the cell is drawn.
            const bool tapped = tappable && ui.Press(id, shown(bMin), shown(bMax), enabled, held);
            ui.DrawButton(s, bMin, bMax, label, colors, enabled, size, held);
            return tapped;
        };
        // Evolving takes the place of both purchases: its one button spans the card, and the loop
        // moves on before the other two are reached.
        if (item.IsEvolveVisible()) {
            const ImVec2 bMin(min.x + ui.S(10.0f), buttonTop);
            const ImVec2 bMax(max.x - ui.S(10.0f), buttonBottom);
            if (button("armory-evolve-" + std::to_string(index), bMin, bMax, strings.Text("button.evolve"), {Theme::Shade(Theme::kGem, -0.35f), Theme::Shade(Theme::kGem, -0.6f)}, true, 18.0f)) {
                sound.PlaySound("tap");
                item.EvolveTower();
            }
            shownPlayerMenuCells.push_back(kind + " " + item.LevelText() + " evolve");
            continue;
        }
        // The 26 units are the margins of 10 on both sides and the gap of 6: a card of 200 has two
        // buttons of 87, at 10 to 97 and 103 to 190.
        const float half = (max.x - min.x - ui.S(26.0f)) * 0.5f;
        const ImVec2 upMin(min.x + ui.S(10.0f), buttonTop);
        const ImVec2 upMax(upMin.x + half, buttonBottom);
        const ImVec2 enMin(upMax.x + ui.S(6.0f), buttonTop);
        const ImVec2 enMax(max.x - ui.S(10.0f), buttonBottom);
        // The button has no label of its own, as its name and price are written over it further
        // down. The menu is refreshed whether or not the purchase went through; only the sound
        // tells the two apart.
        if (button("armory-upgrade-" + std::to_string(index), upMin, upMax, "", {Theme::kGo, Theme::kGoDark}, item.IsUpgradeEnabled(), 14.0f)) {
            sound.PlaySound(item.Upgrade() ? "start" : "tap");
            // `item` was taken before this and is read again for the second button, the labels and
            // the record, which relies on Refresh keeping the cell objects in place.
            menu.Refresh();
        }
        if (button("armory-enhance-" + std::to_string(index), enMin, enMax, "", {Theme::kAction, Theme::kActionDark}, item.IsEnhanceEnabled(), 14.0f)) {
            sound.PlaySound(item.Enhance() ? "start" : "tap");
            menu.Refresh();
        }
        // Written after both buttons so that the text lies on their faces, and after any purchase,
        // so the prices are read from the item as it then stands. A price turns to the shortfall
        // colour whenever its button is disabled.
        ui.Label(s, strings.Text("button.levelUp"), ImVec2((upMin.x + upMax.x) * 0.5f, buttonTop + ui.S(14.0f)), 12.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
        ui.Label(s, item.UpgradePriceText(), ImVec2((upMin.x + upMax.x) * 0.5f, buttonTop + ui.S(34.0f)), 11.0f,
                 item.IsUpgradeEnabled() ? Theme::kInk : Theme::kShortfall, true, ImVec2(0.5f, 0.5f));
        ui.Label(s, strings.Text("button.enhance"), ImVec2((enMin.x + enMax.x) * 0.5f, buttonTop + ui.S(14.0f)), 12.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
        ui.Label(s, item.EnhancePriceText(), ImVec2((enMin.x + enMax.x) * 0.5f, buttonTop + ui.S(34.0f)), 11.0f,
                 item.IsEnhanceEnabled() ? Theme::kInk : Theme::kShortfall, true, ImVec2(0.5f, 0.5f));
        shownPlayerMenuCells.push_back(kind + " " + item.LevelText() + " rank " + std::to_string(item.Tower()->Rank()));
    }
}

// Returns true once it has dealt with the named dialog, even in the frame that closes it. An
// armory dialog that is not shown gives false, like a name it does not know.
bool CollectionTabs::DrawCollectionViews(Widgets& ui, ImDrawList& d, UI::Player::PlayerMenu& playerMenu, const std::string& name, const ScreenLayout& at) {
    if (name != ArmoryDetailDialog::DialogName && name != EnemyDetailDialog::DialogName) return false;
    const ImVec2 min(at.left + ui.S(16.0f), at.top + at.barHeight + ui.S(20.0f));
    const ImVec2 max(at.right - ui.S(16.0f), at.bottom - ui.S(24.0f));
    const float cx = (min.x + max.x) * 0.5f;
    if (name == EnemyDetailDialog::DialogName) {
        auto& detail = playerMenu.EnemyDetail();
        DrawPanel(ui, d, min, max, detail.NameText());
        if (ui.IconButton(d, "close", ImVec2(max.x - ui.S(32.0f), min.y + ui.S(32.0f)), 24.0f, "cross", {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
            detail.Close();
            // Leaves at once, so nothing below reads the details of a dialog that has just been
            // closed.
            return true;
        }
        // A dialog has no picture of its own, so the still and the moving parts go into the same
        // list with no lift.
        DrawEnemyModel(ui, d, d, detail.Model(), ImVec2(min.x + ui.S(86.0f), min.y + ui.S(140.0f)), 0.0f, ui.S(50.0f), time);
        float y = min.y + ui.S(90.0f);
        for (const auto& line : SplitLines(detail.StatisticText())) {
            ui.Label(d, line, ImVec2(min.x + ui.S(180.0f), y), 18.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
            y += ui.S(26.0f);
        }
        // Follows the last statistic, wherever that ends: after three lines, at 90, 116 and 142,
        // it stands at 168.
        ui.Label(d, strings.Text(detail.IsBoss() ? "enemy.boss" : "enemy.regular"), ImVec2(min.x + ui.S(180.0f), y), 16.0f, detail.IsBoss() ? IM_COL32(247, 148, 29, 255) : Theme::kInkDim,
                 true, ImVec2(0.0f, 0.5f));
        ui.Paragraph(d, detail.DescriptionText(), ImVec2(min.x + ui.S(20.0f), min.y + ui.S(220.0f)), max.x - min.x - ui.S(40.0f), 16.0f, Theme::kInkDim, 4);
        // The skill table: from which wave, which skills, with what chance.
        const float tableTop = min.y + ui.S(320.0f);
        ui.Label(d, strings.Text("enemy.skillsByWave"), ImVec2(min.x + ui.S(20.0f), tableTop), 20.0f, Theme::kGold, true, ImVec2(0.0f, 0.5f));
        const float listTop = tableTop + ui.S(22.0f);
        const float listBottom = max.y - ui.S(16.0f);
        const auto& rows = detail.SkillRows();
        // Rows tall enough for the longest list of skills, up to four lines of it.
        const float skillWidth = max.x - min.x - ui.S(180.0f);
        // Every row gets the height of the longest text, so a row's place is just its number times
        // the height. Two lines give 58 units and four give 94. The width, text size and limit of
        // four lines must match those of the Paragraph call below, or the text would not fit the
        // room measured for it.
        std::size_t skillLines = 2;
        for (const auto& row : rows) skillLines = std::max(skillLines, ui.BreakLines(row.skillText, skillWidth, 14.0f, 4).size());
        const float rowHeight = ui.S(22.0f) + ui.S(18.0f) * static_cast<float>(skillLines);
        if (detail.IsSkillTableScrollable()) enemySkillScroll += ui.ListScroll(ImVec2(min.x, listTop), ImVec2(max.x, listBottom), rowHeight);
        // One offset serves all enemies, so a table that does not scroll sets it back to 0;
        // otherwise it could open partly scrolled from the enemy seen before.
        if (!detail.IsSkillTableScrollable()) enemySkillScroll = 0.0f;
        // A table shorter than its room gets a range of 0 to 0, which also keeps the bounds of the
        // clamp in order.
        enemySkillScroll = std::clamp(enemySkillScroll, 0.0f, std::max(0.0f, rowHeight * static_cast<float>(rows.size()) - (listBottom - listTop)));
        d.PushClipRect(ImVec2(min.x, listTop), ImVec2(max.x, listBottom), true);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const float rowY = listTop + rowHeight * static_cast<float>(r) - enemySkillScroll;
            if (rowY + rowHeight < listTop || rowY > listBottom) continue;
            ui.Panel(d, ImVec2(min.x + ui.S(16.0f), rowY + ui.S(3.0f)), ImVec2(max.x - ui.S(16.0f), rowY + rowHeight - ui.S(3.0f)), IM_COL32(34, 42, 64, 255),
                     Theme::kPanelEdge, 10.0f);
            ui.Label(d, rows[r].waveText, ImVec2(min.x + ui.S(28.0f), rowY + rowHeight * 0.5f), 18.0f, Theme::kGold, true, ImVec2(0.0f, 0.5f));
            ui.Paragraph(d, rows[r].skillText, ImVec2(min.x + ui.S(90.0f), rowY + ui.S(10.0f)), skillWidth, 14.0f, Theme::kInk, 4);
            ui.Label(d, rows[r].chanceText, ImVec2(max.x - ui.S(28.0f), rowY + rowHeight * 0.5f), 16.0f, Theme::kInk, true, ImVec2(1.0f, 0.5f));
        }
        d.PopClipRect();
        // Records the number of rows in the table, not of those in view.
        shownPlayerMenuCells.push_back("enemy detail " + detail.NameText() + " " + std::to_string(rows.size()) + " skill rows");
        return true;
    }
    auto& detail = playerMenu.ArmoryDetail();
    // Comes before the model and the tower are read, since the tower pointer is followed further
    // down without a check.
    if (!detail.IsShown()) return false;
    const auto rarity = static_cast<int>(detail.Model().rarity);
    DrawPanel(ui, d, min, max, "");
    ui.Label(d, detail.NameText(), ImVec2(cx, min.y + ui.S(32.0f)), 26.0f, Theme::RarityColor(rarity), true, ImVec2(0.5f, 0.5f));
    if (ui.IconButton(d, "close", ImVec2(max.x - ui.S(32.0f), min.y + ui.S(32.0f)), 24.0f, "cross", {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        detail.Close();
        return true;
    }
    const ImVec2 model(min.x + ui.S(86.0f), min.y + ui.S(140.0f));
    DrawArmoryModel(ui, d, d, detail.Model(), model, 0.0f, ui.S(46.0f), time);
    // The count of plays is read once a frame, ahead of the purchase buttons below, so an upgrade
    // bought in this frame can reach the flash in the next one at the earliest.
    upgradeFlash.Follow(detail.UpgradeEffectPlays(), time);
    upgradeFlash.Draw(d, model, ui.S(66.0f), ui.S(60.0f), ui.S(5.0f), time);
    const float textX = min.x + ui.S(176.0f);
    ui.Label(d, detail.LevelText(), ImVec2(textX, min.y + ui.S(88.0f)), 24.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
    ui.Label(d, detail.GradeText(), ImVec2(textX, min.y + ui.S(120.0f)), 22.0f, Theme::kGold, false, ImVec2(0.0f, 0.5f));
    const ImVec2 barMin(textX, min.y + ui.S(142.0f));
    const ImVec2 barMax(max.x - ui.S(24.0f), min.y + ui.S(164.0f));
    const float fill = detail.EvolutionRequired() > 0 ? std::clamp(static_cast<float>(detail.EvolutionHeld()) / static_cast<float>(detail.EvolutionRequired()), 0.0f, 1.0f) : 1.0f;
    d.AddRectFilled(barMin, barMax, IM_COL32(14, 18, 30, 255), ui.S(6.0f));
    if (fill > 0.0f) d.AddRectFilled(barMin, ImVec2(barMin.x + (barMax.x - barMin.x) * fill, barMax.y), Theme::kGem, ui.S(6.0f));
    ui.Label(d, "<sprite name=icon_piece> " + std::to_string(detail.EvolutionHeld()) + "/" + std::to_string(detail.EvolutionRequired()),
             ImVec2((barMin.x + barMax.x) * 0.5f, (barMin.y + barMax.y) * 0.5f), 13.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
    ui.Label(d, detail.TypeText(), ImVec2(textX, min.y + ui.S(186.0f)), 15.0f, Theme::kInkDim, false, ImVec2(0.0f, 0.5f));
    // The statistics in two columns.
    const auto stats = SplitLines(detail.StatisticText());
    for (std::size_t i = 0; i < stats.size(); ++i) {
        // Even numbers go left and odd ones right, and each pair moves down by 26: the fourth
        // statistic, number 3, stands in the right column at 248. The skill starts at 280, which
        // leaves room for two such rows.
        const float x = min.x + ui.S(24.0f) + static_cast<float>(i % 2) * (max.x - min.x - ui.S(48.0f)) * 0.5f;
        ui.Label(d, stats[i], ImVec2(x, min.y + ui.S(222.0f + 26.0f * static_cast<float>(i / 2))), 17.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
    }
    // From here `y` runs down the panel: the bonuses' heading stands at 340 below a skill, and
    // moves up to 280 when the skill has no name.
    float y = min.y + ui.S(280.0f);
    if (!detail.Skill().Name().empty()) {
        ui.Label(d, detail.Skill().Name(), ImVec2(min.x + ui.S(24.0f), y), 18.0f, Theme::kGold, true, ImVec2(0.0f, 0.5f));
        ui.Paragraph(d, detail.Skill().Description(), ImVec2(min.x + ui.S(24.0f), y + ui.S(14.0f)), max.x - min.x - ui.S(48.0f), 14.0f, Theme::kInkDim, 2);
        y += ui.S(60.0f);
    }
    // The rank bonuses, those reached in gold; as many as the room above the toggles holds.
    ui.Label(d, strings.Text("armory.rankBonuses"), ImVec2(min.x + ui.S(24.0f), y), 18.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
    y += ui.S(22.0f);
    for (const auto& bonus : detail.RankBonuses()) {
        // Stops 20 units above the toggles, which start 150 above the panel's bottom. In a low
        // panel the bonuses at the end of the list are left out.
        if (y > max.y - ui.S(170.0f)) break;
        const ImU32 color = bonus.reached ? Theme::kGold : Theme::kInkDim;
        ui.Label(d, bonus.rankText, ImVec2(min.x + ui.S(24.0f), y), 14.0f, color, true, ImVec2(0.0f, 0.5f));
        ui.Label(d, bonus.bonusText, ImVec2(min.x + ui.S(72.0f), y), 14.0f, color, false, ImVec2(0.0f, 0.5f));
        y += ui.S(20.0f);
    }
    // The step toggles, then the two purchases at that step.
    const float toggleTop = max.y - ui.S(150.0f);
    // The order matters: the taps below are told apart by index, so a step moved here needs its
    // call moved too.
    const struct Step {
        const char* id;
        const char* label;
        Data::Common::Upgrade step;
    } steps[] = {{"step-x1", "x1", Data::Common::Upgrade::x1}, {"step-x10", "x10", Data::Common::Upgrade::x10}, {"step-x100", "x100", Data::Common::Upgrade::x100}};
    for (int i = 0; i < 3; ++i) {
        // Toggles of 74 at a spacing of 82 leave gaps of 8 and span from 120 left of the centre to
        // 118 right of it.
        const ImVec2 tMin(cx - ui.S(120.0f) + ui.S(82.0f) * static_cast<float>(i), toggleTop);
        const ImVec2 tMax(tMin.x + ui.S(74.0f), toggleTop + ui.S(50.0f));
        // Read before the tap is handled, so a toggle just tapped turns gold in the next frame.
        const bool on = detail.Step() == steps[i].step;
        if (ui.Button(d, steps[i].id, tMin, tMax, steps[i].label, on ? ButtonColors{Theme::kGold, Theme::kGoldDark} : ButtonColors{Theme::kAction, Theme::kActionDark},
                      true, 18.0f)) {
            sound.PlaySound("tap");
            // Each call passes true, so tapping the step already chosen asks for it again and does
            // not turn it off.
            if (i == 0) detail.ToggledX1(true);
            if (i == 1) detail.ToggleX10(true);
            if (i == 2) detail.ToggledX100(true);
            playerMenu.Refresh();
        }
    }
    const float buttonTop = max.y - ui.S(84.0f);
    const ImVec2 upMin(min.x + ui.S(24.0f), buttonTop);
    const ImVec2 upMax(cx - ui.S(6.0f), buttonTop + ui.S(64.0f));
    const ImVec2 enMin(cx + ui.S(6.0f), buttonTop);
    const ImVec2 enMax(max.x - ui.S(24.0f), buttonTop + ui.S(64.0f));
    // Both purchases come after the toggles and before their labels, so a step or a purchase made
    // in this frame is already behind the prices read below.
    if (ui.Button(d, "upgrade", upMin, upMax, "", {Theme::kGo, Theme::kGoDark}, detail.IsUpgradeEnabled(), 18.0f)) {
        sound.PlaySound(detail.Upgrade() ? "start" : "tap");
        playerMenu.Refresh();
    }
    if (ui.Button(d, "enhance", enMin, enMax, "", {Theme::kAction, Theme::kActionDark}, detail.IsEnhanceEnabled(), 18.0f)) {
        sound.PlaySound(detail.Enhance() ? "start" : "tap");
        playerMenu.Refresh();
    }
    ui.Label(d, strings.Text("button.levelUp"), ImVec2((upMin.x + upMax.x) * 0.5f, buttonTop + ui.S(18.0f)), 18.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
    ui.Label(d, detail.UpgradePriceText(), ImVec2((upMin.x + upMax.x) * 0.5f, buttonTop + ui.S(42.0f)), 15.0f,
             detail.IsUpgradeEnabled() ? Theme::kInk : Theme::kShortfall, true, ImVec2(0.5f, 0.5f));
    ui.Label(d, strings.Text("button.enhance"), ImVec2((enMin.x + enMax.x) * 0.5f, buttonTop + ui.S(18.0f)), 18.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
    ui.Label(d, detail.EnhancePriceText(), ImVec2((enMin.x + enMax.x) * 0.5f, buttonTop + ui.S(42.0f)), 15.0f,
             detail.IsEnhanceEnabled() ? Theme::kInk : Theme::kShortfall, true, ImVec2(0.5f, 0.5f));
    shownPlayerMenuCells.push_back("armory detail " + detail.Tower()->Name() + " " + detail.LevelText() + " rank " + std::to_string(detail.Tower()->Rank()) +
                                   " " + detail.UpgradePriceText() + " | " + detail.EnhancePriceText());
    return true;
}

}  // namespace Tavrel::K590::Frontend
