/*
 * Fills a scene with boxes and two-part figures, collects what a camera sees into a draw list and
 * checks how BatchPlan groups and orders it. Plan runs the whole path from collecting through
 * planning to the batch sizes; Positions then reads the planned instances back in drawing order.
 * Shadow plans reuse the list that the last collection filled, so a test can change the camera in
 * between.
 */
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/batching/BatchPlan.h"
#include "platform/render/shapes/Shapes.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class BatchingTest : public EngineTest {
protected:
    BatchingTest() {
        camera.orthographic = true;
        camera.GetTransform().SetPosition({0, 0, -10});
    }

    template <class Kind = MeshRenderer>
    Kind& Add(const MeshPtr& mesh, Vec3 position) {
        SceneObject& object = SceneObject::Create("Shown");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Kind>(mesh, material);
    }

    SkinnedMeshRenderer& AddFigure(Vec3 position) {
        auto& figure = Add<SkinnedMeshRenderer>(twoPartMesh, position);
        figure.bones = {figure.GetTransform()};
        return figure;
    }

    void AddSquare(const DrawStyle& style, Vec3 corner) {
        const std::array<DrawVertex, 4> corners{
            {{corner}, {corner + Axis::Up}, {corner + Vec3(1, 1, 0)}, {corner + Axis::Right}}};
        list.AddQuads(style, corner, corners);
    }

    void Collect() {
        RenderWorld::Current().BeginPicture();
        RenderWorld::Current().Collect(camera, list);
    }

    std::vector<int> BatchSizes() const {
        std::vector<int> sizes;
        for (const Batch& batch : plan.Batches()) sizes.push_back(batch.count);
        return sizes;
    }

    std::vector<int> Plan() {
        Collect();
        plan.PlanPicture(list);
        return BatchSizes();
    }

    /// Where the instances stand along one axis, in drawing order.
    std::vector<float> Positions(int axis) const {
        std::vector<float> positions;
        // The matrix is stored by rows, so the translation sits in the w of each row: matrix[1].w
        // is y.
        for (const MeshInstance& instance : plan.Instances()) positions.push_back(instance.matrix[axis].w);
        return positions;
    }

    static void Fade(Renderer& renderer, float alpha) {
        // These are the renderer's own copies, so other renderers given the same material stay
        // solid.
        for (const MaterialPtr& copy : renderer.Materials()) {
            copy->SetBlendMode(BlendMode::Fade);
            copy->color.a = alpha;
        }
    }

    // Creating objects needs the EngineTest base, which is built before these members; the
    // constructor's body then finds the camera ready.
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    MeshPtr box = Shapes::Box(Vec3(1)).ToMesh();
    MeshPtr twoPartMesh = Model{Shapes::Box(Vec3(1)), Shapes::Sphere(1).Slot(1)}.ToMesh();
    MaterialPtr material = Material::Create("Plain");
    DrawList list;
    BatchPlan plan;
};

TEST_F(BatchingTest, ACrowdIsOneBatchWhateverItsValues) {
    for (int index = 0; index < 200; ++index) {
        const float share = index / 200.f;
        Material& copy = *AddFigure({0, share, share}).OwnMaterial();
        copy.color = copy.emissionColor = {share, 0, 0};
        copy.emission = copy.vertexColors = index % 2 == 0;
        copy.detailMap.offset = Vec2(share);
    }
    // Differing colours, switches and offsets do not split the batch, and a figure with two
    // material slots still counts once. A different texture, as below, does split it.
    EXPECT_THAT(Plan(), ElementsAre(200));

    AddFigure({}).OwnMaterial()->mainMap.texture = Texture::FromPixels({1, 1});
    EXPECT_THAT(Plan(), testing::UnorderedElementsAre(200, 1));
}

TEST_F(BatchingTest, FadingFiguresStayBatchedAndGoneOnesAreNotDrawn) {
    for (const float alpha : {1.f, 0.7f, 0.5f, 0.2f, 0.f}) Fade(AddFigure({0, 0, alpha}), alpha);
    EXPECT_THAT(Plan(), ElementsAre(1, 3, 3)) << "the solid one, then depths, then colours";
}

TEST_F(BatchingTest, ABlockOverridesTheMaterialAndEmissionNeedsItsKeyword) {
    material->emissionColor = Color::White();
    Add(box, {}).SetPropertyBlock({.color = Color::Hex(0xFF0000)});
    Plan();
    EXPECT_EQ(plan.Instances().at(0).surfaces[0].color, Color::Hex(0xFF0000));
    EXPECT_EQ(plan.Instances().at(0).surfaces[0].emission, Vec3(0));

    material->emission = true;
    Plan();
    EXPECT_EQ(plan.Instances().at(0).surfaces[0].emission, Vec3(1));
}

