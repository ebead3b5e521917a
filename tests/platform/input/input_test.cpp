/*
 * Checks how queued input is handed out to frames. Events that arrive between two frames are
 * spread over the following ones where needed, so that game code, which looks once a frame, sees a
 * begin, a hold and an end. Tests therefore feed a whole stroke at once and then step through
 * frames.
 */
#include "platform/input/input.h"

#include "support/frames.h"

namespace velk {
namespace {

using enum Touch::Phase;
using testing::ElementsAre;
using testing::Pair;

/// The first finger's phase and x in each frame, until there is none.
std::vector<std::pair<Touch::Phase, float>> FirstFinger() {
    std::vector<std::pair<Touch::Phase, float>> seen;
    // Runs a frame before each look, and stops after ten entries should a finger never leave.
    for (RunFrames(1); Input::touchCount() > 0 && seen.size() < 10; RunFrames(1))
        seen.emplace_back(Input::touches()[0].phase, Input::touches()[0].position.x);
    return seen;
}

TEST(Input, StrokesWithinOneFrameAreSeenWhole) {
    InputFeed::FingerDown(4, {10, 0});
    InputFeed::FingerMove(4, {20, 0});
    InputFeed::FingerUp(4, {30, 0});
    InputFeed::FingerDown(4, {50, 0});
    InputFeed::FingerUp(4, {50, 0});

    EXPECT_THAT(FirstFinger(),
                ElementsAre(Pair(Began, 10), Pair(Moved, 30), Pair(Ended, 30), Pair(Began, 50), Pair(Ended, 50)));
    EXPECT_FALSE(Input::hasMouse());
    EXPECT_TRUE(InputFeed::isDrained());
}

TEST(Input, AClickAndAKeyStrokeWithinOneFrameAreSeenWhole) {
    InputFeed::KeyDown(Key::Back);
    InputFeed::MouseDown(MouseButton::Left, {5, 5});
    InputFeed::KeyUp(Key::Back);
    InputFeed::MouseUp(MouseButton::Left, {9, 5});

    RunFrames(1);
    EXPECT_TRUE(Input::WentDown(Key::Back));
    EXPECT_TRUE(Input::WentDown(MouseButton::Left));
    // The press is seen where it happened. The release at 9 first moves the pointer with the
    // button still held, and lets go a frame later.
    EXPECT_EQ(Input::mousePosition().x, 5);
    RunFrames(1);
    EXPECT_FALSE(Input::WentDown(Key::Back));
    EXPECT_TRUE(Input::IsHeld(MouseButton::Left));
    EXPECT_EQ(Input::mousePosition().x, 9);
    RunFrames(1);
    EXPECT_TRUE(Input::WentUp(MouseButton::Left));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, WithoutMultiTouchASecondFingerNeverShows) {
    for (const bool multiTouch : {true, false}) {
        Input::SetMultiTouch(multiTouch);
        InputFeed::FingerDown(1, {10, 0});
        InputFeed::FingerDown(2, {90, 0});
        RunFrames(1);
        EXPECT_EQ(Input::touchCount(), multiTouch ? 2 : 1);

        InputFeed::FingerUp(1, {10, 0});
        InputFeed::FingerMove(2, {80, 0});
        RunFrames(2);
        // A finger ignored at its start stays ignored, even once the first has lifted and it moves
        // on alone.
        EXPECT_EQ(Input::touchCount(), multiTouch ? 1 : 0);
        // Lifts the remaining finger so that the next pass starts with none.
        InputFeed::FingerUp(2, {80, 0});
        RunFrames(2);
    }
}

TEST(Input, LosingFocusCancelsWhatIsHeld) {
    InputFeed::FingerDown(1, {10, 0});
    InputFeed::MouseDown(MouseButton::Right, {});
    InputFeed::CancelAll();
    // The late lift of a finger already cancelled must add nothing to its stroke.
    InputFeed::FingerUp(1, {10, 0});

    EXPECT_THAT(FirstFinger(), ElementsAre(Pair(Began, 10), Pair(Canceled, 10)));
    EXPECT_FALSE(Input::IsHeld(MouseButton::Right));
}

} // namespace
} // namespace velk
