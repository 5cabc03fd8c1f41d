#pragma once

#include "framework/scene/Singleton.h"
#include "platform/math/AnimationCurve.h"

class Camera;

/// What several parts of the scene share.
class ObjectManager : public Singleton<ObjectManager> {
public:
    AnimationCurve& GameStartCurve() { return gameStartCurve; }
    AnimationCurve& GameEndCurve() { return gameEndCurve; }

    Ref<Camera> OrthoCamera;        ///< The interface camera.
    AnimationCurve gameStartCurve;  ///< The ease of a map's rise.
    AnimationCurve gameEndCurve;    ///< The ease of a map's sinking.
};
