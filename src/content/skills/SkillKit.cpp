#include "content/skills/SkillKit.h"

#include "foundation/enums/EnumExt.h"
#include "platform/storage/Assets.h"
#include "skills/slots/SkillBaseController.h"

using namespace Varnook;

void SkillKit::Register(SkillType type, TemplateBuilder build) {
    Templates::Register("Skill " + EnumExt::ToString(type),
                        [type, build = std::move(build)](SceneObject& root) {
                            build(root);
                            root.GetComponent<SkillBaseController>()->skillType = type;
                        });
}

JsonNode SkillKit::Tuning(SkillType type) {
    return Assets::Load("Skills/" + EnumExt::ToString(type));
}

float SkillKit::AboveZero(const JsonNode& number) {
    if (number.Float() <= 0) number.Fail("must be above 0");
    return number.Float();
}
