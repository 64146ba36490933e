// A per-object timeline: plans one-off actions after a delay in its own time, which runs on a parent
// clock scaled by a local time scale. Plans die with the object; a plan never fires in the frame that
// made it; plans due in the same frame fire in order of due time, then of planning.
#pragma once

#include "engine/scene/Scene.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Tavrel::Engine {

class PlanHandle {
public:
    PlanHandle() = default;
    explicit PlanHandle(std::uint64_t id) : id(id) {}
    std::uint64_t Id() const { return id; }
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const PlanHandle&, const PlanHandle&) = default;

private:
    std::uint64_t id = 0;
};

class Timeline : public Behaviour {
public:
    // `clock` is the parent clock; null means the scene's game clock.
    explicit Timeline(Clock* clock = nullptr) : clock(clock) {}

    Clock& ParentClock() const;
    void SetParentClock(Clock* value) { clock = value; }
    float LocalTimeScale() const { return localTimeScale; }
    void SetLocalTimeScale(float scale) { localTimeScale = scale < 0.0f ? 0.0f : scale; }
    float TimeScale() const { return ParentClock().TimeScale() * localTimeScale; }

    // Seconds of this timeline's own time so far.
    double Time() const { return time; }
    float DeltaTime() const { return deltaTime; }

    PlanHandle Plan(float delay, std::function<void()> action);
    // At a moment of this timeline's time (a moment already past fires on the next frame).
    PlanHandle PlanAt(double moment, std::function<void()> action);
    // True when the plan was still waiting.
    bool Cancel(PlanHandle plan);
    void CancelAll();
    bool IsPlanned(PlanHandle plan) const;
    std::size_t PlannedCount() const { return plans.size(); }

protected:
    void Update() override;
    void OnDestroy() override { plans.clear(); }

private:
    // Due moments within this count as reached, so that float frame steps land on them.
    static constexpr double kTimeTolerance = 1e-6;

    struct PlannedAction {
        std::uint64_t id;
        double due;
        std::uint64_t madeInFrame;
        std::function<void()> action;
    };

    Clock* clock;
    float localTimeScale = 1.0f;
    double time = 0.0;
    float deltaTime = 0.0f;
    std::uint64_t nextId = 0;
    std::vector<PlannedAction> plans;
};

}  // namespace Tavrel::Engine
