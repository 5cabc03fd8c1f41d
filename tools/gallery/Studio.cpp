/*
 * Keeps a small scene of floor, turntable and canvas, shows one template in it at a time, and
 * turns it into captioned pictures. The constructor registers the content and wires the scene, so
 * that Stage has a turntable and a canvas to hang its subject on. After that the size is set, one
 * of the framing methods places the camera, and Shoot draws and captures. Each framing method goes
 * through Aim, which replaces the current lighting, so any change to the light has to come after
 * it.
 */
#include "Studio.h"

#include "content/Content.h"
#include "platform/input/Screen.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {

constexpr Vec3 GameCameraPosition{0, 20, -11};
constexpr float GameFieldOfView = 48;
// From a height of 20, looking 46 degrees down, 27 units lead to a point about 0.6 above the
// ground, near z = 7.8.
constexpr float MidFieldDistance = 27;

constexpr float StudioFieldOfView = 24;
constexpr float FramingMargin = 1.12f;
constexpr Color FloorColor = Color::Hex(0x9DB39A);
constexpr Vec2 FloorSize{400};
// A little under zero, so that flat parts lying at height 0 do not share the floor's depth and
// flicker.
constexpr float FloorHeight = -0.01f;
constexpr float CaptionPixels = 17;
constexpr int CaptionOrder = 5000;

Canvas& AddCanvas(std::string name, Camera& camera) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.layer = Layers::Ui;
    object.AddComponent<RectTransform>();
    auto& canvas = object.AddComponent<Canvas>();
    canvas.camera = camera;
    return canvas;
}

Text& AddCaption(Camera& camera) {
    Canvas& canvas = AddCanvas("Captions", camera);
    canvas.sortingOrder = CaptionOrder;
    SceneObject& object = canvas.Object().AddChild("Caption");
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0.02f, 0.01f}, {0.98f, 0.99f});
    // With no size of its own to add, the rectangle is just what its anchors span: 96% of the
    // canvas's width and 98% of its height.
    rect.SetSizeDelta({});
    auto& text = object.AddComponent<Text>();
    text.format.alignment = TextAnchor::LowerLeft;
    return text;
}

// Has to run before the subject is switched on, and destroys at once, so that no rule is left to
// wake up. Bodies stay but turn kinematic, which keeps gravity and collisions from moving them.
void RemoveRules(SceneObject& root) {
    for (const auto& rule : root.GetComponentsInChildren<GameComponent>(true)) DestroyComponentNow(rule);
    for (const auto& body : root.GetComponentsInChildren<Rigidbody>(true)) body->SetKinematic(true);
}

}  // namespace

// Members are built in the order the header declares them: `dataFolder` must stay above `engine`,
// which takes its path here and is destroyed before it.
Studio::Studio(Display& shared) : display(shared), engine({.dataFolder = dataFolder.Path()}) {
    RegisterContent();
    Scene::Current().Wire([this] { Build(); });
}

void Studio::Build() {
    camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera->Object().tag = Camera::MainTag;
    camera->cullingMask = ~Layers::Mask(Layers::Ui);

    auto& interfaceCamera = SceneObject::Create("InterfaceCamera").AddComponent<Camera>();
    interfaceCamera.orthographic = true;
    // Drawn over the world camera's picture, which clearing the background would wipe out. The two
    // masks are complements, so no layer is drawn by both.
    interfaceCamera.background = Camera::Background::Keep;
    interfaceCamera.cullingMask = Layers::Mask(Layers::Ui);
    canvas = AddCanvas("Canvas", interfaceCamera);
    label = AddCaption(interfaceCamera);

    turntable = SceneObject::Create("Turntable").GetTransform();
    floor = SceneObject::Create("Floor");
    const MeshPtr ground = Shapes::Plane(FloorSize).At({0, FloorHeight, 0}).ToMesh();
    floor->AddComponent<MeshRenderer>(ground, Material::Create("Floor", FloorColor)).castsShadows = false;
}

