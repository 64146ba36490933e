// The screen over the battle: the live battlefield with its tappable pedestals, the top bar, the bottom
// buttons and notices (HudScreen.cpp), the dialogs (HudScreenDialogs.cpp), the tower list
// (HudScreenTowerList.cpp), the bonuses (HudScreenBonuses.cpp), the achievements and offline gold
// (HudScreenAchievements.cpp) and the tutorial's hint (TutorialOverlay.cpp), all drawn from the view-models.
#pragma once

#include "engine/ads/HouseVideoService.h"
#include "engine/audio/AudioOutput.h"
#include "engine/ui/DialogService.h"
#include "engine/ui/NoticeBoard.h"
#include "engine/ui/PlayerNotices.h"
#include "engine/ui/RecyclingList.h"
#include "frontend/BattlefieldRenderer.h"
#include "frontend/BattlefieldSnapshot.h"
#include "frontend/CachedPicture.h"
#include "frontend/CellPictures.h"
#include "frontend/FlatFill.h"
#include "frontend/FontSet.h"
#include "frontend/FrontendSettingOutputs.h"
#include "frontend/BattleEffects.h"
#include "frontend/TapTargets.h"
#include "frontend/TutorialOverlay.h"
#include "frontend/Widgets.h"
#include "game/Game.h"
#include "game/common/numerics/Big.h"
#include "game/managers/GameManager.h"
#include "game/ui/common/UISafeArea.h"
#include "game/ui/debug/HardwareInfo.h"
#include "game/ui/exit/ExitDialog.h"
#include "engine/ads/PurchaseService.h"
#include "game/ui/achievement/AchievementButton.h"
#include "game/ui/achievement/AchievementMenu.h"
#include "game/ui/main/EnemyHPBar.h"
#include "game/ui/offlinegold/OfflineGoldDialog.h"
#include "game/ui/main/BoostDialogs.h"
#include "game/ui/main/MainMenu.h"
#include "game/ui/main/PlayerSkillButton.h"
#include "game/ui/player/PlayerMenu.h"
#include "game/ui/reset/ResetDialog.h"
#include "game/ui/setting/SaveCodeDialog.h"
#include "game/ui/setting/SettingMenu.h"
#include "game/ui/setting/SoundManager.h"
#include "game/ui/shop/ShopMenu.h"
#include "game/ui/summon/SummonMenu.h"
#include "game/ui/tower/TowerList.h"
#include "game/ui/tower/TowerViews.h"
#include "game/ui/tutorial/TutorialChain.h"
#include "game/ui/tutorial/TutorialDialog.h"

#include <map>
#include <memory>
#include <optional>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::K590::Frontend {

class BattlefieldView;

// The pixels a phone's notch and rounded corners cover on each side of the screen.
struct SafeInsets {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
};

class HudScreen {
public:
    static constexpr const char* SettingMenuName = "Setting Menu";
    static constexpr const char* ExitDialogName = UI::Exit::ExitDialog::DialogName;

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
    static constexpr float kSaveNoticeSeconds = 5.0f;

