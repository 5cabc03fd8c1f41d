#include "content/TemplateWarmUp.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"

void TemplateWarmUp::Begin() {
    SceneObject& holder = SceneObject::Create("TemplateWarmUp");
    holder.KeepAcrossLoads();
    holder.AddComponent<TemplateWarmUp>().waiting = Templates::Names();
}

void TemplateWarmUp::OnUpdate() {
    if (waiting.empty()) return Destroy(Object());
    const Template next{std::move(waiting.back())};
    waiting.pop_back();
    Templates::Inspect(next, [](SceneObject&) {});
}
