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
    for (const auto& clock : clocks) clock->Advance(realDelta);
}

}  // namespace Tavrel::Engine
