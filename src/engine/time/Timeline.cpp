// The timeline at work: planning and cancelling actions, and each frame firing the plans that came
// due, the earliest first.
#include "engine/time/Timeline.h"

#include <algorithm>

namespace Tavrel::Engine {

Clock& Timeline::ParentClock() const { return clock ? *clock : GetScene().Clocks().Game(); }

PlanHandle Timeline::Plan(float delay, std::function<void()> action) {
    return PlanAt(time + static_cast<double>(delay < 0.0f ? 0.0f : delay), std::move(action));
}

PlanHandle Timeline::PlanAt(double moment, std::function<void()> action) {
    const std::uint64_t id = ++nextId;
    plans.push_back(PlannedAction{id, moment, GetScene().FrameCount(), std::move(action)});
    return PlanHandle(id);
}

bool Timeline::Cancel(PlanHandle plan) {
    const auto found = std::find_if(plans.begin(), plans.end(), [&](const PlannedAction& p) { return p.id == plan.Id(); });
    if (found == plans.end()) return false;
    plans.erase(found);
    return true;
}

void Timeline::CancelAll() { plans.clear(); }

bool Timeline::IsPlanned(PlanHandle plan) const {
    return std::any_of(plans.begin(), plans.end(), [&](const PlannedAction& p) { return p.id == plan.Id(); });
}

void Timeline::Update() {
    deltaTime = ParentClock().DeltaTime() * localTimeScale;
    time += deltaTime;
    const std::uint64_t frame = GetScene().FrameCount();
    for (;;) {
        // The earliest due plan not made in this frame; ids break ties in planning order.
        auto next = plans.end();
        for (auto it = plans.begin(); it != plans.end(); ++it) {
            if (it->madeInFrame == frame || it->due > time + kTimeTolerance) continue;
            if (next == plans.end() || it->due < next->due || (it->due == next->due && it->id < next->id)) next = it;
        }
        if (next == plans.end()) return;
        auto action = std::move(next->action);
        plans.erase(next);
        action();
        if (Object().IsDestroyed()) return;
    }
}

}  // namespace Tavrel::Engine
