#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

class Rigidbody;

/// Shapes the rope between the launcher and the spear, and announces when the spear turns back.
class RopeFollow : public GameComponent {
public:
    void OnFirstFrame() override;
    void OnFixedUpdate() override;

    /// The first rides on the spear. The others are children of this object and run toward the launcher.
    std::vector<Ref<Transform>> bones;
    Ref<Transform> anchor;  ///< The launcher's end.
    Ref<Rigidbody> tipRb;
    Ref<Transform> tips;  ///< Its direct children carry the spear's triggers.
    Vec3 direction;       ///< Not read.

    bool IsFired = false;    ///< The spear is out.
    bool IsTimeSet = false;  ///< This throw's return has been announced.

private:
    struct Spot {
        Vec3 onLine;       ///< In the world: evenly spaced between the two ends.
        float ropeLength;  ///< Never less than a few units.
        float endHeight;   ///< Local, of the spear's end.
        float sagHeight;   ///< Local.
    };

    void LayOut();
    void CheckVel();
    void MoveBone(int index);
    Spot SpotOf(int index) const;
    void Settle(int index, float sideways, float height);
    void OnArrowReset();

    float calculatedTime = 0;  ///< Seconds into the outward wave.
    bool controlRope = true;   ///< The outward wave is on.
    bool mouseClick = false;   ///< The spear is being pulled.
};
