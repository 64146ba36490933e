// The screen over the battle, frame by frame: it moves the clocks and view-models on, follows the
// session, lays the frame out, draws the battlefield and then each screen and dialog in its order
// (each drawn by its own class: MainMenuScreen, BonusesScreen, ShopScreen, …), the tutorial's hint
// over them, and collects the frame's tap targets.
#pragma once

#include "engine/ads/HouseVideoService.h"
#include "engine/audio/AudioOutput.h"
#include "engine/ui/DialogService.h"
#include "engine/ui/NoticeBoard.h"
#include "engine/ui/PlayerNotices.h"
#include "frontend/AchievementsScreen.h"
#include "frontend/BattleEffects.h"
#include "frontend/BattlefieldRenderer.h"
#include "frontend/BattlefieldSnapshot.h"
#include "frontend/BonusesScreen.h"
#include "frontend/CellPictures.h"
#include "frontend/DialogsScreen.h"
#include "frontend/FlatFill.h"
#include "frontend/FontSet.h"
#include "frontend/FrontendSettingOutputs.h"
#include "frontend/HardwareInfoScreen.h"
#include "frontend/HouseVideoScreen.h"
#include "frontend/MainMenuScreen.h"
#include "frontend/NoticesScreen.h"
#include "frontend/OfflineGoldScreen.h"
#include "frontend/Panels.h"
#include "frontend/PlayerMenuScreen.h"
#include "frontend/SaveCodeScreen.h"
#include "frontend/ScreenLayout.h"
#include "frontend/ShopScreen.h"
#include "frontend/SkillButtonsScreen.h"
#include "frontend/SummonScreen.h"
#include "frontend/TapTargets.h"
#include "frontend/TowerListScreen.h"
#include "frontend/TowerViewsScreen.h"
#include "frontend/TutorialScreen.h"
#include "frontend/Widgets.h"
#include "game/Game.h"
#include "game/managers/GameManager.h"
#include "game/ui/common/UISafeArea.h"
#include "game/ui/main/EnemyHPBar.h"
#include "game/ui/setting/SaveCodeDialog.h"
#include "game/ui/setting/SoundManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

// The pixels a phone's notch and rounded corners cover on each side of the screen.
struct SafeInsets {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
};

class HudScreen {
public:
    static constexpr const char* SettingMenuName = DialogsScreen::SettingMenuName;
    static constexpr const char* ExitDialogName = DialogsScreen::ExitDialogName;

    struct Services {
        Game& game;
        const Tavrel::Engine::Clock& realClock;
        Tavrel::Engine::AudioOutput& audio;
        const FontSet& fonts;
        const FrontendSettingOutputs& outputs;
        // Where the battlefield keeps its textures; may be null.
        PlatformBackend* textures = nullptr;
        // A phone's notch and corners; none on a desktop window.
        std::optional<SafeInsets> safeArea = std::nullopt;
        // The messages about the player's save the log collects, shown one after another; may be null.
        Tavrel::Engine::PlayerNotices* playerNotices = nullptr;
        // The export and import of the save from the settings; without them the settings offer neither.
        UI::Setting::ISaveCodes* saveCodes = nullptr;
        Tavrel::Engine::Clipboard* clipboard = nullptr;
        // The tutorial's hints lead a player who has not finished it; false leaves them out.
        bool tutorialHints = true;
    };
    // Seconds each message about the save stays on screen.
    static constexpr float kSaveNoticeSeconds = NoticesScreen::kSaveNoticeSeconds;

    explicit HudScreen(const Services& services);
    // The broker forgets the house video, which goes with the screen.
    ~HudScreen();
    HudScreen(const HudScreen&) = delete;
    HudScreen& operator=(const HudScreen&) = delete;

    // The notch and corners anew, as after a turn of the phone; taken from the next frame on.
    void SetSafeArea(std::optional<SafeInsets> safeArea) { insets = safeArea; }
    std::optional<SafeInsets> SafeArea() const { return insets; }

    // The day-night tint's alpha, 0 to 255.
    void SetTintAlpha(std::uint8_t alpha) { tintAlpha = alpha; }

    // Keys by name: "Escape" closes the top dialog, or asks to quit when none is open; "F3" shows or
    // hides the frame rate and memory overlay.
    void OnKey(const std::string& key);
    // Draws the frame into the current Dear ImGui frame, taking its taps.
    void Draw();

