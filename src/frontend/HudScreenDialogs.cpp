// The screen's dialogs: the dark veil and the top dialog over it, the reset dialog with its two
// switches, the settings menu, the exit dialog and plain messages, each in a panel with a title band,
// and the frame of the boost dialogs.
#include "frontend/BoostViews.h"
#include "frontend/HudScreen.h"
#include "frontend/Theme.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

// Draws the dialog on top of the stack and applies what the player taps in it. Each family of
// views is offered the dialog's name in turn; what none of them takes ends in the reset dialog or
// in DrawDialog, which builds a panel for settings, boosts or a plain message. Only the tower list
// branch returns true. A panel kept as a picture takes another path: PanelBox and OpaqueInside fix
// its whole-pixel rectangles, ShowPanelPicture copies it to the screen, and CoveredBox with
// AddAround leave out what its opaque middle hides. Widgets are drawn and read in one call, so
// code after a tap must not touch a dialog that the tap has hidden.
bool HudScreen::DrawDialogs(Widgets& ui, ImDrawList& d, const Layout& at) {
    DrawBonusDialogs(ui, d);
    // The emptiness test comes first because the name is read through Top(). A bonus dialog on top
    // has already had its turn in the call above.
    if (dialogs.Shown().empty() || IsBonusDialog(dialogs.Top()->name)) return false;
    // Passing the video's state, and not just true, also lifts the block once the video has gone.
    ui.SetBlocked(houseVideo.IsShowing());
    const auto& dialog = *dialogs.Top();
    // The cached tower detail, shop and player menu lay their own veil.
    if (!CachesTowerDetail(dialog.name) && !CachesShop(dialog.name) && !CachesPlayerMenu(dialog.name)) {
        veil.Reserve(ImGui::GetIO().DisplaySize);
        veil.Draw(d, ImVec2(0.0f, 0.0f), ImGui::GetIO().DisplaySize, Theme::kVeil);
    }
    // The name alone is not enough: without a towerList object the dialog goes on down the chain
    // and can end as a plain message.
    if (dialog.name == UI::Tower::TowerList::DialogName && towerList) {
        DrawTowerList(ui, d, ImVec2(at.left + ui.S(16.0f), at.top + at.barHeight + ui.S(8.0f)),
                      ImVec2(at.right - ui.S(16.0f), at.bottom - ui.S(16.0f)));
        return true;
    }
    // A true result means that the view took the name and ends the chain; false lets the next one
    // try. A new kind of dialog needs its place before the final else, or it is shown as a message
    // panel.
    if (DrawSummonViews(ui, d, std::string(dialog.name), at)) return false;
    if (DrawTowerViews(ui, d, std::string(dialog.name), at)) return false;
    if (DrawAchievementViews(ui, d, std::string(dialog.name), at)) return false;
    if (DrawShopViews(ui, d, std::string(dialog.name), at)) return false;
    if (DrawSaveCodeDialog(ui, d, std::string(dialog.name), at)) return false;
    if (DrawCollectionViews(ui, d, std::string(dialog.name), at)) return false;
    if (dialog.name == UI::Player::PlayerMenu::DialogName && playerMenu) {
        DrawPlayerMenu(ui, d, at);
        return false;
    }
    if (dialog.name == UI::Reset::ResetDialog::DialogName) {
        DrawResetDialog(ui, d, at.width, at.height);
    } else {
        DrawDialog(ui, d, dialog, at.width, at.height);
    }
    return false;
}

// The title band is 64 units high and rounds only its top corners, so its lower edge runs straight
// across the panel. The title is centred at 32, half of that height. Callers place their content
// below the 64 units; the reset dialog's first line, for instance, is centred at 96.
void HudScreen::DrawPanel(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max, std::string_view title) const {
    ui.Panel(d, min, max, Theme::kPanel, Theme::kPanelEdge, 22.0f);
    d.AddRectFilled(min, ImVec2(max.x, min.y + ui.S(64.0f)), IM_COL32(44, 56, 90, 255), ui.S(22.0f), ImDrawFlags_RoundCornersTop);
    ui.Label(d, title, ImVec2((min.x + max.x) * 0.5f, min.y + ui.S(32.0f)), 30.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
}

// Grows the panel by 4 units to the left and top, 8 to the right and 10 below, then clamps to the
// display and rounds outwards so that no part of the shadow is cut. At scale 1 on a 540 x 960
// display, a panel from (40.5, 100) to (500, 900.2) gives a box from (36, 96) to (508, 911).
HudScreen::PictureBox HudScreen::PanelBox(const Widgets& ui, ImVec2 min, ImVec2 max) {
    // The panel with its shadow, on whole pixels so that it is copied one to one.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    return {ImVec2(std::floor(std::max(0.0f, min.x - ui.S(4.0f))), std::floor(std::max(0.0f, min.y - ui.S(4.0f)))),
            ImVec2(std::ceil(std::min(display.x, max.x + ui.S(8.0f))), std::ceil(std::min(display.y, max.y + ui.S(10.0f))))};
}

