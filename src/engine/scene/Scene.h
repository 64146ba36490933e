// Scene objects and their behaviours. A scene owns its objects; each object carries behaviours with
// lifecycle hooks (awake, enable, start, update, disable, destroy). Handles are generation-checked
// weak references: once an object is destroyed every handle to it, or to its behaviours, reads as
// missing. Scene-wide managers are registered per scene, so every test can build a fresh one.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/time/Clock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Tavrel::Engine {

class Scene;
class GameObject;
class Behaviour;

struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

// A weak reference to an object, or to a behaviour of an object.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const Scene* scene, ObjectId id, T* target) : scene(scene), id(id), target(target) {}

    T* Get() const;
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Handle(); }

    // Two handles are equal when they name the same target, alive or not.
    friend bool operator==(const Handle& a, const Handle& b) { return a.target == b.target && a.id == b.id; }

private:
    const Scene* scene = nullptr;
    ObjectId id;
    T* target = nullptr;
};

// A piece of behaviour attached to an object. Override the hooks you need.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    GameObject& Object() const { return *owner; }
    Scene& GetScene() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in its hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    template <typename Self>
    Handle<Self> HandleOf(Self* self) const;

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool started = false;
    // Whether OnEnable ran last (so enable and disable hooks always pair).
    bool live = false;
    // Where the scene's update list holds it.
    std::size_t sceneIndex = 0;
};

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& GetScene() const { return *scene; }
    ObjectId Id() const { return id; }
    Handle<GameObject> GetHandle() { return Handle<GameObject>(scene, id, this); }
    bool IsDestroyed() const { return destroyed; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // The template this object was made from, or empty.
    const std::string& TemplateName() const { return templateName; }
    void SetTemplateName(std::string value) { templateName = std::move(value); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    GameObject* Parent() const { return parent; }
    // Keeps the world position when `keepWorldPosition` is set, else the local one.
    void SetParent(GameObject* newParent, bool keepWorldPosition = true);
    const std::vector<GameObject*>& Children() const { return children; }

    // Position relative to the parent; world position adds the parents' positions.
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value) { localPosition = value; }
    Vector3 Position() const { return parent ? parent->Position() + localPosition : localPosition; }
    void SetPosition(Vector3 value) { localPosition = parent ? value - parent->Position() : value; }
    // Rotation as Euler angles in degrees, and a scale; neither is inherited by children.
    Vector3 EulerAngles() const { return eulerAngles; }
    void SetEulerAngles(Vector3 value) { eulerAngles = value; }
    Vector3 Scale() const { return scale; }
    void SetScale(Vector3 value) { scale = value; }

    // Attaches a new behaviour: its Awake runs at once, then OnEnable when the object is active.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren() const;

    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }

private:
    friend class Scene;
    friend class Behaviour;
    GameObject(Scene& scene, ObjectId id, std::string name) : scene(&scene), id(id), name(std::move(name)) {}

    void Attach(std::unique_ptr<Behaviour> behaviour);
    // Runs enable or disable hooks below this object to match the hierarchy's new activity.
    void RefreshActivity();

    Scene* scene;
    ObjectId id;
    std::string name;
    std::string templateName;
    bool activeSelf = true;
    bool destroyed = false;
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    Vector3 localPosition;
    Vector3 eulerAngles;
    Vector3 scale{1.0f, 1.0f, 1.0f};
};

// What a timed routine waits for before its next step.
struct Wait {
    enum class Kind { Seconds, Until, NextFrame, EndOfFrame, Done };
    Kind kind = Kind::Done;
    float seconds = 0.0f;
    std::function<bool()> condition;

    static Wait ForSeconds(float seconds) { return {Kind::Seconds, seconds, {}}; }
    static Wait Until(std::function<bool()> condition) { return {Kind::Until, 0.0f, std::move(condition)}; }
    static Wait ForNextFrame() { return {Kind::NextFrame, 0.0f, {}}; }
    static Wait ForEndOfFrame() { return {Kind::EndOfFrame, 0.0f, {}}; }
    static Wait Finished() { return {Kind::Done, 0.0f, {}}; }
};

