/*
 * Renders small scenes into a picture of 100 by 100 pixels and compares single pixels with the
 * expected colours. Tests place tiles, squares and lights, draw through the display, capture the
 * result, and look up world points through the main camera. A colour is read from the last
 * captured picture, so a change to the scene shows only after another draw and capture. An overlay
 * camera has the same pose as the main one, so the same lookup serves both.
 */
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawItems.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Lighting.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "platform/window/Display.h"
#include "support/EngineTest.h"

namespace {

constexpr Color Red = Color::Hex(0xFF0000);
constexpr Color Green = Color::Hex(0x00FF00);
constexpr Color Blue = Color::Hex(0x0000FF);

/// A square of loose triangles, as an interface or an effect submits them.
class LooseSquare : public Drawable {
public:
    void Draw(DrawList& list) override {
        std::array<DrawVertex, 4> corners;
        for (int corner = 0; corner < 4; ++corner) {
            // The corners run round the square as (-1, -1), (1, -1), (1, 1), (-1, 1) in x and z,
            // because only corners 0 and 3 take the left side and only 0 and 1 the lower one.
            const Vec3 offset{corner % 3 == 0 ? -1 : 1, 0, corner < 2 ? -1 : 1};
            corners[corner] = {.position = center + offset, .color = color};
        }
        list.AddQuads(style, center, corners);
    }

    Vec3 center;
    Color color;
    DrawStyle style;
};

/// Looks straight down on 10 by 10 units, with +Z up the screen and the sun low in the west.
class DisplayTest : public EngineTest {
protected:
    DisplayTest() {
        Screen::SetSize(100, 100);
        camera = AddCamera();
        // The main camera leaves the interface layer out, so objects there appear only when a test
        // adds an overlay camera for them.
        camera->cullingMask = ~Layers::Mask(Layers::Ui);
        // With the same blue above and below, any point without a tile has one known colour.
        Lighting::Current() = {.sunDirection = {1, -1, 0}, .skyTop = Blue, .skyBottom = Blue};
    }

    static Camera& AddCamera() {
        auto& added = SceneObject::Create("Camera").AddComponent<Camera>();
        added.orthographic = true;
        added.GetTransform().SetPositionAndRotation({0, 10, 0}, FromEuler({90, 0, 0}));
        return added;
    }

    // Materials are unlit unless a test asks otherwise, so a tile shows its plain colour whatever
    // the sun does.
    static SkinnedMeshRenderer& Add(const Model& model, Color color, bool unlit = true) {
        const MaterialPtr material = Material::Create("Paint", color);
        material->unlit = unlit;
        return SceneObject::Create("Shown").AddComponent<SkinnedMeshRenderer>(model.ToMesh(), material);
    }

    static Model Tile(Vec3 center) { return Shapes::Plane(Vec2(2)).At(center); }

    void Draw() {
        display.Draw();
        picture = display.Capture();
    }

    Vec3 ColorAt(float x, float z) const {
        const Vec2 point = camera->WorldToScreenPoint({x, 0, z});
        // Screen points count rows from the bottom and the bitmap from the top, hence the flip.
        // World (-3, 3) is screen point (20, 80), which reads row 100 - 1 - 80 = 19.
        const Pixel pixel =
            picture.At(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y));
        return Vec3(pixel.r, pixel.g, pixel.b) / 255.f;
    }

    // Half-blended colours cannot be stored exactly in 8 bits, so the comparison needs a small
    // tolerance.
    static testing::Matcher<Vec3> Shows(Color color) { return IsNear({color.r, color.g, color.b}, 0.03f); }

    Display display;
    Ref<Camera> camera;
    Bitmap picture;
};