    explicit HudScreen(const Services& services);
    // The game manager forgets the boost dialogs, and the broker the house video, which go with the screen.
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
    // The main screen's view-model (null before the game's first frame made the session).
    const UI::Main::MainMenu* MainScreen() const { return mainMenu.get(); }
    const UI::Tower::TowerList* Towers() const { return towerList.get(); }
    // The tower detail, evolution detail and evolve dialog (null before the game's first frame).
    const UI::Tower::TowerViews* TowerViews() const { return towerViews.get(); }
    // How often the tower detail's panel was drawn into its texture.
    std::uint64_t TowerDetailRedraws() const { return detailPanel.Redraws(); }
    // The pictures of the shop's cells and of the armory's and encyclopedia's, and how often the
    // shop's panel and the player menu's were drawn into their textures.
    const CellPictures& ShopCells() const { return shopCells; }
    const CellPictures& CollectionCells() const { return collectionCells; }
    std::uint64_t ShopPanelRedraws() const { return shopFrame.Redraws(); }
    std::uint64_t PlayerMenuPanelRedraws() const { return menuFrame.Redraws(); }
    // The summon menu with its reveal (null before the game's first frame).
    const UI::Summon::SummonMenu* Summon() const { return summonMenu.get(); }
    // The shop menu (null before the game's first frame).
    const UI::Shop::ShopMenu* Shop() const { return shopMenu.get(); }
    UI::Shop::ShopMenu* Shop() { return shopMenu.get(); }
    // Opens the shop at its top, as its button does.
    void OpenShop();
    // The player menu (null before the game's first frame) and the texts of its cells in the last frame.
    const UI::Player::PlayerMenu* PlayerMenu() const { return playerMenu.get(); }
    UI::Player::PlayerMenu* PlayerMenu() { return playerMenu.get(); }
    // How far the shop's and the tower list's lists are scrolled, in pixels.
    float ShopScroll() const { return shopScroll.ScrollOffset(); }
    float TowerListScroll() const { return towerScroll.ScrollOffset(); }
    // Scrolls the armory or encyclopedia list, as a finger would; kept within the list when drawn.
    void SetCollectionScroll(float offset) { collectionScroll = offset; }
    const std::vector<std::string>& ShownPlayerMenuCells() const { return shownPlayerMenuCells; }
    // The main screen's skill buttons, slot by slot.
    const std::vector<UI::Main::PlayerSkillButton>& SkillButtons() const { return skillButtons; }
    // The walking enemies' hit points now, as fractions of their maximum.
    std::vector<float> EnemyHitPoints() const;
    // True once the player confirmed quitting.
    bool QuitConfirmed() const { return exitDialog.QuitConfirmed(); }
    // One of the background tracks, looping.
    void StartMusic();
    const UI::Setting::SettingMenu& Settings() const { return settingMenu; }
    // True once an imported code replaced the save: the game is to be built again from the store.
    bool SaveImported() const { return saveCodeDialog && saveCodeDialog->Imported(); }
    // The rewarded video of the desktop, which the game's broker plays.
    const Tavrel::Engine::HouseVideoService& HouseVideo() const { return houseVideo; }

    // The tutorial's dialog (null before the game's first frame), and where its button sat in the
    // last frame (none while no hint is there to be tapped).
    const UI::Tutorial::TutorialDialog* Tutorial() const { return tutorialDialog.get(); }
    std::optional<TapTarget> TutorialHole() const { return tutorialHole; }

    // What a cell of the tower list showed in the last frame.
    struct ShownTowerCell {
        std::string name;
        std::string level;
        std::string statistics;
        std::string skill;
        std::string skillDescription;
    };
    // The tower list's cells drawn in the last frame, top first; none while the list is closed.
    const std::vector<ShownTowerCell>& ShownTowerCells() const { return shownTowerCells; }
    // The notices drawn in the last frame: the message about the save first, then the others, newest last.
    const std::vector<std::string>& ShownNotices() const { return shownNotices; }
    // The overlay's device facts as drawn in the last frame; empty while they are not shown.
    const std::string& ShownDeviceInfo() const { return shownDeviceInfo; }

    // The achievement button with its mark, and the offline gold dialog (null before the game's first frame).
    const UI::Achievement::AchievementButton* AchievementButton() const { return achievementButton.get(); }
    const UI::OfflineGold::OfflineGoldDialog* OfflineGold() const { return offlineGoldDialog.get(); }
    // What a cell of the achievement menu showed in the last frame.
    struct ShownAchievementCell {
        std::string name;
        std::string progress;
        std::string reward;
        bool claimable = false;
    };
    // The achievement menu's cells drawn in the last frame, top first; none while it is closed.
    const std::vector<ShownAchievementCell>& ShownAchievementCells() const { return shownAchievementCells; }

private:
    // Where this frame's regions go, in pixels: the window, the safe area inside it (left to bottom),
    // the screen's scale, and the heights of the top bar and of the band of buttons at the bottom.
    struct Layout {
        float width = 0.0f;
        float height = 0.0f;
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        float centerX = 0.0f;
        float scale = 1.0f;
        float barHeight = 0.0f;
        float bottomBand = 0.0f;
    };

    // A wave of 1000 or more shows in the suffixed form of the big numbers.
    static std::string WaveText(std::int32_t wave);
    void OpenSettings();
    // Moves the clocks, the view-models, the dialogs and the notices on to this frame.
    void Advance();
    // Builds the view-models once the game has its session, and shows the main screen again when the
    // session is replaced; follows the pedestals' requests for the tower list.
    void Follow();
    // A bar for every walking enemy (and the boss), none for the others.
    void FollowEnemies();
    BattlefieldSnapshot Battlefield(float width, float height, float top, float bottom) const;
    // Follows the screen's safe area this frame; its upper left corner, in pixels.
    ImVec2 FollowSafeArea(float width, float height);
    Layout LayOut();
    // The window the screen's widgets draw in, over the whole display; its draw list.
    static ImDrawList& BeginScreen();
    static void EndScreen();

