/*
 * Keeps the roster of enabled drawables up to date as they are switched on and off, and works out
 * their world bounds afresh at each call.
 */
#include "platform/render/drawable.h"

#include "platform/render/roster.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"

namespace velk {

// Handed out by reference, so do not enable or disable drawables while walking through it.
const std::vector<Drawable*>& Drawable::AllLive() {
    return Roster<Drawable>::All();
}

void Drawable::Describe(Fields& fields) {
    fields.Add("castsShadows", castsShadows);
    fields.Add("shadowRoundness", shadowRoundness).Between(0, 1);
}
void Drawable::OnEnable() {
    Roster<Drawable>::Join(this);
}
void Drawable::OnDisable() {
    Roster<Drawable>::Leave(this);
}

Bounds Drawable::bounds() const {
    return localBounds().Transformed(object().localToWorld());
}

} // namespace velk