// A routine is a step function called each time its wait is over; it keeps its own progress and
// returns what to wait for next, or Wait::Finished().
using RoutineStep = std::function<Wait()>;

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id(id) {}
    std::uint64_t Id() const { return id; }
    explicit operator bool() const { return id != 0; }

private:
    std::uint64_t id = 0;
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Destroys the object and its children now: their hooks run, their handles go missing, their
    // routines stop. The memory goes at the end of the frame, so an object may destroy itself.
    void Destroy(GameObject& object);

    bool IsAlive(ObjectId id) const;
    GameObject* Find(ObjectId id) const;

    // The first active behaviour of type T in creation order, or null.
    template <typename T>
    T* FindObjectOfType() const;

    // Scene-wide managers: the registered instance of T, else an active one found in the scene, else
    // a new object named T::TypeName carrying a new T. Null once T's manager has been destroyed.
    template <typename T>
    T* Instance();
    template <typename T>
    bool Register(T* manager);
    template <typename T>
    T* Registered() const;

    ClockTree& Clocks() { return clocks; }
    const ClockTree& Clocks() const { return clocks; }
    std::uint64_t FrameCount() const { return frameCount; }

    // Starts a routine owned by `owner`: its first step runs now. It stops with its owner's object,
    // and waits in seconds of `clock` (the game clock by default).
    RoutineHandle StartRoutine(Behaviour& owner, RoutineStep step, Clock* clock = nullptr);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;

    // One frame: clocks advance by `realDelta` real seconds, behaviours start and update, routines
    // resume, end-of-frame waits resume, destroyed objects are freed. A handler that throws is
    // reported to the error sink and the frame goes on.
    void Frame(float realDelta);

    using ErrorSink = std::function<void(const std::string& where, const std::exception& error)>;
    void SetErrorSink(ErrorSink sink) { errorSink = std::move(sink); }
    std::size_t ErrorCount() const { return errorCount; }
    // True while the scene is being torn down: what its objects' destroy hooks may still reach of
    // one another is going away too.
    bool IsClosing() const { return closing; }

    std::size_t ObjectCount() const;

private:
    friend class GameObject;
    friend class Behaviour;
    template <typename>
    friend class Singleton;

    struct Slot {
        std::unique_ptr<GameObject> object;
        std::uint32_t generation = 1;
    };
    struct Routine {
        std::uint64_t id;
        Behaviour* owner;
        ObjectId ownerId;
        Clock* clock;
        // Shared, so that the step keeps its state while the list moves under a running step.
        std::shared_ptr<RoutineStep> step;
        Wait wait;
        // For Seconds waits: the moment of the routine's clock at which it goes on.
        double dueTime;
        std::uint64_t resumedFrame;
    };

    void Added(Behaviour& behaviour);
    // Keeps the update list's mark of a behaviour in step with its own switch and its object's.
    void MarkMayUpdate(const Behaviour& behaviour);
    void DestroyTree(GameObject& object);
    void Resume(Routine& routine);
    // Clock times within this of a due moment count as reached, so float frame steps land on it.
    static constexpr double kTimeTolerance = 1e-6;
    bool RoutineMayRun(const Routine& routine) const;
    template <typename Action>
    void Guard(const char* where, const Action& action);

    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::unique_ptr<GameObject>> graveyard;
    std::vector<Behaviour*> behaviours;
    // Beside each: false when it is switched off or its own object is; and the places of the true
    // ones in order, so a frame passes over the many pooled, inactive ones without a look.
    std::vector<std::uint8_t> mayUpdate;
    std::vector<std::size_t> mayUpdateAt;
    // Counts the changes of mayUpdateAt, so that a frame knows when its place in it must be found again.
    std::uint64_t markChanges = 0;
    bool behavioursDirty = false;
    std::vector<Routine> routines;
    std::uint64_t nextRoutineId = 0;
    std::unordered_map<std::type_index, Behaviour*> managers;
    std::unordered_set<std::type_index> retiredManagers;
    ClockTree clocks;
    std::uint64_t frameCount = 0;
    ErrorSink errorSink;
    std::size_t errorCount = 0;
    bool closing = false;
};

