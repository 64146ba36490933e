// The screen's frame in drawing order: the clocks and view-models moved on, the session followed, the
// frame laid out, then the battlefield, the main screen's regions, the dialogs, the overlay, the
// notices and the tutorial's hint, each drawn by its screen in turn, and the frame's tap targets kept.
#include "frontend/HudScreen.h"

#include "frontend/BoostViews.h"
#include "frontend/LiveBattlefield.h"
#include "frontend/PlaceholderBattlefield.h"
#include "frontend/Theme.h"
#include "frontend/Widgets.h"

#include <imgui.h>

#include "game/battle/effects/CameraShake.h"

#include <algorithm>
#include <string>

namespace Tavrel::K590::Frontend {

// Runs the whole interface from one Draw call per frame: Advance brings the state up to date,
// LayOut measures the safe area, Battlefield takes a snapshot of the game, and the screens then
// draw into one shared window. They share the dialogs, the sound and the frame's time by
// reference, so those members are declared ahead of them, to be built first and destroyed last.
// The view-models are made only when the game has a session, so code that may run earlier checks
// for null. Tap targets live from one frame to the next, because the tutorial looks for its hole
// among those of the frame before.
HudScreen::HudScreen(const Services& services)
    : game(services.game), manager(services.game.Manager()), strings(services.game.Strings()), fonts(services.fonts), outputs(services.outputs),
      realClock(services.realClock), dialogs(services.realClock), notices(services.realClock),
      battlefield(services.fonts, services.textures), sound(services.audio), insets(services.safeArea),
      saveCodeScreen(services.saveCodes, services.clipboard, dialogs, strings, sound),
      dialogsScreen(services.game, dialogs, notices, sound, saveCodeScreen), mainMenuScreen(services.game, dialogs, notices, strings, sound, effects, dialogsScreen),
      bonusesScreen(dialogs, houseVideo, strings, sound, time), houseVideoScreen(houseVideo, strings, sound, time),
      towerListScreen(manager, services.game.Player(), dialogs, strings, sound, time),
      towerViewsScreen(manager, services.game.Player(), dialogs, strings, sound, time, services.textures),
      summonScreen(services.game, dialogs, strings, sound, time), shopScreen(services.game, dialogs, strings, sound, time, services.textures),
      achievementsScreen(services.game.Achievements(), manager, dialogs, strings, sound, time), offlineGoldScreen(manager, dialogs, strings, sound),
      playerMenuScreen(services.game, dialogs, strings, sound, time, services.textures), skillButtonsScreen(manager, services.game.Player(), strings, sound),
      noticesScreen(notices, services.realClock, services.playerNotices, strings, services.fonts), hardwareInfoScreen(services.fonts, services.textures),
      tutorialScreen(services.game, dialogs, services.realClock, strings, time, services.tutorialHints, services.textures),
      veil(services.textures, Theme::kVeil) {
    // The track goes into the list before StartMusic can pick from it.
    sound.BGM().push_back("music");
    sound.SetBossAlertSFX("boss_alert");
    bossAlert = game.MapController().OnBossAlert.Subscribe([this](bool play) { sound.PlayBossAlert(play); });
    // A reset rebuilds the profile's towers: the list starts again on them and the screen follows the new run.
    gameReset = manager.OnGameReset.Subscribe([this] {
        towerListScreen.Make();
        // The new list starts with the default texts: the next frame gives it the player's language again.
        appliedLanguage.clear();
        // The bars are keyed by enemy address, so none may carry over to the enemies of the new
        // run.
        hitPointBars.clear();
        // Null equals no live session, so the next Follow takes its new-session path even if the
        // session kept its address.
        followedSession = nullptr;
    });
    // The desktop's rewarded video, and the dialogs the broker's notices show in.
    game.Ads().SetFirstService(&houseVideo);
    // The broker is handed plain pointers to two members of this screen, which the destructor
    // takes back before those members go.
    game.Ads().SetNotices(&dialogs);
}

HudScreen::~HudScreen() {
    game.Ads().SetFirstService(nullptr);
    game.Ads().SetNotices(nullptr);
}

std::vector<float> HudScreen::EnemyHitPoints() const {
    std::vector<float> fractions;
    // Dead enemies are skipped, so a position in the result need not match the position in the
    // game's list. The boss is not added here as it is in FollowEnemies.
    for (const auto* enemy : game.MapController().ActiveEnemies()) {
        if (!enemy->IsDead()) fractions.push_back(enemy->CurrentHPPercentage());
    }
    return fractions;
}

void HudScreen::StartMusic() { sound.PlayMusic(game.Random().cosmetic); }

// The order of the checks is the priority of the keys. F3 works in every state, then the shop may
// take the key for scrolling, and what is left matters only if it is Escape, which goes to the
// hint, the video, the top dialog and the exit question in turn.
void HudScreen::OnKey(const std::string& key) {
    if (key == "F3") {
        hardwareInfoScreen.NextStage();
        return;
    }
    if (shopScreen.Scroll(key)) return;
    if (key != "Escape") return;
    // While a hint shows, only its button goes on.
    if (tutorialScreen.Hole()) return;
    if (houseVideo.IsShowing()) {
        houseVideo.Skip();
        return;
    }
    if (const auto* top = dialogs.Top()) {
        // The summon screen gets the first say over its own dialogs. A dialog that is not closable
        // still uses up the key, so the exit question does not open on top of it.
        if (summonScreen.Close(top->name)) return;
        if (towerViewsScreen.IsClosable(top->name)) dialogs.Hide(std::string(top->name));
        return;
    }
    dialogsScreen.OpenExitDialog();
}

// The formats the view-models fill, from the language shown; again whenever it changes.
void HudScreen::ApplyLanguage() {
    // The view-models must exist by now, since their pointers are used unchecked below; Follow
    // makes them before it calls this. Noting the language here keeps the work from being repeated
    // each frame.
    appliedLanguage = strings.Language();
    const std::string& level = strings.Text("tower.level");
    UI::Main::MainMenu* const mainMenu = mainMenuScreen.Menu();
    mainMenu->levelFormat = level;
    mainMenu->Wave().SetFormat(strings.Text("main.wave"));
    mainMenu->SetDayFormat(strings.Text("boost.days"));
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
    // Without a session nothing is made, and the menus stay null for this frame.
    if (session == nullptr) return;
    // The main menu stands for the whole group: they are made together, once, and a later session
    // finds them in place.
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
    // The applied language starts out empty, so the first frame with a session fills the formats
    // before the screens below follow it.
    if (appliedLanguage != strings.Language()) ApplyLanguage();
    // Whether the session is new has to be asked before followedSession is overwritten further
    // down.
    achievementsScreen.Follow(session != followedSession);
    offlineGoldScreen.Follow();
    shopScreen.Follow(summonScreen.Menu());
    // What follows runs once per session rather than once per frame.
    if (session == followedSession) return;
    followedSession = session;
    mainMenuScreen.Menu()->Show();
    tutorialScreen.Follow(true, shopScreen.Menu(), achievementsScreen.Menu(), towerViewsScreen.Views());
    // The old subscriptions go first, or a pedestal that is still there would open the list twice
    // for one request.
    pedestalEvents.Clear();
    if (towerListScreen.List()) {
        for (auto* pedestal : game.MapController().Pedestals()) {
            pedestalEvents += pedestal->OnOpenTowerList.Subscribe([this](Map::Pedestal&) { towerListScreen.Open(); });
        }
    }
}

void HudScreen::FollowEnemies() {
    auto* map = &game.MapController();
    // A copy, so that the boss can join the list without touching the game's own; he counts only
    // while he moves.
    std::vector<Enemy::EnemyController*> walking(map->ActiveEnemies().begin(), map->ActiveEnemies().end());
    if (auto* boss = map->ActiveBoss(); boss != nullptr && boss->IsMoving()) walking.push_back(boss);
    // Bars of enemies no longer walking go first. The search compares addresses and reads nothing
    // through the key, so the enemy itself may already be gone. Erasing returns the next entry,
    // which is why the step forward sits in the other branch.
    for (auto it = hitPointBars.begin(); it != hitPointBars.end();) {
        if (std::find(walking.begin(), walking.end(), it->first) == walking.end()) {
            it = hitPointBars.erase(it);
        } else {
            ++it;
        }
    }
    for (auto* enemy : walking) {
        // Counted before indexing, because indexing inserts an entry; a bar is thus initialized
        // once and keeps its state on later frames.
        if (hitPointBars.count(enemy) == 0) hitPointBars[enemy].Initialize(*enemy);
    }
    const auto* boss = map->ActiveBoss();
    effects.Follow(walking, boss != nullptr && boss->IsMoving() ? boss : nullptr, time);
}

ImVec2 HudScreen::FollowSafeArea(float width, float height) {
    Tavrel::Common::UI::ScreenState screen;
    screen.width = width;
    screen.height = height;
    // A square window gets 0, the same as a tall one.
    screen.orientation = width > height ? 1 : 0;
    // Only a phone has a safe area smaller than its screen; a desktop window is safe all over.
    screen.isPhone = insets.has_value();
    const SafeInsets cut = insets.value_or(SafeInsets{});
    // A 1080 by 2400 screen with 100 cut at the top and 60 at the bottom leaves 1080 by 2240,
    // starting at 0, 100. Insets larger than the window give a size of zero, not a negative one.
    screen.safeArea = {cut.left, cut.top, std::max(0.0f, width - cut.left - cut.right), std::max(0.0f, height - cut.top - cut.bottom)};
    // Made on the first frame, when the window's size is known; later frames only pass on the new
    // size and state.
    if (!safeArea) {
        safeArea = std::make_unique<Tavrel::Common::UI::UISafeArea>(safeAreaScreen, &hudAnchors, width, height);
        safeArea->Initialize(screen);
        safeArea->ConformToSafeArea();
    }
    safeArea->SetCanvasSize(width, height);
    safeArea->Update(screen);
    // The anchors are fractions of the canvas: a minY of 0.05 on a height of 2400 is 120 pixels.
    return ImVec2(width * hudAnchors.minX, height * hudAnchors.minY);
}

BattlefieldSnapshot HudScreen::Battlefield(float width, float height, float top, float bottom) const {
    LiveBattlefieldLook look;
    look.tintAlpha = tintAlpha;
    // Lends pointers into the map of bars, or null for an enemy without one. They hold until
    // FollowEnemies erases the entry or a reset clears the map.
    look.hitPointBar = [this](const Enemy::EnemyController& enemy) -> const UI::Main::EnemyHPBar* {
        const auto found = hitPointBars.find(&enemy);
        return found == hitPointBars.end() ? nullptr : &found->second;
    };
    // A shake that turns the camera is left out, as the flat field takes only an offset, here its
    // x and z.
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
    // The smaller ratio lets the map fit both ways: a map of 10 by 20 units in a band of 1000 by
    // 1600 pixels gives 80 pixels a unit, not 100.
    const float scale = std::min(bandWidth / (core.maxX - core.minX), bandHeight / (core.maxY - core.minY));
    const float centerX = (core.minX + core.maxX) * 0.5f;
    const float centerZ = (core.minY + core.maxY) * 0.5f;
    const float bandCenterY = (top + bottom) * 0.5f;
    // World z grows upwards while pixels grow downwards, so the lower edge uses the distance from
    // the band's centre to the window's bottom. At 80 pixels a unit, in a window 2000 high with
    // its band from 100 to 1700, the centre lies at 900: the world reaches 13.75 units below the
    // map's centre and 11.25 above, 25 in all.
    snapshot.world = {centerX - width * 0.5f / scale, centerZ - (height - bandCenterY) / scale, centerX + width * 0.5f / scale,
                      centerZ + bandCenterY / scale};
    snapshot.screen = {0.0f, 0.0f, width, height};
    // The shake comes in world units.
    snapshot.shakeX *= scale;
    snapshot.shakeY *= scale;
    // Set this late because the placeholder may have replaced the whole snapshot; these values
    // then hold for either field.
    snapshot.tint.a = tintAlpha;
    snapshot.shadows = outputs.Shadows();
    snapshot.postProcessing = outputs.PostProcessing();
    snapshot.time = time;
    return snapshot;
}

void HudScreen::Draw() {
    // Comes before the layout and all drawing, which read the time and view-models it moves on.
    Advance();
    const ScreenLayout at = LayOut();
    Widgets ui(fonts, targets, at.scale);
    if (recordingTexts) ui.RecordTexts(&drawnTexts);
    const BattlefieldSnapshot field = Battlefield(at.width, at.height, at.top + at.barHeight, at.bottom - at.bottomBand);
    // The player menu and its detail dialogs cover the field: it is not drawn under them.
    if (!playerMenuScreen.CoversBattlefield()) battlefield.Draw(*ImGui::GetBackgroundDrawList(), field);
    // Judged from the snapshot, so it is up to date even when the player menu hides the field.
    fieldMoves = !field.enemies.empty() || !field.projectiles.empty() || !field.beams.empty() || !field.impacts.empty() ||
                 !field.numbers.empty() || !field.puffs.empty() || !field.crates.empty() || field.bossWarning || field.shakeX != 0.0f ||
                 field.shakeY != 0.0f;

    ImDrawList& d = BeginScreen();
    // Widgets under a dialog or the video take no taps; DrawDialogs and the video lift the block
    // again for their own buttons.
    ui.SetBlocked(!dialogs.Shown().empty() || houseVideo.IsShowing());
    // Advance has already found the hole, so the widgets know of the hint although it is drawn
    // near the end.
    ui.SetCovered(tutorialScreen.Hole().has_value());
    ui.PassTap(tutorialScreen.TakePassedTap());
    mainMenuScreen.TapCrates(ui, field);
    // Under a panel kept as a picture the bars and buttons are drawn only round it.
    const std::optional<PictureBox> covered = CoveredBox(ui, at);
    // A list apart from the window's own, so that what the bars and buttons draw can be cut round
    // the panel afterwards. Without a panel they draw straight into the window through the same
    // reference.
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
    // Must come before the dialogs, so that the panel and its veil lie over the bars.
    if (covered) AddAround(d, hud, *covered);
    // The tower list, when on top, covers the overlay, the notices and the video.
    if (!DrawDialogs(ui, d, at)) {
        hardwareInfoScreen.Draw(ui, d, at);
        noticesScreen.DrawNotices(ui, d, at, recordingTexts ? &drawnTexts : nullptr);
        houseVideoScreen.Draw(ui, d);
    }
    tutorialScreen.Draw(ui, d, at);
    // Outside the branch above, so the message about the save appears even over the tower list and
    // after the hint.
    noticesScreen.DrawSaveNotice(ui, d, at);
    EndScreen();
}

bool HudScreen::DrawDialogs(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    bonusesScreen.DrawBonusDialogs(ui, d, mainMenuScreen.Menu());
    // The empty check comes first because there is no top dialog to read then. Bonus dialogs were
    // drawn by the call above and need nothing more, not even the veil.
    if (dialogs.Shown().empty() || BonusesScreen::IsBonusDialog(dialogs.Top()->name)) return false;
    // Draw blocked the widgets because a dialog is open; the top dialog needs its own buttons
    // back, unless the video plays over it.
    ui.SetBlocked(houseVideo.IsShowing());
    const auto& dialog = *dialogs.Top();
    // The cached tower detail, shop and player menu lay their own veil.
    if (!towerViewsScreen.CachesTowerDetail(dialog.name) && !shopScreen.Caches(dialog.name) && !playerMenuScreen.CachesPlayerMenu(dialog.name)) {
        veil.Reserve(ImGui::GetIO().DisplaySize);
        veil.Draw(d, ImVec2(0.0f, 0.0f), ImGui::GetIO().DisplaySize, Theme::kVeil);
    }
    if (dialog.name == UI::Tower::TowerList::DialogName && towerListScreen.List()) {
        towerListScreen.Draw(ui, d, ImVec2(at.left + ui.S(16.0f), at.top + at.barHeight + ui.S(8.0f)),
                             ImVec2(at.right - ui.S(16.0f), at.bottom - ui.S(16.0f)));
        return true;
    }
    // Each screen answers true when the dialog was its own, which ends the search; a name that
    // none of them takes falls through to the reset dialog or the general one. The result stays
    // false, so the overlay, notices and video are still drawn.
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
    // The video goes over the panel as well, so the bars are then drawn whole.
    if (top == nullptr || houseVideo.IsShowing()) return std::nullopt;
    if (towerViewsScreen.CachesTowerDetail(top->name) || shopScreen.Caches(top->name)) {
        const PictureBox area = DialogArea(ui, at);
        // Only the opaque inside counts, not the whole area: where the panel lets something
        // through, the bars must still be drawn.
        return OpaqueInside(ui, area.min, area.max);
    }
    if (playerMenuScreen.CachesPlayerMenu(top->name)) {
        // The player menu has an area of its own, unlike the tower detail and the shop, and the
        // box must match the panel really drawn.
        const PictureBox area = PlayerMenuArea(ui, at);
        return OpaqueInside(ui, area.min, area.max);
    }
    return std::nullopt;
}

void HudScreen::Advance() {
    // Moved on first, since the screens hold a reference to it and the calls below already use it.
    time = static_cast<float>(realClock.Time());
    Follow();
    FollowEnemies();
    // The step never goes below zero, so a clock set back does not run the view-models backwards.
    if (mainMenuScreen.Menu()) mainMenuScreen.Menu()->Tick(std::max(0.0f, time - lastTime));
    towerViewsScreen.Follow(std::max(0.0f, time - lastTime));
    if (summonScreen.Menu()) summonScreen.Menu()->Dialog().Tick(std::max(0.0f, time - lastTime));
    // Kept until all three steps above have been taken from the old value.
    lastTime = time;
    dialogs.Update();
    noticesScreen.Advance();
    houseVideo.Update();
    // Has to run before the targets are cleared: it searches those the last frame left behind.
    tutorialScreen.FindHole(targets);
    targets.Clear();
    // These lists are filled again while drawing, so a screen that is closed this frame reports
    // nothing instead of its last contents.
    towerListScreen.ClearShownCells();
    achievementsScreen.ClearShownCells();
    playerMenuScreen.ClearShownCells();
    hardwareInfoScreen.ClearShownDeviceInfo();
    noticesScreen.ClearShownNotices();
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
    // The right and bottom anchors are current only after FollowSafeArea has run.
    at.right = at.width * hudAnchors.maxX;
    at.bottom = at.height * hudAnchors.maxY;
    at.centerX = (at.left + at.right) * 0.5f;
    // The tighter direction decides: a safe area 1.5 times the reference width but 1.2 times its
    // height gives 1.2, and so a bar 110.4 pixels high. The floor of 0.25 keeps a tiny or empty
    // window from shrinking the layout to nothing.
    at.scale = std::max(0.25f, std::min((at.right - at.left) / Theme::kReferenceWidth, (at.bottom - at.top) / Theme::kReferenceHeight));
    at.barHeight = 92.0f * at.scale;
    at.bottomBand = 120.0f * at.scale;
    return at;
}

// Leaves a window and two style variables open, so each call needs one EndScreen in the same
// frame.
ImDrawList& HudScreen::BeginScreen() {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    // Without a background the battlefield shows through from the list behind all windows, and a
    // tap does not raise this window over others.
    ImGui::Begin("##screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                     ImGuiWindowFlags_NoScrollWithMouse);
    return *ImGui::GetWindowDrawList();
}

void HudScreen::EndScreen() {
    ImGui::End();
    // The count must match the variables pushed in BeginScreen, or the style stack is left uneven.
    ImGui::PopStyleVar(2);
}

}  // namespace Tavrel::K590::Frontend
