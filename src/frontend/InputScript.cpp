// Reads a script of taps, drags, wheel turns and keys from JSON and plays it frame by frame: a named
// tap aims at where its button was drawn last frame, each press is released on the next frame, and a
// drag moves the held pointer a step each frame.
#include "frontend/InputScript.h"

#include "engine/core/ShownName.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Tavrel::K590::Frontend {

namespace {

// Parse checks a JSON list and turns it into steps sorted by frame; At then turns the steps of a
// frame into pointer entries in a queue and hands out one entry a call, while keys skip the queue
// and go out at once. At therefore has to be called for every frame in order: a step whose frame
// is passed over is lost, and a press is released only by a later call. IsDone looks at both the
// steps and the queue.
constexpr int kMostDragFrames = 600;

// Relies on Fail throwing: the lines after it index two elements without a further check.
ImVec2 ReadPoint(const Tavrel::Engine::JsonReader& value, const char* rule) {
    if (!value.IsArray() || value.Size() != 2) value.Fail(rule);
    const auto point = value.Elements();
    return ImVec2(point[0].AsFloat(), point[1].AsFloat());
}

// A point, or a button's name, into the step.
void ReadAim(const Tavrel::Engine::JsonReader& value, InputScript::Step& step, const char* rule) {
    // A point leaves target empty, and that is how At tells a point from a name. An empty name
    // must be refused for the same reason: it would pass for the point (0, 0).
    if (value.IsArray()) {
        const ImVec2 point = ReadPoint(value, rule);
        step.x = point.x;
        step.y = point.y;
        return;
    }
    step.target = value.AsString();
    if (step.target.empty()) value.Fail(rule);
}

}  // namespace

InputScript InputScript::Parse(std::string_view text) {
    const Tavrel::Engine::Json document = Tavrel::Engine::ParseJson(std::string(text));
    const Tavrel::Engine::JsonReader root(document);
    root.ExpectArray();
    InputScript script;
    for (const auto& element : root.Elements()) {
        element.ExpectObject();
        Step step;
        step.frame = element["frame"].AsInt();
        if (step.frame < 1) element["frame"].Fail("a frame number is 1 or more");
        const auto tap = element.Find("tap");
        const auto key = element.Find("key");
        const auto drag = element.Find("drag");
        const auto wheel = element.Find("wheel");
        const auto action = element.Find("do");
        // Exactly one kind must be present: {"frame": 5} counts 0 and a step with both a tap and a
        // key counts 2, and both fail. The last else below depends on this when it takes the step
        // for a wheel without asking.
        const int actions = int(tap.has_value()) + int(key.has_value()) + int(drag.has_value()) + int(wheel.has_value()) +
                            int(action.has_value());
        if (actions != 1) element.Fail("a step is one of a \"tap\", a \"drag\", a \"wheel\", a \"key\" or {\"do\": \"tutorial\"}");
        // An option on the wrong kind of step is an error, so that a slip in a script is reported
        // and not silently ignored.
        if (element.Has("frames") && !drag) element["frames"].Fail("only a drag lasts \"frames\"");
        if (element.Has("at") && !wheel) element["at"].Fail("only a wheel is turned \"at\" a place");
        if (action) {
            // The tutorial's current hint: a tap on its button, wherever the hint points.
            if (action->AsString() != "tutorial") action->Fail("the one action is \"tutorial\"");
            // The action stays at its default, Tap, so At handles the hint like any named button.
            step.target = "tutorial";
        } else if (key) {
            step.action = Action::Key;
            step.key = key->AsString();
            if (step.key.empty()) key->Fail("a key has a name");
        } else if (tap) {
            ReadAim(*tap, step, tap->IsArray() ? "a tap at a point is [x, y] in pixels" : "a tap names a button or is [x, y]");
        } else if (drag) {
            step.action = Action::Drag;
            if (!drag->IsArray() || drag->Size() != 2) drag->Fail("a drag is [[x, y], [x, y]]: where it presses and where it lets go");
            const auto ends = drag->Elements();
            const ImVec2 from = ReadPoint(ends[0], "a drag's point is [x, y] in pixels");
            const ImVec2 to = ReadPoint(ends[1], "a drag's point is [x, y] in pixels");
            step.x = from.x;
            step.y = from.y;
            step.toX = to.x;
            step.toY = to.y;
            step.frames = element.GetInt("frames", step.frames);
            // The message spells out the limit of kMostDragFrames, so the two must be changed
            // together.
            if (step.frames < 1 || step.frames > kMostDragFrames) element["frames"].Fail("a drag moves for 1 to 600 frames");
        } else {
            step.action = Action::Wheel;
            step.wheel = wheel->AsFloat();
            if (step.wheel == 0.0f || !std::isfinite(step.wheel)) wheel->Fail("a wheel turns by some notches, up (+) or down (-)");
            const auto at = element.Find("at");
            if (!at) element.Fail("a wheel is turned \"at\" a point [x, y] or a button");
            ReadAim(*at, step, "a wheel is turned at a point [x, y] or a button");
        }
        script.steps.push_back(std::move(step));
    }
    // Stable, so steps of the same frame keep the order in which they were written, which is also
    // the order their pointer entries are queued in.
    std::stable_sort(script.steps.begin(), script.steps.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return script;
}

// Wraps whatever Parse throws in a runtime_error that adds the file's name, so a caller has one
// type to catch for both an unreadable and a faulty script.
InputScript InputScript::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read the script \"" + Tavrel::Engine::ShownName(path) + "\"");
    std::stringstream text;
    text << file.rdbuf();
    try {
        return Parse(text.str());
    } catch (const std::exception& error) {
        throw std::runtime_error("the script \"" + Tavrel::Engine::ShownName(path) + "\" is not understood: " + error.what());
    }
}

