/*
 * Sets up a sloped floor, whose shape comes from SlopedPiece, and gives its handle the matching
 * preset.
 */
#include "pieces/controller_floor_slope.h"

#include "pieces/floor_surface.h"

namespace velk {

VELK_COMPONENT(ControllerFloorSlope);
VELK_COMPONENT(PresetsFloorSlope);

void ControllerFloorSlope::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsFloorSlope>();
}

void ControllerFloorSlope::Setup() {
    AssureParenting();
    SetNames();
    // Parenting and names are seen to on each call, but the parts are placed only when a rebuild
    // is due.
    if (TakeRebuild()) PlaceSlabParts();
}

void ControllerFloorSlope::SetNames() {
    NameParts("FloorSlope", "FloorSlopePrism", FloorSurface::NameSuffix(object()));
}

void ControllerFloorSlope::BeforeRelease() {
    FloorSurface::FreezeBumps(object());
}

} // namespace velk
