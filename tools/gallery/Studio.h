#pragma once

#include <string>

#include "PointCloud.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/TemporaryFolder.h"
#include "platform/window/Display.h"

class Canvas;
class Text;

struct PictureSize {
    int width;
    int height;
};

/// An engine of its own with a floor, a camera and a canvas, in which one template at a time is shown
/// without its game rules. The camera looks along +Z as the game's does, so the light is the game's.
class Studio {
public:
    static constexpr PictureSize Phone{540, 1170};
    static constexpr float GamePitch = 46;
    static constexpr float FrameSeconds = 1 / 60.f;

    explicit Studio(Display& shared);

    /// Replaces the subject with a new copy of a template. Interface goes on the canvas.
    SceneObject& Stage(const std::string& templateName);
    bool ShowsInterface() const { return showsInterface; }
    /// Carries the subject; turn and move this, not the subject, which clips may be moving.
    Transform& Turntable() const { return *turntable; }
    void ShowFloor(bool on) const { floor->SetActive(on); }

    void RunSeconds(float seconds);
    void SetSize(PictureSize size) const;
    /// Aims down by `pitch` degrees, from just far enough to take in `cloud`.
    void Frame(const PointCloud& cloud, float pitch) const;
    /// Makes `point` look as large as it would in mid-field on a phone.
    void FrameAtGameScale(Vec3 point) const;
    void UseGameCamera() const;
    Bitmap Shoot(const std::string& caption) const;

private:
    void Build();
    void Aim(Vec3 point, float pitch, float distance, float fieldOfView) const;

    Display& display;
    TemporaryFolder dataFolder;
    Engine engine;
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Ref<Text> label;
    Ref<Transform> turntable;
    Ref<SceneObject> floor;
    Ref<SceneObject> subject;
    bool showsInterface = false;
};