// The same insets that DrawDialogs gives the tower list: 16 units at the sides and bottom, 8 below
// the top bar. CoveredBox relies on this rectangle being where the cached panel is drawn, so the
// two must change together.
HudScreen::PictureBox HudScreen::DialogArea(const Widgets& ui, const Layout& at) {
    return {ImVec2(at.left + ui.S(16.0f), at.top + at.barHeight + ui.S(8.0f)), ImVec2(at.right - ui.S(16.0f), at.bottom - ui.S(16.0f))};
}

// A little larger than DialogArea: 12 units at the sides, 6 below the bar and 10 at the bottom.
// CoveredBox needs the menu's own rectangle, as the wrong one would leave a gap or hide too
// little.
HudScreen::PictureBox HudScreen::PlayerMenuArea(const Widgets& ui, const Layout& at) {
    return {ImVec2(at.left + ui.S(12.0f), at.top + at.barHeight + ui.S(6.0f)), ImVec2(at.right - ui.S(12.0f), at.bottom - ui.S(10.0f))};
}

// Rounds inwards, the opposite of PanelBox, so that no partly covered pixel counts as opaque. The
// top and bottom give up 24 units, more than the corner radius of 22, so the sides need give up
// only 3. At scale 1 an area from (16, 68) to (524, 944) leaves (19, 92) to (521, 920).
HudScreen::PictureBox HudScreen::OpaqueInside(const Widgets& ui, ImVec2 min, ImVec2 max) {
    // Short of the rounded corners and the edge on each side.
    const float edge = std::ceil(ui.S(24.0f));
    return {ImVec2(std::ceil(min.x + ui.S(3.0f)), std::ceil(min.y + edge)), ImVec2(std::floor(max.x - ui.S(3.0f)), std::floor(max.y - edge))};
}

// Gives the part of the screen that a cached panel hides, in the form AddAround takes. It is empty
// when no dialog is shown, when the house video is showing, and for a dialog that is not kept as a
// picture, since then nothing may be left out.
std::optional<HudScreen::PictureBox> HudScreen::CoveredBox(const Widgets& ui, const Layout& at) const {
    const auto* top = dialogs.Top();
    if (top == nullptr || houseVideo.IsShowing()) return std::nullopt;
    if (CachesTowerDetail(top->name) || CachesShop(top->name)) {
        const PictureBox area = DialogArea(ui, at);
        return OpaqueInside(ui, area.min, area.max);
    }
    if (CachesPlayerMenu(top->name)) {
        const PictureBox area = PlayerMenuArea(ui, at);
        return OpaqueInside(ui, area.min, area.max);
    }
    return std::nullopt;
}

