// Box: an axis-aligned box given by its centre and full size, the shape of range queries and of the
// bounds of enemies and towers. Touching boxes count as intersecting.
#pragma once

#include "engine/math/Vector3.h"

namespace Tavrel::Common::Geometry {

struct Box {
    Tavrel::Engine::Vector3 center;
    Tavrel::Engine::Vector3 size;

    Tavrel::Engine::Vector3 Min() const { return center - size * 0.5f; }
    Tavrel::Engine::Vector3 Max() const { return center + size * 0.5f; }

    bool Intersects(const Box& other) const {
        const auto min = Min();
        const auto max = Max();
        const auto otherMin = other.Min();
        const auto otherMax = other.Max();
        return min.x <= otherMax.x && otherMin.x <= max.x && min.y <= otherMax.y && otherMin.y <= max.y &&
               min.z <= otherMax.z && otherMin.z <= max.z;
    }

    bool Contains(Tavrel::Engine::Vector3 point) const {
        const auto min = Min();
        const auto max = Max();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
               point.z <= max.z;
    }
};

}  // namespace Tavrel::Common::Geometry
