// A scripted player for the window: taps, drags, wheel turns and key presses at given frame numbers,
// read from a small JSON list, e.g. [{"frame": 10, "tap": "start"}, {"frame": 20, "tap": [270, 480]},
// {"frame": 30, "drag": [[270, 700], [270, 300]], "frames": 12}, {"frame": 50, "wheel": -3, "at": [270, 500]},
// {"frame": 60, "key": "Escape"}, {"frame": 70, "do": "tutorial"}]. A tap names a button (as the screen
// names it) or a point in pixels; it presses on its frame and releases on the next. "tutorial" taps the
// tutorial hint's button, which passes the tap on to its target. A drag presses at its first point, moves
// to the second over `frames` frames (10 unless given) and releases there. A wheel turns its notches
// (negative towards a list's end) with the pointer over `at`, a point or a button. Pointer steps that
// meet wait for each other. Frames count from 1.
#pragma once

#include "frontend/GameWindow.h"
#include "frontend/TapTargets.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::K590::Frontend {

class InputScript {
public:
    enum class Action { Tap, Key, Drag, Wheel };

    struct Step {
        int frame = 1;
        Action action = Action::Tap;
        // A tap's or a wheel's button when named, else its point `x`, `y`; a drag starts at `x`, `y`.
        std::string target;
        float x = 0.0f;
        float y = 0.0f;
        // A drag's end and the frames it moves for.
        float toX = 0.0f;
        float toY = 0.0f;
        int frames = 10;
        float wheel = 0.0f;
        std::string key;
    };

    struct FrameInput {
        std::optional<PointerOverride> pointer;
        std::vector<std::string> keys;
        // Taps and wheel turns whose button was not on the screen.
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
    // after it and no pointer frame still to come.
    bool IsDone(int frame) const;

private:
    std::vector<Step> steps;
    // The pointer of the frames to come, one entry a frame.
    std::deque<PointerOverride> pending;
};

}  // namespace Tavrel::K590::Frontend