TEST_F(DisplayTest, ShadowsFallAwayFromTheSunAndFollowBonesAndBlendShapes) {
    Add(Shapes::Plane(Vec2(10)), Color::Hex(0x808080), false);
    const Model roof = Shapes::Box({1, 0.1f, 1});
    auto& caster = Add(roof.Morph(0, roof.At({0, 0, 2})), Red, false);
    // The bone puts the roof at (-1, 2, 0) and the blend shape moves it 2 further along z. The
    // sun's rays go 1 right for each 1 down, so from a height of 2 the shadow lands 2 to the
    // right, round (1, 2). Without the blend shape it would fall round (1, 0), which is checked to
    // be lighter.
    caster.bones = {caster.Object().AddChild("Bone", {-1, 2, 0}).GetTransform()};
    caster.SetBlendShapeWeight(0, 100);
    Draw();

    EXPECT_GT(ColorAt(-1, 2).r, 0.9f);
    // In shadow only the ambient light is left, halved by the mid-grey ground.
    EXPECT_THAT(ColorAt(1, 2), Shows(Lighting::Current().ambientSky * 0.5f));
    EXPECT_GT(ColorAt(1, 0).r, ColorAt(1, 2).r + 0.1f);
}

TEST_F(DisplayTest, BlendsTexturesAndDrawsTheInterfaceOnTop) {
    // Half red over the blue sky gives (0.5, 0, 0.5), whereas the additive tile next to it keeps
    // all of the blue.
    Add(Tile({-3, 0, 3}), Red.WithAlpha(0.5f)).SharedMaterial()->SetBlendMode(BlendMode::Fade);
    Add(Tile({0, 0, 3}), Red).SharedMaterial()->SetAdditive();
    // A cutout pixel is either drawn whole or dropped. At alpha 0.4 it is dropped, so the plain
    // sky is expected there.
    Add(Tile({3, 0, 3}), Red.WithAlpha(0.4f)).SharedMaterial()->SetBlendMode(BlendMode::Cutout);
    // The negative scale carries the tile from x -3 to x 3 and reverses the winding of its
    // triangles, which must not get it culled as a back face.
    Add(Tile({-3, 0, 0}), Red).GetTransform().SetLocalScale({-1, 1, 1});
    const auto texture = Texture::FromFunction(16, 16, [](Vec2 uv) { return uv.y > 0.5f ? Green : Red; });
    Add(Tile({-3, 0, 0}), Color::White()).SharedMaterial()->mainMap.texture = texture;

    Camera& overlay = AddCamera();
    // The overlay draws into the same picture, so it must keep what the main camera drew instead
    // of clearing it.
    overlay.background = Camera::Background::Keep;
    overlay.cullingMask = Layers::Mask(Layers::Ui);
    Add(Tile({0, 1, -3}), Red);
    // The green tile lies 2 units below the red one, so it can only show if the overlay is drawn
    // later and ignores the world's depth.
    Add(Tile({0, -1, -3}), Green).Object().layer = Layers::Ui;
    Draw();

    EXPECT_THAT(ColorAt(-3, 3), Shows({0.5f, 0, 0.5f}));
    EXPECT_THAT(ColorAt(0, 3), Shows(Red + Blue));
    EXPECT_THAT(ColorAt(3, 3), Shows(Blue));
    EXPECT_THAT(ColorAt(3, 0), Shows(Red)) << "a mirrored mesh keeps its front";
    EXPECT_THAT(ColorAt(-3, 0.5f), Shows(Green));
    EXPECT_THAT(ColorAt(-3, -0.5f), Shows(Red));
    EXPECT_THAT(ColorAt(0, -3), Shows(Green));
}

TEST_F(DisplayTest, AnInterfaceOfLooseTrianglesShowsOverTheWorldWhateverTheWorldsDepth) {
    Add(Tile({0, 0, 0}), Red);
    Camera& overlay = AddCamera();
    overlay.background = Camera::Background::Keep;
    overlay.cullingMask = Layers::Mask(Layers::Ui);
    // Both settings share one picture: the square without a depth test stands at x -3, the one
    // with it at x 3.
    for (const bool depthTest : {false, true}) {
        SceneObject& object = SceneObject::Create("Square");
        object.layer = Layers::Ui;
        auto& square = object.AddComponent<LooseSquare>();
        // Below the world's tile, which an interface does not care about.
        square.center = {depthTest ? 3.f : -3.f, -1, 0};
        square.color = Green;
        square.style.depthTest = depthTest;
        // This world tile lies at height 0, one above the square, and would hide it if the main
        // camera's depth still counted.
        Add(Tile(square.center + Vec3(0, 1, 0)), Red);
    }
    Draw();

    EXPECT_THAT(ColorAt(-3, 0), Shows(Green));
    EXPECT_THAT(ColorAt(3, 0), Shows(Green));
    // The red tile in the middle has no square over it, and shows that the overlay kept the
    // world's picture.
    EXPECT_THAT(ColorAt(0, 0), Shows(Red));
}

