#pragma once

#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"

class MeshRenderer;

/// Can give a prop the frozen look, and take it back.
class PropUnit : public GameComponent {
public:
    void SetFreezeMat();
    void SetMaterialsToDefault();

    void OnFirstFrame() override;

private:
    Ref<MeshRenderer> meshRend;
    std::vector<MaterialPtr> defaultMats;
};
