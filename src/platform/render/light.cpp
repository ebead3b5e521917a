/*
 * Enters a light in the roster while it is enabled, so that Current can answer with the latest one
 * to join.
 */
#include "platform/render/light.h"

#include "platform/render/roster.h"
#include "platform/scene/fields.h"

namespace velk {

VELK_COMPONENT(Light);

const Light* Light::Current() {
    return Roster<Light>::Latest();
}

void Light::Describe(Fields& fields) {
    fields.Add("color", color);
    fields.Add("intensity", intensity).AtLeast(0);
}
void Light::OnEnable() {
    Roster<Light>::Join(this);
}
void Light::OnDisable() {
    Roster<Light>::Leave(this);
}

} // namespace velk
