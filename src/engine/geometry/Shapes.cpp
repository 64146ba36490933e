// The shape tests: overlap for every pair of box, sphere and capsule, the bounds of a shape, and where
// a ray first meets one.
#include "engine/geometry/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tavrel::Engine {

namespace {

// Projects the point onto the segment's line and clamps to its ends. `length` holds the squared
// length, which is the divisor the projection needs, so no root is taken. From (0,0,0) to (0,4,0)
// with the point (3,1,0), t is 4 / 16 = 0.25 and the result (0,1,0).
Vector3 ClosestOnSegment(Vector3 start, Vector3 end, Vector3 point) {
    const Vector3 segment = end - start;
    const float length = segment.SquaredLength();
    // Both ends coincide: the division below would be by zero, and the start is the only point
    // there is.
    if (length == 0.0f) return start;
    const float t = std::clamp(Vector3::Dot(point - start, segment) / length, 0.0f, 1.0f);
    return start + segment * t;
}

// The square of the least distance between a segment and a box; the distance along the segment is
// convex, so a ternary search finds it.
float SegmentBoxDistanceSquared(Vector3 start, Vector3 end, const Box& box) {
    if (start.x == end.x && start.z == end.z) {
        // Upright, as range volumes are: the gap across the ground and the gap in height add up.
        const Vector3 low = box.Min();
        const Vector3 high = box.Max();
        // At most one of the two differences is positive, and inside the box's span the 0 wins.
        // With a box from -1 to 1 and start.x at 3 the gap is max(-4, 0, 2) = 2.
        const float dx = std::max({low.x - start.x, 0.0f, start.x - high.x});
        const float dz = std::max({low.z - start.z, 0.0f, start.z - high.z});
        const float bottom = std::min(start.y, end.y);
        const float top = std::max(start.y, end.y);
        const float dy = std::max({low.y - top, 0.0f, bottom - high.y});
        return dx * dx + dy * dy + dz * dz;
    }
    auto distance = [&](float t) {
        const Vector3 point = Vector3::Lerp(start, end, t);
        return (point - box.ClosestPoint(point)).SquaredLength();
    };
    float low = 0.0f;
    float high = 1.0f;
    // Each round keeps two thirds of the range, so 32 rounds narrow it to about two millionths of
    // the segment. On a tie the least value lies between a and b, so dropping the part above b
    // loses nothing.
    for (int i = 0; i < 32; ++i) {
        const float a = low + (high - low) / 3.0f;
        const float b = high - (high - low) / 3.0f;
        if (distance(a) <= distance(b)) high = b; else low = a;
    }
    return distance((low + high) * 0.5f);
}

// The square of the least distance between two segments (by the classic clamped solution).
float SegmentSegmentDistanceSquared(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    // s runs along the first segment and t along the second, both from 0 to 1. A squared length of
    // at most 1e-12 counts as a point, which keeps a and e from being divided by when they are
    // next to nothing.
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = d1.SquaredLength();
    const float e = d2.SquaredLength();
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= 1e-12f && e <= 1e-12f) return r.SquaredLength();
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denominator = a * e - b * b;
            // A zero denominator means parallel segments, where no single s is best: 0 is taken
            // and t follows from it.
            s = denominator != 0.0f ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            // The best t for this s, not yet clamped. When it falls outside 0 to 1 it is pinned to
            // that end, and s has to be worked out again for the pinned end, or the pair would no
            // longer be the closest.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                // b - c is the dot product of d1 with q2 - p1, so this projects the second
                // segment's far end onto the first.
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SquaredLength();
}

// The visitor behind both overlap functions, with an overload for each ordered pair of shapes. The
// round shapes compare squared distances with <=, so shapes that just touch overlap.
struct OverlapTest {
    // Whether the caller has already found the shapes' bounds meeting.
    bool boundsMeet = false;
    bool operator()(const Box& a, const Box& b) const { return boundsMeet || a.Intersects(b); }
    bool operator()(const Box& a, const Sphere& b) const {
        return (b.center - a.ClosestPoint(b.center)).SquaredLength() <= b.radius * b.radius;
    }
    bool operator()(const Box& a, const Capsule& b) const {
        // Most boxes are nowhere near: the capsule's bounds settle those at once.
        if (!boundsMeet && !a.Intersects(BoundsOf(b))) return false;
        return SegmentBoxDistanceSquared(b.start, b.end, a) <= b.radius * b.radius;
    }
    bool operator()(const Sphere& a, const Sphere& b) const {
        const float reach = a.radius + b.radius;
        return (a.center - b.center).SquaredLength() <= reach * reach;
    }
    bool operator()(const Sphere& a, const Capsule& b) const {
        const float reach = a.radius + b.radius;
        return (a.center - ClosestOnSegment(b.start, b.end, a.center)).SquaredLength() <= reach * reach;
    }
    bool operator()(const Capsule& a, const Capsule& b) const {
        const float reach = a.radius + b.radius;
        return SegmentSegmentDistanceSquared(a.start, a.end, b.start, b.end) <= reach * reach;
    }
    // The mirrored pairs.
    bool operator()(const Sphere& a, const Box& b) const { return (*this)(b, a); }
    bool operator()(const Capsule& a, const Box& b) const { return (*this)(b, a); }
    bool operator()(const Capsule& a, const Sphere& b) const { return (*this)(b, a); }
};

