// Shapes instead of a physics engine: axis-aligned boxes, spheres and capsules, their overlap tests,
// and rays for picking with the pointer.
#pragma once

#include "engine/math/Vector3.h"

#include <cmath>
#include <optional>
#include <variant>

namespace Tavrel::Engine {

struct Box {
    Vector3 center;
    // Half the size along each axis.
    Vector3 extents;

    static Box FromCenterSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    bool Contains(Vector3 point) const;
    // Touching counts.
    bool Intersects(const Box& other) const {
        return std::fabs(center.x - other.center.x) <= extents.x + other.extents.x &&
               std::fabs(center.y - other.center.y) <= extents.y + other.extents.y &&
               std::fabs(center.z - other.center.z) <= extents.z + other.extents.z;
    }
    Vector3 ClosestPoint(Vector3 point) const;
};

struct Sphere {
    Vector3 center;
    float radius = 0.5f;
};

// The points within `radius` of the segment from `start` to `end`.
struct Capsule {
    Vector3 start;
    Vector3 end;
    float radius = 0.5f;
};

using Shape = std::variant<Box, Sphere, Capsule>;

// The smallest box around a shape.
Box BoundsOf(const Shape& shape);
// Touching counts as overlapping.
bool Overlaps(const Shape& a, const Shape& b);
// The same answer for two shapes whose bounds are known to meet (BoundsOf(a).Intersects(BoundsOf(b))),
// without testing the bounds again.
bool OverlapsWhereBoundsMeet(const Shape& a, const Shape& b);

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

// The distance along the ray (direction of any length, measured in its units) at which it first
// meets the shape, or nothing.
std::optional<float> Intersect(const Ray& ray, const Shape& shape);

}  // namespace Tavrel::Engine
