#pragma once

#include <vector>

#include "framework/scene/Singleton.h"
#include "platform/time/Event.h"

class Camera;
class LineRenderer;

/// Draws a line on whatever the held pointer passes over. No scene uses it.
class DrawManager : public Singleton<DrawManager> {
public:
    void OnFirstFrame() override;
    void OnUpdate() override;

    /// Rejects the line drawn so far as too short.
    void UpdateSoldier();

    bool canDraw = false;   ///< While set, the line's texture repeats in step with its length.
    float sensitivity = 0;  ///< The least distance between two points.
    Ref<LineRenderer> line;
    LayerMask layerMask = Layers::All;
    Ref<Camera> mainCamera;

    std::vector<Vec3> points;  ///< In the world.
    bool drawStart = false;    ///< A line is being drawn.
    Event<> throwFrisbee;      ///< At the release, while `points` still holds the line.

private:
    void ExtendLine();
    void FinishLine();
    void ResetLine();
    float LineLength() const;
};