// The base of a scene-wide manager. Its creation hook registers it, or destroys its object when
// another is registered; its destruction hook retires the type so that nothing re-creates it while
// the scene shuts down. A manager declares `static constexpr const char* TypeName`.
template <typename T>
class Singleton : public Behaviour {
public:
    static T* Instance(Scene& scene) { return scene.Instance<T>(); }

protected:
    void Awake() override {
        if (!GetScene().template Register<T>(static_cast<T*>(this))) {
            GetScene().Destroy(Object());
            return;
        }
        OnSingletonAwake();
    }
    void OnDestroy() override;
    virtual void OnSingletonAwake() {}
    virtual void OnSingletonDestroy() {}
};

// ---- asked every frame of every behaviour, so defined here ----

inline Scene& Behaviour::GetScene() const { return owner->GetScene(); }

inline bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent) {
        if (!object->activeSelf) return false;
    }
    return !destroyed;
}

inline bool Behaviour::IsActiveAndEnabled() const { return enabled && owner && !owner->destroyed && owner->ActiveInHierarchy(); }

// ---- templates ----

template <typename T>
T* Handle<T>::Get() const {
    return scene && target && scene->IsAlive(id) ? target : nullptr;
}

template <typename Self>
Handle<Self> Behaviour::HandleOf(Self* self) const {
    return Handle<Self>(&GetScene(), owner->Id(), self);
}

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>, "components are behaviours");
    auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
    T& reference = *behaviour;
    Attach(std::move(behaviour));
    return reference;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& behaviour : behaviours) {
        if (auto* typed = dynamic_cast<T*>(behaviour.get())) return typed;
    }
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren() const {
    if (auto* own = GetComponent<T>()) return own;
    for (const auto* child : children) {
        if (auto* found = child->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

template <typename T>
T* Scene::FindObjectOfType() const {
    for (auto* behaviour : behaviours) {
        if (behaviour == nullptr || !behaviour->IsActiveAndEnabled()) continue;
        if (auto* typed = dynamic_cast<T*>(behaviour)) return typed;
    }
    return nullptr;
}

template <typename T>
T* Scene::Registered() const {
    const auto found = managers.find(std::type_index(typeid(T)));
    return found == managers.end() ? nullptr : static_cast<T*>(found->second);
}

template <typename T>
bool Scene::Register(T* manager) {
    const std::type_index type(typeid(T));
    auto& slot = managers[type];
    if (slot != nullptr && slot != manager && slot->Object().IsDestroyed() == false) return false;
    slot = manager;
    return true;
}

template <typename T>
T* Scene::Instance() {
    const std::type_index type(typeid(T));
    if (retiredManagers.count(type) != 0) return nullptr;
    if (auto* registered = Registered<T>(); registered && !registered->Object().IsDestroyed()) return registered;
    managers.erase(type);
    if (auto* found = FindObjectOfType<T>()) {
        managers[type] = found;
        return found;
    }
    if constexpr (std::is_default_constructible_v<T>) {
        auto& object = CreateObject(T::TypeName);
        return &object.template AddComponent<T>();
    } else {
        // A manager that needs arguments is made by whoever owns the scene.
        return nullptr;
    }
}

template <typename T>
void Singleton<T>::OnDestroy() {
    OnSingletonDestroy();
    auto& scene = GetScene();
    if (scene.template Registered<T>() == static_cast<T*>(this)) {
        scene.managers.erase(std::type_index(typeid(T)));
        scene.retiredManagers.insert(std::type_index(typeid(T)));
    }
}

}  // namespace Tavrel::Engine
