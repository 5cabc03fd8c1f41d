#include "content/world/World.h"

#include "content/world/Decorations.h"
#include "content/world/MapLayout.h"
#include "content/world/MapTemplate.h"
#include "content/world/Scenery.h"
#include "flow/camera/CameraMovement.h"
#include "flow/map/ThemeScenery.h"
#include "flow/spawning/EnemySpawner.h"
#include "framework/scene/ObjectManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/storage/Assets.h"

namespace {

/// World units, about the field, which runs 26 from the wall along Z and 7 across.
constexpr double FarthestEye = 60;
/// Degrees. Looking up, or down past the vertical, the camera would not see the field.
constexpr double SteepestPitch = 90;
/// Degrees. Narrower, and the field would not fit; wider, and it would bend out of shape.
constexpr double NarrowestView = 10;
constexpr double WidestView = 120;

void BuildGameCamera() {
    const GameCameraTuning tuning = GameCameraTuning::Read();
    SceneObject& object = SceneObject::Create("Main Camera");
    object.tag = Camera::MainTag;
    object.GetTransform().SetPositionAndRotation(tuning.position, FromEuler({tuning.pitch, 0, 0}));
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = tuning.fieldOfView;
    camera.narrowestAspect = tuning.narrowestAspect;
    // A tight depth range keeps foam and marks from flickering against what they lie on.
    camera.nearClip = 4;
    camera.farClip = 90;
    camera.cullingMask = ~Layers::Mask(Layers::Ui);
    object.AddComponent<CameraMovement>();
}

/// One slab under every map. What flies past its edge falls into the surroundings.
void BuildFloor() {
    constexpr Vec3 Size{7.5f, 2, 27};
    SceneObject& floor = SceneObject::Create("Floor");
    floor.layer = Layers::Ground;
    floor.AddComponent<BoxCollider>(Size, Vec3(0, MapLayout::RoadHeight - Size.y / 2, Size.z / 2));
}

void BuildObjectManager() {
    ObjectManager& objects = SceneObject::Create("ObjectManager").AddComponent<ObjectManager>();
    objects.gameStartCurve = {{0, 0}, {0.65f, 1.3f}, {1, 1}};
    objects.gameEndCurve = {{0, 0}, {0.35f, -0.3f}, {1, 1}};
}

}  // namespace

GameCameraTuning GameCameraTuning::Read() {
    const JsonNode tuning =
        Assets::Load("Camera").Only({"position", "pitch", "fieldOfView", "narrowestAspect"});
    const JsonNode position = tuning["position"];
    for (int axis = 0; axis < 3; ++axis) position[axis].Within(-FarthestEye, FarthestEye);
    return {.position = position.AsVec3(),
            .pitch = tuning["pitch"].Within(0, SteepestPitch).Float(),
            .fieldOfView = tuning["fieldOfView"].Within(NarrowestView, WidestView).Float(),
            .narrowestAspect = tuning["narrowestAspect"].Within(0, 1).Float()};
}

void RegisterWorld() {
    RegisterMaps();
    RegisterDecorations();
    RegisterScenery();
}

void BuildWorld() {
    BuildGameCamera();
    BuildObjectManager();
    BuildFloor();
    SceneObject::Create("Scenery").AddComponent<ThemeScenery>();
    SceneObject::Create("EnemySpawner").AddComponent<EnemySpawner>();
}
