/*
 * Feeds made-up fingers and mouse buttons into the input layer and checks which one-finger and
 * two-finger events come out, in what order and where. The fixture notes all six events in one
 * list, so a test can compare the whole sequence after its frames have run.
 */
#include "ball/touch_handler.h"

#include "platform/input/input.h"
#include "play/event_manager.h"
#include "support/frames.h"

namespace velk {
namespace {

using testing::ElementsAre;

class Touches : public testing::Test, public Tracked {
protected:
    Touches() {
        SceneObject::Create("MainManager").Add<TouchHandler>();
        Note(EventManager::OneTouchBeginEvent, "begin");
        Note(EventManager::OneTouchMoveEvent, "move");
        Note(EventManager::OneTouchEndEvent, "end");
        Note(EventManager::TwoTouchBeginEvent, "two begin");
        Note(EventManager::TwoTouchMoveEvent, "two move");
        Note(EventManager::TwoTouchEndEvent, "two end");
        RunFrames(1);
    }

    template <class... Rest>
    void Note(Event<Vec3, Rest...>& event, const char* name) {
        // Only x is kept, rounded to a whole number, so the tests tell positions apart by x alone.
        event.Add(this, [this, name](Vec3 at, Rest...) { heard.push_back(fmt::format("{} {:.0f}", name, at.x)); });
    }

    std::vector<std::string> heard;
};

TEST_F(Touches, OnlyTheFirstFingerCountsAndOnlyWhenItDoesSomething) {
    InputFeed::FingerDown(0, {10, 0});
    InputFeed::FingerDown(1, {50, 0});
    InputFeed::FingerMove(0, {20, 0});
    RunFrames(5);
    // Cancelling still closes the gesture, at the last x of the first finger.
    InputFeed::CancelAll();
    RunFrames(5);
    EXPECT_THAT(heard, ElementsAre("begin 10", "move 20", "end 20"));
}

TEST_F(Touches, WithMultiTouchOneGestureEndsBeforeTheNextBegins) {
    Input::SetMultiTouch(true);
    for (int finger = 0; finger < 3; ++finger) {
        InputFeed::FingerDown(finger, {10 + 20 * finger, 0});
        RunFrames(2);
    }
    // The pair reports 20, midway between fingers at 10 and 30. The third finger, at 50, ends the
    // pair and begins nothing.
    EXPECT_THAT(heard, ElementsAre("begin 10", "end 10", "two begin 20", "two move 20", "two end 20"));
}

TEST_F(Touches, TheRightButtonStandsForTwoFingers) {
    InputFeed::MouseDown(MouseButton::Right, {10, 0});
    InputFeed::MouseUp(MouseButton::Right, {30, 0});
    RunFrames(5);
    EXPECT_THAT(heard, ElementsAre("two begin 10", "two move 30", "two end 30"));
}

} // namespace
} // namespace velk
