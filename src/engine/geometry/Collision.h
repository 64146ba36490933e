// Colliders on scene objects, trigger volumes that report what enters and leaves them, box queries
// and pointer picking. Everything happens in a fixed order (the order colliders were made), so the
// same inputs always give the same events.
#pragma once

#include "engine/core/Event.h"
#include "engine/geometry/Shapes.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tavrel::Engine {

class Collider : public Behaviour {
public:
    // `shape` is placed relative to the object's position and scaled by the object's scale.
    explicit Collider(Shape shape) : localShape(shape) {}

    const Shape& LocalShape() const { return localShape; }
    void SetLocalShape(const Shape& shape) { localShape = shape; }
    Shape WorldShape() const;
    Box Bounds() const { return BoundsOf(WorldShape()); }
    Vector3 Center() const { return Bounds().center; }
    std::uint64_t Order() const { return order; }
    virtual bool IsTrigger() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CollisionWorld;
    Shape localShape;
    std::uint64_t order = 0;
};

class TriggerVolume : public Collider {
public:
    using Collider::Collider;
    bool IsTrigger() const override { return true; }

    // What is inside now, in collider order.
    const std::vector<Handle<Collider>>& Inside() const { return inside; }

    Event<Collider&> OnEnter;
    Event<Collider&> OnExit;

protected:
    void OnEnable() override;

private:
    friend class CollisionWorld;
    std::vector<Handle<Collider>> inside;
};

class CollisionWorld : public Singleton<CollisionWorld> {
public:
    static constexpr const char* TypeName = "CollisionWorld";

    // The enabled colliders (triggers included) whose shapes overlap the box, in collider order.
    std::vector<Collider*> QueryBox(const Box& box) const;

    struct Hit {
        Collider* collider;
        float distance;
    };
    // The nearest enabled collider the ray meets, or nothing.
    std::optional<Hit> Raycast(const Ray& ray) const;

    // Works out what entered and left every trigger; exits first, then entries, each in collider
    // order. An object switched off inside a volume leaves it; one destroyed leaves without a word.
    // Runs every frame; call it to see a change at once.
    void Refresh();

    std::size_t ColliderCount() const { return colliders.size(); }

protected:
    void Update() override { Refresh(); }

private:
    friend class Collider;
    void Add(Collider& collider);
    void Remove(Collider& collider);

    struct Placed {
        Handle<Collider> collider;
        Shape shape;
        Box bounds;
    };
    // Many bodies sorted by the x of their centres, so that a volume looks only at those within its
    // reach and the widest body's.
    class Sweep {
    public:
        void Sort(const std::vector<Placed>& placed);
        // Every body whose bounds may meet `reach` (more never hurts: the exact tests follow), in
        // collider order.
        void Candidates(const std::vector<Placed>& placed, const Box& reach, std::vector<std::size_t>& found) const;

    private:
        std::vector<std::size_t> sorted;
        // Bodies at no finite place, looked at by every volume.
        std::vector<std::size_t> loose;
        double widest = 0.0;
    };
    // A refresh's working lists, kept from frame to frame so that a refresh allocates nothing.
    struct Scratch {
        std::vector<Handle<TriggerVolume>> triggers;
        std::vector<Placed> placed;
        Sweep sweep;
        std::vector<std::size_t> candidates;
        std::vector<Handle<Collider>> now;
        std::vector<Handle<Collider>> previous;
    };
    void RefreshWith(Scratch& work);

    std::vector<Collider*> colliders;
    // The same colliders split into the trigger volumes and the bodies they may touch, each in
    // collider order, so that a refresh walks each list once.
    std::vector<TriggerVolume*> volumes;
    std::vector<Collider*> bodies;
    std::uint64_t nextOrder = 0;
    Scratch scratch;
    bool refreshing = false;
};

}  // namespace Tavrel::Engine
