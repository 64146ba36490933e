// The fixed steps owed to real time, and the wait before the next drawn frame.
#include "frontend/FramePacer.h"

#include <algorithm>

namespace Tavrel::K590::Frontend {

// Turns real time into whole fixed steps and sets the time of the next draw. StepsDue leaves the
// unused fraction for the next call, Drawn notes when the picture last changed, and NextDraw slows
// down once it has stood still.
void FramePacer::Restart(double now) {
    started = true;
    stepped = now;
    sameSince = now;
    still = false;
}

int FramePacer::StepsDue(double now) {
    if (!started) Restart(now);
    int steps = 0;
    while (stepped + stepSeconds <= now && steps < kMostStepsAtOnce) {
        stepped += stepSeconds;
        ++steps;
    }
    // Drops what the cap left over: at 0.02 a step, 2 seconds away give 30 steps, not 100.
    if (stepped + stepSeconds <= now) stepped = now;
    return steps;
}

void FramePacer::Drawn(std::uint64_t fingerprint, double now) {
    lastDraw = now;
    if (fingerprint != lastFingerprint) {
        lastFingerprint = fingerprint;
        sameSince = now;
        still = false;
        return;
    }
    still = now - sameSince >= kStillAfterSeconds;
}

double FramePacer::NextDraw(int targetRate) const {
    const int rate = still ? kStillFrameRate : targetRate;
    return rate > 0 ? lastDraw + 1.0 / static_cast<double>(rate) : lastDraw;
}

}  // namespace Tavrel::K590::Frontend
