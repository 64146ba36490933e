#include "frontend/HudScreen.h"

#include "frontend/BattlefieldView.h"
#include "frontend/BoostViews.h"
#include "frontend/LiveBattlefield.h"
#include "frontend/PlaceholderBattlefield.h"
#include "frontend/SpriteGlyphs.h"
#include "frontend/Theme.h"
#include "frontend/Widgets.h"

#include <imgui.h>

#include "game/battle/effects/CameraShake.h"
#include "game/rewards/AirDropCrate.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Tavrel::K590::Frontend {

namespace {

using Tavrel::Common::Numerics::Big;

// A wave of 1000 or more shows in the suffixed form of the big numbers.
std::string WaveText(std::int32_t wave) {
    return wave >= 1000 ? Big(static_cast<float>(wave)).ToString() : std::to_string(wave);
}

}  // namespace

HudScreen::HudScreen(const Services& services)
    : game(services.game), manager(services.game.Manager()), audio(services.audio), fonts(services.fonts), outputs(services.outputs),
      dialogs(services.realClock), notices(services.realClock), battlefield(services.fonts, services.textures), realClock(services.realClock),
      settingMenu(services.game.Manager()), exitDialog(services.game.Manager(), dialogs), sound(services.audio),
      resetDialog(services.game.Manager(), services.game.Player(), &services.game.Time(), dialogs), insets(services.safeArea) {
    sound.BGM().push_back("music");
    sound.SetBossAlertSFX("boss_alert");
    overlay.readMemory = [] {
        // Pages of the whole mapping and of what is resident, from the kernel's count when it has one.
        Tavrel::Common::Debugging::HardwareInfo::Memory memory;
        if (FILE* file = std::fopen("/proc/self/statm", "r")) {
            long long size = 0;
            long long resident = 0;
            if (std::fscanf(file, "%lld %lld", &size, &resident) == 2) {
                memory.reserved = size * 4096;
                memory.allocated = resident * 4096;
            }
            std::fclose(file);
        }
        return memory;
    };
    if (auto* map = game.MapController()) bossAlert = map->OnBossAlert.Subscribe([this](bool play) { sound.PlayBossAlert(play); });
    // A reset rebuilds the profile's towers: the list starts again on them and the screen follows the new run.
    gameReset = manager.OnGameReset.Subscribe([this] {
        if (game.Player() != nullptr) towerList = std::make_unique<UI::Tower::TowerList>(manager, *game.Player(), dialogs);
        hitPointBars.clear();
        followedSession = nullptr;
    });
    // The desktop's rewarded video, and the dialogs the broker's notices show in.
    game.Ads().SetFirstService(&houseVideo);
    game.Ads().SetNotices(&dialogs);
}

void HudScreen::StartMusic() { sound.PlayMusic(game.Random().cosmetic); }

void HudScreen::OnKey(const std::string& key) {
    if (key == "F3") {
        overlayWanted = !overlayWanted;
        return;
    }
    if (key != "Escape") return;
    if (houseVideo.IsShowing()) {
        houseVideo.Skip();
        return;
    }
    if (const auto* top = dialogs.Top()) {
        dialogs.Hide(std::string(top->name));
        return;
    }
    exitDialog.Open();
}

void HudScreen::OpenSettings() {
    if (!dialogs.Show(SettingMenuName, {"Settings", "", 0.0f, [this] {
                                            settingMenu.OnHide();
                                            notices.Post("Settings saved");
                                        }})) {
        return;
    }
    settingMenu.OnShow();
}

void HudScreen::Follow() {
    const auto* session = manager.SessionData();
    if (session == nullptr) return;
    if (!mainMenu) {
        mainMenu = std::make_unique<UI::Main::MainMenu>(manager, game.Player(), dialogs);
        if (game.Player() != nullptr) towerList = std::make_unique<UI::Tower::TowerList>(manager, *game.Player(), dialogs);
        boostDialogs = std::make_unique<UI::Main::BoostDialogs>(manager, game.Player(), dialogs);
        // Tripling a boost for a watched video goes through the same broker as the bonuses.
        boostDialogs->SetAdvertisementBroker(&game.Ads());
        manager.SetBoostDialogs(boostDialogs.get());
    }
    if (session == followedSession) return;
    followedSession = session;
    mainMenu->Show();
    pedestalEvents.Clear();
    if (auto* map = game.MapController(); map != nullptr && towerList) {
        for (auto* pedestal : map->Pedestals()) {
            pedestalEvents += pedestal->OnOpenTowerList.Subscribe([this](Map::Pedestal&) {
                towerScroll.SetScrollOffset(0.0f);
                towerList->Open();
            });
        }
    }
}

