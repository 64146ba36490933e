// A smooth path through waypoints (a Catmull-Rom spline, its ends held at the first and last
// waypoint), measured by arc length so that walking it at a steady rate looks steady.
#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace Tavrel::Engine {

class CatmullRomPath {
public:
    // At least two waypoints; each segment is measured with `samplesPerSegment` chords.
    explicit CatmullRomPath(std::vector<Vector3> waypoints, int samplesPerSegment = 24);

    const std::vector<Vector3>& Waypoints() const { return waypoints; }
    float Length() const { return cumulative.back(); }

    // The point `distance` along the path (clamped to its ends).
    Vector3 PointAt(float distance) const;
    // The unit direction from the point at `distance` to the point `lookAhead` further on; at the
    // very end, the last chord's direction.
    Vector3 DirectionAt(float distance, float lookAhead) const;

private:
    Vector3 Evaluate(std::size_t segment, float t) const;

    std::vector<Vector3> waypoints;
    std::vector<Vector3> samples;
    std::vector<float> cumulative;
};

}  // namespace Tavrel::Engine