// As the base's health bar is, through which the launcher passes.
TEST_F(DisplayTest, AMeshThatTestsNoDepthShowsOverNearerOnesInTheOrderOfItsSortOrder) {
    // With depth neither tested nor written, only the drawing order decides which of these tiles
    // ends up on top, and the sort order sets it.
    const auto addOnTop = [](Vec3 center, Color color, int layer) {
        SkinnedMeshRenderer& renderer = Add(Tile(center), color);
        renderer.SharedMaterial()->zTest = false;
        renderer.SharedMaterial()->zWrite = false;
        renderer.sortOrder = SortOrder::AboveAll + layer;
    };
    Add(Tile({0, 1, 0}), Red);
    Add(Tile({3, 1, 0}), Red);
    // Green is added before white but has the higher sort order, so it must be drawn after it and
    // cover it.
    addOnTop({0, 0, 0}, Green, 1);
    addOnTop({0, -1, 0}, Color::White(), 0);
    addOnTop({3, -1, 0}, Color::White(), 0);
    Draw();

    EXPECT_THAT(ColorAt(0, 0), Shows(Green));
    EXPECT_THAT(ColorAt(3, 0), Shows(Color::White()));
    EXPECT_THAT(ColorAt(-3, 3), Shows(Blue));
}

TEST_F(DisplayTest, AFadingFigureShowsOnlyItsNearSideAndTheNextPictureClearsAsUsual) {
    // The red tile lies one unit above the green one. If both were blended, green would come
    // through the half-clear red.
    const Model figure{Tile({0, 1, 0}).Paint(Red), Tile({0, 0, 0}).Paint(Green)};
    auto& faded = Add(figure, Color::White().WithAlpha(0.5f), false);
    faded.SharedMaterial()->SetBlendMode(BlendMode::Fade);
    faded.bones = {faded.Object().GetTransform()};
    // The second round changes the sky, so a picture that was not cleared would still show blue at
    // (3, 3).
    for (const Color sky : {Blue, Red}) {
        Lighting::Current().skyTop = Lighting::Current().skyBottom = sky;
        Draw();
        EXPECT_GT(ColorAt(0, 0).r, 0.2f);
        EXPECT_LT(ColorAt(0, 0).g, 0.05f) << "the far side";
        EXPECT_THAT(ColorAt(3, 3), Shows(sky));
    }
}

TEST_F(DisplayTest, AShrunkTextureShowsTheMeanOfItsPixelsAndAClearPixelAddsNoColour) {
    // Stripes one pixel wide, 64 of them across a tile that is 20 pixels wide on the screen.
    const auto stripes = [](Color odd) {
        // About three stripes fall on each screen pixel. Picking a single texel would give pure
        // red or the other colour instead of their mean.
        return Texture::FromFunction(
            64, 64, [odd](Vec2 uv) { return static_cast<int>(uv.x * 64) % 2 == 0 ? Red : odd; });
    };
    Add(Tile({-3, 0, 0}), Color::White()).SharedMaterial()->mainMap.texture = stripes(Green);
    auto& fading = Add(Tile({3, 0, 0}), Color::White());
    fading.SharedMaterial()->SetBlendMode(BlendMode::Fade);
    // The clear stripes are white on purpose. If their colour counted, the mean would be (1, 0.5,
    // 0.5) at alpha 0.5, and over blue that gives (0.5, 0.25, 0.75) instead of (0.5, 0, 0.5).
    fading.SharedMaterial()->mainMap.texture = stripes(Color::White().WithAlpha(0));
    Draw();

    for (const float x : {-3.5f, -2.5f}) EXPECT_THAT(ColorAt(x, 0), IsNear({0.5f, 0.5f, 0}, 0.06f));
    for (const float x : {2.5f, 3.5f}) EXPECT_THAT(ColorAt(x, 0), IsNear({0.5f, 0, 0.5f}, 0.06f));
}

