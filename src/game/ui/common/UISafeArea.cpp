// Fitting a panel's anchors to the safe area, and following the screen's orientation, safe area and
// resolution as they change.
#include "game/ui/common/UISafeArea.h"

namespace Tavrel::Common::UI {

void UISafeArea::Initialize(const ScreenState& screen) {
    // The flag lives in the shared record, so panels made later skip the reading. Only values are
    // stored here; anchors move when ConformToSafeArea runs.
    if (shared.isInitialized) return;
    shared.isInitialized = true;
    shared.screenOrientation = screen.orientation;
    shared.resolutionWidth = screen.width;
    shared.resolutionHeight = screen.height;
    shared.screenSafeArea = screen.safeArea;
}

bool UISafeArea::ShouldConformInSafeArea() const {
    // Only sizes are compared: a safe width of 2300 on a screen 2400 wide is enough to conform.
    return shared.screenSafeArea.width < shared.resolutionWidth || shared.screenSafeArea.height < shared.resolutionHeight;
}

void UISafeArea::ConformToSafeArea() {
    // Written as negated comparisons, the canvas checks turn away NaN as well as zero and negative
    // sizes before the divisions below.
    if (panel == nullptr || !(canvasWidth > 0.0f) || !(canvasHeight > 0.0f) || !ShouldConformInSafeArea()) return;
    const SafeRect& safe = shared.screenSafeArea;
    // On a canvas 2000 wide, a safe area starting at 100 and 1800 wide gives anchors 0.05 and
    // 0.95. Both must be in the same pixels for the fractions to hold.
    panel->minX = safe.x / canvasWidth;
    panel->minY = safe.y / canvasHeight;
    panel->maxX = (safe.x + safe.width) / canvasWidth;
    panel->maxY = (safe.y + safe.height) / canvasHeight;
}

void UISafeArea::Update(const ScreenState& screen) {
    if (screen.isPhone) {
        // Orientation goes first because it stores the new resolution, which the safe area step
        // compares against when it conforms the panel.
        OrientationChanged(screen);
        SafeAreaChanged(screen);
    } else {
        ResolutionChanged(screen);
    }
}

void UISafeArea::OrientationChanged(const ScreenState& screen) {
    if (screen.orientation == shared.screenOrientation) return;
    shared.screenOrientation = screen.orientation;
    shared.resolutionWidth = screen.width;
    shared.resolutionHeight = screen.height;
    // The record is updated before the call, so a handler that conforms the panel compares with
    // the new resolution. An empty std::function would throw, hence the check.
    if (onOrientationChanged) onOrientationChanged();
}

void UISafeArea::SafeAreaChanged(const ScreenState& screen) {
    if (screen.safeArea == shared.screenSafeArea) return;
    shared.screenSafeArea = screen.safeArea;
    ConformToSafeArea();
}

void UISafeArea::ResolutionChanged(const ScreenState& screen) {
    if (screen.width == shared.resolutionWidth && screen.height == shared.resolutionHeight) return;
    shared.resolutionWidth = screen.width;
    shared.resolutionHeight = screen.height;
    if (onResolutionChanged) onResolutionChanged();
}

}  // namespace Tavrel::Common::UI
