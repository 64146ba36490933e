// The tutorial in the window: its dialog and chain, made once the views it points at are there, the
// hole its button takes where the target was drawn in the last frame, and the hint drawn over the
// screen (TutorialOverlay.cpp); the button's tap is passed on to the target on the next frame.
#pragma once

#include "engine/text/StringTable.h"
#include "engine/time/Clock.h"
#include "engine/ui/DialogService.h"
#include "frontend/ScreenLayout.h"
#include "frontend/PlatformBackend.h"
#include "frontend/TapTargets.h"
#include "frontend/TutorialOverlay.h"
#include "frontend/Widgets.h"
#include "game/Game.h"
#include "game/ui/achievement/AchievementMenu.h"
#include "game/ui/shop/ShopMenu.h"
#include "game/ui/tower/TowerViews.h"
#include "game/ui/tutorial/TutorialChain.h"
#include "game/ui/tutorial/TutorialDialog.h"

#include <imgui.h>

#include <memory>
#include <optional>
#include <string>

namespace Tavrel::K590::Frontend {

class TutorialScreen {
public:
    // `time` is the frame's real time; without `hints` the tutorial shows nothing. The hint keeps its
    // pictures where `platform` keeps textures (may be null).
    TutorialScreen(Game& game, Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::Clock& realClock, const Tavrel::Engine::StringTable& strings,
                   const float& time, bool hints, PlatformBackend* platform);

    // Makes the tutorial's dialog and chain once the views are there; a new run shows the hint again.
    void Follow(bool newSession, UI::Shop::ShopMenu* shopMenu, UI::Achievement::AchievementMenu* achievementMenu, UI::Tower::TowerViews* towerViews);
    // Null before the game's first frame.
    const UI::Tutorial::TutorialDialog* Dialog() const { return tutorialDialog.get(); }
    // The tutorial button goes where its target was drawn last: among `targets`, the last frame's.
    void FindHole(const TapTargets& targets);
    // Where the button sits this frame; none while no hint is there to be tapped.
    std::optional<TapTarget> Hole() const { return tutorialHole; }
    // The target the tutorial button's tap passes on to this frame, once.
    std::string TakePassedTap();
    // The hint over the hole; its tap is passed on to the target next frame.
    void Draw(Widgets& ui, ImDrawList& d, const ScreenLayout& at);

private:
    Game& game;
    Managers::GameManager& manager;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::Clock& realClock;
    const Tavrel::Engine::StringTable& strings;
    const float& time;
    bool tutorialHints;
    // The tutorial's own layer of notifications, above the views.
    Tavrel::Engine::DialogService tutorialLayer{realClock};
    std::unique_ptr<UI::Tutorial::TutorialDialog> tutorialDialog;
    std::unique_ptr<UI::Tutorial::TutorialChain> tutorialChain;
    std::optional<TapTarget> tutorialHole;
    Tavrel::Engine::Subscription tutorialReset;
    // The target the tutorial button's tap passes on to, on the next frame.
    std::string passedTap;
    TutorialOverlay overlay;
};

}  // namespace Tavrel::K590::Frontend
