/*
 * Builds one waiting template each update and destroys its own object once none is left.
 */
#include "content/TemplateWarmUp.h"

#include <algorithm>

#include "content/ContentCheck.h"
#include "platform/core/Errors.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"

void TemplateWarmUp::Begin(const std::vector<std::string>& tuned) {
    SceneObject& holder = SceneObject::Create("TemplateWarmUp");
    // `Main` begins this before it loads the scene, and the holder has to outlive that load.
    holder.KeepAcrossLoads();
    auto& warmUp = holder.AddComponent<TemplateWarmUp>();
    warmUp.waiting = Templates::Names();
    std::erase_if(warmUp.waiting,
                  [&](const std::string& name) { return std::ranges::find(tuned, name) != tuned.end(); });
    // Reversed because the list is taken from the back: tuned A, B are stored as B, A, so A is
    // built first.
    warmUp.waiting.insert(warmUp.waiting.end(), tuned.rbegin(), tuned.rend());
    warmUp.checked = tuned.size();
}

void TemplateWarmUp::OnUpdate() {
    if (waiting.empty()) return Destroy(Object());
    const std::string next = std::move(waiting.back());
    waiting.pop_back();
    // The tuned ones are used up by now; the rest are built without the check's message.
    if (checked == 0) return Templates::Inspect({next}, [](SceneObject&) {});
    --checked;
    try {
        ContentCheck::Tuning({next});
    } catch (const AssetError& error) {
        throw FatalError(error.what());
    }
}
