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

void BuildGameCamera() {
    const JsonNode tuning = Assets::Load("Camera");
    SceneObject& object = SceneObject::Create("Main Camera");
    object.tag = Camera::MainTag;
    object.GetTransform().SetPositionAndRotation(tuning["position"].AsVec3(),
                                                 FromEuler({tuning["pitch"].Float(), 0, 0}));
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = tuning["fieldOfView"].Float();
    camera.narrowestAspect = tuning["narrowestAspect"].Float();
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
