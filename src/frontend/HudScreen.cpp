// The screen's frame in drawing order: the clocks and view-models moved on, the session followed, the
// frame laid out, the battlefield, the main screen's regions and the dialogs each drawn by its screen
// in turn, the tutorial's hint over them; and what lies over everything: the frame-rate overlay and
// the notices.
#include "frontend/HudScreen.h"

#include "frontend/BoostViews.h"
#include "frontend/LiveBattlefield.h"
#include "frontend/PlaceholderBattlefield.h"
#include "frontend/Theme.h"
#include "frontend/TutorialOverlay.h"
#include "frontend/Widgets.h"

#include <imgui.h>

#include "game/battle/effects/CameraShake.h"
#include "game/data/tutorial/TutorialHints.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Tavrel::K590::Frontend {

HudScreen::HudScreen(const Services& services)
    : game(services.game), manager(services.game.Manager()), strings(services.game.Strings()), audio(services.audio), fonts(services.fonts), outputs(services.outputs),
      realClock(services.realClock), dialogs(services.realClock), notices(services.realClock), saveNotices(services.realClock, 1),
      playerNotices(services.playerNotices), battlefield(services.fonts, services.textures), sound(services.audio), insets(services.safeArea),
      platform(services.textures), saveCodeScreen(services.saveCodes, services.clipboard, dialogs, strings, sound),
      dialogsScreen(services.game, dialogs, notices, sound, saveCodeScreen), mainMenuScreen(services.game, dialogs, notices, strings, sound, effects, dialogsScreen),
      bonusesScreen(dialogs, houseVideo, strings, sound, time), houseVideoScreen(houseVideo, strings, sound, time),
      towerListScreen(manager, services.game.Player(), dialogs, strings, sound, time),
      towerViewsScreen(manager, services.game.Player(), dialogs, strings, sound, time, services.textures),
      summonScreen(services.game, dialogs, strings, sound, time), shopScreen(services.game, dialogs, strings, sound, time, services.textures),
      achievementsScreen(services.game.Achievements(), manager, dialogs, strings, sound, time), offlineGoldScreen(manager, dialogs, strings, sound),
      playerMenuScreen(services.game, dialogs, strings, sound, time, services.textures), skillButtonsScreen(manager, services.game.Player(), strings, sound),
      tutorialHints(services.tutorialHints) {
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
    bossAlert = game.MapController().OnBossAlert.Subscribe([this](bool play) { sound.PlayBossAlert(play); });
    // A reset rebuilds the profile's towers: the list starts again on them and the screen follows the new run.
    gameReset = manager.OnGameReset.Subscribe([this] {
        towerListScreen.Make();
        hitPointBars.clear();
        followedSession = nullptr;
    });
    // The desktop's rewarded video, and the dialogs the broker's notices show in.
    game.Ads().SetFirstService(&houseVideo);
    game.Ads().SetNotices(&dialogs);
}

HudScreen::~HudScreen() {
    game.Ads().SetFirstService(nullptr);
    game.Ads().SetNotices(nullptr);
}

std::vector<float> HudScreen::EnemyHitPoints() const {
    std::vector<float> fractions;
    for (const auto* enemy : game.MapController().ActiveEnemies()) {
        if (!enemy->IsDead()) fractions.push_back(enemy->CurrentHPPercentage());
    }
    return fractions;
}

void HudScreen::StartMusic() { sound.PlayMusic(game.Random().cosmetic); }

void HudScreen::OnKey(const std::string& key) {
    if (key == "F3") {
        overlayStage = (overlayStage + 1) % 3;
        return;
    }
    if (shopScreen.Scroll(key)) return;
    if (key != "Escape") return;
    // While a hint shows, only its button goes on.
    if (tutorialHole) return;
    if (houseVideo.IsShowing()) {
        houseVideo.Skip();
        return;
    }
    if (const auto* top = dialogs.Top()) {
        if (summonScreen.Close(top->name)) return;
        if (towerViewsScreen.IsClosable(top->name)) dialogs.Hide(std::string(top->name));
        return;
    }
    dialogsScreen.OpenExitDialog();
}

