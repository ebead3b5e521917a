/*
 * Turns strokes into finger events, frame by frame. Begin plans a stroke centred on the middle of
 * the screen. Advance puts the finger down in one frame, moves it in those that follow and lifts
 * it on the last, then counts the rest that isReady asks for.
 */
#include "drive/thumb.h"

#include <utility>

#include "platform/core/screen.h"
#include "platform/input/input.h"

namespace velk {
namespace {

constexpr int kFinger = 0;
constexpr float kBriefestStroke = 0.05f;

Vec2 InPixels(Vec2 fromCentre) {
    return Screen::size() * 0.5f + fromCentre * static_cast<float>(Screen::height);
}

} // namespace

void Thumb::Lift() {
    if (!stroke) return;
    if (stroke->isDown) InputFeed::FingerUp(kFinger, InPixels(stroke->position));
    stroke.reset();
    rested = 0;
}

void Thumb::Begin(Vec2 offset) {
    if (Length(offset) > kLongestStroke) offset = Normalized(offset) * kLongestStroke;
    const float seconds = std::max(Length(offset) / kTopSpeed, kBriefestStroke);
    // A stroke of 0.6 at speed 3 takes 0.2 s, or 12 moves at 60 frames a second. The small
    // subtraction keeps a rounding error from making it 13.
    const int moves = static_cast<int>(std::ceil(seconds / frameLength - 1e-3f));
    stroke = Stroke{.position = offset * -0.5f, .step = offset / static_cast<float>(moves), .movesLeft = moves};
}

Vec2 Thumb::Advance() {
    if (!stroke) {
        rested += frameLength;
        return {};
    }
    if (!std::exchange(stroke->isDown, true)) {
        InputFeed::FingerDown(kFinger, InPixels(stroke->position));
        return {};
    }
    const Vec2 step = stroke->step;
    stroke->position += step;
    if (--stroke->movesLeft > 0) {
        InputFeed::FingerMove(kFinger, InPixels(stroke->position));
    } else {
        Lift();
    }
    return step;
}

} // namespace velk