void HudScreen::FollowEnemies() {
    auto* map = game.MapController();
    if (map == nullptr) return;
    std::vector<Enemy::EnemyController*> walking(map->ActiveEnemies().begin(), map->ActiveEnemies().end());
    if (auto* boss = map->ActiveBoss(); boss != nullptr && boss->IsMoving()) walking.push_back(boss);
    for (auto it = hitPointBars.begin(); it != hitPointBars.end();) {
        if (std::find(walking.begin(), walking.end(), it->first) == walking.end()) {
            it = hitPointBars.erase(it);
        } else {
            ++it;
        }
    }
    for (auto* enemy : walking) {
        if (hitPointBars.count(enemy) == 0) hitPointBars[enemy].Initialize(*enemy);
    }
}

ImVec2 HudScreen::FollowSafeArea(float width, float height) {
    Tavrel::Common::UI::ScreenState screen;
    screen.width = width;
    screen.height = height;
    screen.orientation = width > height ? 1 : 0;
    // Only a phone has a safe area smaller than its screen; a desktop window is safe all over.
    screen.isPhone = insets.has_value();
    const SafeInsets cut = insets.value_or(SafeInsets{});
    screen.safeArea = {cut.left, cut.top, std::max(0.0f, width - cut.left - cut.right), std::max(0.0f, height - cut.top - cut.bottom)};
    if (!safeArea) {
        safeArea = std::make_unique<Tavrel::Common::UI::UISafeArea>(safeAreaScreen, &hudAnchors, width, height);
        safeArea->Initialize(screen);
        safeArea->ConformToSafeArea();
    }
    safeArea->SetCanvasSize(width, height);
    safeArea->Update(screen);
    return ImVec2(width * hudAnchors.minX, height * hudAnchors.minY);
}

BattlefieldSnapshot HudScreen::Battlefield(float width, float height, float top, float bottom) const {
    LiveBattlefieldLook look;
    look.tintAlpha = tintAlpha;
    look.hitPointBar = [this](const Enemy::EnemyController& enemy) -> const UI::Main::EnemyHPBar* {
        const auto found = hitPointBars.find(&enemy);
        return found == hitPointBars.end() ? nullptr : &found->second;
    };
    if (const auto* shake = game.GetScene().FindObjectOfType<VisualEffect::CameraShake>(); shake != nullptr && !shake->ShakesRotation()) {
        look.shakeX = shake->Offset().x;
        look.shakeZ = shake->Offset().z;
    }
    BattlefieldSnapshot snapshot = LiveBattlefield(game, look);
    // A game without a map still shows a field to look at.
    if (snapshot.pedestals.empty() && snapshot.groundPath.empty()) snapshot = PlaceholderBattlefield({0.0f, top, width, bottom});
    // Fit the map into the band between the bars, then widen the world to the whole window so that
    // the grass runs on under the bars.
    const auto core = snapshot.world;
    const float bandWidth = width;
    const float bandHeight = bottom - top;
    const float scale = std::min(bandWidth / (core.maxX - core.minX), bandHeight / (core.maxY - core.minY));
    const float centerX = (core.minX + core.maxX) * 0.5f;
    const float centerZ = (core.minY + core.maxY) * 0.5f;
    const float bandCenterY = (top + bottom) * 0.5f;
    snapshot.world = {centerX - width * 0.5f / scale, centerZ - (height - bandCenterY) / scale, centerX + width * 0.5f / scale,
                      centerZ + bandCenterY / scale};
    snapshot.screen = {0.0f, 0.0f, width, height};
    // The shake comes in world units.
    snapshot.shakeX *= scale;
    snapshot.shakeY *= scale;
    snapshot.tint.a = tintAlpha;
    snapshot.shadows = outputs.Shadows();
    snapshot.postProcessing = outputs.PostProcessing();
    snapshot.time = time;
    return snapshot;
}

