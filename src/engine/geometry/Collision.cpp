// The collision world at work: colliders kept in the order they were made, box and ray queries, and
// each refresh's enter and exit events of the trigger volumes.
#include "engine/geometry/Collision.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::Engine {

namespace {

Shape Place(const Shape& shape, Vector3 position, Vector3 scale) {
    auto scaled = [&](Vector3 v) { return Vector3{v.x * scale.x, v.y * scale.y, v.z * scale.z}; };
    // Every body is a box: it goes first, and only the round shapes need the largest scale.
    if (const auto* box = std::get_if<Box>(&shape)) {
        const Vector3 extents = scaled(box->extents);
        return Box{position + scaled(box->center), {std::fabs(extents.x), std::fabs(extents.y), std::fabs(extents.z)}};
    }
    const float largest = std::max(std::max(std::fabs(scale.x), std::fabs(scale.y)), std::fabs(scale.z));
    if (const auto* sphere = std::get_if<Sphere>(&shape)) return Sphere{position + scaled(sphere->center), sphere->radius * largest};
    const auto& capsule = std::get<Capsule>(shape);
    return Capsule{position + scaled(capsule.start), position + scaled(capsule.end), capsule.radius * largest};
}

}  // namespace

Shape Collider::WorldShape() const { return Place(localShape, Object().Position(), Object().Scale()); }

void Collider::OnEnable() {
    if (auto* world = CollisionWorld::Instance(GetScene())) world->Add(*this);
}

void Collider::OnDisable() {
    if (auto* world = GetScene().Registered<CollisionWorld>()) world->Remove(*this);
}

void TriggerVolume::OnEnable() {
    // A volume switched on reports again whatever is already inside it.
    inside.clear();
    Collider::OnEnable();
}

namespace {

// Puts `collider` into a list kept in collider order.
template <typename T>
void InsertInOrder(std::vector<T*>& list, T& collider) {
    const auto position = std::lower_bound(list.begin(), list.end(), collider.Order(),
                                           [](const T* c, std::uint64_t order) { return c->Order() < order; });
    list.insert(position, &collider);
}

template <typename T>
void EraseFrom(std::vector<T*>& list, const Collider& collider) {
    list.erase(std::remove(list.begin(), list.end(), &collider), list.end());
}

}  // namespace

void CollisionWorld::Add(Collider& collider) {
    if (collider.order == 0) collider.order = ++nextOrder;
    if (std::find(colliders.begin(), colliders.end(), &collider) != colliders.end()) return;
    InsertInOrder(colliders, collider);
    if (collider.IsTrigger()) {
        InsertInOrder(volumes, static_cast<TriggerVolume&>(collider));
    } else {
        InsertInOrder(bodies, collider);
    }
}

void CollisionWorld::Remove(Collider& collider) {
    EraseFrom(colliders, collider);
    EraseFrom(volumes, collider);
    EraseFrom(bodies, collider);
}

std::vector<Collider*> CollisionWorld::QueryBox(const Box& box) const {
    std::vector<Collider*> found;
    const Shape query = box;
    for (Collider* collider : colliders) {
        if (Overlaps(query, collider->WorldShape())) found.push_back(collider);
    }
    return found;
}

std::optional<CollisionWorld::Hit> CollisionWorld::Raycast(const Ray& ray) const {
    std::optional<Hit> nearest;
    for (Collider* collider : colliders) {
        const auto distance = Intersect(ray, collider->WorldShape());
        if (distance && (!nearest || *distance < nearest->distance)) nearest = Hit{collider, *distance};
    }
    return nearest;
}

namespace {

bool IsFinite(const Box& box) { return std::isfinite(box.center.x) && std::isfinite(box.extents.x); }

// Below this many bodies a volume looks at each of them: sorting would cost more than it spares (a
// full battle of a few hundred bodies is faster without it, since a tower's wide range makes most
// bodies candidates anyway).
constexpr std::size_t kSweepFrom = 512;

}  // namespace

