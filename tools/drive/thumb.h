#pragma once

#include <optional>

#include "platform/core/math.h"

namespace velk {

/// Makes straight strokes on the glass, within what a thumb can do. Lengths are in screen heights.
class Thumb {
public:
    static constexpr float kLongestStroke = 0.6f;
    static constexpr float kTopSpeed = 3;
    static constexpr float kRestBetweenStrokes = 0.08f;

    explicit Thumb(float frameLength) : frameLength(frameLength) {}

    bool isReady() const { return !stroke && rested + 1e-4f >= kRestBetweenStrokes; }
    /// A stroke that is too long is cut short.
    void Begin(Vec2 offset);
    /// To be called before every frame. Returns how far the thumb moves in it.
    Vec2 Advance();
    /// Ends the stroke where it is.
    void Lift();

private:
    struct Stroke {
        Vec2 position, step;
        int movesLeft;
        bool isDown = false;
    };

    float frameLength;
    float rested = kRestBetweenStrokes;
    std::optional<Stroke> stroke;
};

} // namespace velk
