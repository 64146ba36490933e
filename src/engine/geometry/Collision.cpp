// The collision world at work: colliders kept in the order they were made, box and ray queries, and
// each refresh's enter and exit events of the trigger volumes.
#include "engine/geometry/Collision.h"

#include <algorithm>

namespace Tavrel::Engine {

namespace {

Shape Place(const Shape& shape, Vector3 position, Vector3 scale) {
    auto scaled = [&](Vector3 v) { return Vector3{v.x * scale.x, v.y * scale.y, v.z * scale.z}; };
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    if (const auto* box = std::get_if<Box>(&shape)) {
        const Vector3 extents = scaled(box->extents);
        return Box{position + scaled(box->center), {std::fabs(extents.x), std::fabs(extents.y), std::fabs(extents.z)}};
    }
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

void CollisionWorld::Add(Collider& collider) {
    if (collider.order == 0) collider.order = ++nextOrder;
    if (std::find(colliders.begin(), colliders.end(), &collider) != colliders.end()) return;
    const auto position = std::lower_bound(colliders.begin(), colliders.end(), collider.order,
                                           [](const Collider* c, std::uint64_t order) { return c->order < order; });
    colliders.insert(position, &collider);
}

void CollisionWorld::Remove(Collider& collider) {
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &collider), colliders.end());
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

void CollisionWorld::Refresh() {
    // Every shape is placed once a refresh; the lists may change under the handlers, so work on
    // snapshots of the triggers and of what they may touch.
    struct Placed {
        Handle<Collider> collider;
        Shape shape;
        Box bounds;
    };
    std::vector<Handle<TriggerVolume>> triggers;
    for (Collider* collider : colliders) {
        if (!collider->IsTrigger()) continue;
        auto* trigger = static_cast<TriggerVolume*>(collider);
        triggers.push_back(trigger->HandleOf(trigger));
    }
    if (triggers.empty()) return;
    std::vector<Placed> placed;
    placed.reserve(colliders.size());
    for (Collider* collider : colliders) {
        if (!collider->IsTrigger() && collider->IsActiveAndEnabled()) {
            Shape shape = collider->WorldShape();
            const Box bounds = BoundsOf(shape);
            placed.push_back({collider->HandleOf(collider), std::move(shape), bounds});
        }
    }
    for (const auto& handle : triggers) {
        TriggerVolume* trigger = handle.Get();
        if (trigger == nullptr || !trigger->IsActiveAndEnabled()) continue;
        const Shape volume = trigger->WorldShape();
        const Box reach = BoundsOf(volume);
        std::vector<Handle<Collider>> now;
        for (const Placed& other : placed) {
            if (reach.Intersects(other.bounds) && Overlaps(volume, other.shape)) now.push_back(other.collider);
        }
        const auto previous = std::move(trigger->inside);
        trigger->inside = now;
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
