// The diagnostic overlay in the screen's top-left corner: the frame rate in a colour by how smooth it
// is, the memory in use and, when asked, the device's facts. It holds the labels' texts, colours
// and rectangles; the window draws them.
#pragma once

#include "game/common/colors/Color.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tavrel::Common::Debugging {

class HardwareInfo {
public:
    using Color = Tavrel::Common::Colors::Color;

    static constexpr int LabelOffsetY = 10;
    static constexpr std::int64_t Megabyte = 1048576;

    struct Memory {
        std::int64_t allocated = 0;
        std::int64_t reserved = 0;
        std::int64_t heapUsed = 0;
        std::int64_t heapSize = 0;
    };

    struct DeviceFacts {
        std::string model;
        std::string graphicsDevice;
        int shaderLevel = 0;
        int graphicsMemory = 0;
        std::string nonPowerOfTwo;
        int maxTextureSize = 0;
        std::string operatingSystem;
        std::string deviceId;
        int screenWidth = 0;
        int screenHeight = 0;
        int safeWidth = 0;
        int safeHeight = 0;
    };

    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    struct Label {
        std::string text;
        Color color;
        Rect rect;
    };

    float UpdateFrequency() const { return updateFrequency; }
    void SetUpdateFrequency(float seconds) { updateFrequency = seconds; }
    bool IsShowFPS() const { return isShowFPS; }
    void SetIsShowFPS(bool value);
    bool IsShowRAM() const { return isShowRAM; }
    void SetIsShowRAM(bool value);
    bool IsShowDeviceInfo() const { return isShowDeviceInfo; }
    void SetIsShowDeviceInfo(bool value);
    Color lowFPSColor{1.0f, 0.0f, 0.0f, 1.0f};
    Color mediumFPSColor{1.0f, 0.92f, 0.016f, 1.0f};
    Color highFPSColor{0.0f, 1.0f, 0.0f, 1.0f};
    Color ramColor{0.0f, 0.0f, 1.0f, 1.0f};
    Color deviceInfoColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Where the figures come from: the process's memory in bytes, and the device's facts.
    std::function<Memory()> readMemory;
    std::function<DeviceFacts()> readDevice;

    // Sizes the labels for the screen and starts measuring.
    void Enable(int screenWidth, int screenHeight);
    void Disable();
    bool IsEnabled() const { return enabled; }
    // Once a frame: `frameSeconds` of real time passed at `timeScale`.
    void Update(float timeScale, float frameSeconds);
    // The labels to draw now.
    std::vector<Label> Labels();

    float FPS() const { return fps; }
    const Memory& MemoryInMegabytes() const { return memory; }

    static std::string ShaderLevelText(int level);
    static std::string DeviceInfoText(const DeviceFacts& facts);

private:
    void Measure();
    void Layout();

    float updateFrequency = 0.5f;
    bool isShowFPS = true;
    bool isShowRAM = true;
    bool isShowDeviceInfo = false;
    bool enabled = false;
    bool laidOut = false;
    float fps = 0.0f;
    float accumulatedFPS = 0.0f;
    float frameRendered = 0.0f;
    float sinceMeasure = 0.0f;
    Memory memory;
    int labelHeight = 0;
    int labelWidth = 0;
    int leftOffset = 0;
    Rect fpsRect;
    Rect ramRect;
    Rect deviceRect;
    std::optional<std::string> deviceInfo;
};

}  // namespace Tavrel::Common::Debugging