void CollisionWorld::Sweep::Sort(const std::vector<Placed>& placed) {
    sorted.clear();
    loose.clear();
    widest = 0.0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Box& bounds = placed[i].bounds;
        if (!IsFinite(bounds)) {
            loose.push_back(i);
            continue;
        }
        sorted.push_back(i);
        widest = std::max(widest, static_cast<double>(bounds.extents.x));
    }
    std::sort(sorted.begin(), sorted.end(),
              [&](std::size_t a, std::size_t b) { return placed[a].bounds.center.x < placed[b].bounds.center.x; });
}

void CollisionWorld::Sweep::Candidates(const std::vector<Placed>& placed, const Box& reach, std::vector<std::size_t>& found) const {
    found.clear();
    if (!IsFinite(reach)) {
        for (std::size_t i = 0; i < placed.size(); ++i) found.push_back(i);
        return;
    }
    // Widened past any float rounding of the exact test that follows.
    const double centre = reach.center.x;
    const double span = (static_cast<double>(reach.extents.x) + widest) * (1.0 + 1e-5) + std::fabs(centre) * 1e-5 + 1e-30;
    const auto first = std::lower_bound(sorted.begin(), sorted.end(), centre - span, [&](std::size_t i, double x) {
        return static_cast<double>(placed[i].bounds.center.x) < x;
    });
    for (auto it = first; it != sorted.end() && static_cast<double>(placed[*it].bounds.center.x) <= centre + span; ++it) {
        found.push_back(*it);
    }
    found.insert(found.end(), loose.begin(), loose.end());
    std::sort(found.begin(), found.end());
}

void CollisionWorld::Refresh() {
    // A handler may refresh again: the nested refresh works on buffers of its own.
    if (refreshing) {
        Scratch nested;
        RefreshWith(nested);
        return;
    }
    refreshing = true;
    try {
        RefreshWith(scratch);
    } catch (...) {
        refreshing = false;
        throw;
    }
    refreshing = false;
}

void CollisionWorld::RefreshWith(Scratch& work) {
    // Every shape is placed once a refresh; the lists may change under the handlers, so work on
    // snapshots of the triggers and of what they may touch.
    auto& triggers = work.triggers;
    auto& placed = work.placed;
    triggers.clear();
    placed.clear();
    for (TriggerVolume* trigger : volumes) triggers.push_back(trigger->HandleOf(trigger));
    if (triggers.empty()) return;
    for (Collider* collider : bodies) {
        if (!collider->IsActiveAndEnabled()) continue;
        const Shape shape = collider->WorldShape();
        placed.push_back({collider->HandleOf(collider), shape, BoundsOf(shape)});
    }
    const bool sweeping = placed.size() >= kSweepFrom;
    if (sweeping) work.sweep.Sort(placed);
    auto& now = work.now;
    auto& previous = work.previous;
    for (const auto& handle : triggers) {
        TriggerVolume* trigger = handle.Get();
        if (trigger == nullptr || !trigger->IsActiveAndEnabled()) continue;
        const Shape volume = trigger->WorldShape();
        const Box reach = BoundsOf(volume);
        now.clear();
        auto test = [&](const Placed& other) {
            if (reach.Intersects(other.bounds) && OverlapsWhereBoundsMeet(volume, other.shape)) now.push_back(other.collider);
        };
        if (sweeping) {
            work.sweep.Candidates(placed, reach, work.candidates);
            for (const std::size_t index : work.candidates) test(placed[index]);
        } else {
            for (const Placed& other : placed) test(other);
        }
        previous.swap(trigger->inside);
        trigger->inside.assign(now.begin(), now.end());
        if (now == previous) continue;
        for (const auto& was : previous) {
            Collider* left = was.Get();
            if (left != nullptr && std::find(now.begin(), now.end(), was) == now.end()) trigger->OnExit.Raise(*left);
            if (!handle) break;
        }
        for (const auto& is : now) {
            if (!handle) break;
            Collider* entered = is.Get();
            if (entered != nullptr && std::find(previous.begin(), previous.end(), is) == previous.end()) trigger->OnEnter.Raise(*entered);
        }
    }
}

}  // namespace Tavrel::Engine