    // ---- the main screen's regions (HudScreen.cpp) ----
    // The run's pedestals and the delete button over the selected one take taps; the rest of the field deselects.
    void TapPedestals(Widgets& ui, ImDrawList& d, const BattlefieldSnapshot& field, const Layout& at);
    void DrawDeleteButton(Widgets& ui, ImDrawList& d, const BattlefieldSnapshot& field, const BattlefieldView& view, float reach);
    void DrawFlyingGold(Widgets& ui, ImDrawList& d, const BattlefieldSnapshot& field, const Layout& at) const;
    // The top bar: its bands, the gold, the wave with what a kill pays under it, gems and medals, the gear.
    void DrawTopBar(Widgets& ui, ImDrawList& d, const Layout& at);
    void DrawGoldCounter(Widgets& ui, ImDrawList& d, const Layout& at) const;
    void DrawWaveLabel(Widgets& ui, ImDrawList& d, const Layout& at) const;
    // Gems and medals, small, between the wave and the gear.
    void DrawGemsAndMedals(Widgets& ui, ImDrawList& d, const Layout& at) const;
    // The mana bar along the bottom edge.
    void DrawManaBar(Widgets& ui, ImDrawList& d, const Layout& at) const;
    void DrawStartButton(Widgets& ui, ImDrawList& d, const Layout& at);
    void DrawResetButton(Widgets& ui, ImDrawList& d, const Layout& at);
    // The frame rate and memory in the safe area's top-left corner, over the bar, while F3 asks for
    // them; F3 again adds the device's facts, and a third time hides them all.
    void DrawOverlay(Widgets& ui, ImDrawList& d, const Layout& at);
    // The device's facts for the overlay, read once.
    Tavrel::Common::Debugging::HardwareInfo::DeviceFacts ReadDeviceFacts(const Layout& at) const;
    // Notices, newest at the bottom, over the battlefield.
    void DrawNotices(Widgets& ui, ImDrawList& d, const Layout& at);
    // The message about the save under the top bar, over everything else, inside the safe area.
    void DrawSaveNotice(Widgets& ui, ImDrawList& d, const Layout& at);

    // ---- the dialogs (HudScreenDialogs.cpp) ----
    // The dialogs, the top one last; true when the tower list is on top, which covers all the rest.
    bool DrawDialogs(Widgets& ui, ImDrawList& d, const Layout& at);
    // A dialog's panel with its title band.
    void DrawPanel(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max, std::string_view title) const;
    // A panel kept as a picture (the tower detail, the shop, the player menu): its box with the
    // shadow, the layer it is drawn in (veil first), the layer of a scrolling list's cells over the
    // panel's inside, and the showing of the panel with the veil round it (false: no texture, drawn
    // directly from then on).
    struct PictureBox {
        ImVec2 min;
        ImVec2 max;
    };
    static PictureBox PanelBox(const Widgets& ui, ImVec2 min, ImVec2 max);
    // Where the dialogs drawn over most of the screen lie (the tower detail, the shop), and the player menu.
    static PictureBox DialogArea(const Widgets& ui, const Layout& at);
    static PictureBox PlayerMenuArea(const Widgets& ui, const Layout& at);
    // The inside of a panel's picture, copied as it is: nothing under it shows.
    static PictureBox OpaqueInside(const Widgets& ui, ImVec2 min, ImVec2 max);
    // The opaque inside of the panel kept as a picture on top this frame, if one is.
    std::optional<PictureBox> CoveredBox(const Widgets& ui, const Layout& at) const;
    // Adds `layer`'s shapes to `d` cut to what lies outside `covered`: what the panel hides is not filled.
    static void AddAround(ImDrawList& d, const ImDrawList& layer, const PictureBox& covered);
    static void BeginPanelPicture(ImDrawList& layer, const PictureBox& box);
    static void BeginListPicture(ImDrawList& layer, ImVec2 min, ImVec2 max);
    void ShowPanelPicture(CachedPicture& picture, const Widgets& ui, ImDrawList& d, ImDrawList& layer, const PictureBox& box, ImVec2 min, ImVec2 max);
    void DrawResetDialog(Widgets& ui, ImDrawList& d, float width, float height);
    // The dialogs without a view of their own: the settings menu, the exit dialog, messages.
    void DrawDialog(Widgets& ui, ImDrawList& d, const Tavrel::Engine::DialogService::Dialog& dialog, float width, float height);
    // The settings menu's switches and its close button, in the panel from `min` to `max`.
    void DrawSettingsMenu(Widgets& ui, ImDrawList& d, const std::string& name, ImVec2 min, ImVec2 max, float centerX);
    // A message with its OK button, or the exit dialog with its cancel and exit buttons; `name` is the
    // dialog's, kept apart from it.
    void DrawMessage(Widgets& ui, ImDrawList& d, const Tavrel::Engine::DialogService::Dialog& dialog, const std::string& name,
                     ImVec2 min, ImVec2 max, float centerX, float panelWidth);

