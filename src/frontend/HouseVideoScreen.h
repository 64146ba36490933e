// The desktop's rewarded video in the window: while the house video plays it covers everything,
// with a sweep of colour for a picture, its countdown, its bar and its skip button.
#pragma once

#include "engine/ads/HouseVideoService.h"
#include "engine/text/StringTable.h"
#include "frontend/Widgets.h"
#include "game/ui/setting/SoundManager.h"

#include <imgui.h>

namespace Tavrel::K590::Frontend {

class HouseVideoScreen {
public:
    // `time` is the frame's real time, which the screen moves on before it draws.
    HouseVideoScreen(Tavrel::Engine::HouseVideoService& houseVideo, const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound,
                     const float& time);

    // Draws the playing video over the whole display; nothing while none plays.
    void Draw(Widgets& ui, ImDrawList& d);

private:
    Tavrel::Engine::HouseVideoService& houseVideo;
    const Tavrel::Engine::StringTable& strings;
    Managers::SoundManager& sound;
    const float& time;
};

}  // namespace Tavrel::K590::Frontend
