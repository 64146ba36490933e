// A scripted player for the window: taps and key presses at given frame numbers, read from a small
// JSON list, e.g. [{"frame": 10, "tap": "start"}, {"frame": 20, "tap": [270, 480]},
// {"frame": 30, "key": "Escape"}, {"frame": 40, "do": "tutorial"}]. A tap names a button (as the
// screen names it) or a point in pixels; "tutorial" taps the tutorial hint's button, which passes
// the tap on to its target. A tap presses on its frame and releases on the next (a tap that meets
// another waits for it). Frames count from 1.
#pragma once

#include "frontend/GameWindow.h"
#include "frontend/TapTargets.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::K590::Frontend {

class InputScript {
public:
    struct Step {
        int frame = 1;
        // A tap at a named button, or at `x`, `y`; or, with `key` set, a key press.
        std::string target;
        float x = 0.0f;
        float y = 0.0f;
        std::string key;
    };

    struct FrameInput {
        std::optional<PointerOverride> pointer;
        std::vector<std::string> keys;
        // Taps whose button was not on the screen.
        std::vector<std::string> missed;
    };

    // Throws Tavrel::Engine::JsonError naming the JSON path of the first fault.
    static InputScript Parse(std::string_view text);
    // Throws std::runtime_error naming the file when it cannot be read or parsed.
    static InputScript Load(const std::string& path);

    const std::vector<Step>& Steps() const { return steps; }

    // What the script does on `frame`; named taps aim at where `targets` last saw their button.
    // Call once per frame, in order.
    FrameInput At(int frame, const TapTargets& targets);
    // Whether everything the script does has been handed out by the call for `frame`: no step
    // after it, no tap waiting and no release to come.
    bool IsDone(int frame) const;

private:
    std::vector<Step> steps;
    std::vector<PointerOverride> queued;
    std::optional<PointerOverride> release;
};

}  // namespace Tavrel::K590::Frontend