void HudScreen::Draw() {
    time = static_cast<float>(realClock.Time());
    Follow();
    FollowEnemies();
    if (mainMenu) mainMenu->Tick(std::max(0.0f, time - lastTime));
    lastTime = time;
    dialogs.Update();
    notices.Update();
    houseVideo.Update();
    targets.Clear();

    const ImGuiIO& io = ImGui::GetIO();
    const float width = io.DisplaySize.x;
    const float height = io.DisplaySize.y;
    // The screen is laid out inside the safe area; the battlefield and the bars' backgrounds fill it all.
    const ImVec2 safeMin = FollowSafeArea(width, height);
    const float left = safeMin.x;
    const float top = safeMin.y;
    const float right = width * hudAnchors.maxX;
    const float bottom = height * hudAnchors.maxY;
    const float centerX = (left + right) * 0.5f;
    const float scale = std::max(0.25f, std::min((right - left) / Theme::kReferenceWidth, (bottom - top) / Theme::kReferenceHeight));
    Widgets ui(fonts, targets, scale);
    const float barHeight = ui.S(92.0f);
    const float bottomBand = ui.S(120.0f);

    const BattlefieldSnapshot field = Battlefield(width, height, top + barHeight, bottom - bottomBand);
    battlefield.Draw(*ImGui::GetBackgroundDrawList(), field);

    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                     ImGuiWindowFlags_NoScrollWithMouse);
    ImDrawList& d = *ImGui::GetWindowDrawList();
    ui.SetBlocked(!dialogs.Shown().empty() || houseVideo.IsShowing());
    TapCrates(ui, field);
    // The bonus icons float over the field's left edge (before the field: they take the tap).
    DrawBonusPanel(ui, d, ImVec2(left, top + barHeight));

    // The run's pedestals take taps (a touch-sized area around each); the rest of the field deselects.
    if (auto* map = game.MapController(); map != nullptr && field.pedestals.size() == map->SessionPedestals().size()) {
        const BattlefieldView view(field.world, field.screen, field.shakeX, field.shakeY);
        const float reach = std::max(view.Scale() * 0.6f, ui.S(34.0f));
        // The delete button floats over the pedestal's upper right (before the pedestals: it takes the tap).
        if (const auto* pedestal = mainMenu ? mainMenu->DeleteButton() : nullptr) {
            const auto& run = map->SessionPedestals();
            const auto at = std::find(run.begin(), run.end(), pedestal);
            if (at != run.end()) {
                const ScreenPoint c = view.ToScreen(field.pedestals[static_cast<std::size_t>(at - run.begin())].position);
                if (ui.IconButton(d, "delete", ImVec2(c.x + reach * 0.9f, c.y - reach * 0.9f), 18.0f, "cross",
                                  {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
                    sound.PlaySound("tap");
                    mainMenu->DeleteTower();
                }
            }
        }
        for (std::size_t i = 0; i < field.pedestals.size(); ++i) {
            const ScreenPoint c = view.ToScreen(field.pedestals[i].position);
            if (ui.Area("pedestal-" + std::to_string(i), ImVec2(c.x - reach, c.y - reach), ImVec2(c.x + reach, c.y + reach))) {
                sound.PlaySound("tap");
                map->SessionPedestals()[i]->Tap();
            }
        }
        if (ui.Area("ground", ImVec2(0.0f, top + barHeight), ImVec2(width, bottom - bottomBand))) manager.SelectPedestal(nullptr);
    }

    // The top bar.
    // Plain bands rather than a gradient: the software renderer fills rectangles far faster.
    // What a notch covers is the bar's own colour, as on a phone's status bar.
    if (top > 0.0f) d.AddRectFilled(ImVec2(0.0f, 0.0f), ImVec2(width, top), IM_COL32(14, 18, 30, 255));
    d.AddRectFilled(ImVec2(0.0f, top), ImVec2(width, top + barHeight * 0.5f), IM_COL32(14, 18, 30, 235));
    d.AddRectFilled(ImVec2(0.0f, top + barHeight * 0.5f), ImVec2(width, top + barHeight), IM_COL32(14, 18, 30, 205));
    d.AddLine(ImVec2(0.0f, top + barHeight), ImVec2(width, top + barHeight), Theme::Fade(Theme::kPanelEdge, 0.8f), ui.S(2.0f));
    const std::string goldText = mainMenu ? mainMenu->GoldText() : std::string("0");
    const ImVec2 pillMin(left + ui.S(14.0f), top + ui.S(22.0f));
    const ImVec2 pillMax(left + ui.S(182.0f), top + ui.S(70.0f));
    d.AddRectFilled(pillMin, pillMax, IM_COL32(0, 0, 0, 140), ui.S(24.0f));
    d.AddRect(pillMin, pillMax, Theme::Fade(Theme::kGold, 0.55f), ui.S(24.0f), 0, ui.S(2.0f));
    DrawSpriteGlyph(d, "coin", ImVec2(pillMin.x + ui.S(24.0f), (pillMin.y + pillMax.y) * 0.5f), ui.S(36.0f));
    ui.Label(d, goldText, ImVec2(pillMin.x + ui.S(50.0f), (pillMin.y + pillMax.y) * 0.5f), 26.0f, Theme::kGold, true,
             ImVec2(0.0f, 0.5f));

    const auto* session = manager.SessionData();
    const std::int32_t wave = manager.CurrentWaveIndex();
    const std::string waveText = mainMenu ? mainMenu->Wave().Text() : "WAVE " + WaveText(wave);
    const float swell = mainMenu ? mainMenu->Wave().Scale() : 1.0f;
    ui.Label(d, waveText, ImVec2(centerX, top + ui.S(24.0f)), 30.0f * swell, Theme::kInk, true, ImVec2(0.5f, 0.0f));
    // Gems and medals, small, between the wave and the gear; the mana bar along the bottom edge.
    if (mainMenu) {
        DrawSpriteGlyph(d, "gem", ImVec2(right - ui.S(188.0f), top + ui.S(30.0f)), ui.S(20.0f));
        ui.Label(d, mainMenu->GemText(), ImVec2(right - ui.S(174.0f), top + ui.S(30.0f)), 16.0f, Theme::kGem, true, ImVec2(0.0f, 0.5f));
        DrawSpriteGlyph(d, "medal", ImVec2(right - ui.S(188.0f), top + ui.S(60.0f)), ui.S(20.0f));
        ui.Label(d, mainMenu->MedalText(), ImVec2(right - ui.S(174.0f), top + ui.S(60.0f)), 16.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
        const ImVec2 barMin(left + ui.S(14.0f), bottom - ui.S(16.0f));
        const ImVec2 barMax(right - ui.S(14.0f), bottom - ui.S(6.0f));
        d.AddRectFilled(barMin, barMax, IM_COL32(0, 0, 0, 150), ui.S(5.0f));
        const float fill = mainMenu->ManaFill();
        if (fill > 0.0f) {
            d.AddRectFilled(barMin, ImVec2(barMin.x + (barMax.x - barMin.x) * fill, barMax.y),
                            mainMenu->IsManaFull() ? Theme::Shade(Theme::kMana, 0.25f) : Theme::kMana, ui.S(5.0f));
        }
        ui.Label(d, "<sprite name=mana> " + mainMenu->ManaText(), ImVec2(barMax.x, barMin.y - ui.S(2.0f)), 13.0f, Theme::kInk, true,
                 ImVec2(1.0f, 1.0f));
    }
    if (session != nullptr && session->IsStarted() && !manager.KillGold().IsZero()) {
        ui.Label(d, "<sprite name=coin> +" + manager.KillGold().ToString() + " a kill", ImVec2(centerX, top + ui.S(72.0f)),
                 14.0f, Theme::kInkDim, false, ImVec2(0.5f, 0.0f));
    }
    if (mainMenu) DrawBoostIndicators(ui, d, *mainMenu, ImVec2(left + ui.S(14.0f), top + barHeight + ui.S(10.0f)));
    if (ui.IconButton(d, "settings", ImVec2(right - ui.S(46.0f), top + barHeight * 0.5f), 28.0f, "gear", {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        OpenSettings();
    }

    // The start button, while the run has not started; it takes taps once a tower stands.
    if (mainMenu && mainMenu->IsStartVisible()) {
        const float buttonWidth = ui.S(260.0f);
        const ImVec2 min(centerX - buttonWidth * 0.5f, bottom - bottomBand + ui.S(22.0f));
        const ImVec2 max(centerX + buttonWidth * 0.5f, min.y + ui.S(76.0f));
        const bool startable = mainMenu->IsStartInteractable();
        if (ui.Button(d, "start", min, max, "START", {Theme::kGo, Theme::kGoDark}, startable, 34.0f)) {
            sound.PlaySound("start");
            mainMenu->StartSession();
            notices.Post("Wave " + WaveText(manager.CurrentWaveIndex()) + " begins!");
        }
        if (!startable) {
            ui.Label(d, "Tap a pedestal to place a tower", ImVec2(centerX, min.y - ui.S(10.0f)), 18.0f, Theme::kInk, true,
                     ImVec2(0.5f, 1.0f));
        }
    }

    // The reset button, during a run; it wakes at the wave a run becomes resettable, and its mark pulses
    // until the player's first reset.
    if (mainMenu && session != nullptr && session->IsStarted()) {
        const ImVec2 min(left + ui.S(18.0f), bottom - bottomBand + ui.S(34.0f));
        const ImVec2 max(min.x + ui.S(150.0f), min.y + ui.S(62.0f));
        if (mainMenu->IsResetMarkShown()) {
            const float glow = mainMenu->ResetMarkAlpha();
            d.AddRect(ImVec2(min.x - ui.S(5.0f), min.y - ui.S(5.0f)), ImVec2(max.x + ui.S(5.0f), max.y + ui.S(5.0f)),
                      Theme::Fade(Theme::kGold, glow), ui.S(20.0f), 0, ui.S(4.0f));
        }
        const bool resettable = mainMenu->IsResetInteractable();
        if (ui.Button(d, "reset", min, max, "RESET", {Theme::kDanger, IM_COL32(150, 30, 30, 255)}, resettable, 24.0f)) {
            sound.PlaySound("tap");
            mainMenu->ResetSession();
        }
        if (!resettable) {
            ui.Label(d, "from wave " + std::to_string(Data::SessionData::ResetCap), ImVec2((min.x + max.x) * 0.5f, min.y - ui.S(4.0f)),
                     14.0f, Theme::kInkDim, false, ImVec2(0.5f, 1.0f));
        }
    }

    // The dialogs, the top one last.
    DrawBonusDialogs(ui, d);
    if (!dialogs.Shown().empty() && !IsBonusDialog(dialogs.Top()->name)) {
        ui.SetBlocked(houseVideo.IsShowing());
        d.AddRectFilled(ImVec2(0.0f, 0.0f), io.DisplaySize, IM_COL32(0, 0, 8, 150));
        const auto& dialog = *dialogs.Top();
        if (dialog.name == UI::Tower::TowerList::DialogName && towerList) {
            DrawTowerList(ui, d, ImVec2(left + ui.S(16.0f), top + barHeight + ui.S(8.0f)), ImVec2(right - ui.S(16.0f), bottom - ui.S(16.0f)));
            ImGui::End();
            ImGui::PopStyleVar(2);
            return;
        }
        if (dialog.name == UI::Reset::ResetDialog::DialogName) {
            DrawResetDialog(ui, d, width, height);
        } else {
            DrawDialog(ui, d, dialog, width, height);
        }
    }

    // The overlay in the top-left corner, over the bar.
    if (overlayWanted != overlay.IsEnabled()) {
        if (overlayWanted) {
            overlay.Enable(static_cast<int>(width), static_cast<int>(height));
        } else {
            overlay.Disable();
        }
    }
    overlay.Update(1.0f, io.DeltaTime);
    for (const auto& label : overlay.Labels()) {
        const auto& c = label.color;
        const ImU32 color = IM_COL32(static_cast<int>(c.r * 255.0f), static_cast<int>(c.g * 255.0f), static_cast<int>(c.b * 255.0f), 255);
        const ImVec2 at(static_cast<float>(label.rect.x), static_cast<float>(label.rect.y));
        d.AddRectFilled(at, ImVec2(at.x + ui.S(300.0f), at.y + ui.S(18.0f) * 2.2f), IM_COL32(0, 0, 0, 150), ui.S(4.0f));
        ui.Label(d, label.text, at, 14.0f, color, true);
    }

    // Notices, newest at the bottom, over the battlefield.
    float noticeY = bottom - bottomBand - ui.S(16.0f);
    for (auto it = notices.Notices().rbegin(); it != notices.Notices().rend(); ++it) {
        const float opacity = notices.Opacity(*it);
        TextStyle style;
        style.size = ui.S(20.0f);
        style.bold = true;
        const auto runs = Tavrel::Engine::ParseRichText(it->text);
        const ImVec2 size = MeasureRichText(fonts, runs, style);
        const ImVec2 min(centerX - size.x * 0.5f - ui.S(18.0f), noticeY - size.y - ui.S(14.0f));
        const ImVec2 max(centerX + size.x * 0.5f + ui.S(18.0f), noticeY);
        d.AddRectFilled(min, max, Theme::Fade(IM_COL32(10, 12, 20, 210), opacity), ui.S(16.0f));
        DrawRichText(d, fonts, ImVec2(min.x + ui.S(18.0f), min.y + ui.S(6.0f)), runs, style, opacity);
        noticeY = min.y - ui.S(8.0f);
    }

    DrawHouseVideo(ui, d);

    ImGui::End();
    ImGui::PopStyleVar(2);
}

void HudScreen::DrawPanel(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max, std::string_view title) const {
    ui.Panel(d, min, max, Theme::kPanel, Theme::kPanelEdge, 22.0f);
    d.AddRectFilled(min, ImVec2(max.x, min.y + ui.S(64.0f)), IM_COL32(44, 56, 90, 255), ui.S(22.0f), ImDrawFlags_RoundCornersTop);
    ui.Label(d, title, ImVec2((min.x + max.x) * 0.5f, min.y + ui.S(32.0f)), 30.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
}

void HudScreen::DrawResetDialog(Widgets& ui, ImDrawList& d, float width, float height) {
    const float panelWidth = std::min(width - ui.S(40.0f), ui.S(460.0f));
    const float panelHeight = ui.S(520.0f);
    const ImVec2 min(width * 0.5f - panelWidth * 0.5f, height * 0.5f - panelHeight * 0.5f);
    const ImVec2 max(min.x + panelWidth, min.y + panelHeight);
    const float centerX = width * 0.5f;
    DrawPanel(ui, d, min, max, "RESET");

    ui.Label(d, resetDialog.CurrentWaveText(), ImVec2(centerX, min.y + ui.S(96.0f)), 18.0f, Theme::kInk, false, ImVec2(0.5f, 0.5f));
    const ImU32 medalColor = resetDialog.IsMedalHighlighted() ? Theme::kGold : Theme::kInk;
    ui.Label(d, resetDialog.MedalText(), ImVec2(centerX - ui.S(16.0f), min.y + ui.S(150.0f)), 30.0f, medalColor, true, ImVec2(1.0f, 0.5f));
    ui.Label(d, resetDialog.GemText(), ImVec2(centerX + ui.S(16.0f), min.y + ui.S(150.0f)), 30.0f, Theme::kGem, true, ImVec2(0.0f, 0.5f));

    // The two options, each a switch.
    struct Row {
        const char* id;
        std::string label;
        bool isOn;
        void (UI::Reset::ResetDialog::*toggle)(bool);
    };
    const Row rows[] = {
        {"double", "Double the <sprite name=icon_medal>", resetDialog.UseX2(), &UI::Reset::ResetDialog::ToggleX2},
        {"keepwave", resetDialog.WaveText(), resetDialog.UseKeepWave(), &UI::Reset::ResetDialog::ToggleKeepWave},
    };
    float y = min.y + ui.S(196.0f);
    for (const Row& row : rows) {
        ui.Label(d, row.label, ImVec2(min.x + ui.S(28.0f), y + ui.S(24.0f)), 20.0f, Theme::kInk, false, ImVec2(0.0f, 0.5f));
        bool value = row.isOn;
        if (ui.Switch(d, row.id, ImVec2(max.x - ui.S(136.0f), y + ui.S(2.0f)), ImVec2(max.x - ui.S(28.0f), y + ui.S(46.0f)), value)) {
            sound.PlaySound("tap");
            (resetDialog.*row.toggle)(value);
        }
        y += ui.S(66.0f);
    }

    const float buttonWidth = (panelWidth - ui.S(72.0f)) * 0.5f;
    const ImVec2 cancelMin(min.x + ui.S(24.0f), max.y - ui.S(96.0f));
    const ImVec2 confirmMin(max.x - ui.S(24.0f) - buttonWidth, cancelMin.y);
    const ImVec2 confirmMax(confirmMin.x + buttonWidth, confirmMin.y + ui.S(66.0f));
    if (ui.Button(d, "cancel", cancelMin, ImVec2(cancelMin.x + buttonWidth, cancelMin.y + ui.S(66.0f)), "CANCEL",
                  {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        dialogs.Hide(UI::Reset::ResetDialog::DialogName);
    } else if (resetDialog.IsResetButtonShown()) {
        if (ui.Button(d, "reset-confirm", confirmMin, confirmMax, "RESET", {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
            sound.PlaySound("start");
            resetDialog.ResetSingle();
            notices.Post("A new run begins on wave 1");
        }
    } else if (resetDialog.IsGemButtonShown()) {
        const bool affordable = resetDialog.IsGemButtonInteractable();
        if (ui.Button(d, "reset-gem", confirmMin, confirmMax, "RESET " + resetDialog.PriceText(), {Theme::kGem, Theme::Shade(Theme::kGem, 0.4f)},
                      affordable)) {
            sound.PlaySound("start");
            resetDialog.ResetDouble();
            if (!resetDialog.IsShown()) notices.Post("A new run begins on wave " + WaveText(manager.CurrentWaveIndex()));
        }
        if (!affordable) {
            ui.Label(d, "Not enough <sprite name=icon_gem>", ImVec2(confirmMin.x + buttonWidth * 0.5f, confirmMin.y - ui.S(8.0f)), 16.0f,
                     Theme::kDanger, false, ImVec2(0.5f, 1.0f));
        }
    }
}

void HudScreen::DrawDialog(Widgets& ui, ImDrawList& d, const Tavrel::Engine::DialogService::Dialog& dialog, float width, float height) {
    const bool settings = dialog.name == SettingMenuName;
    const bool boost = boostDialogs && (dialog.name == boostDialogs->damage.Name() || dialog.name == boostDialogs->speed.Name());
    const float panelWidth = std::min(width - ui.S(40.0f), ui.S(440.0f));
    const float panelHeight = settings ? ui.S(610.0f) : boost ? ui.S(420.0f) : ui.S(280.0f);
    const ImVec2 min(width * 0.5f - panelWidth * 0.5f, height * 0.5f - panelHeight * 0.5f);
    const ImVec2 max(min.x + panelWidth, min.y + panelHeight);
    DrawPanel(ui, d, min, max, dialog.title);
    const std::string name = dialog.name;
    if (boost) {
        DrawBoostDialog(ui, d, name, min, max);
    } else if (settings) {
        using Menu = UI::Setting::SettingMenu;
        struct Row {
            const char* id;
            const char* label;
            const Menu::Toggle& toggle;
            void (Menu::*set)(bool);
        };
        const Row rows[] = {
            {"music", "Music", settingMenu.Music(), &Menu::ToggleMusic},
            {"sound", "Sound", settingMenu.Sound(), &Menu::ToggleSound},
            {"shadow", "Shadows", settingMenu.Shadow(), &Menu::ToggleShadow},
            {"postprocessing", "Post-processing", settingMenu.PostProcessing(), &Menu::TogglePostProcessing},
            {"screenawake", "Keep screen awake", settingMenu.ScreenAwake(), &Menu::ToggleScreenAwake},
            {"framerate", "Lock frame rate", settingMenu.Framerate(), &Menu::ToggleLockFrameRate},
        };
        float y = min.y + ui.S(88.0f);
        for (const Row& row : rows) {
            ui.Label(d, row.label, ImVec2(min.x + ui.S(28.0f), y + ui.S(24.0f)), 22.0f, Theme::kInk, false, ImVec2(0.0f, 0.5f));
            bool value = row.toggle.isOn;
            if (ui.Switch(d, row.id, ImVec2(max.x - ui.S(136.0f), y + ui.S(4.0f)), ImVec2(max.x - ui.S(28.0f), y + ui.S(48.0f)), value)) {
                sound.PlaySound("tap");
                (settingMenu.*row.set)(value);
            }
            d.AddLine(ImVec2(min.x + ui.S(24.0f), y + ui.S(62.0f)), ImVec2(max.x - ui.S(24.0f), y + ui.S(62.0f)),
                      Theme::Fade(Theme::kPanelEdge, 0.35f), ui.S(1.0f));
            y += ui.S(66.0f);
        }
        const ImVec2 closeMin(width * 0.5f - ui.S(110.0f), max.y - ui.S(92.0f));
        if (ui.Button(d, "close", closeMin, ImVec2(closeMin.x + ui.S(220.0f), closeMin.y + ui.S(66.0f)), "CLOSE",
                      {Theme::kAction, Theme::kActionDark})) {
            sound.PlaySound("tap");
            dialogs.Hide(name);
        }
    } else {
        ui.Label(d, dialog.message, ImVec2(width * 0.5f, min.y + ui.S(120.0f)), 22.0f, Theme::kInk, false, ImVec2(0.5f, 0.5f));
        const float buttonWidth = (panelWidth - ui.S(72.0f)) * 0.5f;
        const ImVec2 cancelMin(min.x + ui.S(24.0f), max.y - ui.S(96.0f));
        const ImVec2 exitMin(max.x - ui.S(24.0f) - buttonWidth, cancelMin.y);
        const bool isExit = name == ExitDialogName;
        if (ui.Button(d, "cancel", cancelMin, ImVec2(cancelMin.x + buttonWidth, cancelMin.y + ui.S(66.0f)), isExit ? "CANCEL" : "OK",
                      {Theme::kAction, Theme::kActionDark})) {
            sound.PlaySound("tap");
            if (isExit) {
                exitDialog.Cancel();
            } else {
                dialogs.Hide(name);
            }
        } else if (isExit && ui.Button(d, "exit", exitMin, ImVec2(exitMin.x + buttonWidth, exitMin.y + ui.S(66.0f)), "EXIT",
                                           {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
            exitDialog.Exit();
        }
    }
}

void HudScreen::DrawTowerList(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max) {
    DrawPanel(ui, d, min, max, "TOWERS");
    const float centerX = (min.x + max.x) * 0.5f;
    const float rowHeight = ui.S(132.0f);
    const float listTop = min.y + ui.S(76.0f);
    const float listBottom = max.y - ui.S(96.0f);
    towerScroll.SetCellSize(rowHeight);
    towerScroll.SetViewportSize(listBottom - listTop);
    towerScroll.SetCellCount(towerList->NumberOfCells());
    // A finger drags the list; a mouse wheel turns it.
    const ImGuiIO& io = ImGui::GetIO();
    const bool inside = io.MousePos.x >= min.x && io.MousePos.x <= max.x && io.MousePos.y >= listTop && io.MousePos.y <= listBottom;
    if (inside) {
        float offset = towerScroll.ScrollOffset() - io.MouseWheel * rowHeight * 0.5f;
        if (io.MouseDown[0] && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 4.0f)) offset -= io.MouseDelta.y;
        towerScroll.SetScrollOffset(offset);
    }
    d.PushClipRect(ImVec2(min.x, listTop), ImVec2(max.x, listBottom), true);
    const auto visible = towerScroll.VisibleRange();
    for (int i = visible.first; i < visible.first + visible.count; ++i) {
        auto* cell = towerList->CellAt(i);
        if (cell == nullptr) continue;
        const ImVec2 rowMin(min.x + ui.S(14.0f), listTop + towerScroll.CellOffset(i));
        const ImVec2 rowMax(max.x - ui.S(14.0f), rowMin.y + rowHeight - ui.S(10.0f));
        const ImU32 rarity = Theme::RarityColor(static_cast<int>(cell->Tower()->Rarity()));
        d.AddRectFilled(rowMin, rowMax, IM_COL32(24, 30, 48, 255), ui.S(14.0f));
        d.AddRectFilled(rowMin, ImVec2(rowMin.x + ui.S(8.0f), rowMax.y), rarity, ui.S(14.0f), ImDrawFlags_RoundCornersLeft);
        // The tower's model turns once every twenty seconds.
        constexpr float kTurnPerSecond = 2.0f * 3.14159265f / 20.0f;
        const ImVec2 model(rowMin.x + ui.S(66.0f), (rowMin.y + rowMax.y) * 0.5f);
        d.AddCircleFilled(model, ui.S(46.0f), IM_COL32(14, 18, 30, 255), 28);
        BattlefieldRenderer::DrawTowerModel(d, model, ui.S(30.0f), cell->Tower()->Name(), static_cast<int>(cell->Tower()->Rarity()),
                                            time * kTurnPerSecond + static_cast<float>(i));
        const float x = rowMin.x + ui.S(124.0f);
        ui.Label(d, cell->NameText(), ImVec2(x, rowMin.y + ui.S(10.0f)), 22.0f, rarity, true);
        ui.Label(d, cell->GradeText(), ImVec2(x, rowMin.y + ui.S(40.0f)), 18.0f, Theme::kGold);
        ui.Label(d, cell->LevelText() + "   DPS " + cell->Tower()->DPS().ToString(), ImVec2(x, rowMin.y + ui.S(66.0f)), 18.0f,
                 Theme::kInk);
        // A kind whose skill is not bound to the tower shows none rather than claiming it has none.
        if (!cell->Skill().Name().empty()) ui.Label(d, cell->Skill().Name(), ImVec2(x, rowMin.y + ui.S(92.0f)), 16.0f, Theme::kInkDim);
        // The button takes taps only where the list shows it.
        const ImVec2 equipMin(rowMax.x - ui.S(132.0f), rowMin.y + ui.S(30.0f));
        const ImVec2 equipMax(rowMax.x - ui.S(14.0f), equipMin.y + ui.S(62.0f));
        const bool whole = equipMin.y >= listTop && equipMax.y <= listBottom;
        if (ui.Button(d, "equip-" + std::to_string(i), equipMin, equipMax, "EQUIP", {Theme::kGo, Theme::kGoDark}, whole, 22.0f)) {
            sound.PlaySound("tap");
            d.PopClipRect();
            cell->SelectTower();
            return;
        }
    }
    d.PopClipRect();
    const ImVec2 closeMin(centerX - ui.S(110.0f), max.y - ui.S(84.0f));
    if (ui.Button(d, "close", closeMin, ImVec2(closeMin.x + ui.S(220.0f), closeMin.y + ui.S(66.0f)), "CLOSE",
                  {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        towerList->Close();
    }
}

// ---- the boosts ----

HudScreen::~HudScreen() {
    if (boostDialogs) manager.SetBoostDialogs(nullptr);
    game.Ads().SetFirstService(nullptr);
    game.Ads().SetNotices(nullptr);
}

void HudScreen::TapCrates(Widgets& ui, const BattlefieldSnapshot& field) {
    const BattlefieldView view(field.world, field.screen, field.shakeX, field.shakeY);
    const float reach = std::max(view.Scale() * 1.6f, ui.S(40.0f));
    for (auto* crate : {manager.SpeedCrate(), manager.DamageCrate()}) {
        if (crate == nullptr || !crate->IsShown()) continue;
        const auto at = crate->Object().Position();
        // Drawn a little above its shadow.
        const ScreenPoint c = view.ToScreen({at.x, at.z});
        const float lift = view.Scale() * 1.1f;
        const char* id = crate == manager.SpeedCrate() ? "crate-speed" : "crate-damage";
        if (ui.Area(id, ImVec2(c.x - reach, c.y - lift - reach), ImVec2(c.x + reach, c.y - lift + reach))) {
            sound.PlaySound("tap");
            crate->Tap();
        }
    }
}

bool HudScreen::DrawBoostDialog(Widgets& ui, ImDrawList& d, const std::string& name, ImVec2 min, ImVec2 max) {
    if (!boostDialogs) return false;
    const bool speed = name == boostDialogs->speed.Name();
    if (!speed && name != boostDialogs->damage.Name()) return false;
    UI::Main::BaseBoostDialog& dialog = speed ? static_cast<UI::Main::BaseBoostDialog&>(boostDialogs->speed) : boostDialogs->damage;
    if (ui.IconButton(d, "boost-close", ImVec2(max.x - ui.S(30.0f), min.y + ui.S(32.0f)), 18.0f, "cross",
                      {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        sound.PlaySound("tap");
        dialogs.Hide(name);
        return true;
    }
    Frontend::DrawBoostDialog(ui, d, dialog, speed, min, max, [this] { sound.PlaySound("tap"); });
    return true;
}

}  // namespace Tavrel::K590::Frontend
