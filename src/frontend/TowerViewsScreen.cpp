// The tower views in the window: the tower detail (model, stars, statistics, skill, the step toggles
// and the level-up, enhance and evolve buttons with their prices), the evolution detail with its
// pages, and the evolve dialog with its bar and the new model growing in.
#include "frontend/TowerViewsScreen.h"

#include "frontend/BattlefieldRenderer.h"
#include "frontend/Panels.h"
#include "frontend/Theme.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

namespace {


// Breaks a description into lines of at most `width` characters, at spaces.
std::string Wrap(const std::string& text, std::size_t width) {
    // Reading by words turns each run of spaces or line breaks into one space, so breaks already
    // in the text are not kept.
    std::istringstream in(text);
    std::string out;
    std::string line;
    for (std::string word; in >> word;) {
        // The 1 counts the joining space: at width 10, "attack" and "fast" need 6 + 1 + 4 = 11 and
        // are split. A word longer than the width gets a line of its own, uncut, because an empty
        // line is never broken.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    // The last line is added without a line break, and an empty text gives an empty string.
    return out + line;
}

// A price button: its title over the price; an unaffordable one is greyed and its price pale red.
bool PriceButton(Widgets& ui, ImDrawList& d, std::string_view id, ImVec2 min, ImVec2 max, std::string_view title, const std::string& price,
                 bool enabled, ButtonColors colors) {
    // The button is drawn without a caption, and its two labels are laid over it afterwards. The
    // tap is held until then, so the button is complete in the frame that reports it.
    const bool tapped = ui.Button(d, id, min, max, "", colors, enabled);
    const float centerX = (min.x + max.x) * 0.5f;
    ui.Label(d, title, ImVec2(centerX, min.y + ui.S(8.0f)), 20.0f, enabled ? Theme::kInk : Theme::kInkDim, true, ImVec2(0.5f, 0.0f));
    // The title hangs from the top edge and the price stands on the bottom one, so the two keep
    // apart whatever the button's height. The pale red follows `enabled` alone, whatever the
    // reason the button is disabled.
    ui.Label(d, price, ImVec2(centerX, max.y - ui.S(10.0f)), 20.0f, enabled ? Theme::kGold : Theme::kShortfall, true, ImVec2(0.5f, 1.0f));
    return tapped;
}

}  // namespace

// `platform` may be null; the tower detail is then drawn directly instead of through a texture.
// The references, and the platform if given, must outlive the screen.
TowerViewsScreen::TowerViewsScreen(Managers::GameManager& manager, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs,
                                   const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound, const float& time, PlatformBackend* platform)
    : manager(manager), player(player), dialogs(dialogs), strings(strings), sound(sound), time(time), platform(platform) {}

// The panel's texture is released through the platform, which therefore must still exist when the
// screen is destroyed.
TowerViewsScreen::~TowerViewsScreen() { detailPanel.Release(platform); }

// A repeated call replaces all three views at once, so references taken from the earlier
// view-model end here. Until the first call the other methods treat the screen as having nothing
// to show.
void TowerViewsScreen::Make() { towerViews = std::make_unique<UI::Tower::TowerViews>(manager, player, dialogs, strings); }

void TowerViewsScreen::Follow(float seconds) {
    if (!towerViews) return;
    // The evolve dialog gets its time here and not in Draw, so its growth and countdown move on by
    // the seconds passed in, however often it is drawn.
    towerViews->Evolve().Tick(seconds);
}

bool TowerViewsScreen::IsClosable(const std::string& name) const {
    // Only the evolve dialog can refuse, and only while its view-model says so. Any other name, or
    // a call before Make, gives true.
    return !(towerViews && name == UI::Tower::EvolveDialog::DialogName && !towerViews->Evolve().IsClosable());
}

bool TowerViewsScreen::Draw(Widgets& ui, ImDrawList& d, const std::string& name, const ScreenLayout& at) {
    if (!towerViews) return false;
    const PictureBox area = DialogArea(ui, at);
    const ImVec2 min = area.min;
    const ImVec2 max = area.max;
    // The name and the view's own shown state must both match. A name that is not one of these
    // views, or a view that is not shown, gives false. The draw methods below rely on this check,
    // as they dereference the view's tower without testing it.
    if (name == UI::Tower::TowerDetail::DialogName && towerViews->Detail().IsShown()) {
        // When the cached way is not available it draws nothing and returns false; the detail is
        // then drawn straight to the window, with the same list for its still and its moving
        // parts.
        if (!DrawCachedTowerDetail(ui, d, min, max)) DrawTowerDetail(ui, d, d, min, max);
    } else if (name == UI::Tower::EvolutionDetail::DialogName && towerViews->Evolution().IsShown()) {
        DrawEvolutionDetail(ui, d, min, max);
    } else if (name == UI::Tower::EvolveDialog::DialogName && towerViews->Evolve().IsShown()) {
        DrawEvolveDialog(ui, d, min, max);
    } else {
        return false;
    }
    return true;
}

// Draws a tower's model on a dark disc ringed in its rarity colour. `d` takes the disc and ring,
// and `live` is handed on to the model's drawing for what must not be frozen in a cached picture.
// Callers without a cache pass the same list twice. `grown` scales the model but not the disc, so
// the disc keeps its size while a new model grows in.
void DrawTowerModelCopy(ImDrawList& d, ImDrawList& live, const UI::Tower::ModelCopy& model, const Data::Tower::TowerData& tower, ImVec2 center,
                        float radius, float grown, float time) {
    d.AddCircleFilled(center, radius * 1.45f, IM_COL32(14, 18, 30, 255), 40);
    d.AddCircle(center, radius * 1.45f, Theme::Fade(Theme::RarityColor(static_cast<int>(tower.Rarity())), 0.7f), 40, 3.0f);
    // A model at about zero size is skipped, which leaves the empty disc.
    if (grown <= 0.01f) return;
    // A spinning model takes its angle from the clock. A still one uses its own rotation, turned
    // from degrees to radians: 90 becomes about 1.571.
    const float turn = model.spinSeconds > 0.0f ? time * kModelTurnPerSecond : model.rotation.y * 3.14159265f / 180.0f;
    BattlefieldRenderer::DrawTowerModel(d, live, center, radius * grown, model.look, static_cast<int>(tower.Rarity()), turn);
}

bool TowerViewsScreen::CachesTowerDetail(std::string_view dialogName) const {
    // The order matters: the view-model is tested before Detail() is called on it. Once the
    // panel's texture has failed, this stays false as long as the panel reports the failure, and
    // the detail is drawn directly.
    return platform != nullptr && !detailPanel.Failed() && towerViews && dialogName == UI::Tower::TowerDetail::DialogName &&
           towerViews->Detail().IsShown();
}

bool TowerViewsScreen::DrawCachedTowerDetail(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max) {
    if (!CachesTowerDetail(UI::Tower::TowerDetail::DialogName)) return false;
    // Drawn where it shows, so that the buttons take their taps there; moved into the texture after.
    const PictureBox box = PanelBox(ui, min, max);
    // A list of its own that collects the still parts of the panel; it shares ImGui's font and
    // drawing data but does not belong to a window.
    ImDrawList layer(ImGui::GetDrawListSharedData());
    BeginPanelPicture(layer, box);
    // The picture can be added only after the panel has been drawn into `layer`, yet it must lie
    // under the moving parts. So those go to channel 1 first, the picture to channel 0 after, and
    // the merge puts channel 0 underneath. ImGui does not nest such splits, so nothing drawn to
    // `d` in between may split it again.
    d.ChannelsSplit(2);
    d.ChannelsSetCurrent(1);
    // DrawTowerDetail can return early, for one when its close button is tapped. The split and the
    // merge are therefore kept out here, where they stay paired.
    DrawTowerDetail(ui, layer, d, min, max);
    d.ChannelsSetCurrent(0);
    ShowPanelPicture(*platform, detailPanel, ui, d, layer, box, min, max);
    d.ChannelsMerge();
    // The buttons took their taps this frame already, so it counts as drawn either way.
    return true;
}

// Still parts go to `d`, which may end up in a texture, and parts that change with the clock go to
// `live`. An addition that moves by itself belongs in `live`, or it may stand still while the
// picture is reused. The sections are stacked from top to bottom through `y`, so a shorter one
// pulls up those below it.
void TowerViewsScreen::DrawTowerDetail(Widgets& ui, ImDrawList& d, ImDrawList& live, ImVec2 min, ImVec2 max) {
    auto& detail = towerViews->Detail();
    const auto& tower = *detail.Tower();
    DrawPanel(ui, d, min, max, strings.Text("detail.title"));
    if (ui.IconButton(d, "close", ImVec2(max.x - ui.S(32.0f), min.y + ui.S(32.0f)), 20.0f, "cross", {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        sound.PlaySound("tap");
        detail.HideNotification();
        // The rest is not drawn in this frame, since it would go on reading a detail that has just
        // been hidden.
        return;
    }
    // The model with its level-up flash, then the name, stars and level beside it.
    const ImVec2 model(min.x + ui.S(96.0f), min.y + ui.S(160.0f));
    DrawTowerModelCopy(d, live, detail.Model(), tower, model, ui.S(50.0f), 1.0f, time);
    // Follow comes before Draw, so that a level-up reported in this frame can already show. The
    // flash changes with time and so goes to `live`.
    levelUpFlash.Follow(detail.LevelUpEffectPlays(), time);
    levelUpFlash.Draw(live, model, ui.S(74.0f), ui.S(60.0f), ui.S(5.0f), time);
    const float textX = min.x + ui.S(190.0f);
    ui.Label(d, detail.NameText(), ImVec2(textX, min.y + ui.S(90.0f)), 26.0f, Theme::RarityColor(static_cast<int>(tower.Rarity())), true);
    ui.Label(d, detail.GradeText(), ImVec2(textX, min.y + ui.S(128.0f)), 24.0f, Theme::kGold);
    ui.Label(d, detail.LevelText(), ImVec2(textX, min.y + ui.S(166.0f)), 24.0f, Theme::kInk, true);

    // The five statistics, named on the left.
    static const char* const kNames[] = {"detail.damage", "detail.dps", "detail.attackInterval", "detail.range", "detail.type"};
    const auto values = SplitLines(detail.StatisticsText());
    float y = min.y + ui.S(238.0f);
    // The loop stops at the shorter of values and names. Five values leave `y` at 238 + 5 * 28 =
    // 378 reference pixels below the panel's top.
    for (std::size_t i = 0; i < values.size() && i < std::size(kNames); ++i) {
        ui.Label(d, strings.Text(kNames[i]), ImVec2(min.x + ui.S(30.0f), y), 19.0f, Theme::kInkDim);
        ui.Label(d, values[i], ImVec2(max.x - ui.S(30.0f), y), 19.0f, Theme::kInk, true, ImVec2(1.0f, 0.0f));
        y += ui.S(28.0f);
    }

    // The skill widget.
    const auto& skill = detail.Skill();
    // A tower without a named skill gets no box and leaves `y` alone, so the toggles and buttons
    // move up by the box's 6 + 92 = 98 reference pixels.
    if (!skill.Name().empty()) {
        const ImVec2 skillMin(min.x + ui.S(20.0f), y + ui.S(6.0f));
        const ImVec2 skillMax(max.x - ui.S(20.0f), skillMin.y + ui.S(92.0f));
        d.AddRectFilled(skillMin, skillMax, IM_COL32(30, 38, 60, 255), ui.S(12.0f));
        d.AddCircleFilled(ImVec2(skillMin.x + ui.S(34.0f), skillMin.y + ui.S(34.0f)), ui.S(20.0f), Theme::kAction, 24);
        ui.Label(d, skill.Name().substr(0, 1), ImVec2(skillMin.x + ui.S(34.0f), skillMin.y + ui.S(34.0f)), 22.0f, Theme::kInk, true,
                 ImVec2(0.5f, 0.5f));
        ui.Label(d, skill.Name(), ImVec2(skillMin.x + ui.S(66.0f), skillMin.y + ui.S(12.0f)), 20.0f, Theme::kGem, true);
        // The wrap counts characters, not pixels, so the 44 goes with this font size and box
        // width; changing either means choosing it again.
        ui.Label(d, Wrap(skill.Description(), 44), ImVec2(skillMin.x + ui.S(66.0f), skillMin.y + ui.S(40.0f)), 15.0f, Theme::kInkDim);
        y = skillMax.y;
    }

    // The step toggles: the one on is lit.
    using Upgrade = Data::Common::Upgrade;
    // Ties a button to the step it stands for and to the view-model method that selects it. `step`
    // is compared with the current step to light the button, so it has to be the one that `toggle`
    // sets.
    struct Toggle {
        const char* id;
        const char* label;
        Upgrade step;
        void (UI::Tower::TowerDetail::*toggle)(bool);
    };
    const Toggle toggles[] = {{"step-x1", "x1", Upgrade::x1, &UI::Tower::TowerDetail::ToggledX1},
                              {"step-x10", "x10", Upgrade::x10, &UI::Tower::TowerDetail::ToggleX10},
                              {"step-x100", "x100", Upgrade::x100, &UI::Tower::TowerDetail::ToggledX100}};
    const float toggleWidth = ui.S(96.0f);
    // Centres the row: three buttons of 96 and two gaps of 8 make 304, and the start lies half of
    // that, 144 + 8 = 152, left of the middle.
    float x = (min.x + max.x) * 0.5f - toggleWidth * 1.5f - ui.S(8.0f);
    const float toggleTop = y + ui.S(18.0f);
    for (const Toggle& t : toggles) {
        const bool on = detail.Step() == t.step;
        const ButtonColors colors = on ? ButtonColors{Theme::kGold, Theme::kGoldDark} : ButtonColors{IM_COL32(52, 62, 92, 255), IM_COL32(34, 40, 62, 255)};
        // The button is drawn and tested first and `on` after it, so the lit toggle is still drawn
        // but a tap on it makes no sound and changes nothing.
        if (ui.Button(d, t.id, ImVec2(x, toggleTop), ImVec2(x + toggleWidth, toggleTop + ui.S(48.0f)), t.label, colors, true, 22.0f) && !on) {
            sound.PlaySound("tap");
            (detail.*t.toggle)(true);
        }
        x += toggleWidth + ui.S(8.0f);
    }

    // Level-up (gold) and enhance (medals) side by side, the evolve button under them.
    const float buttonTop = toggleTop + ui.S(68.0f);
    const float gap = ui.S(14.0f);
    // The panel's width less a margin of 20 on both sides and the gap, halved. At scale 1 a panel
    // 500 wide gives (500 - 40 - 14) / 2 = 223 for each button.
    const float buttonWidth = (max.x - min.x - ui.S(40.0f) - gap) * 0.5f;
    const ImVec2 upMin(min.x + ui.S(20.0f), buttonTop);
    const ImVec2 upMax(upMin.x + buttonWidth, buttonTop + ui.S(112.0f));
    // The price and the enabled state are read before the tap acts, so this button shows a changed
    // price from the next frame on. The enhance button is drawn later and already sees the new
    // state.
    if (PriceButton(ui, d, "upgrade", upMin, upMax, strings.Text("button.levelUp"), detail.UpgradePriceText(), detail.IsUpgradeInteractable(),
                    {Theme::kGo, Theme::kGoDark})) {
        sound.PlaySound("start");
        detail.OnUpgradeTower();
    }
    const ImVec2 enMin(upMax.x + gap, buttonTop);
    const ImVec2 enMax(enMin.x + buttonWidth, upMax.y);
    if (PriceButton(ui, d, "enhance", enMin, enMax, strings.Text("button.enhance"), detail.EnhancePriceText(), detail.IsEnhanceInteractable(),
                    {Theme::kMedal, Theme::Shade(Theme::kMedal, 0.4f)})) {
        sound.PlaySound("start");
        detail.OnEnhanceTower();
    }
    // The evolve button comes last, so this return leaves out nothing else; a section added below
    // it would vanish along with the button.
    if (!detail.IsEvolveVisible()) return;
    const ImVec2 evMin((min.x + max.x) * 0.5f - ui.S(120.0f), upMax.y + ui.S(20.0f));
    const ImVec2 evMax(evMin.x + ui.S(240.0f), evMin.y + ui.S(62.0f));
    if (detail.IsEvolveHighlighted()) {
        // The sine is moved into the range 0 to 1 to serve as an opacity: the frame fades in and
        // out about every 1.6 seconds (2 pi / 4). It goes to `live` because it changes in each
        // frame.
        const float glow = 0.5f + 0.5f * std::sin(time * 4.0f);
        live.AddRect(ImVec2(evMin.x - ui.S(5.0f), evMin.y - ui.S(5.0f)), ImVec2(evMax.x + ui.S(5.0f), evMax.y + ui.S(5.0f)),
                     Theme::Fade(Theme::kGold, glow), ui.S(18.0f), 0, ui.S(4.0f));
    }
    if (ui.Button(d, "evolve", evMin, evMax, strings.Text("detail.evolution"), {Theme::kAction, Theme::kActionDark}, true, 24.0f)) {
        sound.PlaySound("tap");
        detail.OnEvolveTower();
    }
}

void TowerViewsScreen::DrawEvolutionDetail(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max) {
    auto& evolution = towerViews->Evolution();
    const auto& tower = *evolution.Tower();
    DrawPanel(ui, d, min, max, strings.Text("detail.evolution"));
    if (ui.IconButton(d, "close", ImVec2(max.x - ui.S(32.0f), min.y + ui.S(32.0f)), 20.0f, "cross", {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        sound.PlaySound("tap");
        evolution.Close();
        // Leaves before the page is read, as the view has just been closed.
        return;
    }
    const float centerX = (min.x + max.x) * 0.5f;
    ui.Label(d, evolution.NameText(), ImVec2(centerX, min.y + ui.S(96.0f)), 26.0f, Theme::RarityColor(static_cast<int>(tower.Rarity())), true,
             ImVec2(0.5f, 0.5f));
    // The page's grade and the next, with an arrow between them.
    const float modelY = min.y + ui.S(230.0f);
    const ImVec2 left(centerX - ui.S(118.0f), modelY);
    const ImVec2 right(centerX + ui.S(118.0f), modelY);
    // This view is not cached, so the still and the moving parts share one list.
    DrawTowerModelCopy(d, d, evolution.Model(), tower, left, ui.S(50.0f), 1.0f, time);
    DrawTowerModelCopy(d, d, evolution.NextModel(), tower, right, ui.S(50.0f), 1.0f, time);
    const ImU32 arrow = evolution.AreArrowsActive() ? Theme::kGold : Theme::kDisabled;
    d.AddTriangleFilled(ImVec2(centerX - ui.S(16.0f), modelY - ui.S(18.0f)), ImVec2(centerX + ui.S(18.0f), modelY),
                        ImVec2(centerX - ui.S(16.0f), modelY + ui.S(18.0f)), arrow);
    ui.Label(d, evolution.GradeText(), ImVec2(left.x, modelY + ui.S(88.0f)), 22.0f, Theme::kGold, false, ImVec2(0.5f, 0.5f));
    ui.Label(d, evolution.NextGradeText(), ImVec2(right.x, modelY + ui.S(88.0f)), 22.0f, Theme::kGold, false, ImVec2(0.5f, 0.5f));
    ui.Label(d, evolution.PointsText(), ImVec2(centerX, modelY + ui.S(140.0f)), 24.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));

    // The page dots between the arrows.
    const float dotsY = modelY + ui.S(210.0f);
    for (std::int32_t i = 0; i < UI::Tower::EvolutionDetail::kLastPage; ++i) {
        // Dot 2 sits on the centre line and the others 30 pixels apart, so at scale 1 dot 0 lies
        // 60 to the left.
        const ImVec2 c(centerX + ui.S(30.0f) * static_cast<float>(i - 2), dotsY);
        const float radius = ui.S(9.0f) * evolution.DotScale(i);
        // The dark disc stays visible as a rim around the coloured one: with radius 9 the inner
        // disc has 6.3. Both grow together with the dot's scale.
        d.AddCircleFilled(c, radius, IM_COL32(10, 12, 20, 255), 16);
        d.AddCircleFilled(c, radius * 0.7f, evolution.IsDotActive(i) ? Theme::kGold : Theme::kDisabled, 16);
    }
    // Here the active state picks the colours alone. Whether an arrow is there at all is decided
    // by its own visibility test below.
    const ButtonColors arrows = evolution.AreArrowsActive() ? ButtonColors{Theme::kAction, Theme::kActionDark}
                                                             : ButtonColors{IM_COL32(60, 66, 84, 255), IM_COL32(40, 44, 58, 255)};
    // Visibility is tested first, so a hidden arrow is neither drawn nor able to take a tap. After
    // a page turn the parts below already follow the new page, while the models and texts above
    // show it from the next frame.
    if (evolution.IsPreviousVisible() &&
        ui.Button(d, "evolution-previous", ImVec2(centerX - ui.S(150.0f), dotsY - ui.S(26.0f)), ImVec2(centerX - ui.S(96.0f), dotsY + ui.S(26.0f)),
                  "<", arrows, true, 26.0f)) {
        sound.PlaySound("tap");
        evolution.PreviousPage();
    }
    if (evolution.IsNextVisible() &&
        ui.Button(d, "evolution-next", ImVec2(centerX + ui.S(96.0f), dotsY - ui.S(26.0f)), ImVec2(centerX + ui.S(150.0f), dotsY + ui.S(26.0f)), ">",
                  arrows, true, 26.0f)) {
        sound.PlaySound("tap");
        evolution.NextPage();
    }
    // Whether the button is there and whether it can be pressed are separate: this return hides
    // it, and IsEvolveInteractable below greys one that is shown.
    if (!evolution.IsEvolveVisible()) return;
    const ImVec2 evMin(centerX - ui.S(120.0f), dotsY + ui.S(56.0f));
    const ImVec2 evMax(evMin.x + ui.S(240.0f), evMin.y + ui.S(66.0f));
    if (evolution.IsEvolveHighlighted()) {
        d.AddRect(ImVec2(evMin.x - ui.S(5.0f), evMin.y - ui.S(5.0f)), ImVec2(evMax.x + ui.S(5.0f), evMax.y + ui.S(5.0f)), Theme::kGold, ui.S(18.0f),
                  0, ui.S(4.0f));
    }
    if (ui.Button(d, "evolve", evMin, evMax, strings.Text("button.evolve"), {Theme::kGo, Theme::kGoDark}, evolution.IsEvolveInteractable(), 26.0f)) {
        sound.PlaySound("start");
        evolution.OnEvolveTower();
    }
}

void TowerViewsScreen::DrawEvolveDialog(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max) {
    auto& evolve = towerViews->Evolve();
    const auto& tower = *evolve.Tower();
    DrawPanel(ui, d, min, max, strings.Text("button.evolve"));
    // The cross is missing for as long as the dialog refuses to close, the same condition that
    // IsClosable reports for this dialog by name.
    if (evolve.IsClosable() &&
        ui.IconButton(d, "close", ImVec2(max.x - ui.S(32.0f), min.y + ui.S(32.0f)), 20.0f, "cross", {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        sound.PlaySound("tap");
        evolve.Close();
        return;
    }
    const float centerX = (min.x + max.x) * 0.5f;
    const ImVec2 model(centerX, min.y + ui.S(250.0f));
    // The model's present scale as a share of its full one: 0.5 of 2 gives 0.25, so the radius of
    // 80 is drawn as 20. A full scale of zero counts as fully grown, which avoids dividing by it.
    const float grown = evolve.scale.x > 0.0f ? evolve.Model().scale.x / evolve.scale.x : 1.0f;
    DrawTowerModelCopy(d, d, evolve.Model(), tower, model, ui.S(80.0f), grown, time);
    ui.Label(d, evolve.NameText(), ImVec2(centerX, min.y + ui.S(400.0f)), 28.0f, Theme::RarityColor(static_cast<int>(tower.Rarity())), true,
             ImVec2(0.5f, 0.5f));
    ui.Label(d, evolve.GradeText(), ImVec2(centerX, min.y + ui.S(440.0f)), 26.0f, Theme::kGold, false, ImVec2(0.5f, 0.5f));
    ui.Label(d, evolve.LevelText(), ImVec2(centerX, min.y + ui.S(478.0f)), 22.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
    // The evolution bar: the points held against what the grade needs.
    const ImVec2 barMin(min.x + ui.S(40.0f), min.y + ui.S(516.0f));
    const ImVec2 barMax(max.x - ui.S(40.0f), barMin.y + ui.S(26.0f));
    d.AddRectFilled(barMin, barMax, IM_COL32(0, 0, 0, 160), ui.S(13.0f));
    // Points beyond the need are held at a full bar, and a need of zero also shows it full instead
    // of dividing by zero. 5 of 20 gives 0.25; without the casts the whole-number division would
    // give 0. The text over the bar uses the counter's value, which can differ from the bar's
    // while points are counted down.
    const float fill = evolve.BarMaximum() > 0 ? std::min(1.0f, static_cast<float>(evolve.BarValue()) / static_cast<float>(evolve.BarMaximum())) : 1.0f;
    if (fill > 0.0f) d.AddRectFilled(barMin, ImVec2(barMin.x + (barMax.x - barMin.x) * fill, barMax.y), Theme::kGem, ui.S(13.0f));
    // The points swell and count down as an evolution spends them.
    ui.Label(d, std::to_string(evolve.BarCounterValue()) + "/" + std::to_string(evolve.BarMaximum()), ImVec2(centerX, (barMin.y + barMax.y) * 0.5f),
             16.0f * evolve.PointsScale(), Theme::kInk, true, ImVec2(0.5f, 0.5f));
    const ImVec2 goMin(centerX - ui.S(120.0f), barMax.y + ui.S(36.0f));
    // Disabled while the new model grows in, so a second evolution cannot be started from here
    // before the first has finished showing.
    if (ui.Button(d, "evolve-confirm", goMin, ImVec2(goMin.x + ui.S(240.0f), goMin.y + ui.S(66.0f)), strings.Text("button.evolve"), {Theme::kGo, Theme::kGoDark},
                  !evolve.IsGrowing(), 26.0f)) {
        sound.PlaySound("start");
        evolve.Evolve();
    }
}

}  // namespace Tavrel::K590::Frontend