    const TapTargets& Targets() const { return targets; }
    // Keeps every text the frames draw from now on (the language checks of the tests read them).
    void RecordDrawnTexts() { recordingTexts = true; }
    const std::set<std::string>& DrawnTexts() const { return drawnTexts; }
    // Whether the last frame's battlefield showed anything on the move: enemies, shots, effects, a
    // crate, the boss warning or a shake (the swaying grass and pulsing marks do not count).
    bool FieldMoves() const { return fieldMoves; }
    Tavrel::Engine::DialogService& Dialogs() { return dialogs; }
    Tavrel::Engine::NoticeBoard& Notices() { return notices; }

    // What the screens hold, for the tests, the benchmarks and the runners.
    // The main screen's view-model (null before the game's first frame made the session).
    const UI::Main::MainMenu* MainScreen() const { return mainMenuScreen.Menu(); }
    const UI::Tower::TowerList* Towers() const { return towerListScreen.List(); }
    // The tower detail, evolution detail and evolve dialog (null before the game's first frame).
    const UI::Tower::TowerViews* TowerViews() const { return towerViewsScreen.Views(); }
    // How often the tower detail's panel was drawn into its texture.
    std::uint64_t TowerDetailRedraws() const { return towerViewsScreen.TowerDetailRedraws(); }
    // The pictures of the shop's cells and of the armory's and encyclopedia's, and how often the
    // shop's panel and the player menu's were drawn into their textures.
    const CellPictures& ShopCells() const { return shopScreen.Cells(); }
    const CellPictures& CollectionCells() const { return playerMenuScreen.CollectionCells(); }
    std::uint64_t ShopPanelRedraws() const { return shopScreen.PanelRedraws(); }
    std::uint64_t PlayerMenuPanelRedraws() const { return playerMenuScreen.PanelRedraws(); }
    // The summon menu with its reveal (null before the game's first frame).
    const UI::Summon::SummonMenu* Summon() const { return summonScreen.Menu(); }
    // The shop menu (null before the game's first frame).
    const UI::Shop::ShopMenu* Shop() const { return shopScreen.Menu(); }
    UI::Shop::ShopMenu* Shop() { return shopScreen.Menu(); }
    // Opens the shop at its top, as its button does.
    void OpenShop() { shopScreen.Open(); }
    // The player menu (null before the game's first frame) and the texts of its cells in the last frame.
    const UI::Player::PlayerMenu* PlayerMenu() const { return playerMenuScreen.Menu(); }
    UI::Player::PlayerMenu* PlayerMenu() { return playerMenuScreen.Menu(); }
    // How far the shop's and the tower list's lists are scrolled, in pixels.
    float ShopScroll() const { return shopScreen.ScrollOffset(); }
    float TowerListScroll() const { return towerListScreen.Scroll(); }
    // Scrolls the armory or encyclopedia list, as a finger would; kept within the list when drawn.
    void SetCollectionScroll(float offset) { playerMenuScreen.SetCollectionScroll(offset); }
    const std::vector<std::string>& ShownPlayerMenuCells() const { return playerMenuScreen.ShownCells(); }
    // The main screen's skill buttons, slot by slot.
    const std::vector<UI::Main::PlayerSkillButton>& SkillButtons() const { return skillButtonsScreen.Buttons(); }
    // The walking enemies' hit points now, as fractions of their maximum.
    std::vector<float> EnemyHitPoints() const;
    // True once the player confirmed quitting.
    bool QuitConfirmed() const { return dialogsScreen.QuitConfirmed(); }
    // One of the background tracks, looping.
    void StartMusic();
    const UI::Setting::SettingMenu& Settings() const { return dialogsScreen.Settings(); }
    // True once an imported code replaced the save: the game is to be built again from the store.
    bool SaveImported() const { return saveCodeScreen.Imported(); }
    // The rewarded video of the desktop, which the game's broker plays.
    const Tavrel::Engine::HouseVideoService& HouseVideo() const { return houseVideo; }

    // The tutorial's dialog (null before the game's first frame), and where its button sat in the
    // last frame (none while no hint is there to be tapped).
    const UI::Tutorial::TutorialDialog* Tutorial() const { return tutorialScreen.Dialog(); }
    std::optional<TapTarget> TutorialHole() const { return tutorialScreen.Hole(); }

    // The tower list's cells drawn in the last frame, top first; none while the list is closed.
    const std::vector<ShownTowerCell>& ShownTowerCells() const { return towerListScreen.ShownCells(); }
    // The notices drawn in the last frame: the message about the save first, then the others, newest last.
    const std::vector<std::string>& ShownNotices() const { return noticesScreen.ShownNotices(); }
    // The overlay's device facts as drawn in the last frame; empty while they are not shown.
    const std::string& ShownDeviceInfo() const { return hardwareInfoScreen.ShownDeviceInfo(); }