    // ---- the tower list (HudScreenTowerList.cpp) ----
    void DrawTowerList(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max);

    // ---- the bonuses and the house video (HudScreenBonuses.cpp) ----
    // The bonus panel at the left under the top bar, with an icon for each bonus on offer.
    void DrawBonusPanel(Widgets& ui, ImDrawList& d, ImVec2 topLeft);
    static bool IsBonusDialog(const std::string& name);
    // The bonus dialog on top, or right under the video's notice.
    void DrawBonusDialogs(Widgets& ui, ImDrawList& d);
    void DrawBonusDialog(Widgets& ui, ImDrawList& d, const std::string& name);
    // The playing house video over everything, with its countdown and skip button.
    void DrawHouseVideo(Widgets& ui, ImDrawList& d);

    Game& game;
    Managers::GameManager& manager;
    // The texts of the language shown.
    const Tavrel::Engine::StringTable& strings;
    Tavrel::Engine::AudioOutput& audio;
    const FontSet& fonts;
    const FrontendSettingOutputs& outputs;
    Tavrel::Engine::DialogService dialogs;
    Tavrel::Engine::NoticeBoard notices;
    // The message about the save now showing (one at a time), and the ones that wait for it.
    Tavrel::Engine::NoticeBoard saveNotices;
    Tavrel::Engine::PlayerNotices* playerNotices = nullptr;
    std::vector<std::string> shownNotices;
    BattlefieldRenderer battlefield;
    TapTargets targets;
    std::unique_ptr<UI::Main::MainMenu> mainMenu;
    std::unique_ptr<UI::Tower::TowerList> towerList;
    const Data::SessionData* followedSession = nullptr;
    Tavrel::Engine::SubscriptionSet pedestalEvents;
    float lastTime = 0.0f;
    std::uint8_t tintAlpha = 0;
    float time = 0.0f;
    const Tavrel::Engine::Clock& realClock;
    UI::Setting::SettingMenu settingMenu;
    UI::Exit::ExitDialog exitDialog;
    Managers::SoundManager sound;
    Tavrel::Engine::Subscription bossAlert;
    Tavrel::Common::Debugging::HardwareInfo overlay;
    // The tower list's scroll: only the cells in view are drawn.
    Tavrel::Engine::RecyclingList towerScroll;
    std::map<const Enemy::EnemyController*, UI::Main::EnemyHPBar> hitPointBars;
    BattleEffects effects;
    bool fieldMoves = false;
    bool recordingTexts = false;
    std::string appliedLanguage;
    std::set<std::string> drawnTexts;
    // 0 hides the overlay, 1 shows the frame rate and memory, 2 the device's facts as well.
    int overlayStage = 0;
    std::string shownDeviceInfo;
    std::vector<ShownTowerCell> shownTowerCells;
    UI::Reset::ResetDialog resetDialog;
    Tavrel::Engine::Subscription gameReset;
    std::optional<SafeInsets> insets;
    Tavrel::Common::UI::UISafeArea::Shared safeAreaScreen;
    Tavrel::Common::UI::Anchors hudAnchors;
    std::unique_ptr<Tavrel::Common::UI::UISafeArea> safeArea;
    // What tells the device's facts; may be null.
    PlatformBackend* platform = nullptr;

