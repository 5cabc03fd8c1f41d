/*
 * Builds and logs the duplicate error here, so the `Singleton` template passes just its `typeid`
 * and needs no message log.
 */
#include "framework/scene/Singleton.h"

#include "platform/core/MessageLog.h"
#include "platform/core/TypeName.h"

void ReportDuplicateSingleton(const std::type_info& type) {
    MessageLog::Error("You have more than one " + TypeName(type) +
                      " in the scene. You only need 1, it's a singleton!");
}
