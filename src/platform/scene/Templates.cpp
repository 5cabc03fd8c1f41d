/*
 * Turns registered builder functions into live objects and scenes. A copy begins as an empty root,
 * which the builder fills and `Place` then positions, all inside the scene's `Wire`, so creation
 * callbacks meet a finished copy in its final place. Because wiring nests, a builder can
 * instantiate further templates, and `Inspect` can drop its copy before a callback is due.
 */
#include "platform/scene/Templates.h"

#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateRegistry.h"

namespace {

// The result refers into the map. Registering other names leaves it valid, since map entries do
// not move.
template <class Builder>
const Builder& BuilderOf(const std::map<std::string, Builder>& builders, const std::string& name,
                         const char* kind) {
    const auto found = builders.find(name);
    if (found == builders.end()) throw AssetError(fmt::format("There is no {} named '{}'", kind, name));
    return found->second;
}

// The parent comes first, because world position and rotation are converted through it. Without
// them the template's own offset counts from the parent: a root at (0, 1, 0) under an unrotated,
// unscaled parent at (5, 0, 0) lands at (5, 1, 0).
void Place(Transform& transform, const Placement& placement) {
    transform.SetParent(placement.parent, false);
    if (placement.position) transform.SetPosition(*placement.position);
    if (placement.rotation) transform.SetRotation(*placement.rotation);
}

}  // namespace

SceneObject& Instantiate(const Template& source, const Placement& placement) {
    // Looked up before the root is created, so an unknown name leaves no object behind.
    const TemplateBuilder& build = BuilderOf(TemplateRegistry::Current().templates, source.name, "template");
    SceneObject& root = SceneObject::Create(source.name);
    try {
        Scene::Current().Wire([&] {
            build(root);
            Place(root.GetTransform(), placement);
        });
    } catch (...) {
        DestroyNow(root);
        throw;
    }
    return root;
}

void TemplateRegistry::BuildScene(const std::string& name) const {
    Scene::Current().Wire(BuilderOf(scenes, name, "scene"));
}

namespace Templates {

void Register(std::string name, TemplateBuilder builder) {
    TemplateRegistry::Current().templates[std::move(name)] = std::move(builder);
}

void RegisterScene(std::string name, std::function<void()> builder) {
    TemplateRegistry::Current().scenes[std::move(name)] = std::move(builder);
}

bool Has(const std::string& name) {
    return TemplateRegistry::Current().templates.contains(name);
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : TemplateRegistry::Current().templates) names.push_back(name);
    return names;
}

void Inspect(const Template& source, const std::function<void(SceneObject&)>& read) {
    // This outer wiring holds the copy's callbacks back while `read` runs. Both paths must discard
    // the copy before it ends, because the callbacks would run then.
    Scene::Current().Wire([&] {
        SceneObject& copy = Instantiate(source);
        try {
            read(copy);
        } catch (...) {
            Scene::Current().Discard(copy);
            throw;
        }
        Scene::Current().Discard(copy);
    });
}

}  // namespace Templates