// Copies the layer into d without what lies under the covered box. The four regions do not
// overlap, so their order does not matter, while within each region the commands keep the layer's
// order and blend as they would have there.
void HudScreen::AddAround(ImDrawList& d, const ImDrawList& layer, const PictureBox& covered) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Above the panel, below it, and the two sides between.
    const ImVec4 regions[] = {ImVec4(0.0f, 0.0f, display.x, covered.min.y), ImVec4(0.0f, covered.max.y, display.x, display.y),
                              ImVec4(0.0f, covered.min.y, covered.min.x, covered.max.y), ImVec4(covered.max.x, covered.min.y, display.x, covered.max.y)};
    // Where each of the layer's vertices went among the command's copies, -1 for none yet.
    std::vector<int> moved(static_cast<std::size_t>(layer.VtxBuffer.Size), -1);
    // Remembers which entries of moved were set, so that the reset before the next command touches
    // only those and not the layer's whole vertex buffer.
    std::vector<std::size_t> taken;
    std::vector<ImDrawVert> vertices;
    std::vector<ImDrawIdx> indices;
    for (const ImVec4& region : regions) {
        for (const ImDrawCmd& command : layer.CmdBuffer) {
            // The overlap of region and command as left, top, right, bottom. With a command
            // clipped to (100, 50, 300, 400), the region above a panel, (0, 0, 540, 92), gives
            // (100, 50, 300, 92); the left one, (0, 92, 19, 920), gives (100, 92, 19, 400), whose
            // right is less than its left, so it is skipped.
            const ImVec4 clip(std::max(region.x, command.ClipRect.x), std::max(region.y, command.ClipRect.y), std::min(region.z, command.ClipRect.z),
                              std::min(region.w, command.ClipRect.w));
            // Commands that carry a user callback are not passed on: they have no triangles to
            // copy.
            if (command.UserCallback != nullptr || command.ElemCount == 0 || clip.z <= clip.x || clip.w <= clip.y) continue;
            // Only the triangles that reach into the region, on copies of their vertices: the
            // renderer sets up no triangle the panel hides, and still finds its rectangles.
            for (const std::size_t at : taken) moved[at] = -1;
            taken.clear();
            vertices.clear();
            indices.clear();
            for (unsigned int i = 0; i + 2 < command.ElemCount; i += 3) {
                const ImDrawIdx* corner = layer.IdxBuffer.Data + command.IdxOffset + i;
                const ImVec2& a = layer.VtxBuffer[static_cast<int>(command.VtxOffset + corner[0])].pos;
                const ImVec2& b = layer.VtxBuffer[static_cast<int>(command.VtxOffset + corner[1])].pos;
                const ImVec2& c = layer.VtxBuffer[static_cast<int>(command.VtxOffset + corner[2])].pos;
                // Drops a triangle only when its bounding box lies wholly beyond one side of the
                // clip. One that crosses into two regions is copied whole for both; the clip
                // rectangles cut it, and as they do not overlap no pixel is blended twice.
                if (std::max({a.x, b.x, c.x}) <= clip.x || std::min({a.x, b.x, c.x}) >= clip.z || std::max({a.y, b.y, c.y}) <= clip.y ||
                    std::min({a.y, b.y, c.y}) >= clip.w) {
                    continue;
                }
                for (int k = 0; k < 3; ++k) {
                    const auto at = static_cast<std::size_t>(command.VtxOffset + corner[k]);
                    // A vertex shared by several triangles is copied once. Corners 40, 41, 42 and
                    // then 40, 42, 43 become indices 0, 1, 2 and 0, 2, 3 over four copied
                    // vertices.
                    if (moved[at] < 0) {
                        moved[at] = static_cast<int>(vertices.size());
                        taken.push_back(at);
                        vertices.push_back(layer.VtxBuffer[static_cast<int>(at)]);
                    }
                    indices.push_back(static_cast<ImDrawIdx>(moved[at]));
                }
            }
            if (indices.empty()) continue;
            // The clip and the texture have to be set before PrimReserve, because ImGui adds the
            // reserved indices to the draw command that is current at that moment.
            d.PushClipRect(ImVec2(clip.x, clip.y), ImVec2(clip.z, clip.w));
            d.PushTextureID(command.TextureId);
            // Reserves exactly what is written below; the write pointers and _VtxCurrentIdx must
            // move on by the same counts, or the next shape added to d would be corrupted.
            d.PrimReserve(static_cast<int>(indices.size()), static_cast<int>(vertices.size()));
            std::copy(vertices.begin(), vertices.end(), d._VtxWritePtr);
            d._VtxWritePtr += vertices.size();
            // The copies are numbered from 0, so the list's current index is added: at 200, index
            // 3 is written as 203. It is read only after PrimReserve, which with 16-bit indices
            // may start a new vertex offset and set it back to 0.
            for (const ImDrawIdx index : indices) *d._IdxWritePtr++ = static_cast<ImDrawIdx>(d._VtxCurrentIdx + index);
            d._VtxCurrentIdx += static_cast<unsigned int>(vertices.size());
            d.PopTextureID();
            d.PopClipRect();
        }
    }
}

// The veil goes into the picture first, so that the panel's shadow and rounded edges blend over it
// as they would on the screen. That is why ShowPanelPicture lays its own veil only round the box:
// under the copy as well it would darken the edges twice.
void HudScreen::BeginPanelPicture(ImDrawList& layer, const PictureBox& box) {
    CachedPicture::Begin(layer, ImVec2(0.0f, 0.0f), ImGui::GetIO().DisplaySize);
    layer.AddRectFilled(box.min, box.max, Theme::kVeil);
}