TEST_F(DisplayTest, ASheetShowsEachPatchFromTheNextPictureOn) {
    const TexturePtr sheet = Texture::Sheet(16);
    Add(Tile({}), Color::White()).SharedMaterial()->mainMap.texture = sheet;
    sheet->AddPatch({Bitmap(16, 16, Pixel::From(Red))});
    Draw();
    EXPECT_THAT(ColorAt(0.5f, 0.5f), Shows(Red));

    // The sheet has already been drawn once, so the new patch must reach a texture in use. It
    // covers columns 8 to 15 of the first eight rows, the upper right quarter of the tile, and
    // leaves the other quarters red.
    sheet->AddPatch({Bitmap(8, 8, Pixel::From(Green)), 8, 0});
    Draw();
    EXPECT_THAT(ColorAt(0.5f, 0.5f), Shows(Green));
    EXPECT_THAT(ColorAt(-0.5f, 0.5f), Shows(Red));
    EXPECT_THAT(ColorAt(0.5f, -0.5f), Shows(Red));
}

TEST_F(DisplayTest, SubMeshesKeepTheirColoursInASharedDrawCallAndARehearsalLeavesNoTrace) {
    auto& tiles = Add({Tile({-3, 0, 0}), Tile({}).Slot(1), Tile({3, 0, 0}).Slot(2)}, Red);
    std::vector<MaterialPtr> slots;
    // Each slot gets its own clone, so setting one colour leaves the others alone.
    for (const Color color : {Red, Green, Color::White()})
        slots.emplace_back(tiles.SharedMaterial()->Clone())->color = color;
    tiles.SetMaterials(slots);
    display.Rehearse();
    // Three sub-meshes in at most two draw calls mean that some share one, and the rehearsal just
    // before must not add to the count.
    EXPECT_EQ(display.Draw().drawCalls, 2);

    // A red top over the blue bottom makes the sky a gradient, which at z 0 is half of each. The
    // point at x 1.5 lies in the gap between two tiles.
    Lighting::Current().skyTop = Red;
    Draw();
    EXPECT_THAT(ColorAt(-3, 0), Shows(Red));
    EXPECT_THAT(ColorAt(0, 0), Shows(Green));
    EXPECT_THAT(ColorAt(3, 0), Shows(Color::White()));
    EXPECT_THAT(ColorAt(1.5f, 0), Shows({0.5f, 0, 0.5f})) << "the sky";
}

TEST_F(DisplayTest, ARehearsalSpreadOverPicturesLeavesNoTraceInThem) {
    Add({Tile({})}, Red);
    Lighting::Current().skyTop = Lighting::Current().skyBottom = Green;
    display.RehearseAfterLaunch();
    for (int shown = 0; shown < 20; ++shown) {
        // The display is drawn directly here because the fixture's own helper drops the draw
        // count. Every picture is checked, since the rehearsal may do its work during any of them.
        ASSERT_EQ(display.Draw().drawCalls, 1) << "picture " << shown;
        picture = display.Capture();
        ASSERT_THAT(ColorAt(0, 0), Shows(Red)) << "picture " << shown;
        ASSERT_THAT(ColorAt(2, 0), Shows(Green)) << "picture " << shown;
    }
}

TEST(ScreenAreaTest, OnlyAWideWindowIsPillarBoxed) {
    EXPECT_EQ(Display::ScreenAreaIn(540, 1170), Rect({0, 0}, {540, 1170}));
    // A width of exactly three quarters of the height is still used in full.
    EXPECT_EQ(Display::ScreenAreaIn(1536, 2048), Rect({0, 0}, {1536, 2048}));
    // The area is cut to 1080 * 0.75 = 810 wide, and the remaining 1110 is split into two bars of
    // 555.
    EXPECT_EQ(Display::ScreenAreaIn(1920, 1080), Rect({555, 0}, {810, 1080}));
}

}  // namespace