    // The achievement button with its mark, and the offline gold dialog (null before the game's first frame).
    const UI::Achievement::AchievementButton* AchievementButton() const { return achievementsScreen.Button(); }
    const UI::OfflineGold::OfflineGoldDialog* OfflineGold() const { return offlineGoldScreen.Dialog(); }
    // The achievement menu's cells drawn in the last frame, top first; none while it is closed.
    const std::vector<ShownAchievementCell>& ShownAchievementCells() const { return achievementsScreen.ShownCells(); }

private:
    // Moves the clocks, the view-models, the dialogs and the notices on to this frame.
    void Advance();
    // Builds the view-models once the game has its session, and shows the main screen again when the
    // session is replaced; follows the pedestals' requests for the tower list.
    void Follow();
    void ApplyLanguage();
    // A bar for every walking enemy (and the boss), none for the others.
    void FollowEnemies();
    BattlefieldSnapshot Battlefield(float width, float height, float top, float bottom) const;
    // Follows the screen's safe area this frame; its upper left corner, in pixels.
    ImVec2 FollowSafeArea(float width, float height);
    ScreenLayout LayOut();
    // The window the screen's widgets draw in, over the whole display; its draw list.
    static ImDrawList& BeginScreen();
    static void EndScreen();
    // The dialogs, the top one last; true when the tower list is on top, which covers all the rest.
    bool DrawDialogs(Widgets& ui, ImDrawList& d, const ScreenLayout& at);
    // The opaque inside of the panel kept as a picture on top this frame, if one is.
    std::optional<PictureBox> CoveredBox(const Widgets& ui, const ScreenLayout& at) const;

    Game& game;
    Managers::GameManager& manager;
    // The texts of the language shown.
    const Tavrel::Engine::StringTable& strings;
    const FontSet& fonts;
    const FrontendSettingOutputs& outputs;
    const Tavrel::Engine::Clock& realClock;
    // The real clock's seconds as this frame began; the screens read it through a reference.
    float time = 0.0f;
    float lastTime = 0.0f;
    Tavrel::Engine::DialogService dialogs;
    Tavrel::Engine::NoticeBoard notices;
    BattlefieldRenderer battlefield;
    TapTargets targets;
    const Data::SessionData* followedSession = nullptr;
    Tavrel::Engine::SubscriptionSet pedestalEvents;
    std::uint8_t tintAlpha = 0;
    Managers::SoundManager sound;
    Tavrel::Engine::Subscription bossAlert;
    std::map<const Enemy::EnemyController*, UI::Main::EnemyHPBar> hitPointBars;
    BattleEffects effects;
    bool fieldMoves = false;
    bool recordingTexts = false;
    std::string appliedLanguage;
    std::set<std::string> drawnTexts;
    Tavrel::Engine::Subscription gameReset;
    std::optional<SafeInsets> insets;
    Tavrel::Common::UI::UISafeArea::Shared safeAreaScreen;
    Tavrel::Common::UI::Anchors hudAnchors;
    std::unique_ptr<Tavrel::Common::UI::UISafeArea> safeArea;
    // A skill's own sound (the bolt's crack) plays as a hit.
    Tavrel::Engine::Subscription skillSound;
    // The rewarded video of the desktop, which the game's broker plays.
    Tavrel::Engine::HouseVideoService houseVideo{realClock};

    // The screens, each drawing its view-models with what it is handed.
    SaveCodeScreen saveCodeScreen;
    DialogsScreen dialogsScreen;
    MainMenuScreen mainMenuScreen;
    BonusesScreen bonusesScreen;
    HouseVideoScreen houseVideoScreen;
    TowerListScreen towerListScreen;
    TowerViewsScreen towerViewsScreen;
    SummonScreen summonScreen;
    ShopScreen shopScreen;
    AchievementsScreen achievementsScreen;
    OfflineGoldScreen offlineGoldScreen;
    PlayerMenuScreen playerMenuScreen;
    SkillButtonsScreen skillButtonsScreen;
    NoticesScreen noticesScreen;
    HardwareInfoScreen hardwareInfoScreen;
    TutorialScreen tutorialScreen;
    // The veil under the dialogs drawn directly, copied from a texture of its colour.
    FlatFill veil;
};

}  // namespace Tavrel::K590::Frontend
