/*
 * Fades a graphic's colour and its separate tint by tweens that run on unscaled time.
 */
#include "platform/canvas/graphic.h"

#include "platform/scene/fields.h"

namespace velk {

void Graphic::Describe(Fields& fields) {
    fields.Add("color", color_);
    fields.Add("solid", solid);
}

Tween Graphic::TweenColor(Color to, float seconds) {
    return Tween::To(this, color_, to, seconds).Unscaled();
}

void Graphic::CrossFade(Color to, float seconds) {
    // An earlier fade still running would go on writing to the same tint.
    crossFade.Kill();
    if (seconds > 0) {
        crossFade = Tween::To(this, tint_, to, seconds).Eased(Ease::Linear).Unscaled();
    } else {
        tint_ = to;
    }
}

} // namespace velk
