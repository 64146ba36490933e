// The Catmull-Rom path: sampled by chords for its arc length, and the point and heading at a distance.
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <stdexcept>

namespace Tavrel::Engine {

// Turns waypoints into a polyline that can be walked by distance. Construction evaluates the
// spline once and keeps the sampled points alongside the length run up to each, so the two lists
// share an index and the first length is 0. Later lookups of points and headings read only these
// lists, not the curve.
CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int samplesPerSegment) : waypoints(std::move(points)) {
    if (waypoints.size() < 2) throw std::invalid_argument("a path needs at least two waypoints");
    if (samplesPerSegment < 1) samplesPerSegment = 1;
    samples.push_back(waypoints.front());
    cumulative.push_back(0.0f);
    for (std::size_t segment = 0; segment + 1 < waypoints.size(); ++segment) {
        for (int step = 1; step <= samplesPerSegment; ++step) {
            const Vector3 point = Evaluate(segment, static_cast<float>(step) / static_cast<float>(samplesPerSegment));
            cumulative.push_back(cumulative.back() + Vector3::Distance(samples.back(), point));
            samples.push_back(point);
        }
    }
}

Vector3 CatmullRomPath::Evaluate(std::size_t segment, float t) const {
    const Vector3& p1 = waypoints[segment];
    const Vector3& p2 = waypoints[segment + 1];
    // An end segment has no outer neighbour, so its own end waypoint stands in. Equal steps of t
    // are not equal distances: between two waypoints at 0 and 1, t = 0.25 gives about 0.203.
    const Vector3& p0 = segment == 0 ? p1 : waypoints[segment - 1];
    const Vector3& p3 = segment + 2 < waypoints.size() ? waypoints[segment + 2] : p2;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 CatmullRomPath::PointAt(float distance) const {
    if (distance <= 0.0f) return samples.front();
    if (distance >= Length()) return samples.back();
    // Taking the first length strictly greater steps over zero-length chords. With lengths 0, 2, 5
    // and distance 3, index is 2 and t is 1/3.
    const auto upper = std::upper_bound(cumulative.begin(), cumulative.end(), distance);
    const auto index = static_cast<std::size_t>(upper - cumulative.begin());
    const float start = cumulative[index - 1];
    const float span = cumulative[index] - start;
    const float t = span > 0.0f ? (distance - start) / span : 0.0f;
    return Vector3::Lerp(samples[index - 1], samples[index], t);
}

Vector3 CatmullRomPath::DirectionAt(float distance, float lookAhead) const {
    const float ahead = std::min(distance + std::max(lookAhead, 1e-3f), Length());
    // At the end of the path both points would coincide, so the start is pulled back: length 10
    // compares 9.999 with 10.
    Vector3 direction = PointAt(ahead) - PointAt(std::min(distance, ahead - 1e-3f));
    // On a very long path 1e-3 can vanish in float rounding, leaving a zero vector.
    if (direction.SquaredLength() == 0.0f) direction = samples.back() - samples[samples.size() - 2];
    return direction.Normalized();
}

}  // namespace Tavrel::Engine
