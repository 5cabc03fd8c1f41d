/*
 * Collects the points that the held pointer hits and hands them to a line renderer. The release
 * raises an event and then clears the line.
 */
#include "flow/dormant/DrawManager.h"

#include "foundation/log/Log.h"
#include "foundation/scene/SceneObjectExt.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/tween/Tween.h"

using namespace Varnook;

namespace {

constexpr float RayRange = 1000;
constexpr float LengthPerRepeat = 5;
constexpr float RepeatsAcross = 0.1f;

}  // namespace

void DrawManager::OnFirstFrame() {
    mainCamera = Camera::Main();
    line->worldSpace = true;
}

void DrawManager::OnUpdate() {
    if (Input::PrimaryHeld()) ExtendLine();
    if (Input::PrimaryUp() && !points.empty()) FinishLine();
    if (canDraw) line->OwnMaterial()->mainMap.scale = {LineLength() / LengthPerRepeat, RepeatsAcross};
}

void DrawManager::UpdateSoldier() {
    ResetLine();
    Log::Message("Yetersiz Nokta", Colors::magenta);
}

void DrawManager::ExtendLine() {
    const auto hit =
        Physics::Raycast(mainCamera->ScreenPointToRay(Input::PointerPosition()), RayRange, layerMask);
    // The first hit is taken wherever it lies; later ones closer than `sensitivity` to the last
    // point are dropped, so a resting pointer adds nothing.
    if (!hit || (!points.empty() && Distance(points.back(), hit->point) < sensitivity)) return;
    drawStart = true;
    points.push_back(hit->point);
    line->points = points;
}

void DrawManager::FinishLine() {
    drawStart = false;
    throwFrisbee.Raise();
    ResetLine();
}

void DrawManager::ResetLine() {
    points.clear();
    line->points.clear();
    SceneObjectExt::DestroyAllChild(line);
    // Ended before the alpha is restored, or a running fade would go on lowering it.
    Tween::Kill("DrawFade");
    line->OwnMaterial()->color.a = 1;
}

float DrawManager::LineLength() const {
    float length = 0;
    // With no point or a single one the loop does not run, and the length is 0.
    for (std::size_t index = 1; index < points.size(); ++index)
        length += Distance(points[index - 1], points[index]);
    return length;
}