SceneObject& Studio::Stage(const std::string& templateName) {
    DestroyNow(subject);
    // Undoes whatever turning and moving the last subject was given.
    turntable->SetPositionAndRotation({}, {});
    Scene::Current().Wire([&] {
        subject = Instantiate({templateName});
        RemoveRules(*subject);
        // A template with a rectangle but no canvas cannot show by itself and borrows the
        // studio's. One that brings its own canvas goes on the turntable like any model.
        showsInterface = subject->GetComponent<RectTransform>() && !subject->GetComponent<Canvas>();
        Transform& parent = showsInterface ? canvas->GetTransform() : *turntable;
        subject->GetTransform().SetParent(parent, false);
        subject->SetActive(true);
    });
    return *subject;
}

// Rounds to whole frames: 0.1 s runs 6, and anything under half a frame runs none.
void Studio::RunSeconds(float seconds) {
    for (long frame = std::lround(seconds / FrameSeconds); frame > 0; --frame) engine.RunFrame(FrameSeconds);
}

void Studio::SetSize(PictureSize size) const {
    Screen::SetSize(size.width, size.height);
    // Refitted at once, because Shoot works out the caption's size from the canvas's height.
    for (const auto& each : Scene::FindAll<Canvas>()) each->FitToScreen();
}

void Studio::Frame(const PointCloud& cloud, float pitch) const {
    camera->fieldOfView = StudioFieldOfView;
    const Quat rotation = FromEuler({pitch, 0, 0});
    const Bounds seen = cloud.Box(rotation);
    // What the view takes in grows in proportion to distance, so dividing by its size at 1 gives
    // the distance needed. If it were 0.4 high there, a box 2 high would need 2 * 1.12 / 0.4 =
    // 5.6. The field of view must be set before this, and the larger of the two distances fits
    // both directions.
    const Vec2 distances = Vec2(seen.Size()) * FramingMargin / camera->ViewSizeAt(1);
    const float distance = std::max(distances.x, distances.y) + seen.Size().z / 4 + camera->nearClip;
    Aim(rotation * seen.Center(), pitch, distance, StudioFieldOfView);
    // Comes after Aim, which would reset it. The box's diagonal on top of the distance takes in
    // the far side of the subject.
    Lighting::Current().shadowDistance = distance + Length(seen.Size());
}

// The angle shrinks with the picture's height, to keep the scale per pixel about the same: a
// picture 585 high gets 48 * 585 / 1170 = 24 degrees.
void Studio::FrameAtGameScale(Vec3 point) const {
    Aim(point, GamePitch, MidFieldDistance, GameFieldOfView * Screen::Size().y / Phone.height);
}

void Studio::UseGameCamera() const {
    const Vec3 ahead = FromEuler({GamePitch, 0, 0}) * Axis::Forward;
    // Aim steps back by the same distance that this steps ahead, so the camera lands on
    // GameCameraPosition itself.
    Aim(GameCameraPosition + ahead * MidFieldDistance, GamePitch, MidFieldDistance, GameFieldOfView);
    // Brings back the default fog, which Aim has just cleared.
    Lighting::Current().fogColor = Lighting().fogColor;
}

void Studio::Aim(Vec3 point, float pitch, float distance, float fieldOfView) const {
    const Quat rotation = FromEuler({pitch, 0, 0});
    camera->GetTransform().SetPositionAndRotation(point - rotation * Axis::Forward * distance, rotation);
    camera->fieldOfView = fieldOfView;
    camera->farClip = distance + FloorSize.x;
    // Assigns the whole struct: every setting but the fog colour returns to its default, so
    // nothing carries over from the previous picture.
    Lighting::Current() = {.fogColor = Color::Clear()};
}

Bitmap Studio::Shoot(const std::string& caption) const {
    label->text = caption;
    // Converts pixels to canvas units, so the caption is equally tall in pictures of any size. On
    // a canvas 1920 high and a screen 1170 high, 17 pixels become about 27.9 units.
    label->format.fontSize =
        CaptionPixels * canvas->GetComponent<RectTransform>()->SizeDelta().y / Screen::Size().y;
    display.Draw();
    return display.Capture();
}
