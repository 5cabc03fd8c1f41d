/*
 * Checks fades, property blocks and value tweens by running simulated time and then reading the
 * materials. The main question is which object a helper changes: the shared material, a renderer's
 * own copy or a property block. For this, NewRenderer puts one shared material into both slots of
 * each renderer, and a counter records how often the tweens report completion.
 */
#include "foundation/graphics/MaterialExt.h"
#include "foundation/tweens/MaterialTweens.h"
#include "foundation/tweens/TweenExt.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/LineRenderer.h"
#include "support/EngineTest.h"

using namespace Varnook;

namespace {

class MaterialHelpers : public EngineTest {
protected:
    /// With the shared material in two slots.
    MeshRenderer& NewRenderer() {
        return SceneObject::Create("Piece").AddComponent<MeshRenderer>(nullptr, std::vector{shared, shared});
    }

    MaterialPtr shared = Material::Create("Stone");
    int completions = 0;
    Tween::Callback countCompletion = [this] { ++completions; };
};

TEST_F(MaterialHelpers, OneRendererFadesItsOwnCopiesAndReportsEach) {
    MeshRenderer& renderer = NewRenderer();
    // The fade waits half a second and then takes one second, so after one second alpha is halfway
    // at 0.5, and it is done at 1.5, before the second check at 1.6.
    MaterialExt::FadeMaterials(renderer, 0, 1, 0.5f, Ease::Linear, "Fade", countCompletion);
    RunSeconds(1);
    EXPECT_NEAR(renderer.SharedMaterials()[1]->color.a, 0.5f, 0.03f);
    EXPECT_TRUE(renderer.SharedMaterials()[1]->alphaBlend);
    RunSeconds(0.6f);
    // There is one report per slot, hence 2, and the shared material keeps its alpha because the
    // renderer fades copies.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(shared->color.a == 1 && !shared->alphaBlend);
}

TEST_F(MaterialHelpers, SeveralRenderersReportOnceEvenAfterTheyAreGone) {
    const std::vector<Ref<Renderer>> renderers = {NewRenderer(), NewRenderer(), NewRenderer()};
    MaterialExt::FadeMaterials(renderers, 0, 1, Ease::Linear, "Fade", countCompletion);
    // Destroying one renderer during the fade must neither suppress the single joint report nor
    // stop the others from reaching 0.
    Destroy(renderers[0]->Object());
    RunSeconds(1.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(renderers[2]->SharedMaterial()->color.a, 0);
}

TEST_F(MaterialHelpers, AFadeOfMaterialsChangesThemAndIsKilledByItsIdentifier) {
    // Given materials instead of a renderer, the fade changes the shared material itself. Killing
    // it halfway leaves alpha near 0.5 and drops the completion call.
    MaterialExt::FadeMaterials({shared}, 0, 1, Ease::Linear, "Fade", countCompletion);
    RunSeconds(0.5f);
    Tween::Kill("Fade");
    RunSeconds(1);
    EXPECT_NEAR(shared->color.a, 0.5f, 0.03f);
    EXPECT_EQ(completions, 0);
}

TEST_F(MaterialHelpers, ABlockHoldsOnlyWhatDiffersFromTheDefaults) {
    MeshRenderer& renderer = NewRenderer();
    // No info gives no block at all, while info with default values gives a block that is empty.
    EXPECT_FALSE(MaterialExt::SetMaterialPropertyBlock(renderer, std::nullopt));
    EXPECT_TRUE(MaterialExt::SetMaterialPropertyBlock(renderer, MaterialPropertyInfo())->IsEmpty());
    // Black and a metallic of 0 are stored although they are zero values, because they differ from
    // the defaults. The block belongs to slot 1, so slot 0 stays empty.
    MaterialExt::SetMaterialPropertyBlock(
        renderer, MaterialPropertyInfo{.mainColor = Color::Black(), .metallic = 0, .materialIndex = 1});
    const auto block = MaterialExt::GetPropertyBlock(renderer, 1);
    EXPECT_TRUE(block.color && block.metallic && !block.glossiness && !block.emissionColor);
    EXPECT_TRUE(MaterialExt::GetPropertyBlock(renderer).IsEmpty());
}

TEST_F(MaterialHelpers, ValueTweensPreferTheBlockToTheMaterial) {
    MeshRenderer& plain = NewRenderer();
    MeshRenderer& overridden = NewRenderer();
    // Only slot 1 has a block, so the colour tween must write there and leave slot 0 and the
    // material alone. The plain renderer has no block, so its metallic value changes in a copy of
    // the material.
    overridden.SetPropertyBlock({.color = Color::White()}, 1);
    MaterialExt::DoMetallicValue(plain, 1);
    MaterialExt::DoColor(overridden, Color::Black(), 1);
    RunSeconds(1.1f);
    EXPECT_EQ(plain.SharedMaterial()->metallic, 1);
    EXPECT_EQ(overridden.PropertyBlock(1).color, Color::Black());
    EXPECT_TRUE(overridden.PropertyBlock(0).IsEmpty());
    EXPECT_TRUE(shared->metallic == 0 && overridden.SharedMaterials()[1] == shared);
}

TEST_F(MaterialHelpers, LineAndValueTweensRunTheirTime) {
    auto& line = SceneObject::Create("Line").AddComponent<LineRenderer>();
    TweenExt::DoResize(line, 1, 2, 0.5f, Ease::Linear);
    FloatExt::DoValue(0, 1, Ease::Linear, UpdateType::Fixed, countCompletion);
    RunSeconds(0.9f);
    EXPECT_EQ(Vec2(line.startWidth, line.endWidth), Vec2(1, 2));
    // The line has finished its half second by now, but the value tween must still be running; it
    // reports between 0.9 and 1.1 seconds.
    EXPECT_EQ(completions, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
