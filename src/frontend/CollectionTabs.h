// The player menu's armory and enemy encyclopedia tabs in the window: the scrolling cells (group
// titles, two tower or enemy cards to a row, each with its turning model), each cell in view kept as
// a picture where the backend keeps textures, and the armory and enemy detail dialogs.
#pragma once

#include "engine/text/StringTable.h"
#include "frontend/CellPictures.h"
#include "frontend/PlatformBackend.h"
#include "frontend/ScreenLayout.h"
#include "frontend/UpgradeFlash.h"
#include "frontend/Widgets.h"
#include "game/ui/player/PlayerMenu.h"
#include "game/ui/setting/SoundManager.h"

#include <imgui.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

class CollectionTabs {
public:
    // `time` is the frame's real time; `platform` keeps the cells' textures and may be null; what the
    // cells show is added to `shownPlayerMenuCells`, the player menu's record of its last frame.
    CollectionTabs(const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound, const float& time, PlatformBackend* platform,
                   std::vector<std::string>& shownPlayerMenuCells);
    ~CollectionTabs();
    CollectionTabs(const CollectionTabs&) = delete;
    CollectionTabs& operator=(const CollectionTabs&) = delete;

    // `f` takes the title and status; cached, each cell in view goes into its picture and `d` (split in
    // three channels, the cells' pictures going into the middle one) takes the turning models.
    void DrawCollection(Widgets& ui, ImDrawList& f, ImDrawList& d, UI::Player::PlayerMenu& menu, float left, float right, float top, float bottom,
                        bool cached);
    // Draws the armory or enemy detail when `name` is one; false for any other dialog.
    bool DrawCollectionViews(Widgets& ui, ImDrawList& d, UI::Player::PlayerMenu& playerMenu, const std::string& name, const ScreenLayout& at);
    const CellPictures& Cells() const { return collectionCells; }
    // Scrolls the list, as a finger would; kept within the list when drawn.
    void SetScroll(float offset) { collectionScroll = offset; }

private:
    // Cell `i`, drawn with its top at `y`, `lift` below where it shows: its still parts and buttons
    // into `s`, its turning models into `d` where it shows; the list shows from `listTop` to
    // `bottom`. `kindIndex` counts the cards drawn.
    void DrawCollectionRow(Widgets& ui, ImDrawList& s, ImDrawList& d, UI::Player::PlayerMenu& menu, std::int32_t i, float left, float right, float y,
                           float lift, float height, float listTop, float bottom, int& kindIndex);

    const Tavrel::Engine::StringTable& strings;
    Managers::SoundManager& sound;
    const float& time;
    PlatformBackend* platform;
    std::vector<std::string>& shownPlayerMenuCells;
    CellPictures collectionCells;
    float collectionScroll = 0.0f;
    float enemySkillScroll = 0.0f;
    UI::Player::PlayerMenuTab collectionTab = UI::Player::PlayerMenuTab::PlayerInfo;
    UpgradeFlash upgradeFlash;
};

}  // namespace Tavrel::K590::Frontend