InputScript::FrameInput InputScript::At(int frame, const TapTargets& targets) {
    FrameInput input;
    for (const Step& step : steps) {
        if (step.frame != frame) continue;
        if (step.action == Action::Key) {
            input.keys.push_back(step.key);
            continue;
        }
        ImVec2 at(step.x, step.y);
        // The aim is fixed on the step's own frame. If earlier entries hold the queue up, the tap
        // still goes to where the button was then.
        if (!step.target.empty()) {
            const auto center = targets.Center(step.target);
            if (!center) {
                // The step is given up and reported, not tried again on a later frame.
                input.missed.push_back(step.target);
                continue;
            }
            at = *center;
        }
        switch (step.action) {
            case Action::Tap:
                pending.push_back({at.x, at.y, true});
                pending.push_back({at.x, at.y, false});
                break;
            case Action::Drag:
                pending.push_back({at.x, at.y, true});
                // A drag takes frames + 2 entries. From y = 700 to 300 over 4 frames it presses at
                // 700, moves to 600, 500, 400 and 300, and lets go at 300. The last share is
                // exactly 1, so the pointer reaches the end while still held.
                for (int i = 1; i <= step.frames; ++i) {
                    const float share = static_cast<float>(i) / static_cast<float>(step.frames);
                    pending.push_back({at.x + (step.toX - at.x) * share, at.y + (step.toY - at.y) * share, true});
                }
                pending.push_back({step.toX, step.toY, false});
                break;
            case Action::Wheel:
                pending.push_back({at.x, at.y, false, step.wheel});
                break;
            // Keys have already left through the continue above; the case only completes the
            // switch.
            case Action::Key:
                break;
        }
    }
    // One entry a call, the rest wait: two taps on frame 10 press on 10, release on 11, press on
    // 12 and release on 13.
    if (!pending.empty()) {
        input.pointer = pending.front();
        pending.pop_front();
    }
    return input;
}

// Meant to be asked after At for the same frame, as a step on that very frame counts as handed
// out. Queued entries alone keep the script going, even past its last step.
bool InputScript::IsDone(int frame) const {
    if (!pending.empty()) return false;
    for (const Step& step : steps) {
        if (step.frame > frame) return false;
    }
    return true;
}

}  // namespace Tavrel::K590::Frontend
