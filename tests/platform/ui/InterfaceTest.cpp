/*
 * Runs the interface from input to drawing. Presses enter through InputQueue, EventSystem matches
 * them to elements as frames run, and the vertices drawn are read back from a DrawList. The
 * fixture sets up one screen canvas with a camera and offers helpers that add elements and count
 * clicks. An element answers a press only after it has been shown and still for a while, so a test
 * has to let time pass before it expects a click.
 */
#include "platform/input/InputQueue.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/drawing/InterfaceAtlas.h"
#include "support/EngineTest.h"

namespace {

/// A screen canvas at two units to the pixel.
class InterfaceTest : public EngineTest {
protected:
    // The centre in screen pixels, where an element with default anchors lands. Such an element is
    // 100 units wide, so it reaches 25 pixels to either side.
    static constexpr Vec2 Middle{270, 585};

    InterfaceTest() {
        Screen::SetSize(540, 1170);
        camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera->orthographic = true;
        root = AddCanvas();
    }

    RectTransform& AddCanvas() {
        auto& rect = SceneObject::Create("Canvas").AddComponent<RectTransform>();
        auto& canvas = rect.Object().AddComponent<Canvas>();
        canvas.camera = camera;
        // Fitted at once, so that layout can be checked before a frame has run.
        canvas.FitToScreen();
        return rect;
    }

    static RectTransform& AddRect(RectTransform& parent) {
        return parent.Object().AddChild("Element").AddComponent<RectTransform>();
    }

    static Image& AddTarget(RectTransform& parent) {
        auto& image = AddRect(parent).Object().AddComponent<Image>();
        image.raycastTarget = true;
        return image;
    }

    Button& AddButton() {
        auto& button = AddTarget(*root).Object().AddComponent<Button>();
        button.onClick.Attach([this] { ++clicks; });
        return button;
    }

    /// Once what lies there has been seen.
    void Drag(Vec2 from, Vec2 to) {
        RunSeconds(EventSystem::SeenSeconds);
        InputQueue::Press(from);
        InputQueue::Release(to);
        // Input is queued, so frames have to run before its effect can be seen.
        RunFrames(3);
    }

    /// The corners drawn, in canvas units.
    std::vector<Vec2> Draw() {
        Clock::Current().BeginDraw();
        list.Begin(View::Of(*camera));
        root->GetComponent<Canvas>()->Draw(list);
        std::vector<Vec2> corners;
        for (const DrawVertex& vertex : list.Vertices()) {
            // Goes through whichever canvas `root` refers to now, since a test may replace it.
            corners.emplace_back(root->GetTransform().InverseTransformPoint(vertex.position));
        }
        return corners;
    }