void HudScreen::ApplyLanguage() {
    appliedLanguage = strings.Language();
    const std::string& level = strings.Text("tower.level");
    UI::Main::MainMenu* const mainMenu = mainMenuScreen.Menu();
    mainMenu->levelFormat = level;
    towerListScreen.List()->levelFormat = level;
    towerViewsScreen.Views()->Detail().levelFormat = level;
    towerViewsScreen.Views()->Evolve().levelFormat = level;
    summonScreen.Menu()->Dialog().levelFormat = level;
    mainMenu->GoldDialog().title = strings.Text("bonus.goldTitle");
    mainMenu->GoldDialog().message = strings.Text("bonus.goldMessage");
    mainMenu->GemDialog().title = strings.Text("bonus.gemTitle");
    mainMenu->GemDialog().message = strings.Text("bonus.gemMessage");
    mainMenu->MedalDialog().title = strings.Text("bonus.medalTitle");
    mainMenu->MedalDialog().message = strings.Text("bonus.medalMessage");
}

void HudScreen::Follow() {
    const auto* session = manager.SessionData();
    if (session == nullptr) return;
    if (!mainMenuScreen.Menu()) {
        // In this order: the view-models that follow the same events hear them as they always did.
        mainMenuScreen.Make();
        towerListScreen.Make();
        dialogsScreen.MakeBoostDialogs();
        towerViewsScreen.Make();
        summonScreen.Make();
        playerMenuScreen.Make();
        skillButtonsScreen.Make();
        skillSound = game.Skills().OnSound.Subscribe([this](const std::string&) { sound.PlaySound("hit"); });
    }
    if (appliedLanguage != strings.Language()) ApplyLanguage();
    achievementsScreen.Follow(session != followedSession);
    offlineGoldScreen.Follow();
    shopScreen.Follow(summonScreen.Menu());
    if (session == followedSession) return;
    followedSession = session;
    mainMenuScreen.Menu()->Show();
    FollowTutorial(true);
    pedestalEvents.Clear();
    if (towerListScreen.List()) {
        for (auto* pedestal : game.MapController().Pedestals()) {
            pedestalEvents += pedestal->OnOpenTowerList.Subscribe([this](Map::Pedestal&) { towerListScreen.Open(); });
        }
    }
}

void HudScreen::FollowEnemies() {
    auto* map = &game.MapController();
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
    const auto* boss = map->ActiveBoss();
    effects.Follow(walking, boss != nullptr && boss->IsMoving() ? boss : nullptr, time);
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
    effects.AddTo(snapshot);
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
    Advance();
    const ScreenLayout at = LayOut();
    Widgets ui(fonts, targets, at.scale);
    if (recordingTexts) ui.RecordTexts(&drawnTexts);
    const BattlefieldSnapshot field = Battlefield(at.width, at.height, at.top + at.barHeight, at.bottom - at.bottomBand);
    // The player menu and its detail dialogs cover the field: it is not drawn under them.
    if (!playerMenuScreen.CoversBattlefield()) battlefield.Draw(*ImGui::GetBackgroundDrawList(), field);
    fieldMoves = !field.enemies.empty() || !field.projectiles.empty() || !field.beams.empty() || !field.impacts.empty() ||
                 !field.numbers.empty() || !field.puffs.empty() || !field.crates.empty() || field.bossWarning || field.shakeX != 0.0f ||
                 field.shakeY != 0.0f;

    ImDrawList& d = BeginScreen();
    ui.SetBlocked(!dialogs.Shown().empty() || houseVideo.IsShowing());
    ui.SetCovered(tutorialHole.has_value());
    ui.PassTap(std::move(passedTap));
    passedTap.clear();
    mainMenuScreen.TapCrates(ui, field);
    // Under a panel kept as a picture the bars and buttons are drawn only round it.
    const std::optional<PictureBox> covered = CoveredBox(ui, at);
    ImDrawList hud(ImGui::GetDrawListSharedData());
    if (covered) CachedPicture::Begin(hud, ImVec2(0.0f, 0.0f), ImGui::GetIO().DisplaySize);
    ImDrawList& h = covered ? hud : d;
    // The bonus icons float over the field's left edge (before the field: they take the tap).
    bonusesScreen.DrawBonusPanel(ui, h, mainMenuScreen.Menu(), ImVec2(at.left, at.top + at.barHeight));
    // The round menu buttons down the right edge, over the field too.
    playerMenuScreen.DrawButton(ui, h, at);
    summonScreen.DrawButton(ui, h, at);
    achievementsScreen.DrawButton(ui, h, at);
    shopScreen.DrawButton(ui, h, at);
    mainMenuScreen.TapPedestals(ui, h, field, at);
    mainMenuScreen.DrawTopBar(ui, h, at);
    mainMenuScreen.DrawFlyingGold(ui, h, field, at);
    if (const auto* mainMenu = mainMenuScreen.Menu()) DrawBoostIndicators(ui, h, *mainMenu, ImVec2(at.left + ui.S(14.0f), at.top + at.barHeight + ui.S(10.0f)));
    mainMenuScreen.DrawManaBar(ui, h, at);
    mainMenuScreen.DrawStartButton(ui, h, at);
    mainMenuScreen.DrawResetButton(ui, h, at);
    skillButtonsScreen.Draw(ui, h, at);
    if (covered) AddAround(d, hud, *covered);
    // The tower list, when on top, covers the overlay, the notices and the video.
    if (!DrawDialogs(ui, d, at)) {
        DrawOverlay(ui, d, at);
        DrawNotices(ui, d, at);
        houseVideoScreen.Draw(ui, d);
    }
    DrawTutorial(ui, d, at);
    DrawSaveNotice(ui, d, at);
    EndScreen();
}