    void ApplyLanguage();
    // ---- the tower views (HudScreenTowerDetail.cpp) ----
    // Moves the evolve dialog's animation on.
    void FollowTowerViews(float seconds);
    // False for the evolve dialog while its new model grows in: the back key leaves it open.
    bool IsClosableTowerView(const std::string& name) const;
    // Draws the tower view `name` when it is one; false for any other dialog.
    bool DrawTowerViews(Widgets& ui, ImDrawList& d, const std::string& name, const Layout& at);
    // `live` takes what moves every frame (the turning model, the flashes); `d` all the rest.
    void DrawTowerDetail(Widgets& ui, ImDrawList& d, ImDrawList& live, ImVec2 min, ImVec2 max);
    // The tower detail's panel, veil and all, as one texture drawn anew only when what it shows
    // changes, with the moving parts over it; false without a backend that keeps textures.
    bool DrawCachedTowerDetail(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max);
    bool CachesTowerDetail(std::string_view dialogName) const;
    void DrawEvolutionDetail(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max);
    void DrawEvolveDialog(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max);
    // A view's turning copy of the tower's model, `grown` from 0 to 1.
    // What turns goes into `live`, the rest into `d`.
    void DrawTowerModelCopy(ImDrawList& d, ImDrawList& live, const UI::Tower::ModelCopy& model, const Data::Tower::TowerData& tower, ImVec2 center, float radius,
                            float grown) const;
    std::unique_ptr<UI::Tower::TowerViews> towerViews;
    CachedPicture detailPanel;
    std::uint64_t seenLevelUpPlays = 0;
    float levelUpFlashAt = -10.0f;

    // ---- the summons (HudScreenSummon.cpp) ----
    // The round button of the summon menu in the right-hand column.
    void DrawSummonButton(Widgets& ui, ImDrawList& d, const Layout& at);
    // Draws the summon view `name` (the menu, its confirmation, the reveal) when it is one.
    bool DrawSummonViews(Widgets& ui, ImDrawList& d, const std::string& name, const Layout& at);
    void DrawSummonMenu(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max);
    void DrawSummonReveal(Widgets& ui, ImDrawList& d, const Layout& at);
    // The back key on a summon view: true when `name` is one (a reveal still running stays open).
    bool CloseSummonView(const std::string& name);
    std::unique_ptr<UI::Summon::SummonMenu> summonMenu;
    // How far the summon menu's packs are scrolled (when more than fit).
    float summonScroll = 0.0f;
    Tavrel::Engine::Subscription summonHidden;
    // ---- the shop (HudScreenShop.cpp) ----
    void FollowShop();
    void DrawShopButton(Widgets& ui, ImDrawList& d, const Layout& at);
    bool DrawShopViews(Widgets& ui, ImDrawList& d, const std::string& name, const Layout& at);
    void DrawShopMenu(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max);
    // What a crate can give, by tier with its chance, and its purchase button.
    void DrawCrateDetail(Widgets& ui, ImDrawList& d, const Layout& at);
    // The shop is drawn from its pictures: its panel and each of its cells in view.
    bool CachesShop(std::string_view dialogName) const;
    CachedPicture shopFrame;
    CellPictures shopCells;
    // PageDown and PageUp turn the open shop's list by a screenful; true when they did.
    bool ScrollShop(const std::string& key);
    // A free crate or video waits (looked at once a second).
    bool IsShopMarkShown();
    // The desktop has no store for real money.
    Tavrel::Engine::UnavailablePurchaseService purchases;
    std::unique_ptr<UI::Shop::ShopMenu> shopMenu;
    Tavrel::Engine::SubscriptionSet shopEvents;
    Tavrel::Engine::RecyclingList shopScroll;
    bool shopHighlight = false;
    bool shopMark = false;
    float shopMarkCheckedAt = -1.0f;
    // ---- the achievements and the offline gold (HudScreenAchievements.cpp) ----
    // Makes their view-models once the game has its session; shows the button again for a new run.
    void FollowAchievements(bool newSession);
    // The round button in the right column with its claimable mark.
    void DrawAchievementButton(Widgets& ui, ImDrawList& d, const Layout& at);
    // Draws the achievement menu or the offline gold dialog when `name` is one; false for any other.
    bool DrawAchievementViews(Widgets& ui, ImDrawList& d, const std::string& name, const Layout& at);
    void DrawAchievementMenu(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max);
    void DrawOfflineGoldDialog(Widgets& ui, ImDrawList& d, const Layout& at);
    std::unique_ptr<UI::Achievement::AchievementMenu> achievementMenu;
    std::unique_ptr<UI::Achievement::AchievementButton> achievementButton;
    std::unique_ptr<UI::OfflineGold::OfflineGoldDialog> offlineGoldDialog;
    Tavrel::Engine::RecyclingList achievementScroll;
    std::vector<ShownAchievementCell> shownAchievementCells;
    // ---- the save code (HudScreenSaveCode.cpp) ----
    // The settings' export and import buttons, from `top` down.
    void DrawSaveCodeButtons(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max, float top);
    // Draws the save code dialog when `name` is it; false for any other dialog.
    bool DrawSaveCodeDialog(Widgets& ui, ImDrawList& d, const std::string& name, const Layout& at);
    std::unique_ptr<UI::Setting::SaveCodeDialog> saveCodeDialog;
    // ---- the player's skills and menu (HudScreenSkills.cpp) ----
    void DrawSkillButtons(Widgets& ui, ImDrawList& d, const Layout& at);
    void DrawPlayerMenuButton(Widgets& ui, ImDrawList& d, const Layout& at);
    void DrawPlayerMenu(Widgets& ui, ImDrawList& d, const Layout& at);
    // `f` takes the panel's still parts, `d` what is drawn live.
    void DrawPlayerMenuParts(Widgets& ui, ImDrawList& f, ImDrawList& d, ImVec2 min, ImVec2 max, bool cached);
    // The armory and encyclopedia tabs are drawn from pictures: the panel and each cell in view.
    bool CachesPlayerMenu(std::string_view dialogName) const;
    CachedPicture menuFrame;
    CellPictures collectionCells;
    std::unique_ptr<UI::Player::PlayerMenu> playerMenu;
    // The armory and encyclopedia tabs and their detail dialogs (HudScreenArmory.cpp).
    // `f` takes the title and status; cached, each cell in view goes into its picture and `d` (split in
    // three channels, the cells' pictures going into the middle one) takes the turning models.
    void DrawCollection(Widgets& ui, ImDrawList& f, ImDrawList& d, float left, float right, float top, float bottom, bool cached);
    // Cell `i`, drawn with its top at `y`, `lift` below where it shows: its still parts and buttons
    // into `s`, its turning models into `d` where it shows; the list shows from `listTop` to
    // `bottom`. `kindIndex` counts the cards drawn.
    void DrawCollectionRow(Widgets& ui, ImDrawList& s, ImDrawList& d, std::int32_t i, float left, float right, float y, float lift, float height,
                           float listTop, float bottom, int& kindIndex);
    bool CoversBattlefield() const;
    bool DrawCollectionViews(Widgets& ui, ImDrawList& d, const std::string& name, const Layout& at);
    float collectionScroll = 0.0f;
    float enemySkillScroll = 0.0f;
    UI::Player::PlayerMenuTab collectionTab = UI::Player::PlayerMenuTab::PlayerInfo;
    std::uint64_t seenArmoryEffectPlays = 0;
    float armoryFlashAt = -10.0f;
    std::vector<UI::Main::PlayerSkillButton> skillButtons;
    std::vector<std::string> shownPlayerMenuCells;
    // A skill's own sound (the bolt's crack) plays as a hit.
    Tavrel::Engine::Subscription skillSound;

