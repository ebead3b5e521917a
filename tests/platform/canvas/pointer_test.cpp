/*
 * Drives an on-screen canvas with simulated fingers and a mouse and checks which controls answer.
 * The fixture builds one scene from YAML, turns canvas coordinates into screen points, queues
 * input and runs frames so that it takes effect. Controls report by calling a listener on the
 * canvas root, whose list the tests read and empty in one go. The tests cover clicks, things that
 * bar a button, clipping, dragging, throwing and the wheel, and the last one checks
 * immediate-style buttons without any canvas.
 */
#include "platform/canvas/canvas_survey.h"
#include "platform/canvas/instant_controls.h"
#include "platform/canvas/pointer_events.h"
#include "platform/input/input.h"
#include "platform/scene/fields.h"
#include "support/frames.h"

namespace velk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The YAML reaches Note by the name registered in Describe. Buttons pass the text after "with",
// and the toggle passes its new state as "true" or "false".
class Listener : public Component {
public:
    void Describe(Fields& fields) override { fields.Handler("Note", this, &Listener::Note); }
    void Note(std::string news) { heard.push_back(std::move(news)); }

    std::vector<std::string> heard;
};
VELK_COMPONENT(Listener);

// The content's left edge starts at the view's, x = -500, so Near is centred at -500 + 500 = 0 and
// Clipped at -500 + 1200 = 700, past the view's right edge at 500. Ok covers x -100 to 100 and y
// 400 to 600. Cover comes later than Group and lies over the middle of Ok once active.
constexpr std::string_view kScreen = R"(
name: Canvas
Canvas:
PointerEvents:
Listener:
children:
  - name: View
    CanvasRect: {size: [1000, 400]}
    ScrollView: {content: Content}
    Clip:
    children:
      - name: Content
        CanvasRect: {anchor: [0, 0.5], pivot: [0, 0.5], size: [5000, 400]}
        children:
          - {name: Near, CanvasRect: {anchor: [0, 0.5], at: [500, 0], size: 300}, Button: {onClick: {call: Note, with: near}}}
          - name: Clipped
            CanvasRect: {anchor: [0, 0.5], at: [1200, 0], size: 300}
            Button: {onClick: {call: Note, with: clipped}}
            Text: {font: Fonts/Bold, text: far}
  - name: Group
    CanvasRect: {at: [0, 500]}
    CanvasGroup:
    children:
      - name: Ok
        CanvasRect: {size: 200}
        Text: {font: Fonts/Bold, text: OK}
        Button: {onPress: {call: Note, with: press}, onRelease: {call: Note, with: release}, onClick: {call: Note, with: click}}
  - {name: Cover, active: false, CanvasRect: {at: [0, 500], size: 100}, Image: {solid: true}}
  - {name: Switch, CanvasRect: {at: [0, -500], size: 200}, Toggle: {onChange: Note}}
)";

class Pointer : public testing::Test {
protected:
    Pointer() { RunFrames(1); }

    template <class T>
    T& On(std::string_view name) {
        return *root.FindBelow(name)->Get<T>();
    }
    Vec2 At(float x, float y) { return root.Get<Canvas>()->ToScreen({x, y}); }
    // Taking the list leaves it empty, so an expectation sees just what came after the previous
    // call.
    std::vector<std::string> Heard() { return std::exchange(root.Get<Listener>()->heard, {}); }
    // The content is 5000 wide in a view of 1000, which leaves 4000 units to scroll; the result is
    // in canvas units and is negative before the start.
    float Scrolled() { return view.normalizedPosition() * 4000; }

    void Down(float x, float y) {
        InputFeed::FingerDown(0, At(x, y));
        RunFrames(1);
    }
    void Up(float x, float y) {
        InputFeed::FingerUp(0, At(x, y));
        RunFrames(2);
    }
    void Tap(float x, float y) {
        Down(x, y);
        Up(x, y);
    }
    /// Leaves the finger down.
    void DragFromMiddle(float distance, int frames) {
        Down(0, 0);
        for (int frame = 1; frame <= frames; ++frame) {
            InputFeed::FingerMove(0, At(distance * frame / frames, 0));
            RunFrames(1);
        }
    }

    static std::vector<std::string> Pressable() {
        std::vector<std::string> names;
        for (const auto& each : CanvasSurvey::Buttons()) names.push_back(each.button->object().name());
        return names;
    }

    // Must stay declared before view, whose initializer searches below root.
    SceneObject& root = MakeFromYaml(kScreen);
    ScrollView& view = On<ScrollView>("View");
};

TEST_F(Pointer, AButtonClicksOnlyWhenReleasedOnIt) {
    // Near the corner of Ok, which ends at (100, 600), so its whole area has to answer.
    Tap(90, 590);
    EXPECT_THAT(Heard(), ElementsAre("press", "release", "click"));

    Down(0, 500);
    // At 150 the finger is outside Ok, so the press ends with a release but no click. The reverse
    // stroke below starts outside and stirs nothing at all.
    Up(150, 500);
    EXPECT_THAT(Heard(), ElementsAre("press", "release"));

    Down(150, 500);
    Up(0, 500);
    EXPECT_THAT(Heard(), IsEmpty());

    Tap(0, -500);
    Tap(0, -500);
    EXPECT_THAT(Heard(), ElementsAre("true", "false"));
}