    Ref<Camera> camera;
    Ref<RectTransform> root;
    // Kept after Draw so that a test can look at the vertices in world space too.
    DrawList list;
    int clicks = 0;
};

TEST_F(InterfaceTest, AnchoredAndLocalPositionsFollowEachOther) {
    RectTransform& rect = AddRect(*root);
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetAnchoredPosition({-40, -70});
    // The canvas is 1080 by 2340 units around its centre, which puts the upper right anchor at
    // (540, 1170). Subtracting (40, 70) gives (500, 1100), and the same anchor explains (-540,
    // -170) below.
    EXPECT_THAT(rect.GetTransform().LocalPosition(), IsNear({500, 1100, 0}));

    rect.GetTransform().SetLocalPosition({0, 1000, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-540, -170));
}

TEST_F(InterfaceTest, NestedElementsFollowAResizedScreen) {
    RectTransform& stretched = AddRect(*root);
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetSizeDelta({-80, 0});
    RectTransform& corner = AddRect(stretched);
    corner.SetAnchors({1, 0}, {1, 0});

    Screen::SetSize(1536, 2048);
    RunFrames();
    // The canvas is now 1440 by 1920 units, and the size delta takes 80 off the width.
    EXPECT_THAT(Vec3(stretched.LocalRect().size, 0), IsNear({1360, 1920, 0}));
    // The stretched element ends 40 units short of the right edge, or 40 * 2048 / 1920, about 42.7
    // pixels.
    EXPECT_THAT(Vec3(ScreenCenterOf(corner), 0), IsNear({1536 - 40 * 2048 / 1920.f, 0, 0}, 0.1f));
}

TEST_F(InterfaceTest, AClickNeedsPressAndReleaseOnAnInteractableButton) {
    Button& button = AddButton();
    // 30 pixels are 60 units, beyond the button's half width of 50. The 20 pixels used further
    // down are 40 units and still on it.
    const Vec2 outside = Middle + Vec2(30, 0);
    Drag(Middle, outside);
    Drag(outside, Middle);
    InputQueue::Press(Middle);
    // A cancelled press must not count as a release over the button.
    InputQueue::CancelAll();
    RunFrames(3);
    button.interactable = false;
    Drag(Middle, Middle);
    EXPECT_EQ(clicks, 0);

    button.interactable = true;
    // Buttons have to work while the game is paused, so the wait for being seen cannot run on
    // scaled time.
    Time::SetScale(0);
    Drag(Middle, Middle + Vec2(20, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, AFingerThatLandsOnATargetIsTheInterfacesUntilItLifts) {
    AddButton();
    const EventSystem& interface = EventSystem::Current();
    const Vec2 open = Middle + Vec2(0, 400);
    // Runs one frame after each step and samples the claim then, so the results line up with the
    // steps.
    const auto claimedOverFrames = [&](std::vector<std::function<void()>> steps) {
        std::vector<bool> claims;
        for (const auto& step : steps) {
            step();
            RunFrames();
            claims.push_back(interface.ClaimsPointer());
        }
        return claims;
    };
    // These return closures that run later, hence the points captured by value.
    const auto to = [](Vec2 point) { return [point] { InputQueue::Move(point); }; };
    const auto pressAt = [](Vec2 point) { return [point] { InputQueue::Press(point); }; };
    const auto releaseAt = [](Vec2 point) { return [point] { InputQueue::Release(point); }; };
    const auto wait = [] {};

    // Slid off the button and lifted over open ground.
    EXPECT_THAT(claimedOverFrames({pressAt(Middle), to(open), releaseAt(open), wait}),
                testing::ElementsAre(true, true, true, false));
    // Pressed on open ground: only while it passes over the button.
    EXPECT_THAT(claimedOverFrames({pressAt(open), to(Middle), to(open), releaseAt(open)}),
                testing::ElementsAre(false, true, false, false));
    EXPECT_EQ(clicks, 0);
}

// A tap meant for the field that lands as a panel opens, or while its cards pop up, chooses nothing in it.
TEST_F(InterfaceTest, APressAnswersOnlyWhatHasBeenSeenStandingStill) {
    Button& button = AddButton();
    const auto clickedAfter = [&](float seconds) {
        RunSeconds(seconds);
        const int before = clicks;
        InputQueue::Tap(Middle);
        RunFrames(3);
        return clicks > before;
    };
    // The frame in between lets the button be noticed as hidden, so that its wait starts afresh.
    const auto showAnew = [&] {
        button.Object().SetActive(false);
        RunFrames();
        button.Object().SetActive(true);
    };

    // The button has only just been added, so the press gets no answer, yet it is still kept from
    // the field.
    InputQueue::Press(Middle);
    RunFrames();
    EXPECT_TRUE(EventSystem::Current().ClaimsPointer())
        << "an unanswered press is the interface's all the same";
    InputQueue::Release(Middle);
    RunFrames();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(clickedAfter(EventSystem::SeenSeconds));

    showAnew();
    EXPECT_FALSE(clickedAfter(0.2f));

    showAnew();
    // The wait counts from the end of the growth at 0.5 s, not from the moment of showing. The
    // second tap comes only about 0.2 s after that end, which is too soon.
    Tween::Scale(button.GetTransform(), 1, 0.5f).From(0.5f).Unscaled();
    EXPECT_FALSE(clickedAfter(0.45f)) << "still growing";
    EXPECT_FALSE(clickedAfter(0.2f)) << "grown only just";
    EXPECT_TRUE(clickedAfter(0.2f));

    // A pulse that never ends is not an entrance.
    showAnew();
    Tween::Scale(button.GetTransform(), 1.1f, 0.3f).Loops(Tween::Forever, LoopType::Yoyo).Unscaled();
    // Movement holds the button back for no longer than the entrance limit; the usual wait then
    // applies although the pulse goes on.
    EXPECT_FALSE(clickedAfter(static_cast<float>(EventSystem::EntranceLimitSeconds)));
    EXPECT_TRUE(clickedAfter(static_cast<float>(EventSystem::SeenSeconds)));
}

TEST_F(InterfaceTest, APressRisesToAnAncestorButNotThroughACover) {
    // The child covers the button and has no handler, so the press passes up to its parent.
    AddTarget(*AddButton().GetComponent<RectTransform>());
    Drag(Middle, Middle);
    EXPECT_EQ(clicks, 1);

    // A later sibling lies on top. It is no descendant of the button, so it swallows the press.
    Image& cover = AddTarget(*root);
    Drag(Middle, Middle);
    EXPECT_EQ(clicks, 1);

    cover.raycastTarget = false;
    Drag(Middle, Middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(InterfaceTest, HitsAreTopmostFirstAndSkipWhatIsNotShown) {
    Image& front = AddTarget(*root);
    // Puts the first canvas above the one added after it; within a canvas, later elements lie in
    // front.
    root->GetComponent<Canvas>()->sortingOrder = 1;
    RectTransform& lowerCanvas = AddCanvas();
    Image& back = AddTarget(lowerCanvas);
    Image& between = AddTarget(lowerCanvas);
    // Three ways of not being shown: a disabled component, an inactive object and a scale of zero.
    AddTarget(*root).SetEnabled(false);
    AddTarget(*root).Object().SetActive(false);
    AddTarget(*root).GetTransform().SetLocalScale(Vec3(0));

    const std::vector<Ref<Graphic>> expected{front, between, back};
    EXPECT_TRUE(EventSystem::Current().RaycastAll(Middle) == expected);
}

TEST_F(InterfaceTest, AWorldCanvasDrawsItsTextWhereItStandsAndTakesNoTouches) {
    // Without a camera or a fit to the screen, this canvas stands in the world. Replacing `root`
    // makes AddButton and Draw use it.
    root = SceneObject::Create("Sign").AddComponent<RectTransform>();
    root->Object().AddComponent<Canvas>();
    const Vec3 place{0.5f, 0, 4};
    root->GetTransform().SetLocalPose(place, Quat(), Vec3(0.01f));
    AddRect(*root).Object().AddComponent<Text>().text = "7";
    AddButton();
    Drag(Middle, Middle);
    EXPECT_EQ(clicks, 0);

    ASSERT_GT(Draw().size(), 4u) << "more than the button's corners";
    // At a scale of 0.01 the button is 1 unit wide, so its corners lie about 0.71 from the centre,
    // just within 0.75.
    for (const DrawVertex& vertex : list.Vertices()) EXPECT_THAT(vertex.position, IsNear(place, 0.75f));
}

TEST_F(InterfaceTest, FillsShowTheirShare) {
    Image& image = AddTarget(*root);
    image.SetFillAmount(0.25f);
    // The image spans -50 to 50, and a quarter of it ends at -25.
    EXPECT_NEAR(std::ranges::max(Draw(), {}, [](Vec2 corner) { return corner.x; }).x, -25, 0.01f);

    image.fillMethod = FillMethod::Radial;
    const auto corners = Draw();
    ASSERT_FALSE(corners.empty());
    // A quarter of the radial fill covers just the upper right, where neither coordinate is
    // negative.
    for (const Vec2& corner : corners)
        EXPECT_GT(std::min(corner.x, corner.y), -0.01f) << "not the upper right";

    // A negative share counts as none, and nothing at all is drawn.
    image.SetFillAmount(-1);
    EXPECT_TRUE(Draw().empty());
}

TEST_F(InterfaceTest, NothingIsRasterisedUntilDrawnAndThenAllSharesOnePage) {
    Image& image = AddTarget(*root);
    image.sprite = {"ui/card"};
    image.SetNativeSize();
    AddRect(*root).Object().AddComponent<Text>().text = "Wave <b>3</b>";
    RunFrames(2);
    EXPECT_EQ(image.GetRectTransform().SizeDelta(), Vec2(128));
    // Running frames and asking for the native size must not create an atlas page; drawing does.
    EXPECT_EQ(InterfaceAtlas::Current().PageCount(), 0);

    // Four corners each for nine slices and for five letters in three layers: 4 * (9 + 15) = 96.
    // The space and the tags draw nothing.
    constexpr int Slices = 9, Letters = 5, LayersOfALetter = 3;
    EXPECT_EQ(Draw().size(), 4 * (Slices + Letters * LayersOfALetter));
    EXPECT_EQ(InterfaceAtlas::Current().PageCount(), 1);
}

TEST(AtlasPagesTest, PicturesNeverOverlapAndSpillOntoANewPage) {
    AtlasPages pages;
    std::vector<AtlasRegion> regions;
    // Heights run from 40 to 810, so small and large pictures have to share pages.
    for (int index = 0; index < 12; ++index) regions.push_back(pages.Add(Bitmap(900, 40 + 70 * index)));
    EXPECT_GT(pages.PageCount(), 1);

    for (const AtlasRegion& one : regions) {
        EXPECT_TRUE(Rect({}, Vec2(1)).Contains(one.uv.Min()) && Rect({}, Vec2(1)).Contains(one.uv.Max()));
        for (const AtlasRegion& other : regions) {
            // The size of the overlap, negative on an axis where the two are apart. Touching edges
            // would give 0 and fail, so neighbours on a page need a gap between them.
            const Vec2 shared =
                glm::min(one.uv.Max(), other.uv.Max()) - glm::max(one.uv.Min(), other.uv.Min());
            EXPECT_TRUE(&one == &other || one.page != other.page || shared.x < 0 || shared.y < 0);
        }
    }
}

}  // namespace