void HudScreen::BeginListPicture(ImDrawList& layer, ImVec2 min, ImVec2 max) {
    CachedPicture::Begin(layer, min, max);
    // The panel's inside under the cells, blended as in the panel's picture: the two copies meet without a seam.
    layer.AddRectFilled(min, max, Theme::kVeil);
    // The panel colour has to come second: blending the two fills the other way round gives a
    // different colour.
    layer.AddRectFilled(min, max, Theme::kPanel);
}

// Expects a box with whole-pixel edges, as PanelBox makes it, since its size is cast to int for
// the picture. The min and max are the panel's own corners, without the shadow. The four veil
// strips meet but do not overlap, because an overlap would show as a darker line.
void HudScreen::ShowPanelPicture(CachedPicture& picture, const Widgets& ui, ImDrawList& d, ImDrawList& layer, const PictureBox& box, ImVec2 min,
                                 ImVec2 max) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // The veil round the box, then the box.
    d.AddRectFilled(ImVec2(0.0f, 0.0f), ImVec2(display.x, box.min.y), Theme::kVeil);
    d.AddRectFilled(ImVec2(0.0f, box.max.y), display, Theme::kVeil);
    d.AddRectFilled(ImVec2(0.0f, box.min.y), ImVec2(box.min.x, box.max.y), Theme::kVeil);
    d.AddRectFilled(ImVec2(box.max.x, box.min.y), ImVec2(display.x, box.max.y), Theme::kVeil);
    // Without a picture there is nothing to copy: the box gets the plain veil, so the whole screen
    // is evenly dark for this frame, and the panel is not drawn.
    if (!picture.Update(*platform, layer, box.min, static_cast<int>(box.max.x - box.min.x), static_cast<int>(box.max.y - box.min.y), Theme::kVeil)) {
        d.AddRectFilled(box.min, box.max, Theme::kVeil);
        return;
    }
    // The panel's inside is copied as it is (the battle showing through it, 4 % under the veil, is
    // not worth the blending of most of the screen); its rounded edges and shadow are blended.
    const PictureBox inside = OpaqueInside(ui, min, max);
    const ImVec2 innerMin = inside.min;
    const ImVec2 innerMax = inside.max;
    picture.Copy(*platform, d, box.min, innerMin, innerMax, true);
    // Top and bottom strips take the box's full width, the two sides only the height between them,
    // so no blended pixel is copied twice. For a box from (12, 64) to (532, 954) with the inside
    // from (19, 92) to (521, 920), the top strip is (12, 64) to (532, 92) and the left one (12,
    // 92) to (19, 920).
    picture.Copy(*platform, d, box.min, box.min, ImVec2(box.max.x, innerMin.y), false);
    picture.Copy(*platform, d, box.min, ImVec2(box.min.x, innerMax.y), box.max, false);
    picture.Copy(*platform, d, box.min, ImVec2(box.min.x, innerMin.y), ImVec2(innerMin.x, innerMax.y), false);
    picture.Copy(*platform, d, box.min, ImVec2(innerMax.x, innerMin.y), ImVec2(box.max.x, innerMax.y), false);
}

