// Reads a script of taps and keys from JSON and plays it frame by frame: a named tap aims at where its
// button was drawn last frame, and each press is released on the next frame.
#include "frontend/InputScript.h"

#include "engine/core/ShownName.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Tavrel::K590::Frontend {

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
        const auto action = element.Find("do");
        if (static_cast<int>(tap.has_value()) + static_cast<int>(key.has_value()) + static_cast<int>(action.has_value()) != 1) {
            element.Fail("a step is either a \"tap\", a \"key\" or {\"do\": \"tutorial\"}");
        }
        if (action) {
            // The tutorial's current hint: a tap on its button, wherever the hint points.
            if (action->AsString() != "tutorial") action->Fail("the one action is \"tutorial\"");
            step.target = "tutorial";
        } else if (key) {
            step.key = key->AsString();
            if (step.key.empty()) key->Fail("a key has a name");
        } else if (tap->IsArray()) {
            if (tap->Size() != 2) tap->Fail("a tap at a point is [x, y] in pixels");
            const auto point = tap->Elements();
            step.x = point[0].AsFloat();
            step.y = point[1].AsFloat();
        } else {
            step.target = tap->AsString();
            if (step.target.empty()) tap->Fail("a tap names a button or is [x, y]");
        }
        script.steps.push_back(std::move(step));
    }
    std::stable_sort(script.steps.begin(), script.steps.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return script;
}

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
        if (!step.key.empty()) {
            input.keys.push_back(step.key);
            continue;
        }
        PointerOverride press{step.x, step.y, true};
        if (!step.target.empty()) {
            const auto center = targets.Center(step.target);
            if (!center) {
                input.missed.push_back(step.target);
                continue;
            }
            press.x = center->x;
            press.y = center->y;
        }
        queued.push_back(press);
    }
    // A tap is a press and, the frame after, a release; taps that meet wait their turn.
    if (release) {
        input.pointer = release;
        release.reset();
    } else if (!queued.empty()) {
        input.pointer = queued.front();
        queued.erase(queued.begin());
        release = PointerOverride{input.pointer->x, input.pointer->y, false};
    }
    return input;
}

bool InputScript::IsDone(int frame) const {
    if (release || !queued.empty()) return false;
    for (const Step& step : steps) {
        if (step.frame > frame) return false;
    }
    return true;
}

}  // namespace Tavrel::K590::Frontend