bool HudScreen::DrawDialogs(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    bonusesScreen.DrawBonusDialogs(ui, d, mainMenuScreen.Menu());
    if (dialogs.Shown().empty() || BonusesScreen::IsBonusDialog(dialogs.Top()->name)) return false;
    ui.SetBlocked(houseVideo.IsShowing());
    const auto& dialog = *dialogs.Top();
    // The cached tower detail, shop and player menu lay their own veil.
    if (!towerViewsScreen.CachesTowerDetail(dialog.name) && !shopScreen.Caches(dialog.name) && !playerMenuScreen.CachesPlayerMenu(dialog.name)) d.AddRectFilled(ImVec2(0.0f, 0.0f), ImGui::GetIO().DisplaySize, Theme::kVeil);
    if (dialog.name == UI::Tower::TowerList::DialogName && towerListScreen.List()) {
        towerListScreen.Draw(ui, d, ImVec2(at.left + ui.S(16.0f), at.top + at.barHeight + ui.S(8.0f)),
                             ImVec2(at.right - ui.S(16.0f), at.bottom - ui.S(16.0f)));
        return true;
    }
    if (summonScreen.Draw(ui, d, std::string(dialog.name), at)) return false;
    if (towerViewsScreen.Draw(ui, d, std::string(dialog.name), at)) return false;
    if (achievementsScreen.Draw(ui, d, std::string(dialog.name), at)) return false;
    if (offlineGoldScreen.Draw(ui, d, std::string(dialog.name), at)) return false;
    if (shopScreen.Draw(ui, d, std::string(dialog.name), at)) return false;
    if (saveCodeScreen.Draw(ui, d, std::string(dialog.name), at)) return false;
    if (playerMenuScreen.Draw(ui, d, std::string(dialog.name), at)) return false;
    if (dialog.name == UI::Reset::ResetDialog::DialogName) {
        dialogsScreen.DrawResetDialog(ui, d, at.width, at.height);
    } else {
        dialogsScreen.DrawDialog(ui, d, dialog, at.width, at.height);
    }
    return false;
}

std::optional<PictureBox> HudScreen::CoveredBox(const Widgets& ui, const ScreenLayout& at) const {
    const auto* top = dialogs.Top();
    if (top == nullptr || houseVideo.IsShowing()) return std::nullopt;
    if (towerViewsScreen.CachesTowerDetail(top->name) || shopScreen.Caches(top->name)) {
        const PictureBox area = DialogArea(ui, at);
        return OpaqueInside(ui, area.min, area.max);
    }
    if (playerMenuScreen.CachesPlayerMenu(top->name)) {
        const PictureBox area = PlayerMenuArea(ui, at);
        return OpaqueInside(ui, area.min, area.max);
    }
    return std::nullopt;
}

void HudScreen::Advance() {
    time = static_cast<float>(realClock.Time());
    Follow();
    FollowEnemies();
    if (mainMenuScreen.Menu()) mainMenuScreen.Menu()->Tick(std::max(0.0f, time - lastTime));
    towerViewsScreen.Follow(std::max(0.0f, time - lastTime));
    if (summonScreen.Menu()) summonScreen.Menu()->Dialog().Tick(std::max(0.0f, time - lastTime));
    lastTime = time;
    dialogs.Update();
    notices.Update();
    saveNotices.Update();
    if (saveNotices.Notices().empty() && playerNotices != nullptr) {
        if (auto next = playerNotices->Take()) saveNotices.Post(std::move(*next), kSaveNoticeSeconds);
    }
    houseVideo.Update();
    // The tutorial button goes where its target was drawn last.
    tutorialHole.reset();
    if (tutorialDialog && tutorialDialog->IsButtonShown()) {
        const auto found = targets.All().find(tutorialDialog->Target());
        if (found != targets.All().end()) tutorialHole = found->second;
    }
    targets.Clear();
    towerListScreen.ClearShownCells();
    achievementsScreen.ClearShownCells();
    playerMenuScreen.ClearShownCells();
    shownDeviceInfo.clear();
    shownNotices.clear();
}

