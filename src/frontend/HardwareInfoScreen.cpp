// The frame rate and memory overlay in the window: the labels of the hardware information in the
// safe area's top-left corner while F3 asks for them, the device's facts last, each on a dark box.
#include "frontend/HardwareInfoScreen.h"

#include "frontend/RichTextRenderer.h"

#include <algorithm>
#include <cstdio>

namespace Tavrel::K590::Frontend {

HardwareInfoScreen::HardwareInfoScreen(const FontSet& fonts, PlatformBackend* platform) : fonts(fonts), platform(platform) {
    overlay.readMemory = [] {
        // Pages of the whole mapping and of what is resident, from the kernel's count when it has one.
        Tavrel::Common::Debugging::HardwareInfo::Memory memory;
        if (FILE* file = std::fopen("/proc/self/statm", "r")) {
            long long size = 0;
            long long resident = 0;
            if (std::fscanf(file, "%lld %lld", &size, &resident) == 2) {
                memory.reserved = size * 4096;
                memory.allocated = resident * 4096;
            }
            std::fclose(file);
        }
        return memory;
    };
}

void HardwareInfoScreen::Draw(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    const bool wanted = overlayStage > 0;
    if (wanted != overlay.IsEnabled()) {
        if (wanted) {
            overlay.Enable(static_cast<int>(at.width), static_cast<int>(at.height));
        } else {
            overlay.Disable();
        }
    }
    if (overlay.IsShowDeviceInfo() != (overlayStage == 2)) overlay.SetIsShowDeviceInfo(overlayStage == 2);
    if (!overlay.readDevice) overlay.readDevice = [this, at] { return ReadDeviceFacts(at); };
    overlay.Update(1.0f, ImGui::GetIO().DeltaTime);
    TextStyle style;
    style.size = ui.S(14.0f);
    style.bold = true;
    const float pad = ui.S(4.0f);
    // Each label at its place inside the safe area, and never over the one above it.
    float below = 0.0f;
    const auto labels = overlay.Labels();
    for (const auto& label : labels) {
        const auto& c = label.color;
        style.color = IM_COL32(static_cast<int>(c.r * 255.0f), static_cast<int>(c.g * 255.0f), static_cast<int>(c.b * 255.0f), 255);
        const auto runs = Tavrel::Engine::ParseRichText(label.text);
        const ImVec2 size = MeasureRichText(fonts, runs, style);
        const ImVec2 corner(at.left + static_cast<float>(label.rect.x), std::max(at.top + static_cast<float>(label.rect.y), below + pad * 2.0f));
        d.AddRectFilled(ImVec2(corner.x - pad, corner.y - pad), ImVec2(corner.x + size.x + pad, corner.y + size.y + pad), IM_COL32(0, 0, 0, 170),
                        pad);
        DrawRichText(d, fonts, corner, runs, style);
        below = corner.y + size.y + pad;
    }
    // The device's facts come last.
    if (overlay.IsShowDeviceInfo() && !labels.empty()) shownDeviceInfo = labels.back().text;
}

Tavrel::Common::Debugging::HardwareInfo::DeviceFacts HardwareInfoScreen::ReadDeviceFacts(const ScreenLayout& at) const {
    Tavrel::Common::Debugging::HardwareInfo::DeviceFacts facts;
    if (platform != nullptr) {
        const PlatformFacts known = platform->Facts();
        facts.model = known.model;
        facts.graphicsDevice = known.graphicsDevice;
        facts.operatingSystem = known.operatingSystem;
        facts.deviceId = known.deviceId;
        facts.maxTextureSize = known.maxTextureSize;
        facts.nonPowerOfTwo = known.nonPowerOfTwo ? "Full" : "None";
    }
    facts.screenWidth = static_cast<int>(at.width);
    facts.screenHeight = static_cast<int>(at.height);
    facts.safeWidth = static_cast<int>(at.right - at.left);
    facts.safeHeight = static_cast<int>(at.bottom - at.top);
    return facts;
}

}  // namespace Tavrel::K590::Frontend
