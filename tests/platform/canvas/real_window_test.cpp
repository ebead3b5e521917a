/*
 * Checks the whole path from a real window's mouse events to a button and a scroll view. A routine
 * on the canvas sends mouse actions through xdotool and waits, frame by frame, until the game
 * feels them, then asks the host to quit. The test body runs the host until that happens and
 * compares what the routine recorded.
 */
#include "platform/canvas/button.h"
#include "platform/canvas/scroll_view.h"
#include "platform/host/window_host.h"
#include "platform/input/input.h"
#include "support/frames.h"
#include "support/paths.h"
#include "support/virtual_display.h"

namespace velk {
namespace {

class Hand : public Component {
public:
    Routine Play(ScrollView* view) {
        co_await Do("mousemove 256 92 click 1", [this] { return clicks == 1; });
        co_await Do("mousedown 1 mousemove 156 92", [view] { return view->normalizedPosition() > 0; });
        draggedTo = view->normalizedPosition();
        // Resting before the release keeps the drag from turning into a throw.
        co_await RealSeconds(0.5);
        co_await Do("mouseup 1", [] { return !Input::IsHeld(MouseButton::Left); });
        // Button 5 is the wheel turned down. The drag leaves the view near 0.1, so passing 0.25
        // takes the wheel.
        co_await Do("click 5 click 5", [view] { return view->normalizedPosition() > 0.25f; });
        Scene::RequestQuit();
    }

    int clicks = 0;
    float draggedTo = 0;

private:
    static Routine Do(std::string actions, std::function<bool()> isFelt) {
        constexpr double kPatience = 20;
        EXPECT_EQ(std::system(("xdotool " + actions).c_str()), 0);
        // Waits in real time, since events from the window system arrive some frames later. A
        // timeout is recorded as a failure but does not end the routine, so the quit request is
        // still reached and the host stops.
        for (const double start = Time::Real(); !isFelt() && Time::Real() < start + kPatience;) co_await NextFrame();
        EXPECT_TRUE(isFelt()) << actions;
    }
};

TEST(RealWindow, AMouseClicksAButtonAndDragsAndWheelsTheViewAroundIt) {
    // Declared first so that it is destroyed last, after the window that opens on it.
    const VirtualDisplay display({512, 384});
    const TemporaryFolder folder;
    WindowHost host({.icon = "Icon", .size = {512, 384}}, {.dataFolder = folder.path()});

    SceneObject& canvas = MakeFromYaml(R"(
name: Canvas
Canvas:
PointerEvents:
ScrollView: {content: Content}
children:
  - name: Content
    CanvasRect: {anchor: [0, 0.5], pivot: [0, 0.5], size: [6048, 1536]}
    children: [{name: Upper, CanvasRect: {anchor: [0, 0.5], at: [1024, 400], size: 200}, Image: , Button: }]
)");
    Hand& hand = canvas.Add<Hand>();
    canvas.GetBelow<Button>()->clicked.Add(&hand, [&] { ++hand.clicks; });
    hand.Run(hand.Play(canvas.Get<ScrollView>()));
    host.Run();

    EXPECT_EQ(hand.clicks, 1);
    // With 1536 units over 384 pixels a pixel is 4 units, so the view is 2048 wide and can scroll
    // 6048 - 2048 = 4000. The drag of 100 pixels is 400 units, or 0.1.
    EXPECT_NEAR(hand.draggedTo, 0.1f, 0.002f);
}

} // namespace
} // namespace velk
