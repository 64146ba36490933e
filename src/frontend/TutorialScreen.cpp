// The tutorial in the window: its dialog and chain made once the views it points at are there, the
// hole its button takes over the target, and the hint drawn over the screen; the button's tap goes
// on to the target on the next frame.
#include "frontend/TutorialScreen.h"

#include "frontend/TutorialOverlay.h"
#include "game/data/tutorial/TutorialHints.h"

#include <utility>

namespace Tavrel::K590::Frontend {

TutorialScreen::TutorialScreen(Game& game, Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::Clock& realClock,
                               const Tavrel::Engine::StringTable& strings, const float& time, bool hints, PlatformBackend* platform)
    : game(game), manager(game.Manager()), dialogs(dialogs), realClock(realClock), strings(strings), time(time), tutorialHints(hints),
      overlay(platform) {}

void TutorialScreen::Follow(bool newSession, UI::Shop::ShopMenu* shopMenu, UI::Achievement::AchievementMenu* achievementMenu,
                            UI::Tower::TowerViews* towerViews) {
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

void TutorialScreen::FindHole(const TapTargets& targets) {
    tutorialHole.reset();
    if (tutorialDialog && tutorialDialog->IsButtonShown()) {
        const auto found = targets.All().find(tutorialDialog->Target());
        if (found != targets.All().end()) tutorialHole = found->second;
    }
}

std::string TutorialScreen::TakePassedTap() { return std::exchange(passedTap, std::string()); }

void TutorialScreen::Draw(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    if (!tutorialHole || !tutorialDialog) return;
    const std::string& hint = strings.Text(Data::Tutorial::HintTextKey(tutorialDialog->Hint()));
    // The target sounds its own tap when it takes the passed one.
    if (overlay.Draw(ui, d, *tutorialHole, hint, ImVec2(at.width, at.height), time)) passedTap = tutorialDialog->Tap();
}

}  // namespace Tavrel::K590::Frontend