void HudScreen::DrawResetDialog(Widgets& ui, ImDrawList& d, float width, float height) {
    // Leaves at least 20 units free at each side on a narrow screen. At scale 1 a width of 540
    // gives min(500, 460) = 460, from x = 40 to 500; a width of 400 gives 360.
    const float panelWidth = std::min(width - ui.S(40.0f), ui.S(460.0f));
    const float panelHeight = ui.S(520.0f);
    const ImVec2 min(width * 0.5f - panelWidth * 0.5f, height * 0.5f - panelHeight * 0.5f);
    const ImVec2 max(min.x + panelWidth, min.y + panelHeight);
    const float centerX = width * 0.5f;
    DrawPanel(ui, d, min, max, strings.Text("main.reset"));

    ui.Label(d, resetDialog.CurrentWaveText(), ImVec2(centerX, min.y + ui.S(96.0f)), 18.0f, Theme::kInk, false, ImVec2(0.5f, 0.5f));
    const ImU32 medalColor = resetDialog.IsMedalHighlighted() ? Theme::kGold : Theme::kInk;
    // The medals end 16 units left of the centre and the gems begin 16 units right of it, so
    // longer numbers grow outwards and never into each other.
    ui.Label(d, resetDialog.MedalText(), ImVec2(centerX - ui.S(16.0f), min.y + ui.S(150.0f)), 30.0f, medalColor, true, ImVec2(1.0f, 0.5f));
    ui.Label(d, resetDialog.GemText(), ImVec2(centerX + ui.S(16.0f), min.y + ui.S(150.0f)), 30.0f, Theme::kGem, true, ImVec2(0.0f, 0.5f));

    // The two options, each a switch.
    struct Row {
        // The member pointer lets one loop serve both switches. The rows are filled anew from the
        // dialog on each call, so a tap on the first switch changes what the second row shows only
        // on the next frame.
        const char* id;
        std::string label;
        bool isOn;
        void (UI::Reset::ResetDialog::*toggle)(bool);
    };
    const Row rows[] = {
        {"double", strings.Text("reset.double"), resetDialog.UseX2(), &UI::Reset::ResetDialog::ToggleX2},
        {"keepwave", resetDialog.WaveText(), resetDialog.UseKeepWave(), &UI::Reset::ResetDialog::ToggleKeepWave},
    };
    float y = min.y + ui.S(196.0f);
    for (const Row& row : rows) {
        ui.Label(d, row.label, ImVec2(min.x + ui.S(28.0f), y + ui.S(24.0f)), 20.0f, Theme::kInk, false, ImVec2(0.0f, 0.5f));
        // A local copy: the dialog's own state changes only through the toggle call below.
        bool value = row.isOn;
        if (ui.Switch(d, row.id, ImVec2(max.x - ui.S(136.0f), y + ui.S(2.0f)), ImVec2(max.x - ui.S(28.0f), y + ui.S(46.0f)), value,
                      strings.Text("switch.on"), strings.Text("switch.off"))) {
            sound.PlaySound("tap");
            (resetDialog.*row.toggle)(value);
        }
        y += ui.S(66.0f);
    }

    // The 72 units are three gaps of 24: left, middle and right. With a panel of 460 from x = 40,
    // each button is 194 wide, at 64 to 258 and 282 to 476.
    const float buttonWidth = (panelWidth - ui.S(72.0f)) * 0.5f;
    const ImVec2 cancelMin(min.x + ui.S(24.0f), max.y - ui.S(96.0f));
    const ImVec2 confirmMin(max.x - ui.S(24.0f) - buttonWidth, cancelMin.y);
    const ImVec2 confirmMax(confirmMin.x + buttonWidth, confirmMin.y + ui.S(66.0f));
    // The confirm buttons hang on the else, so in the frame of a cancel tap they are neither drawn
    // nor read, and one frame carries out one action at most.
    if (ui.Button(d, "cancel", cancelMin, ImVec2(cancelMin.x + buttonWidth, cancelMin.y + ui.S(66.0f)), strings.Text("button.cancel"),
                  {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        dialogs.Hide(UI::Reset::ResetDialog::DialogName);
    } else if (resetDialog.IsResetButtonShown()) {
        // The plain reset comes before the gem reset: if the dialog reported both buttons as
        // shown, only this one would appear.
        if (ui.Button(d, "reset-confirm", confirmMin, confirmMax, strings.Text("main.reset"), {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
            sound.PlaySound("start");
            resetDialog.ResetSingle();
            notices.Post(strings.Format("reset.newRun", {"1"}));
        }
    } else if (resetDialog.IsGemButtonShown()) {
        const bool affordable = resetDialog.IsGemButtonInteractable();
        if (ui.Button(d, "reset-gem", confirmMin, confirmMax, strings.Format("reset.withGems", {resetDialog.PriceText()}), {Theme::kGem, Theme::Shade(Theme::kGem, 0.4f)},
                      affordable)) {
            sound.PlaySound("start");
            resetDialog.ResetDouble();
            // The gem reset is announced only if the dialog is gone afterwards, the sign used here
            // that it went through. The wave is read after the reset, so the notice names the one
            // the new run starts from.
            if (!resetDialog.IsShown()) notices.Post(strings.Format("reset.newRun", {WaveText(manager.CurrentWaveIndex())}));
        }
        if (!affordable) {
            // Anchored by its bottom edge 8 units above the button, so the text grows upwards and
            // does not cover it.
            ui.Label(d, strings.Text("reset.notEnoughGems"), ImVec2(confirmMin.x + buttonWidth * 0.5f, confirmMin.y - ui.S(8.0f)), 16.0f,
                     Theme::kDanger, false, ImVec2(0.5f, 1.0f));
        }
    }
}

// Picks the panel's height by name, draws the frame and leaves the inside to one of three methods.
// Any name that is neither the settings menu nor a boost dialog is treated as a message.
void HudScreen::DrawDialog(Widgets& ui, ImDrawList& d, const Tavrel::Engine::DialogService::Dialog& dialog, float width, float height) {
    const bool settings = dialog.name == SettingMenuName;
    const bool boost = boostDialogs && (dialog.name == boostDialogs->damage.Name() || dialog.name == boostDialogs->speed.Name());
    const float panelWidth = std::min(width - ui.S(40.0f), ui.S(440.0f));
    // The settings height must fit DrawSettingsMenu: rows start at 88 and take 66 each, so seven
    // switches and the language end at 88 + 8 * 66 = 616. The close button begins 92 above the
    // bottom, at 650 of 742, or at 800 of 892, where the extra 150 make room for the save code
    // buttons from 628 on. A further row needs 66 more in both heights.
    const float panelHeight = settings ? ui.S(saveCodeDialog ? 892.0f : 742.0f) : boost ? ui.S(420.0f) : ui.S(280.0f);
    const ImVec2 min(width * 0.5f - panelWidth * 0.5f, height * 0.5f - panelHeight * 0.5f);
    const ImVec2 max(min.x + panelWidth, min.y + panelHeight);
    DrawPanel(ui, d, min, max, dialog.title);
    // Kept by value: hiding the dialog lets its entry go.
    const std::string name = dialog.name;
    if (boost) {
        DrawBoostDialog(ui, d, name, min, max);
    } else if (settings) {
        DrawSettingsMenu(ui, d, name, min, max, width * 0.5f);
    } else {
        DrawMessage(ui, d, dialog, name, min, max, width * 0.5f, panelWidth);
    }
}

// Draws the switches from a table, then the language, the save code buttons and the close button.
// Each tap goes straight to the settings menu, so closing has nothing left to save or undo here.
void HudScreen::DrawSettingsMenu(Widgets& ui, ImDrawList& d, const std::string& name, ImVec2 min, ImVec2 max, float centerX) {
    using Menu = UI::Setting::SettingMenu;
    struct Row {
        const char* id;
        const char* label;  // a key of the string tables
        const Menu::Toggle& toggle;
        void (Menu::*set)(bool);
    };
    const Row rows[] = {
        {"music", "settings.music", settingMenu.Music(), &Menu::ToggleMusic},
        {"sound", "settings.sound", settingMenu.Sound(), &Menu::ToggleSound},
        {"shadow", "settings.shadows", settingMenu.Shadow(), &Menu::ToggleShadow},
        {"postprocessing", "settings.postProcessing", settingMenu.PostProcessing(), &Menu::TogglePostProcessing},
        {"screenawake", "settings.screenAwake", settingMenu.ScreenAwake(), &Menu::ToggleScreenAwake},
        {"framerate", "settings.lockFrameRate", settingMenu.Framerate(), &Menu::ToggleLockFrameRate},
        {"framerate60", "settings.highFrameRate", settingMenu.HighFramerate(), &Menu::ToggleHighFrameRate},
    };
    float y = min.y + ui.S(88.0f);
    for (const Row& row : rows) {
        ui.Label(d, strings.Text(row.label), ImVec2(min.x + ui.S(28.0f), y + ui.S(24.0f)), 22.0f, Theme::kInk, false, ImVec2(0.0f, 0.5f));
        bool value = row.toggle.isOn;
        if (ui.Switch(d, row.id, ImVec2(max.x - ui.S(136.0f), y + ui.S(4.0f)), ImVec2(max.x - ui.S(28.0f), y + ui.S(48.0f)), value,
                      strings.Text("switch.on"), strings.Text("switch.off"))) {
            sound.PlaySound("tap");
            (settingMenu.*row.set)(value);
        }
        d.AddLine(ImVec2(min.x + ui.S(24.0f), y + ui.S(62.0f)), ImVec2(max.x - ui.S(24.0f), y + ui.S(62.0f)),
                  Theme::Fade(Theme::kPanelEdge, 0.35f), ui.S(1.0f));
        y += ui.S(66.0f);
    }
    // The language: its own name on the button, the next one of the tables on a tap.
    ui.Label(d, strings.Text("settings.language"), ImVec2(min.x + ui.S(28.0f), y + ui.S(24.0f)), 22.0f, Theme::kInk, false, ImVec2(0.0f, 0.5f));
    if (ui.Button(d, "language", ImVec2(max.x - ui.S(216.0f), y), ImVec2(max.x - ui.S(28.0f), y + ui.S(52.0f)), settingMenu.LanguageName(),
                  {Theme::kAction, Theme::kActionDark}, true, 20.0f)) {
        sound.PlaySound("tap");
        settingMenu.NextLanguage();
    }
    y += ui.S(66.0f);
    DrawSaveCodeButtons(ui, d, min, max, y + ui.S(12.0f));
    // Placed from the panel's bottom and not from y, so it keeps its distance from the edge
    // whichever height DrawDialog chose; the rows above do not push it down.
    const ImVec2 closeMin(centerX - ui.S(110.0f), max.y - ui.S(92.0f));
    if (ui.Button(d, "close", closeMin, ImVec2(closeMin.x + ui.S(220.0f), closeMin.y + ui.S(66.0f)), strings.Text("button.close"),
                  {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        dialogs.Hide(name);
    }
}

// Serves the exit dialog and every dialog without a view of its own. Both share the left button,
// labelled cancel or OK; the right one exists only for the exit dialog.
void HudScreen::DrawMessage(Widgets& ui, ImDrawList& d, const Tavrel::Engine::DialogService::Dialog& dialog, const std::string& name,
                            ImVec2 min, ImVec2 max, float centerX, float panelWidth) {
    // The message is read before any button is handled, since hiding the dialog may end the entry
    // that the reference points to. After a Hide only name may still be used.
    ui.Label(d, dialog.message, ImVec2(centerX, min.y + ui.S(120.0f)), 22.0f, Theme::kInk, false, ImVec2(0.5f, 0.5f));
    const float buttonWidth = (panelWidth - ui.S(72.0f)) * 0.5f;
    const ImVec2 cancelMin(min.x + ui.S(24.0f), max.y - ui.S(96.0f));
    const ImVec2 exitMin(max.x - ui.S(24.0f) - buttonWidth, cancelMin.y);
    const bool isExit = name == ExitDialogName;
    if (ui.Button(d, "cancel", cancelMin, ImVec2(cancelMin.x + buttonWidth, cancelMin.y + ui.S(66.0f)), strings.Text(isExit ? "button.cancel" : "button.ok"),
                  {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        // The exit dialog is left through its own object, while the others are simply taken off
        // the stack by name.
        if (isExit) {
            exitDialog.Cancel();
        } else {
            dialogs.Hide(name);
        }
    } else if (isExit && ui.Button(d, "exit", exitMin, ImVec2(exitMin.x + buttonWidth, exitMin.y + ui.S(66.0f)), strings.Text("button.exit"),
                                   {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        exitDialog.Exit();
    }
}

// Returns false, having drawn nothing, when the boost dialogs do not exist or the name is neither
// of the two; otherwise true, also in the frame in which the cross closes it.
bool HudScreen::DrawBoostDialog(Widgets& ui, ImDrawList& d, const std::string& name, ImVec2 min, ImVec2 max) {
    if (!boostDialogs) return false;
    const bool speed = name == boostDialogs->speed.Name();
    if (!speed && name != boostDialogs->damage.Name()) return false;
    // The cast brings both arms of the choice to the common base, so the code below handles either
    // boost the same way.
    UI::Main::BaseBoostDialog& dialog = speed ? static_cast<UI::Main::BaseBoostDialog&>(boostDialogs->speed) : boostDialogs->damage;
    if (ui.IconButton(d, "boost-close", ImVec2(max.x - ui.S(30.0f), min.y + ui.S(32.0f)), 18.0f, "cross",
                      {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        sound.PlaySound("tap");
        dialogs.Hide(name);
        // Leaves before the contents are drawn, so no button of a dialog that was just hidden can
        // still be tapped in this frame.
        return true;
    }
    // The qualified name picks the free function; without it the call would find this method. The
    // lambda lends it the screen's tap sound.
    Frontend::DrawBoostDialog(ui, d, dialog, speed, min, max, [this] { sound.PlaySound("tap"); });
    return true;
}

}  // namespace Tavrel::K590::Frontend
