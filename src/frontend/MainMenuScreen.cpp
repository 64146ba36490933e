// The main screen's regions outside the dialogs: the battlefield's taps on the crates, the pedestals
// and the delete button, the coins flying to the gold counter, the top bar with the currencies, the
// mana bar, and the start and reset buttons.
#include "frontend/MainMenuScreen.h"

#include "frontend/BattlefieldView.h"
#include "frontend/SpriteGlyphs.h"
#include "frontend/Theme.h"
#include "game/common/numerics/Big.h"
#include "game/rewards/AirDropCrate.h"

#include <algorithm>
#include <string>

namespace Tavrel::K590::Frontend {

std::string WaveText(std::int32_t wave) {
    using Tavrel::Common::Numerics::Big;
    return wave >= 1000 ? Big(static_cast<float>(wave)).ToString() : std::to_string(wave);
}

MainMenuScreen::MainMenuScreen(Game& game, Tavrel::Engine::DialogService& dialogs, Tavrel::Engine::NoticeBoard& notices,
                               const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound, const BattleEffects& effects,
                               DialogsScreen& dialogsScreen)
    : game(game), manager(game.Manager()), dialogs(dialogs), notices(notices), strings(strings), sound(sound), effects(effects),
      dialogsScreen(dialogsScreen) {}

void MainMenuScreen::Make() { mainMenu = std::make_unique<UI::Main::MainMenu>(manager, game.Player(), dialogs); }

// ---- the battlefield's taps ----

void MainMenuScreen::TapCrates(Widgets& ui, const BattlefieldSnapshot& field) {
    const BattlefieldView view(field.world, field.screen, field.shakeX, field.shakeY);
    const float reach = std::max(view.Scale() * 1.6f, ui.S(40.0f));
    for (auto* crate : {manager.AirDrops().SpeedCrate(), manager.AirDrops().DamageCrate()}) {
        if (crate == nullptr || !crate->IsShown()) continue;
        const auto at = crate->Object().Position();
        // Drawn a little above its shadow.
        const ScreenPoint c = view.ToScreen({at.x, at.z});
        const float lift = view.Scale() * 1.1f;
        const char* id = crate == manager.AirDrops().SpeedCrate() ? "crate-speed" : "crate-damage";
        if (ui.Area(id, ImVec2(c.x - reach, c.y - lift - reach), ImVec2(c.x + reach, c.y - lift + reach))) {
            sound.PlaySound("tap");
            crate->Tap();
        }
    }
}

void MainMenuScreen::TapPedestals(Widgets& ui, ImDrawList& d, const BattlefieldSnapshot& field, const ScreenLayout& at) {
    auto* map = &game.MapController();
    if (field.pedestals.size() != map->SessionPedestals().size()) return;
    const BattlefieldView view(field.world, field.screen, field.shakeX, field.shakeY);
    // A touch-sized area around each pedestal.
    const float reach = std::max(view.Scale() * 0.6f, ui.S(34.0f));
    // Before the pedestals: the delete button takes the tap.
    DrawDeleteButton(ui, d, field, view, reach);
    for (std::size_t i = 0; i < field.pedestals.size(); ++i) {
        const ScreenPoint c = view.ToScreen(field.pedestals[i].position);
        if (ui.Area("pedestal-" + std::to_string(i), ImVec2(c.x - reach, c.y - reach), ImVec2(c.x + reach, c.y + reach))) {
            sound.PlaySound("tap");
            map->SessionPedestals()[i]->Tap();
        }
    }
    if (ui.Area("ground", ImVec2(0.0f, at.top + at.barHeight), ImVec2(at.width, at.bottom - at.bottomBand))) {
        manager.SelectPedestal(nullptr);
    }
}

// Each kill's coin flies in an arc from where the enemy fell to the gold counter's coin.
void MainMenuScreen::DrawFlyingGold(Widgets& ui, ImDrawList& d, const BattlefieldSnapshot& field, const ScreenLayout& at) const {
    const BattlefieldView view(field.world, field.screen, field.shakeX, field.shakeY);
    const ImVec2 counter(at.left + ui.S(38.0f), at.top + ui.S(46.0f));
    for (const auto& coin : effects.Coins()) {
        const ScreenPoint from = view.ToScreen(coin.from);
        const float t = std::clamp(coin.age, 0.0f, 1.0f);
        // Up first, then quicker towards the counter.
        const float ease = t * t;
        const ImVec2 lift(from.x, std::min(from.y, counter.y) - ui.S(60.0f));
        const float u = 1.0f - ease;
        const ImVec2 p(u * u * from.x + 2.0f * u * ease * lift.x + ease * ease * counter.x,
                       u * u * from.y + 2.0f * u * ease * lift.y + ease * ease * counter.y);
        DrawSpriteGlyph(d, "coin", p, ui.S(26.0f - 8.0f * t));
    }
}

// The delete button floats over the selected tower's pedestal, at its upper right.
void MainMenuScreen::DrawDeleteButton(Widgets& ui, ImDrawList& d, const BattlefieldSnapshot& field, const BattlefieldView& view, float reach) {
    const auto* pedestal = mainMenu ? mainMenu->DeleteButton() : nullptr;
    if (pedestal == nullptr) return;
    const auto& run = game.MapController().SessionPedestals();
    const auto at = std::find(run.begin(), run.end(), pedestal);
    if (at == run.end()) return;
    const ScreenPoint c = view.ToScreen(field.pedestals[static_cast<std::size_t>(at - run.begin())].position);
    if (ui.IconButton(d, "delete", ImVec2(c.x + reach * 0.9f, c.y - reach * 0.9f), 18.0f, "cross",
                      {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        sound.PlaySound("tap");
        mainMenu->DeleteTower();
    }
}

// ---- the top bar ----

void MainMenuScreen::DrawTopBar(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    const float top = at.top;
    // Plain bands rather than a gradient: the software renderer fills rectangles far faster.
    // What a notch covers is the bar's own colour, as on a phone's status bar.
    if (top > 0.0f) d.AddRectFilled(ImVec2(0.0f, 0.0f), ImVec2(at.width, top), IM_COL32(14, 18, 30, 255));
    d.AddRectFilled(ImVec2(0.0f, top), ImVec2(at.width, top + at.barHeight * 0.5f), IM_COL32(14, 18, 30, 235));
    d.AddRectFilled(ImVec2(0.0f, top + at.barHeight * 0.5f), ImVec2(at.width, top + at.barHeight), IM_COL32(14, 18, 30, 205));
    d.AddLine(ImVec2(0.0f, top + at.barHeight), ImVec2(at.width, top + at.barHeight), Theme::Fade(Theme::kPanelEdge, 0.8f), ui.S(2.0f));
    DrawGoldCounter(ui, d, at);
    DrawWaveLabel(ui, d, at);
    DrawGemsAndMedals(ui, d, at);
    // What a kill pays, under the wave, once the run has started.
    if (const auto* session = manager.SessionData(); session != nullptr && session->IsStarted() && !manager.KillGold().IsZero()) {
        ui.Label(d, strings.Format("main.killGold", {manager.KillGold().ToString()}), ImVec2(at.centerX, top + ui.S(72.0f)), 14.0f,
                 Theme::kInkDim, false, ImVec2(0.5f, 0.0f));
    }
    if (ui.IconButton(d, "settings", ImVec2(at.right - ui.S(46.0f), top + at.barHeight * 0.5f), 28.0f, "gear",
                      {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        dialogsScreen.OpenSettings();
    }
}

void MainMenuScreen::DrawGoldCounter(Widgets& ui, ImDrawList& d, const ScreenLayout& at) const {
    const std::string goldText = mainMenu ? mainMenu->GoldCounterText() : std::string("0");
    const ImVec2 pillMin(at.left + ui.S(14.0f), at.top + ui.S(22.0f));
    const ImVec2 pillMax(at.left + ui.S(182.0f), at.top + ui.S(70.0f));
    d.AddRectFilled(pillMin, pillMax, IM_COL32(0, 0, 0, 140), ui.S(24.0f));
    d.AddRect(pillMin, pillMax, Theme::Fade(Theme::kGold, 0.55f), ui.S(24.0f), 0, ui.S(2.0f));
    DrawSpriteGlyph(d, "coin", ImVec2(pillMin.x + ui.S(24.0f), (pillMin.y + pillMax.y) * 0.5f), ui.S(36.0f));
    // Having paid, it swells and counts down; kill gold swells it only as its coin arrives.
    const float paid = mainMenu && !effects.CoinsInFlight() ? mainMenu->GoldScale() : 1.0f;
    const float swell = std::max(paid, effects.ArrivalScale());
    ui.Label(d, goldText, ImVec2(pillMin.x + ui.S(50.0f), (pillMin.y + pillMax.y) * 0.5f), 26.0f * swell, swell > 1.0f ? Theme::kInk : Theme::kGold,
             true, ImVec2(0.0f, 0.5f));
    // The player's level, under the gold.
    if (mainMenu) ui.Label(d, mainMenu->LevelText(), ImVec2(pillMin.x + ui.S(20.0f), pillMax.y + ui.S(1.0f)), 16.0f, Theme::kInk, true);
}

void MainMenuScreen::DrawWaveLabel(Widgets& ui, ImDrawList& d, const ScreenLayout& at) const {
    const std::string waveText = mainMenu ? mainMenu->Wave().Text() : strings.Format("main.wave", {WaveText(manager.CurrentWaveIndex())});
    // The label swells as a new wave begins.
    const float swell = mainMenu ? mainMenu->Wave().Scale() : 1.0f;
    ui.Label(d, waveText, ImVec2(at.centerX, at.top + ui.S(24.0f)), 30.0f * swell, Theme::kInk, true, ImVec2(0.5f, 0.0f));
}

void MainMenuScreen::DrawGemsAndMedals(Widgets& ui, ImDrawList& d, const ScreenLayout& at) const {
    if (!mainMenu) return;
    DrawSpriteGlyph(d, "gem", ImVec2(at.right - ui.S(188.0f), at.top + ui.S(30.0f)), ui.S(20.0f));
    ui.Label(d, mainMenu->GemText(), ImVec2(at.right - ui.S(174.0f), at.top + ui.S(30.0f)), 16.0f, Theme::kGem, true, ImVec2(0.0f, 0.5f));
    DrawSpriteGlyph(d, "medal", ImVec2(at.right - ui.S(188.0f), at.top + ui.S(60.0f)), ui.S(20.0f));
    const float swell = mainMenu->MedalScale();
    ui.Label(d, mainMenu->MedalCounterText(), ImVec2(at.right - ui.S(174.0f), at.top + ui.S(60.0f)), 16.0f * swell, swell > 1.0f ? Theme::kMedal : Theme::kInk,
             true, ImVec2(0.0f, 0.5f));
}

// ---- the bottom band ----

void MainMenuScreen::DrawManaBar(Widgets& ui, ImDrawList& d, const ScreenLayout& at) const {
    if (!mainMenu) return;
    const ImVec2 barMin(at.left + ui.S(14.0f), at.bottom - ui.S(16.0f));
    const ImVec2 barMax(at.right - ui.S(14.0f), at.bottom - ui.S(6.0f));
    d.AddRectFilled(barMin, barMax, IM_COL32(0, 0, 0, 150), ui.S(5.0f));
    const float fill = mainMenu->ManaFill();
    if (fill > 0.0f) {
        d.AddRectFilled(barMin, ImVec2(barMin.x + (barMax.x - barMin.x) * fill, barMax.y),
                        mainMenu->IsManaFull() ? Theme::Shade(Theme::kMana, 0.25f) : Theme::kMana, ui.S(5.0f));
    }
    ui.Label(d, "<sprite name=mana> " + mainMenu->ManaText(), ImVec2(barMax.x, barMin.y - ui.S(2.0f)), 13.0f, Theme::kInk, true,
             ImVec2(1.0f, 1.0f));
}

// The start button, while the run has not started; it takes taps once a tower stands.
void MainMenuScreen::DrawStartButton(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    if (!mainMenu || !mainMenu->IsStartVisible()) return;
    const float buttonWidth = ui.S(260.0f);
    const ImVec2 min(at.centerX - buttonWidth * 0.5f, at.bottom - at.bottomBand + ui.S(22.0f));
    const ImVec2 max(at.centerX + buttonWidth * 0.5f, min.y + ui.S(76.0f));
    const bool startable = mainMenu->IsStartInteractable();
    if (ui.Button(d, "start", min, max, strings.Text("main.start"), {Theme::kGo, Theme::kGoDark}, startable, 34.0f)) {
        sound.PlaySound("start");
        mainMenu->StartSession();
        notices.Post(strings.Format("main.waveBegins", {WaveText(manager.CurrentWaveIndex())}));
    }
    if (!startable) {
        ui.Label(d, strings.Text("main.placeHint"), ImVec2(at.centerX, min.y - ui.S(10.0f)), 18.0f, Theme::kInk, true,
                 ImVec2(0.5f, 1.0f));
    }
}

// The reset button, during a run; it wakes at the wave a run becomes resettable, and its mark pulses
// until the player's first reset.
void MainMenuScreen::DrawResetButton(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    const auto* session = manager.SessionData();
    if (!mainMenu || session == nullptr || !session->IsStarted()) return;
    const ImVec2 min(at.left + ui.S(18.0f), at.bottom - at.bottomBand + ui.S(34.0f));
    const ImVec2 max(min.x + ui.S(150.0f), min.y + ui.S(62.0f));
    if (mainMenu->IsResetMarkShown()) {
        const float glow = mainMenu->ResetMarkAlpha();
        d.AddRect(ImVec2(min.x - ui.S(5.0f), min.y - ui.S(5.0f)), ImVec2(max.x + ui.S(5.0f), max.y + ui.S(5.0f)),
                  Theme::Fade(Theme::kGold, glow), ui.S(20.0f), 0, ui.S(4.0f));
    }
    const bool resettable = mainMenu->IsResetInteractable();
    if (ui.Button(d, "reset", min, max, strings.Text("main.reset"), {Theme::kDanger, IM_COL32(150, 30, 30, 255)}, resettable, 24.0f)) {
        sound.PlaySound("tap");
        mainMenu->ResetSession();
    }
    if (!resettable) {
        ui.Label(d, strings.Format("main.resetFrom", {std::to_string(Data::SessionData::ResetCap)}), ImVec2((min.x + max.x) * 0.5f, min.y - ui.S(4.0f)), 14.0f,
                 Theme::kInkDim, false, ImVec2(0.5f, 1.0f));
    }
}

}  // namespace Tavrel::K590::Frontend
