/*
 * Builds the rolling log from three templates that refer to each other by name: the skill's root,
 * which holds just a controller, then the log, then a single spike. The log's template does most
 * of the work: it nests the drawn body in a model child, adds dust and a trigger, and copies the
 * numbers of the tuning file into the SpikeLog component.
 */
#include "content/Readers.h"
#include "content/figures/Palette.h"
#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "content/skills/SkillKit.h"
#include "content/skills/Skills.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "skills/spikelog/SpikeLog.h"
#include "skills/spikelog/SpikeLogController.h"

using namespace Shapes;

namespace {

constexpr char LogTemplate[] = "SpikeLog";
constexpr char SpikeTemplate[] = "SpikeLog spike";

constexpr float Radius = 0.43f;
constexpr float HalfLength = 1.3f;  ///< At a length of 1.
constexpr int Sides = 10;
/// Seconds of a log's roll: shorter, it crosses the field in a blink.
constexpr double ShortestRoll = 0.2;
constexpr double LongestRoll = 60;
/// Tens of degrees a second, either way: faster, a log is a blur.
constexpr double FastestSpin = 200;
/// Units between rings of spikes: closer, a log would carry thousands.
constexpr double ClosestSpikes = 0.05;

/// Lies along X. Its staves alternate in colour, so that it is seen to turn.
Model LogModel() {
    // Turns the angle around the upright cylinder into a stave number from 0 to 9, and the even
    // ones are dark. At x 0.43, z 0 the angle is a quarter turn, so the share is 0.75 and the
    // stave 7, a light one. It must be applied before the log is laid down, and an even `Sides`
    // keeps the colours alternating across the seam.
    const auto isDarkStave = [](Vec3 point) {
        return static_cast<int>((std::atan2(point.x, point.z) + Pi) / (2 * Pi) * Sides) % 2 == 0;
    };
    const Model end{
        Cylinder(Radius + 0.04f, 0.16f, Sides).At({0, HalfLength - 0.16f, 0}).Paint(Palette::DarkIron),
        Cylinder(Radius - 0.05f, 0.1f, Sides).At({0, HalfLength, 0}).Paint(0xF5D29A)};
    // The end is modelled once at the top and turned over for the bottom; the last turn lays the
    // whole from Y onto X.
    return Model{Cylinder(Radius, 2 * HalfLength, Sides)
                     .Faceted()
                     .Paint(0xA8622C)
                     .PaintWhere(Palette::DarkWood, isDarkStave),
                 end, end.Turn({180, 0, 0})}
        .Turn({0, 0, 90});
}

void BuildSpike(SceneObject& root) {
    // The base sits at 0.36, under the log's surface even at the middle of a flat stave, so no gap
    // shows beneath a spike.
    static const MeshPtr mesh = Cone(0.15f, 0.42f, 4)
                                    .Faceted()
                                    .At({0, Radius - 0.07f, 0})
                                    .Paint(Palette::Steel, Palette::White)
                                    .ToMesh();
    root.AddComponent<MeshRenderer>(mesh, Material::Create("Spike")).castsShadows = false;
}

void AddDust(SceneObject& root) {
    ParticleSystem& dust = ParticleKit::AddSmoke(root.AddChild("Dust", {-Radius, 0, -Radius}),
                                                 {.rate = 0,
                                                  .size = 0.7f,
                                                  .radius = 0.1f,
                                                  .height = 0.4f,
                                                  .seconds = 0.5f,
                                                  .colors = {ParticleColors::Dust.WithAlpha(0.7f)}});
    // With a rate of 0, this is the sole source of dust, so a log at rest raises none.
    dust.emission.rateOverDistance = 4;
    dust.motion.box = {0, HalfLength, 0};
}

void BuildLog(SceneObject& root) {
    static const MeshPtr mesh = LogModel().ToMesh();
    // The root takes the negated rest angles and the model takes the angles themselves, to offset
    // the root's turn for what is drawn.
    root.GetTransform().SetLocalEulerAngles(-SpikeLog::ModelRestAngles);
    SceneObject& model = root.AddChild("Model");
    model.GetTransform().SetLocalEulerAngles(SpikeLog::ModelRestAngles);
    SceneObject& body = model.AddChild("Body");
    body.AddComponent<MeshRenderer>(mesh, Material::Create("Log"));
    AddDust(root);

    const JsonNode tuning = SkillKit::Tuning(SkillType::SpikeLog);
    auto& log = root.AddComponent<SpikeLog>();
    log.rollDistanceZ = tuning["rollDistanceZ"].Within(0, Readers::FieldLength).Float();
    log.rollDoTime = tuning["rollDoTime"].Within(ShortestRoll, LongestRoll).Float();
    // In tens of degrees: the limit of 200 is 2000 degrees a second, about five and a half turns.
    log.rotateSpeed = tuning["rotateSpeed"].Within(-FastestSpin, FastestSpin).Float();
    log.startYAmount = tuning["startYAmount"].Within(0, Readers::HighestStart).Float();
    log.offsetBetweenSpikes =
        tuning["offsetBetweenSpikes"].Within(ClosestSpikes, SkillKit::LargestReach).Float();
    log.spikePrefab = {SpikeTemplate};
    log.model = model.GetTransform();
    log.body = body.GetTransform();
    // The hit radius comes from the file, apart from the drawn `Radius`, so changing one leaves
    // the other as it is.
    log.col = root.AddComponent<CapsuleCollider>(
        tuning["hitRadius"].Within(SkillKit::SmallestReach, SkillKit::LargestReach).Float());
    log.col->isTrigger = true;
}

void BuildController(SceneObject& root) {
    root.AddComponent<SpikeLogController>().spikeLogPrefab = {LogTemplate};
}

}  // namespace

void RegisterSpikeLog() {
    // These keys are read in BuildLog, but the check runs when the skill's own template is built.
    // A key newly read there has to be listed here too, or a file that has it is refused.
    SkillKit::Register(
        SkillType::SpikeLog, BuildController,
        {"rollDistanceZ", "rollDoTime", "rotateSpeed", "startYAmount", "offsetBetweenSpikes", "hitRadius"});
    Templates::Register(LogTemplate, BuildLog);
    Templates::Register(SpikeTemplate, BuildSpike);
}
