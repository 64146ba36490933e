// The scene at work: objects made and destroyed in generation-checked slots, enable and disable hooks
// kept in step with the hierarchy, and each frame's updates and timed routines.
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace Tavrel::Engine {

// A template, so that a hook's call costs no wrapping.
template <typename Action>
void Scene::Guard(const char* where, const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        // Failures are counted even when no sink is set. Only exceptions derived from
        // std::exception stop here; others pass on to the caller.
        ++errorCount;
        if (errorSink) errorSink(where, error);
    }
}

// ---- Behaviour ----

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Needs the owner that Attach sets, so a behaviour must not change its switch in its own
    // constructor.
    owner->scene->MarkMayUpdate(*this);
    owner->RefreshActivity();
}

// ---- GameObject ----

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf == active || destroyed) return;
    activeSelf = active;
    // Marks follow the object's own switch only. Children keep theirs when a parent is switched
    // off, which is why Frame still asks IsActiveAndEnabled.
    for (const auto& behaviour : behaviours) scene->MarkMayUpdate(*behaviour);
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    const bool active = ActiveInHierarchy();
    // By index: a hook may add behaviours to this object.
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour& behaviour = *behaviours[i];
        const bool shouldLive = active && behaviour.enabled;
        if (shouldLive == behaviour.live) continue;
        // Set before the hook runs, so that a nested refresh started by the hook does not call it
        // a second time.
        behaviour.live = shouldLive;
        if (shouldLive) {
            behaviour.OnEnable();
        } else {
            behaviour.OnDisable();
            // Disabling ends the behaviour's routines for good; enabling it again does not resume
            // them.
            scene->StopRoutines(behaviour);
        }
        if (destroyed) return;
    }
    // A copy, since hooks may add, move or destroy children. A child destroyed meanwhile stays in
    // memory until the frame ends, and its refresh finds nothing to change.
    const auto snapshot = children;
    for (GameObject* child : snapshot) child->RefreshActivity();
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    // The new parent must not be a descendant of this object: Position and ActiveInHierarchy
    // follow the parents until there is none.
    if (newParent == parent || newParent == this) return;
    // Read before the link changes, as it depends on the old parent. An object at 12 moved under a
    // parent at 5 gets the local position 7 when the world position is kept.
    const Vector3 world = Position();
    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (keepWorldPosition) SetPosition(world);
    RefreshActivity();
}

void GameObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    if (destroyed) throw std::logic_error("cannot add a behaviour to the destroyed object \"" + name + "\"");
    Behaviour& attached = *behaviour;
    attached.owner = this;
    behaviours.push_back(std::move(behaviour));
    // Listed before Awake, so that a switch changed inside Awake finds its mark.
    scene->Added(attached);
    attached.Awake();
    // Awake may have destroyed the object, switched something off, or already caused OnEnable
    // through a refresh, so each is checked again.
    if (!destroyed && attached.enabled && ActiveInHierarchy() && !attached.live) {
        attached.live = true;
        attached.OnEnable();
    }
}

// ---- Scene ----

Scene::Scene() = default;

Scene::~Scene() {
    // Set before the first hook runs, so that destroy hooks can ask IsClosing.
    closing = true;
    // Destroy what is left, children with their roots, so that every destroy hook runs.
    for (auto& slot : slots) {
        if (slot.object && !slot.object->destroyed && slot.object->parent == nullptr) DestroyTree(*slot.object);
    }
    // A second pass for what the first one's hooks left behind, such as an object created in a
    // slot already passed.
    for (auto& slot : slots) {
        if (slot.object && !slot.object->destroyed) DestroyTree(*slot.object);
    }
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& slot = slots[index];
    // Plain new, because the constructor is private and open to Scene but not to std::make_unique.
    // A reused slot has a raised generation: after {3, 1} is destroyed, the next object there is
    // {3, 2}, and old handles do not match it.
    slot.object.reset(new GameObject(*this, ObjectId{index, slot.generation}, std::move(name)));
    GameObject& object = *slot.object;
    if (parent) object.SetParent(parent, false);
    return object;
}

bool Scene::IsAlive(ObjectId id) const {
    return id.slot < slots.size() && slots[id.slot].generation == id.generation && slots[id.slot].object &&
           !slots[id.slot].object->destroyed;
}

GameObject* Scene::Find(ObjectId id) const { return IsAlive(id) ? slots[id.slot].object.get() : nullptr; }

std::size_t Scene::ObjectCount() const {
    return static_cast<std::size_t>(std::count_if(slots.begin(), slots.end(), [](const Slot& slot) {
        return slot.object && !slot.object->destroyed;
    }));
}

void Scene::Added(Behaviour& behaviour) {
    behaviour.sceneIndex = behaviours.size();
    behaviours.push_back(&behaviour);
    mayUpdate.push_back(0);
    MarkMayUpdate(behaviour);
}

