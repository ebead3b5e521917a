/*
 * Keeps the ghosts of a moving platform in its shape: a target's handle takes over the rotation
 * and scale of the platform's handle, TakeSizes turns a handle's scale into sizes, and Setup lays
 * out the parts from those.
 */
#include "pieces/platform_targets.h"

#include "platform/scene/fields.h"

namespace velk {

VELK_COMPONENT(ControllerPlatformMobileTarget);
VELK_COMPONENT(ControllerPlatformMobileSlopeTarget);

// The position is left alone, as it is what sets a target apart from its platform.
void PlatformTarget::FollowOwner() {
    remoteControl->object().setRotation(platformRC->object().rotation());
    remoteControl->object().setLocalScale(platformRC->object().localScale());
}

void ControllerPlatformMobileTarget::Describe(Fields& fields) {
    PlatformTarget::Describe(fields);
    fields.Add("unit", unit);
    fields.Add("lungime", lungime);
    fields.Add("latime", latime);
    fields.Add("cub", cub);
}

// The y is passed over, so `unit` stays the height that HandleScale gives back.
void ControllerPlatformMobileTarget::TakeSizes(Vec3 handleScale) {
    latime = handleScale.x;
    lungime = handleScale.z;
}

void ControllerPlatformMobileTarget::Setup() {
    AssureParenting();
    Parts::Place(cub, {0, -floorHeight / 2, 0}, {}, {latime, floorHeight / kMeshUnit, lungime});
}

void ControllerPlatformMobileSlopeTarget::Describe(Fields& fields) {
    PlatformTarget::Describe(fields);
    DescribeShape(fields);
}

void ControllerPlatformMobileSlopeTarget::Setup() {
    AssureParenting();
    PlaceSlabParts();
}

} // namespace velk
