/*
 * Checks materials, renderers, meshes, textures and cameras through the values they report,
 * without judging a drawn picture. The renderer and camera tests build scene objects on the
 * EngineTest fixture, while the material, mesh and texture tests make their subjects directly.
 * RendererTest hands its tests one box mesh and one shared material, so that comparing pointers
 * shows whether a renderer still uses the shared material or has a copy.
 */
#include "platform/core/Errors.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "support/EngineTest.h"

namespace {

class RendererTest : public EngineTest {
protected:
    MeshRenderer& AddBox(std::vector<MaterialPtr> materials) {
        return SceneObject::Create("Box").AddComponent<MeshRenderer>(box, std::move(materials));
    }

    MeshPtr box = Shapes::Box(Vec3(1)).ToMesh();
    MaterialPtr shared = Material::Create("Shared");
};

TEST(MaterialTest, BlendModesSetFactorsKeywordsAndQueue) {
    // Casting the blend factors to int lets the expected rows below be plain numbers, in the order
    // of this tuple.
    const auto stateOf = [](const Material& m) {
        return std::tuple(static_cast<int>(m.srcBlend), static_cast<int>(m.dstBlend), m.zWrite, m.alphaTest,
                          m.alphaBlend, m.alphaPremultiply, m.renderQueue, m.emission);
    };
    Material material;
    // The number 4 must leave a material just as its constructor does.
    material.SetBlendMode(static_cast<BlendMode>(4));
    EXPECT_EQ(stateOf(material), stateOf(Material()));

    // One after another, so that each has to undo the one before.
    const std::pair<BlendMode, decltype(stateOf(material))> rows[] = {
        {BlendMode::Cutout, {1, 0, true, true, false, false, 2450, true}},
        {BlendMode::Transparent, {1, 10, false, false, false, true, 3000, true}},
        {BlendMode::Fade, {5, 10, false, false, true, false, 3000, true}},
        {BlendMode::Opaque, {1, 0, true, false, false, false, -1, true}}};
    // Fade comes after Transparent, so it has to clear alphaPremultiply as well as set alphaBlend,
    // and Opaque at the end has to bring the queue back from 3000 to -1.
    for (const auto& [mode, expected] : rows) {
        material.SetBlendMode(mode);
        EXPECT_EQ(stateOf(material), expected);
    }
}

TEST_F(RendererTest, MaterialsAreSharedUntilOwnCopiesAreAskedFor) {
    MeshRenderer& one = AddBox({shared, shared});
    MeshRenderer& other = AddBox({shared});
    EXPECT_EQ(one.SharedMaterial(), shared);

    // Both slots hold the same material, yet each gets a copy of its own: blackening the first
    // leaves the second white.
    const auto copies = one.Materials();
    copies[0]->color = Color::Black();
    EXPECT_EQ(copies[1]->color, Color::White());
    EXPECT_EQ(other.SharedMaterial()->color, Color::White());

    one.SetMaterials(copies);
    EXPECT_EQ(one.Materials(), copies) << "its own copies are not copied again";
    // Ownership belongs to the renderer, not to the material, so a copy made for `one` counts as
    // shared when `other` is given it.
    other.SetMaterials(copies);
    EXPECT_NE(other.OwnMaterial(), copies[0]) << "another renderer's copies are";
    one.SetMaterial(shared);
    EXPECT_NE(one.OwnMaterial(), shared);
    EXPECT_THROW(one.OwnMaterial(2), IndexError);
}

TEST_F(RendererTest, ASlotsBlockComesBeforeTheWholeRenderers) {
    MeshRenderer& renderer = AddBox({shared, shared});
    EXPECT_FALSE(renderer.HasPropertyBlock());
    // Without a slot number the block covers the whole renderer. Slot 0 has none of its own and
    // falls back to 1, while slot 1 answers 0.5.
    renderer.SetPropertyBlock({.metallic = 1});
    renderer.SetPropertyBlock({.metallic = 0.5f}, 1);
    EXPECT_EQ(renderer.PropertyBlock(0).metallic, 1);
    EXPECT_EQ(renderer.PropertyBlock(1).metallic, 0.5f);

    // An empty block for the whole renderer must bring HasPropertyBlock() back to false, although
    // slot 1 was given a block too.
    renderer.SetPropertyBlock({});
    EXPECT_FALSE(renderer.HasPropertyBlock());
}

TEST_F(RendererTest, SkinnedBoundsFollowTheLivingBones) {
    const std::vector<BoneLayout> skeleton{{"Body", "", {0, 0, 0}}, {"Head", "Body", {0, 2, 0}}};
    const Model cube = Shapes::Box(Vec3(1));
    SceneObject& body = SceneObject::Create("Body");
    SceneObject& head = body.AddChild("Head", {0, 2, 0});
    auto& renderer = body.AddComponent<SkinnedMeshRenderer>(
        Model{cube, cube.At({0, 2, 0}).On("Head")}.ToMesh(skeleton), shared);
    // The order matches the skeleton, where Body is bone 0 and Head is bone 1.
    renderer.bones = {body.GetTransform(), head.GetTransform()};

    // The head's unit cube is now centred on (3, 2, 0), and half its side added gives the corner
    // (3.5, 2.5, 0.5).
    head.GetTransform().SetPosition({3, 2, 0});
    EXPECT_THAT(renderer.GetBounds().max, IsNear({3.5f, 2.5f, 0.5f}));
    // With its bone gone the head's cube no longer counts, which leaves the body's cube around the
    // origin.
    DestroyNow(head);
    EXPECT_THAT(renderer.GetBounds().max, IsNear(Vec3(0.5f)));
    EXPECT_THROW(renderer.SetBlendShapeWeight(0, 100), IndexError);
}

TEST(MeshTest, RefusesWhatTheDriverWouldReadOutOfRange) {
    const std::vector<MeshVertex> three(3);
    // Three vertices allow the indices 0 to 2. The next two cases give one offset for three
    // vertices, and bone 1 where there is just one bind pose.
    EXPECT_THROW(Mesh({.vertices = three, .subMeshes = {{{0, 1, 3}}}}), IndexError);
    EXPECT_THROW(Mesh({.vertices = three, .blendShapes = {{.positionOffsets = {Vec3()}}}}), IndexError);
    EXPECT_THROW(Mesh({.vertices = {{.bone = 1}}, .bindPoses = {Mat4()}}), IndexError);
}

TEST(TextureTest, IsDecodedOnlyWhenItsPixelsAreNeeded) {
    const TexturePtr missing = Texture::FromSvg("sprites/NoSuchSprite.svg");
    // Making the texture does not throw for a missing file; the first request for pixels does, and
    // the second gets an empty picture instead of a second exception.
    EXPECT_THROW(missing->Pixels(), AssetError);
    EXPECT_TRUE(missing->Pixels().pixels.empty());
}

using CameraTest = EngineTest;

TEST_F(CameraTest, ConvertsBetweenWorldAndScreenFromTheLowerLeft) {
    Screen::SetSize(200, 400);
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    // The camera looks straight down from a height of 10. At that depth a 90 degree view reaches
    // 10 units up and down, as does the orthographic size of 10, so both projections must give the
    // same answers.
    camera.GetTransform().SetPositionAndRotation({0, 10, 0}, FromEuler({90, 0, 0}));
    camera.fieldOfView = 90;
    camera.orthographicSize = 10;

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // Twenty units over 400 pixels make 20 pixels a unit: 5 units left of the centre is 100 -
        // 100 = 0, and 5 units up is 200 + 100 = 300.
        EXPECT_THAT(camera.WorldToScreenPoint({-5, 0, 5}), IsNear({0, 300, 10}, 0.01f));
        EXPECT_THAT(camera.ScreenToWorldPoint({200, 0, 10}), IsNear({5, 0, -10}));
        const Ray ray = camera.ScreenPointToRay({0, 300});
        // The distance at which the ray comes down to y = 0 is worked out from its own origin, so
        // it holds for both projections.
        EXPECT_THAT(ray.At(ray.origin.y / -ray.direction.y), IsNear({-5, 0, 5}));
    }
}

TEST_F(CameraTest, TheMainOneIsFoundByItsTag) {
    SceneObject::Create("Interface").AddComponent<Camera>();
    // A camera without the tag is not taken as the main one, even when there is no other.
    EXPECT_FALSE(Camera::Main());
    auto& camera = SceneObject::Create("World").AddComponent<Camera>();
    camera.Object().tag = "MainCamera";
    EXPECT_EQ(Camera::Main().Get(), &camera);
    DestroyNow(camera.Object());
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
