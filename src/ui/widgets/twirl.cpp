/*
 * Sets the rotation about z afresh each frame from the clock; nothing is added up, so uneven
 * frames cause no drift.
 */
#include "ui/widgets/twirl.h"

#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace velk {

VELK_COMPONENT(Twirl);

void Twirl::Describe(Fields& fields) {
    fields.Add("degreesPerSecond", degreesPerSecond);
}

void Twirl::OnFrame() {
    // At 90 degrees per second, 5 seconds make 450, which wraps to 90.
    object().setLocalEuler({0, 0, static_cast<float>(std::fmod(Time::Real() * degreesPerSecond, 360))});
}

} // namespace velk
