// The clock tree's real and game clocks, the named clocks made under them, and their advance each frame.
#include "engine/time/Clock.h"

namespace Tavrel::Engine {

ClockTree::ClockTree() {
    clocks.push_back(std::make_unique<Clock>("Real", nullptr));
    clocks.push_back(std::make_unique<Clock>("Game", clocks[0].get()));
}

Clock* ClockTree::Find(std::string_view name) {
    for (const auto& clock : clocks) {
        if (clock->Name() == name) return clock.get();
    }
    return nullptr;
}

Clock& ClockTree::Create(std::string name, Clock* parent) {
    clocks.push_back(std::make_unique<Clock>(std::move(name), parent ? parent : &Game()));
    return *clocks.back();
}

void ClockTree::Advance(float realDelta) {
    // Clocks are made after their parents, so list order is parents first.
    const std::uint64_t frame = ++frames;
    for (const auto& clock : clocks) {
        const Clock* parent = clock->parent;
        if (parent != nullptr && parent->advancedBy == this && parent->advancedFrame == frame) {
            // The same product TimeScale() makes, its parent's part already worked out this frame.
            clock->AdvanceAt(realDelta, parent->advancedScale * clock->localTimeScale, this, frame);
        } else {
            clock->AdvanceAt(realDelta, clock->TimeScale(), this, frame);
        }
    }
}

}  // namespace Tavrel::Engine
