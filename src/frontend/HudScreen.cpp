// The main screen's frame in drawing order, and its regions outside the dialogs: the battlefield with
// its pedestals and crates, the top bar with the currencies, the boost indicators, the mana bar, the
// start and reset buttons, the frame-rate overlay and the notices.
#include "frontend/HudScreen.h"

#include "frontend/BattlefieldView.h"
#include "frontend/BoostViews.h"
#include "frontend/LiveBattlefield.h"
#include "frontend/PlaceholderBattlefield.h"
#include "frontend/SpriteGlyphs.h"
#include "frontend/Theme.h"
#include "frontend/TutorialOverlay.h"
#include "frontend/Widgets.h"

#include <imgui.h>

#include "game/battle/effects/CameraShake.h"
#include "game/data/tutorial/TutorialHints.h"
#include "game/rewards/AirDropCrate.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Tavrel::K590::Frontend {

std::string HudScreen::WaveText(std::int32_t wave) {
    using Tavrel::Common::Numerics::Big;
    return wave >= 1000 ? Big(static_cast<float>(wave)).ToString() : std::to_string(wave);
}

HudScreen::HudScreen(const Services& services)
    : game(services.game), manager(services.game.Manager()), strings(services.game.Strings()), audio(services.audio), fonts(services.fonts), outputs(services.outputs),
      dialogs(services.realClock), notices(services.realClock), saveNotices(services.realClock, 1),
      playerNotices(services.playerNotices), battlefield(services.fonts, services.textures), realClock(services.realClock),
      settingMenu(services.game.Manager(), services.game.Strings()), exitDialog(services.game.Manager(), dialogs, services.game.Strings()), sound(services.audio),
      resetDialog(services.game.Manager(), services.game.Player(), services.game.Time(), dialogs, services.game.Strings()), insets(services.safeArea),
      platform(services.textures), tutorialHints(services.tutorialHints), tutorialOverlay(services.textures), veil(services.textures, Theme::kVeil) {
    if (services.saveCodes != nullptr && services.clipboard != nullptr) {
        saveCodeDialog = std::make_unique<UI::Setting::SaveCodeDialog>(*services.saveCodes, *services.clipboard, dialogs, strings);
    }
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
        towerList = std::make_unique<UI::Tower::TowerList>(manager, game.Player(), dialogs, game.Strings());
        hitPointBars.clear();
        followedSession = nullptr;
    });
    // The desktop's rewarded video, and the dialogs the broker's notices show in.
    game.Ads().SetFirstService(&houseVideo);
    game.Ads().SetNotices(&dialogs);
}

HudScreen::~HudScreen() {
    for (CachedPicture* picture : {&detailPanel, &shopFrame, &menuFrame}) picture->Release(platform);
    shopCells.Release(platform);
    collectionCells.Release(platform);
    if (boostDialogs) manager.AirDrops().SetBoostDialogs(nullptr);
    game.Ads().SetFirstService(nullptr);
    game.Ads().SetNotices(nullptr);
}

void HudScreen::StartMusic() { sound.PlayMusic(game.Random().cosmetic); }

void HudScreen::OnKey(const std::string& key) {
    if (key == "F3") {
        overlayStage = (overlayStage + 1) % 3;
        return;
    }
    if (ScrollShop(key)) return;
    if (key != "Escape") return;
    // While a hint shows, only its button goes on.
    if (tutorialHole) return;
    if (houseVideo.IsShowing()) {
        houseVideo.Skip();
        return;
    }
    if (const auto* top = dialogs.Top()) {
        if (CloseSummonView(top->name)) return;
        if (IsClosableTowerView(top->name)) dialogs.Hide(std::string(top->name));
        return;
    }
    exitDialog.Open();
}

void HudScreen::OpenSettings() {
    if (!dialogs.Show(SettingMenuName, {strings.Text("settings.title"), "", 0.0f, [this] {
                                            settingMenu.OnHide();
                                            notices.Post(strings.Text("settings.saved"));
                                        }})) {
        return;
    }
    settingMenu.OnShow();
}