TEST_F(Pointer, WhateverBarsAButtonAlsoKeepsItFromTheSurveyAndReleasesItWithoutAClick) {
    const std::function<void(bool)> bars[] = {
        [&](bool bar) { root.Get<PointerEvents>()->setEnabled(!bar); },
        [&](bool bar) { On<Button>("Ok").setEnabled(!bar); },
        [&](bool bar) { On<Button>("Ok").setInteractable(!bar); },
        [&](bool bar) { On<CanvasGroup>("Group").interactable = !bar; },
        [&](bool bar) { On<CanvasGroup>("Group").takesPointer = !bar; },
        [&](bool bar) { On<CanvasGroup>("Group").alpha = bar ? 0 : 1; },
        [&](bool bar) { root.FindChild("Group")->setActive(!bar); },
        [&](bool bar) { root.FindChild("Cover")->setActive(bar); },
    };
    // The press comes before the bar and the lift after it, so a button barred while held must
    // still report its release. The following tap is made wholly under the bar and must add
    // nothing. Lifting the bar at the end lets the next pass start with all three buttons listed
    // again.
    for (const auto& setBarred : bars) {
        SCOPED_TRACE(&setBarred - bars);
        EXPECT_THAT(Pressable(), ElementsAre("Near", "Ok", "Switch"));
        Down(0, 500);
        setBarred(true);
        Up(0, 500);
        Tap(0, 500);
        EXPECT_THAT(Heard(), ElementsAre("press", "release"));
        EXPECT_THAT(Pressable(), testing::Not(testing::Contains("Ok")));
        setBarred(false);
    }
}

TEST_F(Pointer, TheMouseHoversAndClicksButNotWhenFocusIsLost) {
    InputFeed::MouseMove(At(0, 500));
    RunSeconds(0.3);
    EXPECT_GT(On<Button>("Ok").look().scale, 1.03f);

    InputFeed::MouseDown(MouseButton::Left, At(0, 500));
    RunSeconds(0.3);
    EXPECT_LT(On<Button>("Ok").look().scale, 0.96f);
    // Cancelling ends the first press with a release and no click. The new press and release are
    // queued before any frame has run, so several frames are needed to play them out.
    InputFeed::CancelAll();
    InputFeed::MouseDown(MouseButton::Left, At(0, 500));
    InputFeed::MouseUp(MouseButton::Left, At(0, 500));
    RunFrames(4);
    EXPECT_THAT(Heard(), ElementsAre("press", "release", "press", "release", "click"));
}

TEST_F(Pointer, WhatIsClippedAwayIsNeitherPressedNorRead) {
    // Clipped's own rectangle holds this point, but the view ends at x = 500.
    Tap(700, 0);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(CanvasSurvey::Texts(), ElementsAre("OK"));

    // Scrolling by 700 brings Clipped's centre from 700 to 0, and its text becomes readable along
    // with it.
    view.setNormalizedPosition(700 / 4000.f);
    Tap(0, 0);
    EXPECT_THAT(Heard(), ElementsAre("clipped"));
    EXPECT_THAT(CanvasSurvey::Texts(), ElementsAre("far", "OK"));
}

TEST_F(Pointer, ADragFromAButtonScrollsInsteadOfClickingButASlightSlipClicks) {
    // A slip of 15 units, five in each frame, stays a click and leaves the view where it was.
    DragFromMiddle(-15, 3);
    Up(-15, 0);
    EXPECT_THAT(Heard(), ElementsAre("near"));
    EXPECT_EQ(Scrolled(), 0);

    DragFromMiddle(-300, 10);
    // Holding still before lifting lets the drag's speed die away, so the view ends 300 along
    // instead of coasting. Near has moved with the finger and is still under it at the release,
    // yet it must not click.
    RunSeconds(0.5);
    Up(-300, 0);
    RunSeconds(1);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_NEAR(Scrolled(), 300, 1);
}

TEST_F(Pointer, AThrowCoastsUntilAFingerStopsItWithoutClicking) {
    DragFromMiddle(-400, 8);
    Up(-400, 0);
    RunSeconds(0.1);
    // Clipped is centred at 700 minus the scrolled distance and reaches 150 to either side, so
    // within 140 of 700 it surely lies under the finger at 0. Otherwise the silence checked below
    // would prove nothing.
    ASSERT_NEAR(Scrolled(), 700, 140) << "the second button should be under the finger";

    Tap(0, 0);
    const float stoppedAt = Scrolled();
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), stoppedAt);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Pointer, TheEndsGiveWayAndSpringBackAtAnyFrameRate) {
    for (const int framesPerSecond : {3, 60, 240}) {
        DragFromMiddle(400, 10);
        // Pulling 400 past the start moves the content by less than that, somewhere between 100
        // and 300.
        EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
        Up(400, 0);
        RunSeconds(2, framesPerSecond);
        EXPECT_NEAR(Scrolled(), 0, 0.5f) << framesPerSecond;
    }
}

TEST_F(Pointer, TheWheelScrollsTheViewUnderTheMouse) {
    // The view reaches 200 above and below the middle, so the mouse at -700 misses it. Over the
    // view, two wheel units scroll 880, or 440 for one.
    for (const auto& [y, scrolled] : {std::pair{-700.f, 0.f}, {0.f, 880.f}}) {
        InputFeed::MouseMove(At(0, y));
        InputFeed::Wheel({0, -2});
        RunSeconds(3);
        EXPECT_NEAR(Scrolled(), scrolled, 10);
    }
}

TEST(InstantControls, AButtonAnswersInTheFrameOfAPressOnIt) {
    InputFeed::FingerDown(0, {20, 20});
    RunFrames(1);
    EXPECT_TRUE(InstantControls::Button({{0, 0}, {40, 40}}, "-"));
    // This rectangle begins at x = 40, so the finger at 20 misses it.
    EXPECT_FALSE(InstantControls::Button({{40, 0}, {40, 40}}, "+"));
    // The finger is still down in the second frame, but the press is no longer new, so the same
    // button answers no.
    RunFrames(1);
    EXPECT_FALSE(InstantControls::Button({{0, 0}, {40, 40}}, "-"));
}

} // namespace
} // namespace velk
