/*
 * Maps the share of time that has passed to the share of the way covered, along curves that all
 * run from 0 to 1.
 */
#include "platform/scene/ease.h"

#include "platform/core/math.h"

namespace velk {

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        // Two parabolas that meet at 0.5: 0.25 gives 0.125, and 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
    }
    return t;
}

} // namespace velk
