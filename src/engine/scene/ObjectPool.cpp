// The object pool at work: spawning from the free list or the template, releasing, and prewarming.
#include "engine/scene/ObjectPool.h"

#include <algorithm>
#include <stdexcept>

namespace Tavrel::Engine {

// Keeps a list of released objects per template name and hands out the last released one first,
// building with the template only when no living one is left. The lists hold weak handles while
// the scene owns the objects, so a pooled object may be destroyed elsewhere.
void ObjectPool::AddTemplate(const std::string& name, Template build) { templates[name] = std::move(build); }

GameObject& ObjectPool::Spawn(const std::string& name, GameObject* parent) {
    auto& available = free[name];
    while (!available.empty()) {
        const Handle<GameObject> handle = available.back();
        available.pop_back();
        if (GameObject* object = handle.Get()) {
            // The parent is set first, so that the enable hooks run by SetActive see the new
            // place.
            object->SetParent(parent, false);
            object->SetActive(true);
            return *object;
        }
    }
    const auto found = templates.find(name);
    if (found == templates.end()) throw std::invalid_argument("no template named \"" + name + "\" in the pool");
    GameObject& object = found->second(scene);
    object.SetTemplateName(name);
    if (parent) object.SetParent(parent, false);
    object.SetActive(true);
    return object;
}

void ObjectPool::Release(GameObject& object) {
    if (object.IsDestroyed()) return;
    object.SetActive(false);
    auto& available = free[object.TemplateName()];
    const Handle<GameObject> handle = object.GetHandle();
    // A second release of the same object adds nothing; otherwise two spawns would share it.
    if (std::find(available.begin(), available.end(), handle) == available.end()) available.push_back(handle);
}

void ObjectPool::Prewarm(const std::string& name, int count) {
    std::vector<GameObject*> made;
    // All are spawned before the first is released, or each Spawn would take the same object back.
    // Objects already free are used too: with 3 free, a count of 5 builds 2.
    for (int i = 0; i < count; ++i) made.push_back(&Spawn(name));
    for (GameObject* object : made) Release(*object);
}

std::size_t ObjectPool::FreeCount(const std::string& name) const {
    const auto found = free.find(name);
    if (found == free.end()) return 0;
    return static_cast<std::size_t>(std::count_if(found->second.begin(), found->second.end(),
                                                  [](const Handle<GameObject>& handle) { return static_cast<bool>(handle); }));
}

}  // namespace Tavrel::Engine