void Scene::MarkMayUpdate(const Behaviour& behaviour) {
    const std::size_t index = behaviour.sceneIndex;
    // Before Added has run, sceneIndex is still 0 and may be another behaviour's place; after
    // destruction the place is null. Both are left alone.
    if (index >= behaviours.size() || behaviours[index] != &behaviour) return;
    const std::uint8_t may = behaviour.enabled && behaviour.owner->activeSelf ? 1 : 0;
    if (mayUpdate[index] == may) return;
    mayUpdate[index] = may;
    // The list stays sorted, as Frame searches it by halves: marking 3 in {1, 4} gives {1, 3, 4}.
    const auto at = std::lower_bound(mayUpdateAt.begin(), mayUpdateAt.end(), index);
    if (may != 0) {
        mayUpdateAt.insert(at, index);
    } else {
        mayUpdateAt.erase(at);
    }
    ++markChanges;
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyed) return;
    // Only the top object is unlinked here; DestroyTree clears the links below it.
    if (object.parent) {
        auto& siblings = object.parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
        object.parent = nullptr;
    }
    DestroyTree(object);
}

void Scene::DestroyTree(GameObject& object) {
    if (object.destroyed) return;
    for (auto& behaviour : object.behaviours) {
        if (behaviour->live) {
            behaviour->live = false;
            Guard("OnDisable", [&] { behaviour->OnDisable(); });
        }
    }
    // All disable hooks come before the first destroy hook, and both before the destroyed flag, so
    // handles to this object still work inside them.
    for (auto& behaviour : object.behaviours) Guard("OnDestroy", [&] { behaviour->OnDestroy(); });
    object.destroyed = true;
    for (auto& behaviour : object.behaviours) {
        StopRoutines(*behaviour);
        const std::size_t index = behaviour->sceneIndex;
        if (index < behaviours.size() && behaviours[index] == behaviour.get()) {
            if (mayUpdate[index] != 0) {
                mayUpdateAt.erase(std::lower_bound(mayUpdateAt.begin(), mayUpdateAt.end(), index));
                ++markChanges;
            }
            // Emptied rather than erased, so that the places a running Frame holds stay valid; the
            // gaps are closed at the end of the frame.
            behaviours[index] = nullptr;
            mayUpdate[index] = 0;
        }
    }
    behavioursDirty = true;
    const auto children = object.children;
    for (GameObject* child : children) {
        child->parent = nullptr;
        DestroyTree(*child);
    }
    object.children.clear();
    Slot& slot = slots[object.id.slot];
    // From here on ids and handles made for this object no longer match. The slot can be reused at
    // once, while the object itself waits in the graveyard because one of its own methods may
    // still be running.
    ++slot.generation;
    graveyard.push_back(std::move(slot.object));
    freeSlots.push_back(object.id.slot);
}

RoutineHandle Scene::StartRoutine(Behaviour& owner, RoutineStep step, Clock* clock) {
    // An inactive owner gets an empty handle and the step is not called. Real ids start at 1, so 0
    // can mean none.
    if (!owner.IsActiveAndEnabled()) return RoutineHandle();
    const std::uint64_t id = ++nextRoutineId;
    // The next-frame wait is a placeholder: Resume drops the step's answer if it finds the routine
    // marked Done.
    routines.push_back(Routine{id, &owner, owner.Object().Id(), clock ? clock : &clocks.Game(),
                               std::make_shared<RoutineStep>(std::move(step)), Wait::ForNextFrame(), 0.0, frameCount});
    Resume(routines.back());
    return RoutineHandle(id);
}

void Scene::Resume(Routine& routine) {
    const std::uint64_t id = routine.id;
    // Starts as Done, so a step that throws ends its routine.
    Wait next;
    // The step may start or stop routines, which moves the list: keep only the id across the call.
    const auto step = routine.step;
    Guard("routine", [&] { next = (*step)(); });
    const auto found = std::find_if(routines.begin(), routines.end(), [id](const Routine& r) { return r.id == id; });
    // The step may have stopped its own routine; its answer must not bring it back.
    if (found == routines.end() || found->wait.kind == Wait::Kind::Done) return;
    found->wait = std::move(next);
    // Counted from the clock's present time: a wait of 0.5 begun at 10 is due at 10.5.
    found->dueTime = found->clock->Time() + static_cast<double>(found->wait.seconds);
    found->resumedFrame = frameCount;
}

void Scene::StopRoutine(RoutineHandle handle) {
    for (auto& routine : routines) {
        // Only marked here, since Frame may be walking the list by index; it erases finished
        // routines after its loops.
        if (routine.id == handle.Id()) routine.wait = Wait::Finished();
    }
}

void Scene::StopRoutines(const Behaviour& owner) {
    for (auto& routine : routines) {
        if (routine.owner == &owner) routine.wait = Wait::Finished();
    }
}

bool Scene::IsRunning(RoutineHandle handle) const {
    return std::any_of(routines.begin(), routines.end(), [&](const Routine& routine) {
        return routine.id == handle.Id() && routine.wait.kind != Wait::Kind::Done && RoutineMayRun(routine);
    });
}

