#include "foundation/scene/TransformExt.h"

#include "foundation/collections/IListExt.h"
#include "foundation/numbers/FloatExt.h"
#include "foundation/scene/ComponentExt.h"
#include "foundation/scene/Placements.h"
#include "foundation/vectors/VectorExt.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

namespace Varnook::TransformExt {

void Set3DObjectToUI(Subject objectTR, const Ref<Camera>& uiCamera, Subject canvasTransform, Vec3 scale) {
    const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(objectTR->Position());
    std::optional<Vec3> onCanvas;
    if (const auto rect = canvasTransform->Object().GetComponent<RectTransform>())
        onCanvas = ScreenPointToWorldPointInRectangle(*rect, onScreen, uiCamera.Get());

    objectTR->SetParent(canvasTransform);
    SceneObjectExt::SetLayer(objectTR, "UI", true);
    objectTR->SetPosition(onCanvas.value_or(Vec3(0)));
    objectTR->SetLocalScale(scale);
}

Ref<Transform> FindDeepChild(Subject aParent, std::string_view aName) {
    if (auto direct = aParent->Find(aName)) return direct;
    for (const auto& child : aParent->Children()) {
        if (auto found = FindDeepChild(child, aName)) return found;
    }
    return {};
}

Ref<Transform> GetFirstChild(Subject transform) {
    return transform->Child(0);
}

Ref<Transform> GetLastChild(Subject transform) {
    return IListExt::ElementAtOrDefault(transform->Children(), transform->ChildCount() - 1);
}

Ref<Transform> GetRandomChild(Subject transform) {
    return IListExt::ElementAtRandom(transform->Children());
}

Vec3 GetRealCenter(Subject aParent) {
    const auto descendants = ComponentExt::GetChildrenTransforms(aParent);
    if (descendants.empty()) return aParent->Position();
    Vec3 sum(0);
    for (const auto& descendant : descendants) sum += descendant->Position();
    return sum / static_cast<float>(descendants.size());
}

Vec3 GetCenter(Subject transform) {
    const auto renderers = transform->Object().GetComponentsInChildren<Renderer>();
    if (renderers.empty()) return transform->Position();
    Bounds bounds = renderers.front()->GetBounds();
    for (const auto& renderer : renderers) bounds.Encapsulate(renderer->GetBounds());
    return bounds.Center();
}

Vec3 GetMiddlePoint(Subject first, Subject last) {
    return VectorExt::GetMiddlePoint(first->Position(), last->Position());
}

Vec3 GetFacePosition(Subject transform, FaceType faceType) {
    constexpr std::array Normals = {Axis::Up, Axis::Down, Axis::Left, Axis::Right, Axis::Forward, Axis::Back};
    const int face = static_cast<int>(faceType);
    if (!IListExt::IsDefinedAt(Normals, face)) return Vec3(0);
    return transform->Position() + Normals[face] * transform->LocalScale() * 0.5f;
}

Vec3 GetInspectorAngle(Subject transform) {
    constexpr float HalfTurn = 180;
    const Vec3 angles = transform->EulerAngles();
    const bool upright = transform->Up().y >= 0;
    return VectorExt::Round(Vec3(upright ? FloatExt::ConvertToAngle180(angles.x) : HalfTurn - angles.x,
                                 FloatExt::ConvertToAngle180(angles.y),
                                 FloatExt::ConvertToAngle180(angles.z)));
}

bool CompareTags(Subject transform, CompareType type, const std::vector<std::string>& tags) {
    const auto isOwn = [&own = transform->Object().tag](const std::string& tag) { return tag == own; };
    if (type == CompareType::And) return IListExt::All(tags, isOwn);
    return type == CompareType::Or && IListExt::Any(tags, isOwn);
}

void Reset(Subject aParent) {
    aParent->SetLocalPose(Vec3(0), Quat(), Vec3(1));
}

void SetPos2D(Subject transform, Vec3 pos) {
    SceneObjectExt::SetPosition(transform, Vec2(pos));
}
void SetPos2D(Subject transform, float xPos, float yPos) {
    SceneObjectExt::SetPosition(transform, xPos, yPos);
}
void SetLocalPos2D(Subject transform, Vec2 pos) {
    SceneObjectExt::SetLocalPosition(transform, pos);
}
void SetLocalPos2D(Subject transform, float xPos, float yPos) {
    SetLocalPos2D(transform, {xPos, yPos});
}
void SetPosX(Subject transform, float x) {
    SceneObjectExt::SetPositionX(transform, x);
}
void SetPosY(Subject transform, float y) {
    SceneObjectExt::SetPositionY(transform, y);
}
void SetPosZ(Subject transform, float z) {
    SceneObjectExt::SetPositionZ(transform, z);
}
void SetLocalPosX(Subject transform, float x) {
    SceneObjectExt::SetLocalPositionX(transform, x);
}
void SetLocalPosY(Subject transform, float y) {
    SceneObjectExt::SetLocalPositionY(transform, y);
}
void SetLocalPosZ(Subject transform, float z) {
    SceneObjectExt::SetLocalPositionZ(transform, z);
}
void SetAngleX(Subject transform, float angle) {
    SceneObjectExt::SetEulerAngleX(transform, angle);
}
void SetAngleY(Subject transform, float angle) {
    SceneObjectExt::SetEulerAngleY(transform, angle);
}
void SetAngleZ(Subject transform, float angle) {
    SceneObjectExt::SetEulerAngleZ(transform, angle);
}
void SetLocalAngleZ(Subject transform, float angle) {
    SceneObjectExt::SetLocalEulerAngleZ(transform, angle);
}
void SetLocalScale2D(Subject transform, Vec2 scale) {
    SceneObjectExt::SetLocalScale(transform, scale);
}
void SetLocalScale2D(Subject transform, float xScale, float yScale) {
    SetLocalScale2D(transform, {xScale, yScale});
}
void SetScaleOneValue(Subject transform, float value) {
    SetLocalScale2D(transform, Vec2(value));
}

void SetScale(Subject objectTR, Vec3 scale, bool keepChildScale) {
    std::vector<std::pair<Ref<Transform>, Vec3>> worldScales;
    if (keepChildScale) {
        if (glm::any(glm::equal(scale, Vec3(0))))
            throw ArgumentError("Children cannot make up for a scale of zero");
        for (const auto& descendant : ComponentExt::GetChildrenTransforms(objectTR))
            worldScales.emplace_back(descendant, descendant->LossyScale());
    }
    objectTR->SetLocalScale(scale);
    for (const auto& [descendant, worldScale] : worldScales) descendant->SetLocalScale(worldScale / scale);
}

void SetScale(Subject objectTR, float scale, bool effectChildrenScale) {
    SetScale(objectTR, objectTR->LocalScale() * scale, !effectChildrenScale);
}

}  // namespace Varnook::TransformExt
