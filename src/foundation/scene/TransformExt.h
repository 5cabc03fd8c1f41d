#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Transform.h"

class Camera;

namespace Varnook {

enum class FaceType { Up, Down, Left, Right, Forward, Back };
enum class CompareType { And, Or };

/// Helpers on transforms. Descendants are the active ones unless a comment says otherwise.
namespace TransformExt {

using Subject = const Ref<Transform>&;

/// Moves an object from the world onto a canvas and the interface layer, at the spot where the main camera
/// shows it. Throws `NullReferenceError` without a main camera.
void Set3DObjectToUI(Subject objectTR, const Ref<Camera>& uiCamera, Subject canvasTransform, Vec3 scale);

/// Active or not. At each level a direct child wins over a deeper namesake.
Ref<Transform> FindDeepChild(Subject aParent, std::string_view aName);
/// Throws `IndexError` when there are no children; the next two give an empty handle.
Ref<Transform> GetFirstChild(Subject transform);
Ref<Transform> GetLastChild(Subject transform);
Ref<Transform> GetRandomChild(Subject transform);

/// The mean position of the descendants; its own position when there are none.
Vec3 GetRealCenter(Subject aParent);
/// The centre of the box around its own and its descendants' renderers; its position when there are none.
Vec3 GetCenter(Subject transform);
Vec3 GetMiddlePoint(Subject first, Subject last);
/// The middle of a face of a box as large as the local scale. Rotation is ignored.
Vec3 GetFacePosition(Subject transform, FaceType faceType);
/// The world angles as an editor shows them: signed, in whole degrees.
Vec3 GetInspectorAngle(Subject transform);
bool CompareTags(Subject transform, CompareType type, const std::vector<std::string>& tags);

/// No local offset or rotation, and a local scale of 1.
void Reset(Subject aParent);

// Each keeps the components that it does not name.
void SetPos2D(Subject transform, Vec3 pos);
void SetPos2D(Subject transform, float xPos, float yPos);
void SetLocalPos2D(Subject transform, Vec2 pos);
void SetLocalPos2D(Subject transform, float xPos, float yPos);
void SetPosX(Subject transform, float x);
void SetPosY(Subject transform, float y);
void SetPosZ(Subject transform, float z);
void SetLocalPosX(Subject transform, float x);
void SetLocalPosY(Subject transform, float y);
void SetLocalPosZ(Subject transform, float z);
void SetAngleX(Subject transform, float angle);
void SetAngleY(Subject transform, float angle);
void SetAngleZ(Subject transform, float angle);
void SetLocalAngleZ(Subject transform, float angle);
void SetLocalScale2D(Subject transform, Vec2 scale);
void SetLocalScale2D(Subject transform, float xScale, float yScale);
/// On x and y only.
void SetScaleOneValue(Subject transform, float value);

/// `keepChildScale` gives each descendant its former world scale divided by `scale`; a zero component
/// then throws `ArgumentError`.
void SetScale(Subject objectTR, Vec3 scale, bool keepChildScale = true);
/// Multiplies the local scale.
void SetScale(Subject objectTR, float scale, bool effectChildrenScale = false);

}  // namespace TransformExt
}  // namespace Varnook
