/*
 * Sets an object's scale from the shape of the screen, by linear interpolation between two pairs
 * of aspect and scale. OnFrame acts when doScale is set and then, by default, destroys the
 * component.
 */
#include "ui/widgets/rect_transform_aspect_scaler.h"

#include "platform/core/screen.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"

namespace velk {

VELK_COMPONENT(RectTransformAspectScaler);

float RectTransformAspectScaler::GetScaleForAspectRatio(float scaleFrom, float scaleTo, float aspectFrom,
                                                        float aspectTo) {
    const float aspect = Screen::size().x / Screen::size().y;
    // The two aspects must differ, as their difference is the divisor. With the default fields, an
    // aspect of 1.5 lies 0.375 of the way and gives 1.045; an aspect of 2 lies 1.5 of the way and
    // gives 1.18.
    return scaleFrom + (scaleTo - scaleFrom) * ((aspect - aspectFrom) / (aspectTo - aspectFrom));
}

void RectTransformAspectScaler::Describe(Fields& fields) {
    fields.Add("aspectFrom", aspectFrom);
    fields.Add("aspectTo", aspectTo);
    fields.Add("scaleFrom", scaleFrom);
    fields.Add("scaleTo", scaleTo);
    fields.Add("doScale", doScale);
    fields.Add("destroyAfter", destroyAfter);
}

void RectTransformAspectScaler::OnFrame() {
    // Reads and clears the request in one step; a component that is kept can be asked again by
    // setting doScale.
    if (!std::exchange(doScale, false)) return;
    UpdateScaleForAspectRatio();
    if (destroyAfter) Destroy();
}

void RectTransformAspectScaler::UpdateScaleForAspectRatio() {
    object().setLocalScale(Vec3(GetScaleForAspectRatio(scaleFrom, scaleTo, aspectFrom, aspectTo)));
}

} // namespace velk
