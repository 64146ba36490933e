// Pools of scene objects keyed by template name: a template is a function that builds one object,
// and released objects are deactivated and handed out again instead of being destroyed.
#pragma once

#include "engine/scene/Scene.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Tavrel::Engine {

class ObjectPool {
public:
    using Template = std::function<GameObject&(Scene& scene)>;

    explicit ObjectPool(Scene& scene) : scene(scene) {}

    void AddTemplate(const std::string& name, Template build);
    bool HasTemplate(const std::string& name) const { return templates.count(name) != 0; }

    // An inactive object of the template made active (or a new one), under `parent`. Throws
    // std::invalid_argument for an unknown template.
    GameObject& Spawn(const std::string& name, GameObject* parent = nullptr);
    // Deactivates the object and keeps it for the next Spawn of its template.
    void Release(GameObject& object);
    // Builds objects ahead of need so that play never waits for them.
    void Prewarm(const std::string& name, int count);

    std::size_t FreeCount(const std::string& name) const;

private:
    Scene& scene;
    std::map<std::string, Template> templates;
    std::map<std::string, std::vector<Handle<GameObject>>> free;
};

}  // namespace Tavrel::Engine
