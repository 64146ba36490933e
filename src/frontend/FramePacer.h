// The pace of a player's window: the game advances in fixed steps as real time passes, while the
// screen is drawn at most at the settings' frame rate, and only a few times a second once the frames
// drawn have stayed the same for a moment (nothing on screen moves). Scripted runs do not use it.
#pragma once

#include <cstdint>

namespace Tavrel::K590::Frontend {

class FramePacer {
public:
    // Draws a second while the screen stands still.
    static constexpr int kStillFrameRate = 4;
    // How long the frames must stay the same before the screen counts as still.
    static constexpr double kStillAfterSeconds = 0.5;
    // A longer wait than half a second (a stall, a debugger) is not caught up.
    static constexpr int kMostStepsAtOnce = 30;

    explicit FramePacer(double stepSeconds) : stepSeconds(stepSeconds) {}

    // Starts counting from `now`, as after the background: the time away is not stepped through.
    void Restart(double now);
    // The fixed steps of the game due by `now`.
    int StepsDue(double now);
    // The frame just drawn, by a fingerprint of what it showed; a new picture wakes the pace at once.
    void Drawn(std::uint64_t fingerprint, double now);
    bool Still() const { return still; }
    // A touch or a key: the screen is about to change.
    void Wake(double now) {
        still = false;
        sameSince = now;
    }
    // When the next frame should be drawn at a `targetRate` of frames a second (0: no cap but the display's).
    double NextDraw(int targetRate) const;

private:
    const double stepSeconds;
    bool started = false;
    double stepped = 0.0;
    double lastDraw = 0.0;
    std::uint64_t lastFingerprint = 0;
    double sameSince = 0.0;
    bool still = false;
};

}  // namespace Tavrel::K590::Frontend
