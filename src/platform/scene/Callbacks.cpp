/*
 * Logs exceptions from guarded callbacks and tells dispatch loops when to stop.
 */
#include "platform/scene/Callbacks.h"

#include <fmt/core.h>

#include "platform/core/MessageLog.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Scene.h"

bool IsSceneLeaving() {
    return Scene::Current().IsLeaving();
}

void ReportCallbackError(const Component* component, const std::exception& error) {
    // The component is polymorphic, so typeid names its concrete class, not Component.
    const std::string source =
        component ? fmt::format("{} on '{}'", TypeName(typeid(*component)), component->Object().name)
                  : "A callback";
    MessageLog::Error(fmt::format("{}: {}", source, error.what()));
}