ScreenLayout HudScreen::LayOut() {
    const ImGuiIO& io = ImGui::GetIO();
    ScreenLayout at;
    at.width = io.DisplaySize.x;
    at.height = io.DisplaySize.y;
    // The screen is laid out inside the safe area; the battlefield and the bars' backgrounds fill it all.
    const ImVec2 safeMin = FollowSafeArea(at.width, at.height);
    at.left = safeMin.x;
    at.top = safeMin.y;
    at.right = at.width * hudAnchors.maxX;
    at.bottom = at.height * hudAnchors.maxY;
    at.centerX = (at.left + at.right) * 0.5f;
    at.scale = std::max(0.25f, std::min((at.right - at.left) / Theme::kReferenceWidth, (at.bottom - at.top) / Theme::kReferenceHeight));
    at.barHeight = 92.0f * at.scale;
    at.bottomBand = 120.0f * at.scale;
    return at;
}

ImDrawList& HudScreen::BeginScreen() {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("##screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                     ImGuiWindowFlags_NoScrollWithMouse);
    return *ImGui::GetWindowDrawList();
}

void HudScreen::EndScreen() {
    ImGui::End();
    ImGui::PopStyleVar(2);
}

// ---- the tutorial ----

void HudScreen::FollowTutorial(bool newSession) {
    if (!tutorialHints) return;
    if (!tutorialChain && shopScreen.Menu() && achievementsScreen.Menu() && towerViewsScreen.Views()) {
        tutorialDialog = std::make_unique<UI::Tutorial::TutorialDialog>(game.Player(), tutorialLayer, realClock);
        tutorialChain = std::make_unique<UI::Tutorial::TutorialChain>(
            game.Player(), game.MapController(), dialogs, *tutorialDialog,
            UI::Tutorial::TutorialChain::Views{*shopScreen.Menu(), *achievementsScreen.Menu(), towerViewsScreen.Views()->Detail()});
        // Apart from the chain: after the player's first reset, the shop's new towers (writing nothing).
        tutorialReset = manager.OnGameReset.Subscribe([this] {
            if (game.Player().ResetTime() == 1) tutorialDialog->SetUITarget("shop", -1, "shopAfterReset");
        });
    }
    if (tutorialChain && newSession) tutorialChain->Start();
}

void HudScreen::DrawTutorial(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    if (!tutorialHole || !tutorialDialog) return;
    const std::string& hint = strings.Text(Data::Tutorial::HintTextKey(tutorialDialog->Hint()));
    // The target sounds its own tap when it takes the passed one.
    if (DrawTutorialOverlay(ui, d, *tutorialHole, hint, ImVec2(at.width, at.height), time)) passedTap = tutorialDialog->Tap();
}

// ---- over everything ----

void HudScreen::DrawOverlay(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    const bool wanted = overlayStage > 0;
    if (wanted != overlay.IsEnabled()) {
        if (wanted) {
            overlay.Enable(static_cast<int>(at.width), static_cast<int>(at.height));
        } else {
            overlay.Disable();
        }
    }
    if (overlay.IsShowDeviceInfo() != (overlayStage == 2)) overlay.SetIsShowDeviceInfo(overlayStage == 2);
    if (!overlay.readDevice) overlay.readDevice = [this, at] { return ReadDeviceFacts(at); };
    overlay.Update(1.0f, ImGui::GetIO().DeltaTime);
    TextStyle style;
    style.size = ui.S(14.0f);
    style.bold = true;
    const float pad = ui.S(4.0f);
    // Each label at its place inside the safe area, and never over the one above it.
    float below = 0.0f;
    const auto labels = overlay.Labels();
    for (const auto& label : labels) {
        const auto& c = label.color;
        style.color = IM_COL32(static_cast<int>(c.r * 255.0f), static_cast<int>(c.g * 255.0f), static_cast<int>(c.b * 255.0f), 255);
        const auto runs = Tavrel::Engine::ParseRichText(label.text);
        const ImVec2 size = MeasureRichText(fonts, runs, style);
        const ImVec2 corner(at.left + static_cast<float>(label.rect.x), std::max(at.top + static_cast<float>(label.rect.y), below + pad * 2.0f));
        d.AddRectFilled(ImVec2(corner.x - pad, corner.y - pad), ImVec2(corner.x + size.x + pad, corner.y + size.y + pad), IM_COL32(0, 0, 0, 170),
                        pad);
        DrawRichText(d, fonts, corner, runs, style);
        below = corner.y + size.y + pad;
    }
    // The device's facts come last.
    if (overlay.IsShowDeviceInfo() && !labels.empty()) shownDeviceInfo = labels.back().text;
}

Tavrel::Common::Debugging::HardwareInfo::DeviceFacts HudScreen::ReadDeviceFacts(const ScreenLayout& at) const {
    Tavrel::Common::Debugging::HardwareInfo::DeviceFacts facts;
    if (platform != nullptr) {
        const PlatformFacts known = platform->Facts();
        facts.model = known.model;
        facts.graphicsDevice = known.graphicsDevice;
        facts.operatingSystem = known.operatingSystem;
        facts.deviceId = known.deviceId;
        facts.maxTextureSize = known.maxTextureSize;
        facts.nonPowerOfTwo = known.nonPowerOfTwo ? "Full" : "None";
    }
    facts.screenWidth = static_cast<int>(at.width);
    facts.screenHeight = static_cast<int>(at.height);
    facts.safeWidth = static_cast<int>(at.right - at.left);
    facts.safeHeight = static_cast<int>(at.bottom - at.top);
    return facts;
}

void HudScreen::DrawSaveNotice(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    if (saveNotices.Notices().empty()) return;
    const auto& notice = saveNotices.Notices().back();
    const float opacity = saveNotices.Opacity(notice);
    shownNotices.insert(shownNotices.begin(), notice.text);
    // The text is the log's, not markup: an angle bracket is drawn as its look-alike.
    std::string text;
    for (const char c : notice.text) text += c == '<' ? std::string("\u2039") : std::string(1, c);
    const std::size_t waiting = playerNotices != nullptr ? playerNotices->Waiting() : 0;
    const std::string title = waiting == 0 ? strings.Text("save.noticeTitle") : strings.Format("save.noticeTitleMore", {std::to_string(waiting)});

    const float margin = ui.S(14.0f);
    const float padding = ui.S(14.0f);
    const ImVec2 min(at.left + margin, at.top + at.barHeight + ui.S(8.0f));
    const float innerWidth = std::max(ui.S(60.0f), at.right - at.left - 2.0f * margin - 2.0f * padding);
    constexpr float kTextSize = 17.0f;
    constexpr int kMaxLines = 5;
    const auto lines = ui.BreakLines(text, innerWidth, kTextSize, kMaxLines);
    const float lineHeight = ui.S(kTextSize) * 1.25f;
    const float titleHeight = ui.S(26.0f);
    const ImVec2 max(at.right - margin, min.y + padding + titleHeight + lineHeight * static_cast<float>(lines.size()) + padding);
    d.AddRectFilled(min, max, Theme::Fade(IM_COL32(14, 16, 28, 235), opacity), ui.S(14.0f));
    d.AddRect(min, max, Theme::Fade(Theme::kGold, opacity), ui.S(14.0f), 0, ui.S(2.0f));
    ui.Label(d, title, ImVec2(min.x + padding, min.y + padding), 18.0f, Theme::kGold, true, ImVec2(0.0f, 0.0f), opacity);
    float y = min.y + padding + titleHeight;
    for (const auto& line : lines) {
        ui.Label(d, line, ImVec2(min.x + padding, y), kTextSize, Theme::kInk, false, ImVec2(0.0f, 0.0f), opacity);
        y += lineHeight;
    }
}

void HudScreen::DrawNotices(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    for (const auto& notice : notices.Notices()) shownNotices.push_back(notice.text);
    float noticeY = at.bottom - at.bottomBand - ui.S(16.0f);
    for (auto it = notices.Notices().rbegin(); it != notices.Notices().rend(); ++it) {
        const float opacity = notices.Opacity(*it);
        TextStyle style;
        style.size = ui.S(20.0f);
        style.bold = true;
        const auto runs = Tavrel::Engine::ParseRichText(it->text);
        if (recordingTexts) drawnTexts.insert(it->text);
        const ImVec2 size = MeasureRichText(fonts, runs, style);
        const ImVec2 min(at.centerX - size.x * 0.5f - ui.S(18.0f), noticeY - size.y - ui.S(14.0f));
        const ImVec2 max(at.centerX + size.x * 0.5f + ui.S(18.0f), noticeY);
        d.AddRectFilled(min, max, Theme::Fade(IM_COL32(10, 12, 20, 210), opacity), ui.S(16.0f));
        DrawRichText(d, fonts, ImVec2(min.x + ui.S(18.0f), min.y + ui.S(6.0f)), runs, style, opacity);
        noticeY = min.y - ui.S(8.0f);
    }
}

}  // namespace Tavrel::K590::Frontend