// Solves a·t² + 2b·t + c = 0 for the ray's meeting with the sphere; keeping b halved drops the
// usual factors of 2 and 4. From (0,0,-5) along (0,0,1) at a sphere of radius 2 around the origin,
// b is -5, c is 21, the root 2 and t = 3.
std::optional<float> RaySphere(const Ray& ray, Vector3 center, float radius) {
    const Vector3 offset = ray.origin - center;
    const float a = ray.direction.SquaredLength();
    if (a == 0.0f) return std::nullopt;
    const float b = Vector3::Dot(offset, ray.direction);
    const float c = offset.SquaredLength() - radius * radius;
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f) return std::nullopt;
    const float root = std::sqrt(discriminant);
    float t = (-b - root) / a;
    // The nearer meeting lies behind the origin. If the origin is inside the sphere, the way out
    // is reported instead; if that is behind too, the ray misses.
    if (t < 0.0f) t = (-b + root) / a;
    if (t < 0.0f) return std::nullopt;
    return t;
}

}  // namespace

bool Box::Contains(Vector3 point) const {
    const Vector3 low = Min();
    const Vector3 high = Max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
           point.z <= high.z;
}

// A point inside comes back unchanged, so its distance to the box is zero. std::clamp requires
// that Min not exceed Max on any axis.
Vector3 Box::ClosestPoint(Vector3 point) const {
    const Vector3 low = Min();
    const Vector3 high = Max();
    return {std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y), std::clamp(point.z, low.z, high.z)};
}

Box BoundsOf(const Shape& shape) {
    if (const auto* box = std::get_if<Box>(&shape)) return *box;
    if (const auto* sphere = std::get_if<Sphere>(&shape)) return {sphere->center, {sphere->radius, sphere->radius, sphere->radius}};
    const auto& capsule = std::get<Capsule>(shape);
    const Vector3 low{std::min(capsule.start.x, capsule.end.x), std::min(capsule.start.y, capsule.end.y),
                      std::min(capsule.start.z, capsule.end.z)};
    const Vector3 high{std::max(capsule.start.x, capsule.end.x), std::max(capsule.start.y, capsule.end.y),
                       std::max(capsule.start.z, capsule.end.z)};
    const Vector3 radius{capsule.radius, capsule.radius, capsule.radius};
    // The capsule's ends may come in either order, hence the min and max above. Ends (0,0,0) and
    // (0,4,0) with radius 1 give centre (0,2,0) and extents (1,3,1).
    return {(low + high) * 0.5f, (high - low) * 0.5f + radius};
}

bool Overlaps(const Shape& a, const Shape& b) { return std::visit(OverlapTest{}, a, b); }

// Call this only once the bounds of both shapes are known to meet, as RefreshWith does: two boxes
// are reported as overlapping without any test.
bool OverlapsWhereBoundsMeet(const Shape& a, const Shape& b) {
    // The range volumes' case first, without the visit's table.
    const auto* box = std::get_if<Box>(&b);
    const auto* capsule = std::get_if<Capsule>(&a);
    if (box != nullptr && capsule != nullptr) {
        return SegmentBoxDistanceSquared(capsule->start, capsule->end, *box) <= capsule->radius * capsule->radius;
    }
    return std::visit(OverlapTest{true}, a, b);
}

// The result counts in lengths of ray.direction, so it is a true distance only for a unit
// direction. With x from -5, direction 2 and a box from -1 to 1, the slab is entered at 2 and left
// at 3.
std::optional<float> Intersect(const Ray& ray, const Shape& shape) {
    if (const auto* box = std::get_if<Box>(&shape)) {
        // The slab method.
        float near = 0.0f;
        // Starting near at 0 rejects a box behind the origin, since far turns negative, and gives
        // 0 for a ray that starts inside.
        float far = std::numeric_limits<float>::max();
        const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
        const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
        const Vector3 lowPoint = box->Min();
        const Vector3 highPoint = box->Max();
        const float low[3] = {lowPoint.x, lowPoint.y, lowPoint.z};
        const float high[3] = {highPoint.x, highPoint.y, highPoint.z};
        for (int axis = 0; axis < 3; ++axis) {
            // A ray parallel to this slab stays between its planes or never gets there; dividing
            // by the zero would give infinities or NaN.
            if (direction[axis] == 0.0f) {
                if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
                continue;
            }
            float t1 = (low[axis] - origin[axis]) / direction[axis];
            float t2 = (high[axis] - origin[axis]) / direction[axis];
            // A negative direction meets the high plane first, so the two are put in order of
            // travel.
            if (t1 > t2) std::swap(t1, t2);
            near = std::max(near, t1);
            far = std::min(far, t2);
            if (near > far) return std::nullopt;
        }
        return near;
    }
    if (const auto* sphere = std::get_if<Sphere>(&shape)) return RaySphere(ray, sphere->center, sphere->radius);
    // A capsule: the nearest of its two end spheres and a sampled walk along its body, enough for picking.
    const auto& capsule = std::get<Capsule>(shape);
    std::optional<float> best;
    // Seventeen spheres, both ends included, a sixteenth of the body's length apart; the smallest
    // hit wins.
    for (int i = 0; i <= 16; ++i) {
        const auto hit = RaySphere(ray, Vector3::Lerp(capsule.start, capsule.end, static_cast<float>(i) / 16.0f), capsule.radius);
        if (hit && (!best || *hit < *best)) best = hit;
    }
    return best;
}

}  // namespace Tavrel::Engine