    // ---- the tutorial (TutorialOverlay.cpp draws it) ----
    // Makes the tutorial's dialog and chain once the views are there; a new run shows the hint again.
    void FollowTutorial(bool newSession);
    // The hint over the target found in the last frame; its tap is passed on to the target next frame.
    void DrawTutorial(Widgets& ui, ImDrawList& d, const Layout& at);
    // The tutorial's own layer of notifications, above the views.
    Tavrel::Engine::DialogService tutorialLayer{realClock};
    std::unique_ptr<UI::Tutorial::TutorialDialog> tutorialDialog;
    std::unique_ptr<UI::Tutorial::TutorialChain> tutorialChain;
    std::optional<TapTarget> tutorialHole;
    Tavrel::Engine::Subscription tutorialReset;
    bool tutorialHints = true;
    TutorialOverlay tutorialOverlay;
    // The veil under the dialogs, copied from a texture of its colour.
    FlatFill veil;
    // The target the tutorial button's tap passes on to, on the next frame.
    std::string passedTap;

    // ---- the boosts ----
    // The crates in flight take taps (before the pedestals under them).
    void TapCrates(Widgets& ui, const BattlefieldSnapshot& field);
    // Draws a boost dialog when it is the top one; false for any other dialog (HudScreenDialogs.cpp).
    bool DrawBoostDialog(Widgets& ui, ImDrawList& d, const std::string& name, ImVec2 min, ImVec2 max);
    std::unique_ptr<UI::Main::BoostDialogs> boostDialogs;
    Tavrel::Engine::HouseVideoService houseVideo{realClock};
};

}  // namespace Tavrel::K590::Frontend
