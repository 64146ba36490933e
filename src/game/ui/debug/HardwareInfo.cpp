// The diagnostic overlay at work: the frame rate averaged between measures, the memory figures, the
// labels' places and the device's facts as text.
#include "game/ui/debug/HardwareInfo.h"

#include <cstdio>

namespace Tavrel::Common::Debugging {

namespace {

// Measures frame rate and memory at intervals and turns them, with the device's facts, into
// coloured labels with rectangles. Update gathers a rate for each frame and calls Measure once
// enough time has passed, and Labels formats the latest figures for drawing. Enable must come
// first, since Update and Labels do nothing while the overlay is disabled. The show flags decide
// both what is measured and how the labels stack, so changing one runs Layout again.
std::string OneDecimal(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

void HardwareInfo::SetIsShowFPS(bool value) {
    isShowFPS = value;
    Layout();
}
void HardwareInfo::SetIsShowRAM(bool value) {
    isShowRAM = value;
    Layout();
}
void HardwareInfo::SetIsShowDeviceInfo(bool value) {
    isShowDeviceInfo = value;
    Layout();
}

void HardwareInfo::Enable(int screenWidth, int screenHeight) {
    // Integer division throughout: a 1920x1080 screen gives labels 384 wide and 14 high, 96 from
    // the left, and a height below 75 gives a label height of 0.
    labelHeight = screenHeight / 75;
    labelWidth = screenWidth / 5;
    leftOffset = screenWidth / 20;
    enabled = true;
    sinceMeasure = 0.0f;
}

void HardwareInfo::Disable() {
    enabled = false;
    // The style and the rectangles are made again at the next enabling.
    laidOut = false;
}

void HardwareInfo::Update(float timeScale, float frameSeconds) {
    if (!enabled) return;
    // A frame of zero length would divide by zero, so it is neither summed nor counted.
    if (isShowFPS && frameSeconds > 0.0f) {
        accumulatedFPS += timeScale / frameSeconds;
        frameRendered += 1.0f;
    }
    sinceMeasure += frameSeconds;
    // updateFrequency is a period in seconds, not a rate. The overshoot is dropped: with 0.5 and
    // frames of 0.2, a measure comes every third frame, at about 0.6.
    if (sinceMeasure >= updateFrequency) {
        sinceMeasure = 0.0f;
        Measure();
    }
}

void HardwareInfo::Measure() {
    if (isShowFPS) {
        // The mean of the frames' own rates: at time scale 1, frames of 0.02 and 0.04 seconds give
        // (50 + 25) / 2 = 37.5.
        fps = frameRendered > 0.0f ? accumulatedFPS / frameRendered : 0.0f;
        accumulatedFPS = 0.0f;
        frameRendered = 0.0f;
    }
    // With no reader set, the earlier figures stay.
    if (isShowRAM && readMemory) {
        const Memory bytes = readMemory();
        memory = {bytes.allocated / Megabyte, bytes.reserved / Megabyte, bytes.heapUsed / Megabyte, bytes.heapSize / Megabyte};
    }
}

void HardwareInfo::Layout() {
    fpsRect = {leftOffset, LabelOffsetY, labelWidth, labelHeight};
    // Each label moves up when one above it is off. With a label height of 14, memory sits at 34
    // below the frame rate, or at 10 without it; the device's facts then start at 34 + 28 + 20 =
    // 82.
    const int ramY = isShowFPS ? labelHeight + 20 : LabelOffsetY;
    ramRect = {leftOffset, ramY, labelWidth, labelHeight};
    deviceRect = {leftOffset, ramY + (isShowRAM ? 2 * labelHeight + 20 : 0), labelWidth, labelHeight};
    laidOut = true;
}

std::vector<HardwareInfo::Label> HardwareInfo::Labels() {
    std::vector<Label> labels;
    if (!enabled) return labels;
    if (!laidOut) Layout();
    if (isShowFPS) {
        // The bounds belong to the higher band: exactly 30 takes the medium colour and exactly 60
        // the high one.
        const Color color = fps < 30.0f ? lowFPSColor : (fps < 60.0f ? mediumFPSColor : highFPSColor);
        labels.push_back({OneDecimal(fps) + " fps", color, fpsRect});
    }
    if (isShowRAM) {
        labels.push_back({"Allocated: " + OneDecimal(static_cast<double>(memory.allocated)) + " / " +
                              OneDecimal(static_cast<double>(memory.reserved)) + " MB\nHeap: " +
                              OneDecimal(static_cast<double>(memory.heapUsed)) + " / " + OneDecimal(static_cast<double>(memory.heapSize)) +
                              " MB",
                          ramColor, ramRect});
    }
    if (isShowDeviceInfo) {
        // The facts are read at their first showing and the text is kept, even across Disable, so
        // a reader set later is not asked.
        if (!deviceInfo) deviceInfo = DeviceInfoText(readDevice ? readDevice() : DeviceFacts{});
        labels.push_back({*deviceInfo, deviceInfoColor, deviceRect});
    }
    return labels;
}

std::string HardwareInfo::ShaderLevelText(int level) {
    switch (level) {
        case 20: return "Shader Model 2.0";
        case 25: return "Shader Model 2.5 \n(DX11 feature level 9.3 feature set) ";
        case 30: return "Shader Model 3.0";
        case 35: return "OpenGL ES 3.0 capabilities \n(Shader Model 3.0 + integers, texture arrays, instancing)";
        case 40: return "Shader Model 4.0 (DX10.0)";
        case 45: return "Metal / OpenGL ES 3.1 capabilities \n(Shader Model 3.5 + compute shaders)";
        case 46: return "OpenGL 4.1 capabilities \n(Shader Model 4.0 + tessellation)";
        case 50: return "Shader Model 5.0 (DX11.0)";
        default: return "Unknown shaderLevel of " + std::to_string(level);
    }
}

std::string HardwareInfo::DeviceInfoText(const DeviceFacts& f) {
    return "Model: " + f.model + "\nGPU: " + f.graphicsDevice + "\nShader Level: " + ShaderLevelText(f.shaderLevel) +
           "\nVRAM: " + std::to_string(f.graphicsMemory) + " MB\nnPOT Tex: " + f.nonPowerOfTwo + "\nTex size: " +
           std::to_string(f.maxTextureSize) + "x" + std::to_string(f.maxTextureSize) + " px\nOS: " + f.operatingSystem +
           "\nDeviceID: " + f.deviceId + "\nScreen: " + std::to_string(f.screenWidth) + "x" + std::to_string(f.screenHeight) +
           " px\nSafeArea: " + std::to_string(f.safeWidth) + "x" + std::to_string(f.safeHeight) + " px";
}

}  // namespace Tavrel::Common::Debugging