TEST_F(BatchingTest, LeavesOutWhatIsOffHiddenOrOutOfView) {
    camera.cullingMask = ~Layers::Mask(Layers::Ui);
    Add(box, {0, 0, 0}).SetEnabled(false);
    Add(box, {0, 1, 0}).Object().SetActive(false);
    Add(box, {0, 2, 0}).Object().layer = Layers::Ui;
    Add(box, {0, 3, 0}).castsShadows = false;
    // Reaching half a unit to each side, this box comes down to 4.75 and still shows at the edge
    // of the view; the next one starts at 5.5 and does not.
    Add(box, {0, 5.25f, 0});
    Add(box, {0, 6, 0});
    Plan();
    EXPECT_THAT(Positions(1), testing::UnorderedElementsAre(3, 5.25f));

    camera.orthographicSize = 10;
    // Nothing is collected again: the list still holds the box at 6 that the picture left out. The
    // box at 3 casts no shadow and is missing here.
    plan.PlanShadows(list, View::Of(camera).worldToClip);
    EXPECT_THAT(Positions(1), ElementsAre(5.25f, 6)) << "a shadow may fall in from out of view";
}

TEST_F(BatchingTest, DrawsBySortOrderThenSolidsThenFarToNear) {
    Add(box, {0, 0, 9}).sortOrder = SortOrder::AboveAll;
    for (const float z : {2.f, 3.f, 1.f}) Fade(Add(box, {0, 0, z}), 0.5f);
    Add(box, {0, 0, 0});
    Plan();
    // The box at 9 is solid, yet its sort order puts it last. The fading ones go from far to near
    // so that each blends over what lies behind it.
    EXPECT_THAT(Positions(2), ElementsAre(0, 3, 2, 1, 9));
}

TEST_F(BatchingTest, LooseTrianglesShareADrawCallOnlyPastWhatTheyDoNotOverlap) {
    const DrawStyle icon{.texture = Texture::FromPixels({1, 1})};
    const auto sizesWithSecondIconAt = [&](float y) {
        // Collecting starts the list anew, so squares from an earlier call do not count here.
        Collect();
        AddSquare(icon, {});
        AddSquare({}, {});
        AddSquare(icon, {0, y, 0});
        plan.PlanPicture(list);
        return BatchSizes();
    };
    // A square counts 6, for its two triangles. At y = 2 the second icon is clear of the plain
    // square, which ends at 1, and can join the first icon. At 0.5 it overlaps, and joining would
    // draw it beneath the plain square, so it needs a third batch.
    EXPECT_THAT(sizesWithSecondIconAt(2), ElementsAre(12, 6));
    EXPECT_THAT(sizesWithSecondIconAt(0.5f), ElementsAre(6, 6, 6));
}

TEST_F(BatchingTest, FixedStepMotionIsDrawnInterpolatedAndLeftAsItIs) {
    struct Riser : GameComponent {
        void OnFixedUpdate() override { GetTransform().SetPosition(GetTransform().Position() + Axis::Up); }
    };
    SceneObject& object = Add(box, {}).Object();
    object.AddComponent<Riser>();
    engine->RunFrame(FrameSeconds * 2.25f);
    Plan();
    // 2.25 frames run two fixed steps, to y = 2, and leave a quarter step over. The picture shows
    // 1 + 0.25, between the last two positions, while the transform keeps 2.
    EXPECT_THAT(Positions(1), ElementsAre(testing::FloatNear(1.25f, 1e-3f)));
    EXPECT_EQ(object.GetTransform().Position().y, 2);
}

}  // namespace

TEST_F(BatchingTest, ACoarseMeshCastsTheShadowAndIsNotSeen) {
    const Model ball = Shapes::Sphere(1, 24, 12);
    MeshData data = ball.ToMesh()->Data();
    data.shadow = ball.Coarsened(0.7f).ToMesh();
    const MeshPtr mesh = Mesh::Create(data);
    EXPECT_LT(data.shadow->TriangleCount(), mesh->TriangleCount() / 4);
    EXPECT_THAT(data.shadow->GetBounds().Size(), IsNear(Vec3(2), 0.5f));

    Add(mesh, {});
    ASSERT_THAT(Plan(), ElementsAre(1));
    EXPECT_EQ(plan.Batches()[0].mesh->mesh, mesh);
    // Planning shadows replaces the picture's batches, so the picture's mesh has to be checked
    // before this.
    plan.PlanShadows(list, list.GetView().worldToClip);
    ASSERT_THAT(BatchSizes(), ElementsAre(1));
    EXPECT_EQ(plan.Batches()[0].mesh->mesh, data.shadow);
}
