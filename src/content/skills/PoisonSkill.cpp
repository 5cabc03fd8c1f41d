/*
 * Builds the poison skill from two templates: a cloud that damages by touch of its trigger, and
 * fumes that the skill refers to by name. The skill's root holds the controller, while its "Cloud"
 * child carries the trigger and the billows, so that scaling the child scales both together.
 */
#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "content/skills/SkillKit.h"
#include "content/skills/Skills.h"
#include "platform/physics/Collider.h"
#include "skills/poison/PoisionController.h"

using namespace ParticleColors;
using namespace ParticleKit;

namespace {

constexpr char FumesTemplate[] = "Poison fumes";
/// Green alone would be lost on the meadow.
constexpr Color Venom = Color::Hex(0x7B2FD0);

// The cloud has a radius of 1, which the skill's value scales.

void BuildFumes(SceneObject& root) {
    auto& fumes = AddSmoke(root, {.rate = 10,
                                  .size = 1,
                                  .radius = 0.75f,
                                  .height = 0.25f,
                                  .seconds = 0.9f,
                                  .colors = {Venom, Violet, Lime}});
    fumes.emission.rateOverDistance = 2.2f;
    // Both curves run over shares of a particle's life: of 0.9 seconds, a puff is largest at 0.3,
    // or 0.27 seconds in, and has faded to 0.2 by 0.36.
    fumes.look.sizeOverLife = {{0, 0.7f}, {0.3f, 1}, {1, 0.5f}};
    fumes.look.alphaOverLife = {{0, 0.42f}, {0.4f, 0.2f}, {1, 0}};
    fumes.look.standOff = 0.2f;
    AddRising(root, ParticleShape::Bubble,
              {.rate = 10, .size = 0.36f, .radius = 0.9f, .height = 0.9f, .seconds = 1.1f, .colors = {Lime}})
        .emission.rateOverDistance = 1.5f;
}

void AddCloud(SceneObject& area) {
    constexpr float BillowSeconds = 0.15f;
    // A burst lives 0.5 seconds and the next comes after 0.15, so three or four overlap and the
    // rim has no gaps in time.
    auto& rim = AddDustRing(
        area, {.count = 7, .size = 0.95f, .reach = 0.62f, .seconds = 0.5f, .colors = {Venom, Violet}});
    rim.emission.burstInterval = BillowSeconds;
    rim.look.alphaOverLife = {{0, 0.7f}, {1, 0.4f}};
    auto& heart =
        AddPuffs(area, {.count = 3, .size = 0.8f, .reach = 0.35f, .seconds = 0.45f, .colors = {Lime, Green}});
    heart.emission.burstInterval = BillowSeconds;
    heart.look.standOff = 0.8f;
    // Copies the rim's curve, so it has to follow the line that sets that.
    heart.look.alphaOverLife = rim.look.alphaOverLife;
}

void BuildSkill(SceneObject& root) {
    SceneObject& area = root.AddChild("Cloud");
    auto& trigger = area.AddComponent<SphereCollider>(1.f);
    trigger.isTrigger = trigger.isSwept = true;
    // The collider is on the child but the controller is on the root, which has to be named as
    // listener to hear of contacts.
    trigger.listener = root;
    AddCloud(area);

    auto& skill = root.AddComponent<PoisionController>();
    skill.poisonArea = area;
    skill.fumes = {FumesTemplate};
    root.SetActive(false);
}

}  // namespace

void RegisterPoison() {
    // The enumerator's spelling counts: SkillKit makes the template's name and the tuning file's
    // path from it.
    SkillKit::Register(SkillType::Posion, BuildSkill);
    Templates::Register(FumesTemplate, BuildFumes);
}
