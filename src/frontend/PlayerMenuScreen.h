// The player menu in the window: the round button that opens it, its panel with the three tabs, the
// player tab's cells (statistics, the three skill slots with their unlock and reroll buttons, every
// skill, the tooltip), and the armory and encyclopedia tabs with their detail dialogs (CollectionTabs).
#pragma once

#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "frontend/CachedPicture.h"
#include "frontend/CollectionTabs.h"
#include "frontend/PlatformBackend.h"
#include "frontend/ScreenLayout.h"
#include "frontend/Widgets.h"
#include "game/Game.h"
#include "game/ui/player/PlayerMenu.h"
#include "game/ui/setting/SoundManager.h"

#include <imgui.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::K590::Frontend {

class PlayerMenuScreen {
public:
    // `time` is the frame's real time; `platform` keeps the pictures' textures and may be null.
    PlayerMenuScreen(Game& game, Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound,
                     const float& time, PlatformBackend* platform);
    ~PlayerMenuScreen();
    PlayerMenuScreen(const PlayerMenuScreen&) = delete;
    PlayerMenuScreen& operator=(const PlayerMenuScreen&) = delete;

    // Makes the menu's view-model once the game has its session.
    void Make();
    // Null before the game's first frame.
    const UI::Player::PlayerMenu* Menu() const { return playerMenu.get(); }
    UI::Player::PlayerMenu* Menu() { return playerMenu.get(); }
    void DrawButton(Widgets& ui, ImDrawList& d, const ScreenLayout& at);
    // Draws the player menu or one of its detail dialogs when `name` is one; false for any other.
    bool Draw(Widgets& ui, ImDrawList& d, const std::string& name, const ScreenLayout& at);
    // The armory and encyclopedia tabs are drawn from pictures: the panel and each cell in view.
    bool CachesPlayerMenu(std::string_view dialogName) const;
    // The player menu and its detail dialogs cover the battlefield: it is not drawn under them.
    bool CoversBattlefield() const;
    const CellPictures& CollectionCells() const { return collection.Cells(); }
    void SetCollectionScroll(float offset) { collection.SetScroll(offset); }
    // How often the menu's panel was drawn into its texture.
    std::uint64_t PanelRedraws() const { return menuFrame.Redraws(); }
    // The texts of the menu's cells in the last frame.
    const std::vector<std::string>& ShownCells() const { return shownPlayerMenuCells; }
    void ClearShownCells() { shownPlayerMenuCells.clear(); }

private:
    void DrawPlayerMenu(Widgets& ui, ImDrawList& d, const ScreenLayout& at);
    // `f` takes the panel's still parts, `d` what is drawn live.
    void DrawPlayerMenuParts(Widgets& ui, ImDrawList& f, ImDrawList& d, ImVec2 min, ImVec2 max, bool cached);

    Game& game;
    Managers::GameManager& manager;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    Managers::SoundManager& sound;
    PlatformBackend* platform;
    std::unique_ptr<UI::Player::PlayerMenu> playerMenu;
    CachedPicture menuFrame;
    std::vector<std::string> shownPlayerMenuCells;
    CollectionTabs collection;
};

}  // namespace Tavrel::K590::Frontend
