// IAffectable: what enemies and towers share so that skills and range queries treat both alike —
// their world bounds, whether anything may act on them now, and whether they lie in a box.
#pragma once

#include "engine/geometry/Shapes.h"

namespace Tavrel::K590::Interfaces {

class IAffectable {
public:
    virtual ~IAffectable() = default;

    // The world-space axis-aligned box of the thing.
    virtual Tavrel::Engine::Box Bounds() const = 0;
    virtual bool IsAffectable() const = 0;
    // Whether the bounds meet the box `range` (touching counts).
    virtual bool IsInRange(const Tavrel::Engine::Box& range) const = 0;

protected:
    IAffectable() = default;
    IAffectable(const IAffectable&) = default;
    IAffectable& operator=(const IAffectable&) = default;
};

}  // namespace Tavrel::K590::Interfaces
