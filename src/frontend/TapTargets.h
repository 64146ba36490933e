// Where each named button was drawn in the last frame, so that a scripted tap can aim at "start"
// rather than at pixels that move when the layout changes; a button under an open dialog is kept,
// marked as one that takes no tap now.
#pragma once

#include <imgui.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrel::K590::Frontend {

struct TapTarget {
    ImVec2 min;
    ImVec2 max;
    bool blocked = false;
};

class TapTargets {
public:
    void Clear() { targets.clear(); }
    void Add(std::string_view name, ImVec2 min, ImVec2 max, bool blocked = false) { targets[std::string(name)] = {min, max, blocked}; }
    // The centre of the target `name`, if it was drawn.
    std::optional<ImVec2> Center(std::string_view name) const {
        const auto found = targets.find(std::string(name));
        if (found == targets.end()) return std::nullopt;
        return ImVec2((found->second.min.x + found->second.max.x) * 0.5f, (found->second.min.y + found->second.max.y) * 0.5f);
    }
    const std::map<std::string, TapTarget>& All() const { return targets; }

private:
    std::map<std::string, TapTarget> targets;
};

}  // namespace Tavrel::K590::Frontend
