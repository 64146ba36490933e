// Where each named button was drawn in the last frame, so that a scripted tap can aim at "start"
// rather than at pixels that move when the layout changes.
#pragma once

#include <imgui.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrel::K590::Frontend {

class TapTargets {
public:
    void Clear() { targets.clear(); }
    void Add(std::string_view name, ImVec2 min, ImVec2 max) { targets[std::string(name)] = {min, max}; }
    // The centre of the target `name`, if it was drawn.
    std::optional<ImVec2> Center(std::string_view name) const {
        const auto found = targets.find(std::string(name));
        if (found == targets.end()) return std::nullopt;
        return ImVec2((found->second.first.x + found->second.second.x) * 0.5f,
                      (found->second.first.y + found->second.second.y) * 0.5f);
    }

private:
    std::map<std::string, std::pair<ImVec2, ImVec2>> targets;
};

}  // namespace Tavrel::K590::Frontend
