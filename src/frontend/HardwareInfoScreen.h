// The frame rate and memory overlay in the window: F3 shows the frame rate and memory in the safe
// area's top-left corner, F3 again adds the device's facts, and a third time hides them all.
#pragma once

#include "frontend/FontSet.h"
#include "frontend/PlatformBackend.h"
#include "frontend/ScreenLayout.h"
#include "frontend/Widgets.h"
#include "game/ui/debug/HardwareInfo.h"

#include <imgui.h>

#include <string>

namespace Tavrel::K590::Frontend {

class HardwareInfoScreen {
public:
    // `platform` tells the device's facts and may be null.
    HardwareInfoScreen(const FontSet& fonts, PlatformBackend* platform);

    // What the next F3 shows.
    void NextStage() { overlayStage = (overlayStage + 1) % 3; }
    // The labels inside the safe area, over the bar, while F3 asks for them.
    void Draw(Widgets& ui, ImDrawList& d, const ScreenLayout& at);
    // The device's facts as drawn in the last frame; empty while they are not shown.
    const std::string& ShownDeviceInfo() const { return shownDeviceInfo; }
    void ClearShownDeviceInfo() { shownDeviceInfo.clear(); }

private:
    // The device's facts for the overlay, read once.
    Tavrel::Common::Debugging::HardwareInfo::DeviceFacts ReadDeviceFacts(const ScreenLayout& at) const;

    const FontSet& fonts;
    PlatformBackend* platform;
    Tavrel::Common::Debugging::HardwareInfo overlay;
    // 0 hides the overlay, 1 shows the frame rate and memory, 2 the device's facts as well.
    int overlayStage = 0;
    std::string shownDeviceInfo;
};

}  // namespace Tavrel::K590::Frontend
