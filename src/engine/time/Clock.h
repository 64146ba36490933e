// The clock tree. The real clock is never scaled; the game clock runs at the game speed; a game
// hangs its own named clocks under it, and objects their local clocks anywhere below. A clock's scale is its
// local scale times its parent's, and a scale of 0 stands the clock still.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::Engine {

class ClockTree;

class Clock {
public:
    Clock(std::string name, Clock* parent) : name(std::move(name)), parent(parent) {}

    const std::string& Name() const { return name; }
    Clock* Parent() const { return parent; }

    float LocalTimeScale() const { return localTimeScale; }
    void SetLocalTimeScale(float scale) { localTimeScale = scale < 0.0f ? 0.0f : scale; }
    float TimeScale() const { return parent ? parent->TimeScale() * localTimeScale : localTimeScale; }

    // Seconds this clock has run since it was made, and in the last frame.
    double Time() const { return time; }
    float DeltaTime() const { return deltaTime; }

    // Moves the clock on by one frame of `realDelta` real seconds.
    void Advance(float realDelta) { AdvanceAt(realDelta, TimeScale(), nullptr, 0); }

private:
    friend class ClockTree;
    void AdvanceAt(float realDelta, float scale, const ClockTree* tree, std::uint64_t frame) {
        deltaTime = realDelta * scale;
        time += deltaTime;
        advancedScale = scale;
        advancedBy = tree;
        advancedFrame = frame;
    }
    std::string name;
    Clock* parent;
    float localTimeScale = 1.0f;
    double time = 0.0;
    float deltaTime = 0.0f;
    // The scale of the last advance and the tree's frame it was: a tree's children read their
    // parent's scale of this frame instead of walking up to the root.
    float advancedScale = 1.0f;
    const ClockTree* advancedBy = nullptr;
    std::uint64_t advancedFrame = 0;
};

// The scene's named clocks. Clocks made here live as long as the tree and are advanced every frame,
// parents before children.
class ClockTree {
public:
    ClockTree();

    Clock& Real() { return *clocks[0]; }
    Clock& Game() { return *clocks[1]; }

    // The clock named `name`, or null.
    Clock* Find(std::string_view name);
    // A new clock under `parent` (the game clock when null).
    Clock& Create(std::string name, Clock* parent = nullptr);

    void Advance(float realDelta);

private:
    std::vector<std::unique_ptr<Clock>> clocks;
    std::uint64_t frames = 0;
};

}  // namespace Tavrel::Engine
