#pragma once

#include "platform/render/effects/RibbonRenderer.h"

/// A band along the way its object has come. Its start is at the object, and its end is the oldest part.
class TrailRenderer : public RibbonRenderer {
public:
    /// Forgets the way so far, as after a jump to another place. Deactivating it does the same.
    void Clear() { marks.clear(); }

    void OnUpdate() override;
    void OnDisable() override { Clear(); }

    float time = 0.5f;  ///< Scaled seconds for which a part of the way stays.
    float minVertexDistance = 0.1f;

protected:
    void AppendPoints(const Mat4& frame, std::vector<Vec3>& worldPoints) const override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    std::vector<Mark> marks;  ///< Oldest first. One expired mark stays, so that the end shrinks smoothly.
    Mark latest{};            ///< Where the object stood at the last update.
};
