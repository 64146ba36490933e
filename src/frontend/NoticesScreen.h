// The notices in the window: the screen's notices over the battlefield, newest at the bottom, and the
// messages about the player's save one after another under the top bar, over everything else.
#pragma once

#include "engine/text/StringTable.h"
#include "engine/time/Clock.h"
#include "engine/ui/NoticeBoard.h"
#include "engine/ui/PlayerNotices.h"
#include "frontend/FontSet.h"
#include "frontend/ScreenLayout.h"
#include "frontend/Widgets.h"

#include <imgui.h>

#include <set>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

class NoticesScreen {
public:
    // Seconds each message about the save stays on screen.
    static constexpr float kSaveNoticeSeconds = 5.0f;

    // `playerNotices` collects the messages about the save and may be null; `notices` are the screen's.
    NoticesScreen(Tavrel::Engine::NoticeBoard& notices, const Tavrel::Engine::Clock& realClock, Tavrel::Engine::PlayerNotices* playerNotices,
                  const Tavrel::Engine::StringTable& strings, const FontSet& fonts);

    // Moves the notices on to this frame and takes the next message about the save once the last is gone.
    void Advance();
    // Notices, newest at the bottom, over the battlefield; their texts go into `recorded` when it is given.
    void DrawNotices(Widgets& ui, ImDrawList& d, const ScreenLayout& at, std::set<std::string>* recorded);
    // The message about the save under the top bar, over everything else, inside the safe area.
    void DrawSaveNotice(Widgets& ui, ImDrawList& d, const ScreenLayout& at);
    // The notices drawn in the last frame: the message about the save first, then the others, newest last.
    const std::vector<std::string>& ShownNotices() const { return shownNotices; }
    void ClearShownNotices() { shownNotices.clear(); }

private:
    Tavrel::Engine::NoticeBoard& notices;
    // The message about the save now showing (one at a time), and the ones that wait for it.
    Tavrel::Engine::NoticeBoard saveNotices;
    Tavrel::Engine::PlayerNotices* playerNotices;
    const Tavrel::Engine::StringTable& strings;
    const FontSet& fonts;
    std::vector<std::string> shownNotices;
};

}  // namespace Tavrel::K590::Frontend
