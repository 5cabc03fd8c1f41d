#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

/// Adds components and children to `root`, a new object named after the template.
using TemplateBuilder = std::function<void(SceneObject& root)>;

/// Names a registered template. An empty name means none.
struct Template {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Template&) const = default;
};

/// Where a new copy goes. What is left out stays as the template has it.
struct Placement {
    Ref<Transform> parent;
    std::optional<Vec3> position;  ///< In the world.
    std::optional<Quat> rotation;  ///< In the world.
};

/// Builds and places a copy, then runs the creation callbacks of its active parts. Called from a
/// builder, it nests: the callbacks wait for the outer template. Throws `AssetError` for an unknown name.
SceneObject& Instantiate(const Template& source, const Placement& placement = {});

/// The templates and scenes of the running engine, by name. Registering a name again replaces it.
namespace Templates {

void Register(std::string name, TemplateBuilder builder);
void RegisterScene(std::string name, std::function<void()> builder);
bool Has(const std::string& name);
/// In alphabetical order.
std::vector<std::string> Names();

/// Lets `read` look at a wired copy whose callbacks never run, and which is gone on return.
void Inspect(const Template& source, const std::function<void(SceneObject&)>& read);

}  // namespace Templates