// The formats the view-models fill, from the language shown; again whenever it changes.
void HudScreen::ApplyLanguage() {
    appliedLanguage = strings.Language();
    const std::string& level = strings.Text("tower.level");
    mainMenu->levelFormat = level;
    towerList->levelFormat = level;
    towerViews->Detail().levelFormat = level;
    towerViews->Evolve().levelFormat = level;
    summonMenu->Dialog().levelFormat = level;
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
    if (!mainMenu) {
        mainMenu = std::make_unique<UI::Main::MainMenu>(manager, game.Player(), dialogs);
        towerList = std::make_unique<UI::Tower::TowerList>(manager, game.Player(), dialogs, game.Strings());
        boostDialogs = std::make_unique<UI::Main::BoostDialogs>(manager, game.Player(), dialogs, strings);
        // Tripling a boost for a watched video goes through the same broker as the bonuses.
        boostDialogs->SetAdvertisementBroker(&game.Ads());
        manager.AirDrops().SetBoostDialogs(boostDialogs.get());
        towerViews = std::make_unique<UI::Tower::TowerViews>(manager, game.Player(), dialogs, game.Strings());
        summonMenu = std::make_unique<UI::Summon::SummonMenu>(
            UI::Summon::SummonMenu::Services{manager, game.Player(), game.Ads(), dialogs, game.SummonPacks(), strings});
        summonHidden = dialogs.OnHidden.Subscribe([this](const std::string& name) {
            if (name == UI::Summon::SummonMenu::MenuName) summonMenu->OnHide();
            if (name == UI::Summon::SummonDialog::DialogName) summonMenu->Dialog().OnHide();
        });
        playerMenu = std::make_unique<UI::Player::PlayerMenu>(
            manager, game.Player(), dialogs, game.Strings(),
            UI::Player::PlayerMenu::EnemyCatalogue{&game.MapController().EnemyKinds(), &game.MapController().WaveTables()});
        for (std::int32_t slot = 0; slot < 3; ++slot) skillButtons.emplace_back(game.Player(), slot);
        skillSound = game.Skills().OnSound.Subscribe([this](const std::string&) { sound.PlaySound("hit"); });
    }
    if (appliedLanguage != strings.Language()) ApplyLanguage();
    FollowAchievements(session != followedSession);
    FollowShop();
    if (session == followedSession) return;
    followedSession = session;
    mainMenu->Show();
    FollowTutorial(true);
    pedestalEvents.Clear();
    if (towerList) {
        for (auto* pedestal : game.MapController().Pedestals()) {
            pedestalEvents += pedestal->OnOpenTowerList.Subscribe([this](Map::Pedestal&) {
                towerScroll.SetScrollOffset(0.0f);
                towerList->Open();
            });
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
    const Layout at = LayOut();
    Widgets ui(fonts, targets, at.scale);
    if (recordingTexts) ui.RecordTexts(&drawnTexts);
    const BattlefieldSnapshot field = Battlefield(at.width, at.height, at.top + at.barHeight, at.bottom - at.bottomBand);
    // The player menu and its detail dialogs cover the field: it is not drawn under them.
    if (!CoversBattlefield()) battlefield.Draw(*ImGui::GetBackgroundDrawList(), field);
    fieldMoves = !field.enemies.empty() || !field.projectiles.empty() || !field.beams.empty() || !field.impacts.empty() ||
                 !field.numbers.empty() || !field.puffs.empty() || !field.crates.empty() || field.bossWarning || field.shakeX != 0.0f ||
                 field.shakeY != 0.0f;

    ImDrawList& d = BeginScreen();
    ui.SetBlocked(!dialogs.Shown().empty() || houseVideo.IsShowing());
    ui.SetCovered(tutorialHole.has_value());
    ui.PassTap(std::move(passedTap));
    passedTap.clear();
    TapCrates(ui, field);
    // Under a panel kept as a picture the bars and buttons are drawn only round it.
    const std::optional<PictureBox> covered = CoveredBox(ui, at);
    ImDrawList hud(ImGui::GetDrawListSharedData());
    if (covered) CachedPicture::Begin(hud, ImVec2(0.0f, 0.0f), ImGui::GetIO().DisplaySize);
    ImDrawList& h = covered ? hud : d;
    // The bonus icons float over the field's left edge (before the field: they take the tap).
    DrawBonusPanel(ui, h, ImVec2(at.left, at.top + at.barHeight));
    // The round menu buttons down the right edge, over the field too.
    DrawPlayerMenuButton(ui, h, at);
    DrawSummonButton(ui, h, at);
    DrawAchievementButton(ui, h, at);
    DrawShopButton(ui, h, at);
    TapPedestals(ui, h, field, at);
    DrawTopBar(ui, h, at);
    DrawFlyingGold(ui, h, field, at);
    if (mainMenu) DrawBoostIndicators(ui, h, *mainMenu, ImVec2(at.left + ui.S(14.0f), at.top + at.barHeight + ui.S(10.0f)));
    DrawManaBar(ui, h, at);
    DrawStartButton(ui, h, at);
    DrawResetButton(ui, h, at);
    DrawSkillButtons(ui, h, at);
    if (covered) AddAround(d, hud, *covered);
    // The tower list, when on top, covers the overlay, the notices and the video.
    if (!DrawDialogs(ui, d, at)) {
        DrawOverlay(ui, d, at);
        DrawNotices(ui, d, at);
        DrawHouseVideo(ui, d);
    }
    DrawTutorial(ui, d, at);
    DrawSaveNotice(ui, d, at);
    EndScreen();
}

void HudScreen::Advance() {
    time = static_cast<float>(realClock.Time());
    Follow();
    FollowEnemies();
    if (mainMenu) mainMenu->Tick(std::max(0.0f, time - lastTime));
    FollowTowerViews(std::max(0.0f, time - lastTime));
    if (summonMenu) summonMenu->Dialog().Tick(std::max(0.0f, time - lastTime));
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
    shownTowerCells.clear();
    shownAchievementCells.clear();
    shownPlayerMenuCells.clear();
    shownDeviceInfo.clear();
    shownNotices.clear();
}

HudScreen::Layout HudScreen::LayOut() {
    const ImGuiIO& io = ImGui::GetIO();
    Layout at;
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
    if (!tutorialChain && shopMenu && achievementMenu && towerViews) {
        tutorialDialog = std::make_unique<UI::Tutorial::TutorialDialog>(game.Player(), tutorialLayer, realClock);
        tutorialChain = std::make_unique<UI::Tutorial::TutorialChain>(
            game.Player(), game.MapController(), dialogs, *tutorialDialog,
            UI::Tutorial::TutorialChain::Views{*shopMenu, *achievementMenu, towerViews->Detail()});
        // Apart from the chain: after the player's first reset, the shop's new towers (writing nothing).
        tutorialReset = manager.OnGameReset.Subscribe([this] {
            if (game.Player().ResetTime() == 1) tutorialDialog->SetUITarget("shop", -1, "shopAfterReset");
        });
    }
    if (tutorialChain && newSession) tutorialChain->Start();
}

void HudScreen::DrawTutorial(Widgets& ui, ImDrawList& d, const Layout& at) {
    if (!tutorialHole || !tutorialDialog) return;
    const std::string& hint = strings.Text(Data::Tutorial::HintTextKey(tutorialDialog->Hint()));
    // The target sounds its own tap when it takes the passed one.
    if (tutorialOverlay.Draw(ui, d, *tutorialHole, hint, ImVec2(at.width, at.height), time)) passedTap = tutorialDialog->Tap();
}

// ---- the battlefield's taps ----

void HudScreen::TapCrates(Widgets& ui, const BattlefieldSnapshot& field) {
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

void HudScreen::TapPedestals(Widgets& ui, ImDrawList& d, const BattlefieldSnapshot& field, const Layout& at) {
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
void HudScreen::DrawFlyingGold(Widgets& ui, ImDrawList& d, const BattlefieldSnapshot& field, const Layout& at) const {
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
void HudScreen::DrawDeleteButton(Widgets& ui, ImDrawList& d, const BattlefieldSnapshot& field, const BattlefieldView& view, float reach) {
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

void HudScreen::DrawTopBar(Widgets& ui, ImDrawList& d, const Layout& at) {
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
        OpenSettings();
    }
}

void HudScreen::DrawGoldCounter(Widgets& ui, ImDrawList& d, const Layout& at) const {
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

void HudScreen::DrawWaveLabel(Widgets& ui, ImDrawList& d, const Layout& at) const {
    const std::string waveText = mainMenu ? mainMenu->Wave().Text() : strings.Format("main.wave", {WaveText(manager.CurrentWaveIndex())});
    // The label swells as a new wave begins.
    const float swell = mainMenu ? mainMenu->Wave().Scale() : 1.0f;
    ui.Label(d, waveText, ImVec2(at.centerX, at.top + ui.S(24.0f)), 30.0f * swell, Theme::kInk, true, ImVec2(0.5f, 0.0f));
}

void HudScreen::DrawGemsAndMedals(Widgets& ui, ImDrawList& d, const Layout& at) const {
    if (!mainMenu) return;
    DrawSpriteGlyph(d, "gem", ImVec2(at.right - ui.S(188.0f), at.top + ui.S(30.0f)), ui.S(20.0f));
    ui.Label(d, mainMenu->GemText(), ImVec2(at.right - ui.S(174.0f), at.top + ui.S(30.0f)), 16.0f, Theme::kGem, true, ImVec2(0.0f, 0.5f));
    DrawSpriteGlyph(d, "medal", ImVec2(at.right - ui.S(188.0f), at.top + ui.S(60.0f)), ui.S(20.0f));
    const float swell = mainMenu->MedalScale();
    ui.Label(d, mainMenu->MedalCounterText(), ImVec2(at.right - ui.S(174.0f), at.top + ui.S(60.0f)), 16.0f * swell, swell > 1.0f ? Theme::kMedal : Theme::kInk,
             true, ImVec2(0.0f, 0.5f));
}

// ---- the bottom band ----

void HudScreen::DrawManaBar(Widgets& ui, ImDrawList& d, const Layout& at) const {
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
void HudScreen::DrawStartButton(Widgets& ui, ImDrawList& d, const Layout& at) {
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
void HudScreen::DrawResetButton(Widgets& ui, ImDrawList& d, const Layout& at) {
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

// ---- over everything ----

void HudScreen::DrawOverlay(Widgets& ui, ImDrawList& d, const Layout& at) {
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

Tavrel::Common::Debugging::HardwareInfo::DeviceFacts HudScreen::ReadDeviceFacts(const Layout& at) const {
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

void HudScreen::DrawSaveNotice(Widgets& ui, ImDrawList& d, const Layout& at) {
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

void HudScreen::DrawNotices(Widgets& ui, ImDrawList& d, const Layout& at) {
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