bool Scene::RoutineMayRun(const Routine& routine) const {
    // The id is checked first, because the owner pointer may dangle once its object has been
    // freed.
    return IsAlive(routine.ownerId) && routine.owner->IsActiveAndEnabled();
}


void Scene::Frame(float realDelta) {
    ++frameCount;
    clocks.Advance(realDelta);

    // Behaviours added during the frame wait for the next one.
    const std::size_t count = behaviours.size();
    // Each time the next marked place after the last one. While no update changes the marks that is
    // the next entry of the list; after a change it is looked up again.
    std::size_t position = 0;
    std::uint64_t seenChanges = markChanges;
    for (std::size_t from = 0;;) {
        if (seenChanges != markChanges) {
            position = static_cast<std::size_t>(std::lower_bound(mayUpdateAt.begin(), mayUpdateAt.end(), from) - mayUpdateAt.begin());
            seenChanges = markChanges;
        }
        // The places are in order, so the first one at or past count ends the pass.
        if (position >= mayUpdateAt.size() || mayUpdateAt[position] >= count) break;
        const std::size_t i = mayUpdateAt[position++];
        from = i + 1;
        Behaviour* behaviour = behaviours[i];
        if (behaviour == nullptr || !behaviour->IsActiveAndEnabled()) continue;
        if (!behaviour->started) {
            // Set before the call, so a Start that throws is not repeated; Update still follows if
            // the behaviour is active.
            behaviour->started = true;
            Guard("Start", [&] { behaviour->Start(); });
            // Start may have destroyed or disabled the behaviour. The pointer is still readable,
            // as the graveyard is emptied only at the end.
            if (behaviours[i] == nullptr || !behaviour->IsActiveAndEnabled()) continue;
        }
        Guard("Update", [&] { behaviour->Update(); });
    }

    // Routines, in the order they were started; those started this frame have already run once.
    const std::size_t routineCount = routines.size();
    for (std::size_t i = 0; i < routineCount && i < routines.size(); ++i) {
        Routine& routine = routines[i];
        if (routine.wait.kind == Wait::Kind::Done || routine.resumedFrame == frameCount) continue;
        if (!RoutineMayRun(routine)) {
            routine.wait = Wait::Finished();
            continue;
        }
        bool due = false;
        switch (routine.wait.kind) {
            case Wait::Kind::Seconds:
                // With a due time of 1, a clock at 0.9999995 already counts.
                due = routine.clock->Time() + kTimeTolerance >= routine.dueTime;
                break;
            case Wait::Kind::Until: {
                // Copied, because the condition may itself start or stop routines, which moves the
                // list or clears this wait. If it throws, due stays false and it is asked again
                // next frame; an empty condition counts as met.
                const auto condition = routine.wait.condition;
                Guard("routine condition", [&] { due = !condition || condition(); });
                break;
            }
            case Wait::Kind::NextFrame:
                due = true;
                break;
            case Wait::Kind::EndOfFrame:
            case Wait::Kind::Done:
                break;
        }
        // Indexed afresh, since the condition may have moved the list and left the reference above
        // dangling.
        if (due) Resume(routines[i]);
    }

    // End of frame: each waiting routine once; one that waits again goes on at the next frame's end.
    const std::size_t waitingCount = routines.size();
    for (std::size_t i = 0; i < waitingCount; ++i) {
        // resumedFrame is not checked here, so a routine that ran earlier in this frame and then
        // asked for its end goes on in the same frame.
        if (routines[i].wait.kind != Wait::Kind::EndOfFrame) continue;
        if (!RoutineMayRun(routines[i])) {
            routines[i].wait = Wait::Finished();
            continue;
        }
        Resume(routines[i]);
    }

    routines.erase(std::remove_if(routines.begin(), routines.end(),
                                  [](const Routine& routine) { return routine.wait.kind == Wait::Kind::Done; }),
                   routines.end());
    if (behavioursDirty) {
        std::size_t kept = 0;
        // Closes the gaps in order: of three places with the middle one empty, the last moves from
        // 2 to 1 and its sceneIndex follows. The sorted places are then rebuilt from the moved
        // marks.
        for (std::size_t i = 0; i < behaviours.size(); ++i) {
            if (behaviours[i] == nullptr) continue;
            behaviours[kept] = behaviours[i];
            mayUpdate[kept] = mayUpdate[i];
            behaviours[kept]->sceneIndex = kept;
            ++kept;
        }
        behaviours.resize(kept);
        mayUpdate.resize(kept);
        mayUpdateAt.clear();
        ++markChanges;
        for (std::size_t i = 0; i < kept; ++i) {
            if (mayUpdate[i] != 0) mayUpdateAt.push_back(i);
        }
        behavioursDirty = false;
    }
    // Last, after the routines and list entries that pointed into these objects are gone.
    graveyard.clear();
}

}  // namespace Tavrel::Engine
