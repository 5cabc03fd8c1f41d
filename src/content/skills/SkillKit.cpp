/*
 * Wraps each skill's builder in a template that checks the tuning file first, then builds, then
 * sets the type.
 */
#include "content/skills/SkillKit.h"

#include "content/Readers.h"
#include "foundation/enums/EnumExt.h"
#include "platform/storage/Assets.h"
#include "skills/slots/SkillBaseController.h"
#include "skills/slots/SkillScriptable.h"

using namespace Varnook;

void SkillKit::Register(SkillType type, TemplateBuilder build,
                        std::initializer_list<std::string_view> ownKeys) {
    // The keys are copied into a vector because the list's array ends with the call; their text
    // must outlive the template.
    Templates::Register("Skill " + EnumExt::ToString(type),
                        [type, build = std::move(build), own = std::vector(ownKeys)](SceneObject& root) {
                            Readers::Only(Tuning(type), SkillScriptable::Keys, own);
                            build(root);
                            // `build` must have added a SkillBaseController by now.
                            root.GetComponent<SkillBaseController>()->skillType = type;
                        });
}

JsonNode SkillKit::Tuning(SkillType type) {
    return Assets::Load("Skills/" + EnumExt::ToString(type));
}
