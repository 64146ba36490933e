// Keeps a panel inside the screen's safe area (the part no notch or rounded corner covers) by
// setting its anchors, and reports changes of orientation and of resolution. The screen's values
// are shared by every panel of one screen through a `Shared` record rather than a global.
#pragma once

#include <functional>

namespace Tavrel::Common::UI {

struct SafeRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const SafeRect&, const SafeRect&) = default;
};

// A panel's anchors as fractions of its canvas, (0, 0) to (1, 1) when it fills it.
struct Anchors {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 1.0f;
    float maxY = 1.0f;
};

// What the platform says about the screen this frame.
struct ScreenState {
    int orientation = 0;
    float width = 0.0f;
    float height = 0.0f;
    SafeRect safeArea;
    bool isPhone = false;
};

class UISafeArea {
public:
    struct Shared {
        bool isInitialized = false;
        int screenOrientation = 0;
        float resolutionWidth = 0.0f;
        float resolutionHeight = 0.0f;
        SafeRect screenSafeArea;
    };

    // `panel` may be null (nothing to adjust); the canvas's size in pixels.
    UISafeArea(Shared& shared, Anchors* panel, float canvasWidth, float canvasHeight)
        : shared(shared), panel(panel), canvasWidth(canvasWidth), canvasHeight(canvasHeight) {}

    std::function<void()> onOrientationChanged;
    std::function<void()> onResolutionChanged;

    // The canvas follows the screen when the window is resized.
    void SetCanvasSize(float width, float height) {
        canvasWidth = width;
        canvasHeight = height;
    }
    // The first panel made reads the screen's values once.
    void Initialize(const ScreenState& screen);
    bool ShouldConformInSafeArea() const;
    // Sets the panel's anchors to the safe area; nothing without a panel or canvas, or when the safe
    // area covers the whole screen.
    void ConformToSafeArea();
    // Once a frame.
    void Update(const ScreenState& screen);

private:
    void OrientationChanged(const ScreenState& screen);
    void SafeAreaChanged(const ScreenState& screen);
    void ResolutionChanged(const ScreenState& screen);

    Shared& shared;
    Anchors* panel;
    float canvasWidth;
    float canvasHeight;
};

}  // namespace Tavrel::Common::UI
