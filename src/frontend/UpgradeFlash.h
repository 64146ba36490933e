// The gold ring that swells round a tower's model for a moment each time the view-model says an
// upgrade played (a level bought in the tower detail, an enhancement in the armory).
#pragma once

#include "frontend/Theme.h"

#include <imgui.h>

#include <cstdint>

namespace Tavrel::K590::Frontend {

class UpgradeFlash {
public:
    static constexpr float kSeconds = 0.6f;

    // Starts the ring at `time` when `plays` (the view-model's count of upgrades played) moved on.
    void Follow(std::uint64_t plays, float time) {
        if (plays == seenPlays) return;
        seenPlays = plays;
        startedAt = time;
    }
    // The ring round `center`, from `radius` outwards and fading, while it lasts; `width` is its line's.
    void Draw(ImDrawList& d, ImVec2 center, float radius, float grow, float width, float time) const {
        const float age = time - startedAt;
        if (age < 0.0f || age >= kSeconds) return;
        d.AddCircle(center, radius + age * grow, Theme::Fade(Theme::kGold, 1.0f - age / kSeconds), 40, width);
    }

private:
    std::uint64_t seenPlays = 0;
    float startedAt = -10.0f;
};

}  // namespace Tavrel::K590::Frontend
