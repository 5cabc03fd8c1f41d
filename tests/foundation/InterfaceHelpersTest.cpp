/*
 * Checks interface helpers on a live scene: moving a world object onto a canvas, hit testing, font
 * size steps, and the corners, pivots and anchors of rectangles. The fixture builds a camera, a
 * canvas and one text element, and the tests then move these about and run frames where a helper
 * works over time. Expected positions follow from the element's size of 100 by 50 and its offset
 * of 10, 10.
 */
#include "foundation/Errors.h"
#include "foundation/input/SystemExt.h"
#include "foundation/scene/TransformExt.h"
#include "foundation/ui/Rect2Ext.h"
#include "foundation/ui/RectExt.h"
#include "foundation/ui/RichTextExt.h"
#include "platform/input/InputQueue.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

using namespace Varnook;

namespace {

/// A screen canvas with one element of 100 by 50 near its middle.
class InterfaceHelpers : public EngineTest {
protected:
    InterfaceHelpers() {
        uiCamera.orthographic = true;
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>().camera = uiCamera;
        RunFrames();
        rect.SetSizeDelta({100, 50});
        rect.SetAnchoredPosition({10, 10});
    }

    // Members are initialised in this order, and rect is built from canvas and text from rect, so
    // the declarations cannot be rearranged.
    Camera& uiCamera = SceneObject::Create("UI Camera").AddComponent<Camera>();
    SceneObject& canvas = SceneObject::Create("Canvas");
    RectTransform& rect = canvas.AddChild("Element").AddComponent<RectTransform>();
    Text& text = rect.Object().AddComponent<Text>();
};

TEST_F(InterfaceHelpers, AWorldObjectKeepsItsPlaceOnScreenWhenItMovesToTheCanvas) {
    SceneObject& gem = SceneObject::Create("Gem");
    const SceneObject& sparkle = gem.AddChild("Sparkle");
    gem.GetTransform().SetPosition({1, 2, 20});
    const auto moveToCanvas = [&] {
        TransformExt::Set3DObjectToUI(gem.GetTransform(), uiCamera, canvas.GetTransform(), Vec3(150));
    };
    // No main camera exists yet, and the move needs one. This check must stay ahead of the lines
    // that create it.
    EXPECT_THROW(moveToCanvas(), NullReferenceError);

    Camera& main = SceneObject::Create("Main Camera").AddComponent<Camera>();
    main.Object().tag = Camera::MainTag;
    // The place is measured through the main camera before the move and through the interface
    // camera after it; the two must agree within a tenth of a pixel.
    const Vec2 before = main.WorldToScreenPoint(gem.GetTransform().Position());
    moveToCanvas();
    EXPECT_LT(glm::distance(Vec2(uiCamera.WorldToScreenPoint(gem.GetTransform().Position())), before), 0.1f);
    EXPECT_EQ(gem.GetTransform().Parent(), &canvas.GetTransform());
    EXPECT_EQ(gem.GetTransform().LocalScale(), Vec3(150));
    // The layer change reaches the children as well, not just the moved object.
    EXPECT_EQ(sparkle.layer, Layers::Ui);
}

TEST_F(InterfaceHelpers, ThePointerIsOverTheInterfaceOnlyOnATarget) {
    text.raycastTarget = true;
    for (const bool over : {true, false}) {
        // The element spans -40 to 60 and -15 to 35 around the middle of the canvas, so the middle
        // of the screen hits it and the point 5, 5 in the corner misses.
        InputQueue::Move(over ? Screen::Size() / 2.f : Vec2(5));
        RunFrames();
        EXPECT_EQ(SystemExt::IsPointerOverUI(), over);
    }
}

TEST_F(InterfaceHelpers, FontSizeStepsStopAtTheTarget) {
    struct Case {
        int target, step;
        float atOnce, atLast;
    };
    // Size 10 takes its first step at once and is then held at the target: step 3 gives 13, and 16
    // is cut to 14; step -4 gives 6, then 5. A zero step, or one leading away from the target,
    // changes nothing.
    for (const Case& each : {Case{14, 1, 11, 14}, Case{14, 3, 13, 14}, Case{5, -4, 6, 5}, Case{5, 1, 10, 10},
                             Case{14, 0, 10, 10}}) {
        text.format.fontSize = 10;
        RichTextExt::DoFontSize(text, each.target, each.step);
        EXPECT_EQ(text.format.fontSize, each.atOnce);
        RunFrames(10);
        EXPECT_EQ(text.format.fontSize, each.atLast);
    }
}

TEST(RichTextExt, ChannelsAreRoundedAndKeptInRange) {
    // Channels are clamped to 0 to 1 and scaled by 255: 2 becomes FF, 0.5 is 127.5 and rounds to
    // 80, -1 becomes 00, and 0.04 is 10.2 and gives 0A.
    EXPECT_EQ(RichTextExt::RichColored("hit", {2, 0.5f, -1, 0.04f}), "<color=#FF80000A>hit</color>");
}

TEST_F(InterfaceHelpers, ANewPivotLeavesTheCornersWhereTheyWere) {
    const Vec2 corner = Rect2Ext::UpperRightCorner(rect, true);
    Rect2Ext::SetPivot(rect, TextAnchor::LowerLeft);
    // The old pivot was the centre at 10, 10. The lower left corner lies 50 and 25 away from it,
    // hence -40, -15.
    EXPECT_THAT(rect.GetTransform().LocalPosition(), IsNear({-40, -15, 0}));
    EXPECT_NEAR(Rect2Ext::RightEdgeX(rect, true), corner.x, 1e-4);
    EXPECT_NEAR(Rect2Ext::UpperEdgeY(rect, true), corner.y, 1e-4);
    // Without the second argument the result is relative to the pivot, so the centre is now half
    // the size.
    EXPECT_EQ(Rect2Ext::Center(rect), Vec2(50, 25));
    EXPECT_THROW(Rect2Ext::SetPivot(rect, TextAnchor{9}), NotSupportedError);
}

TEST_F(InterfaceHelpers, APresetPlacesElementsInTheirParentsCorner) {
    auto& panel = SceneObject::Create("Panel").AddComponent<RectTransform>();
    panel.SetSizeDelta({400, 200});
    rect.GetTransform().SetParent(panel.GetTransform(), false);
    Rect2Ext::ApplyAnchorPresetRecursively(rect, TextAnchor::UpperRight, true, true);
    // The upper right corner of a centred 400 by 200 panel is at 200, 100; taking off 100 by 50
    // gives 100, 50.
    EXPECT_EQ(Rect2Ext::LowerLeftCorner(rect, true), Vec2(100, 50));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0));

    EXPECT_THROW(Rect2Ext::PositionRelativeToParent(panel, TextAnchor::UpperLeft), NullReferenceError);
    // The new child has no RectTransform, which the recursive call refuses.
    panel.Object().AddChild("Plain");
    EXPECT_THROW(Rect2Ext::ApplyAnchorPresetRecursively(panel, TextAnchor::UpperLeft), InvalidOperationError);
}

TEST_F(InterfaceHelpers, AnchorPresetsSetTheAnchorsAlone) {
    using enum RectExt::AnchorPresets;
    // The four numbers are the minimum anchor's x and y, then the maximum's. The same element goes
    // through all the cases, so its size must survive each preset.
    const std::pair<RectExt::AnchorPresets, Vec4> cases[] = {{BottonCenter, {0.5f, 0, 0.5f, 0}},
                                                             {BottomStretch, {0, 0, 1, 0}},
                                                             {VertStretchRight, {1, 0, 1, 1}},
                                                             {StretchAll, {0, 0, 1, 1}},
                                                             {RectExt::AnchorPresets{-1}, {0, 0, 1, 1}}};
    for (const auto& [preset, expected] : cases) {
        RectExt::SetAnchor(rect, preset);
        const AnchorMinMax anchors = RectExt::GetAnchorMinMax(rect);
        EXPECT_EQ(Vec4(anchors.anchorMin, anchors.anchorMax), expected);
        EXPECT_EQ(rect.SizeDelta(), Vec2(100, 50));
    }
}

}  // namespace
