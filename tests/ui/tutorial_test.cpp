#include "support/frames.h"
#include "ui/tutorial/tutorial_touch_view.h"

namespace velk {
namespace {

class Swipe : public testing::Test {
protected:
    SceneObject& root = MakeFromYaml(R"(
name: Overlay
CanvasRect: {size: [2000, 1000]}
children:
  - name: View
    CanvasRect: {anchor: [0, 0]}
    TutorialTouchView: {canvasRect: .., trailHead: Head, trailTail: Tail, hand: Hand}
    children:
      - {name: Head, CanvasRect: {size: 100}, Image: }
      - {name: Tail, Image: }
      - {name: Hand, Image: }
)");
    TutorialTouchView& view = *root.GetBelow<TutorialTouchView>();
};

TEST_F(Swipe, GlidesAlongTheFlickWithItsHeadForwardAndThenFades) {
    for (const auto& [end, angle] : {std::pair{Vec2(0.5f, 0.9f), 0.f}, {{0.3f, 0.1f}, -135.f}, {{0.9f, 0.5f}, 90.f}}) {
        EXPECT_EQ(view.trailHead->tint().a + view.hand->tint().a, 0);
        view.ShowSwipe({0.5f, 0.5f}, end, 0.5f, true);
        RunSeconds(0.3);
        EXPECT_NEAR(view.angle, angle, 0.1f);
        EXPECT_THAT(view.trailHead->object().up(), IsNear(Normalized(view.object().localPosition()), 1e-2f));
        EXPECT_GT(view.trailTail->rectTransform().size().y, 400);
        EXPECT_EQ(view.hand->tint().a, 1);

        RunSeconds(0.4);
        EXPECT_EQ(view.rectTransform().anchoredPosition(), end * Vec2(2000, 1000));
    }
}

TEST_F(Swipe, ANewOneCutsTheOldOneOffAndMayGoWithoutTheHand) {
    view.ShowSwipe({0, 0}, {1, 1}, 1, false);
    RunSeconds(0.2);
    EXPECT_EQ(view.trailHead->tint().a, 1);
    EXPECT_EQ(view.hand->tint().a, 0);

    view.ShowSwipe({0.5f, 0.2f}, {0.5f, 0.6f}, 0.1f, true);
    EXPECT_EQ(view.rectTransform().anchoredPosition(), Vec2(1000, 200));
    RunSeconds(1);
    EXPECT_EQ(view.rectTransform().anchoredPosition(), Vec2(1000, 600));
}

} // namespace
} // namespace velk
