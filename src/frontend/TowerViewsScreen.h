// The tower views in the window: the tower detail, the evolution detail and the evolve dialog, with
// the tower detail's panel kept as a picture where the backend keeps textures, and the turning copy
// of a tower's model these views and the summon's reveal show.
#pragma once

#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "frontend/CachedPicture.h"
#include "frontend/PlatformBackend.h"
#include "frontend/ScreenLayout.h"
#include "frontend/UpgradeFlash.h"
#include "frontend/Widgets.h"
#include "game/data/tower/TowerData.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerController.h"
#include "game/ui/setting/SoundManager.h"
#include "game/ui/tower/TowerViews.h"

#include <imgui.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Tavrel::K590::Frontend {

// A view's turning copy of the tower's model, `grown` from 0 to 1, `time` real seconds into the game.
// What turns goes into `live`, the rest into `d`.
void DrawTowerModelCopy(ImDrawList& d, ImDrawList& live, const UI::Tower::ModelCopy& model, const Data::Tower::TowerData& tower, ImVec2 center, float radius,
                        float grown, float time);

class TowerViewsScreen {
public:
    // `time` is the frame's real time; `platform` keeps the detail's texture and may be null.
    TowerViewsScreen(Managers::GameManager& manager, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs,
                     const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound, const float& time, PlatformBackend* platform);
    ~TowerViewsScreen();
    TowerViewsScreen(const TowerViewsScreen&) = delete;
    TowerViewsScreen& operator=(const TowerViewsScreen&) = delete;

    // Makes the views' view-model once the game has its session.
    void Make();
    // Null before the game's first frame.
    const UI::Tower::TowerViews* Views() const { return towerViews.get(); }
    UI::Tower::TowerViews* Views() { return towerViews.get(); }
    // Moves the evolve dialog's animation on.
    void Follow(float seconds);
    // False for the evolve dialog while its new model grows in: the back key leaves it open.
    bool IsClosable(const std::string& name) const;
    // Draws the tower view `name` when it is one; false for any other dialog.
    bool Draw(Widgets& ui, ImDrawList& d, const std::string& name, const ScreenLayout& at);
    // The tower detail is drawn from its picture.
    bool CachesTowerDetail(std::string_view dialogName) const;
    // How often the tower detail's panel was drawn into its texture.
    std::uint64_t TowerDetailRedraws() const { return detailPanel.Redraws(); }

private:
    // `live` takes what moves every frame (the turning model, the flashes); `d` all the rest.
    void DrawTowerDetail(Widgets& ui, ImDrawList& d, ImDrawList& live, ImVec2 min, ImVec2 max);
    // The tower detail's panel, veil and all, as one texture drawn anew only when what it shows
    // changes, with the moving parts over it; false without a backend that keeps textures.
    bool DrawCachedTowerDetail(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max);
    void DrawEvolutionDetail(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max);
    void DrawEvolveDialog(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max);

    Managers::GameManager& manager;
    Managers::PlayerController& player;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    Managers::SoundManager& sound;
    const float& time;
    PlatformBackend* platform;
    std::unique_ptr<UI::Tower::TowerViews> towerViews;
    CachedPicture detailPanel;
    UpgradeFlash levelUpFlash;
};

}  // namespace Tavrel::K590::Frontend
