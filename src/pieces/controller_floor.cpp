/*
 * Builds a flat floor, either as one slab or as a slab framed by four strips; Setup chooses anew
 * each time by whether all four strips are there. The piece's object keeps a scale of 1, so the
 * parts carry the sizes. The mitred floor does the same and then lays its collider like a slab.
 */
#include "pieces/controller_floor.h"

#include "pieces/floor_surface.h"
#include "pieces/texture_rules.h"
#include "platform/scene/fields.h"

namespace velk {
namespace {

// Keeps a strip from having no width, or a negative one.
constexpr float kNarrowestStrip = 0.01f;

} // namespace

VELK_COMPONENT(ControllerFloor);
VELK_COMPONENT(ControllerFloorMitre);

void ControllerFloor::Describe(Fields& fields) {
    SlabPiece::Describe(fields);
    fields.Add("cub", cub);
    fields.Add("cubMarginLeft", cubMarginLeft);
    fields.Add("cubMarginRight", cubMarginRight);
    fields.Add("cubMarginForward", cubMarginForward);
    fields.Add("cubMarginBack", cubMarginBack);
    fields.Add("theCollider", theCollider);
    fields.Add("marginLateralWidth", marginLateralWidth);
    fields.Add("marginForwardWidth", marginForwardWidth);
}

void ControllerFloor::TakeSizes(Vec3 handleScale) {
    SlabPiece::TakeSizes(handleScale);
    object().setLocalScale(Vec3(1));
}

void ControllerFloor::Setup() {
    AssureParenting();
    SetNames();
    marginLateralWidth = std::max(marginLateralWidth, kNarrowestStrip);
    marginForwardWidth = std::max(marginForwardWidth, kNarrowestStrip);
    const bool hasStrips = cubMarginLeft && cubMarginRight && cubMarginForward && cubMarginBack;
    hasStrips ? PlaceWithStrips() : PlaceSlab(cub);
}

void ControllerFloor::PlaceWithStrips() const {
    // With width 4, length 6 and margins of 0.1, the inner slab is 3.8 by 5.8. The front strip has
    // its middle at 2.95 and so fills 2.9 to 3.
    const float innerWidth = width - 2 * marginLateralWidth, innerLength = length - 2 * marginForwardWidth;
    Parts::Place(cub, {0, -floorHeight / 2, 0}, {innerWidth, floorHeight / kMeshUnit, innerLength});

    const Vec3 front = kForward * ((length - marginForwardWidth) / 2);
    const Vec3 endScale = Vec3(innerWidth, floorHeight, marginForwardWidth) / kMeshUnit;
    Parts::Place(cubMarginForward, front, endScale);
    Parts::Place(cubMarginBack, -front, endScale);

    const Vec3 right = kRight * ((width - marginLateralWidth) / 2);
    // The side strips run the full length and fill the corners, as the end strips are only as wide
    // as the inner slab.
    const Vec3 sideScale = Vec3(marginLateralWidth, floorHeight, length) / kMeshUnit;
    Parts::Place(cubMarginRight, right, sideScale);
    Parts::Place(cubMarginLeft, -right, sideScale);

    if (theCollider) theCollider->setLocalScale(HandleScale());
}

void ControllerFloor::SetupUVs() {
    // Fitted to the whole floor, not to the smaller slab between the strips.
    FitSlab(cub, width, length);
}

void ControllerFloor::SetNames() {
    Parts::Name(cub, "FloorBlock" + FloorSurface::NameSuffix(object()));
}

void ControllerFloor::BeforeRelease() {
    // A frozen BumpySurface neither lays its bumps out again nor destroys them when it is
    // disabled.
    FloorSurface::FreezeBumps(object());
}

void ControllerFloorMitre::Setup() {
    ControllerFloor::Setup();
    // Must follow the floor's own Setup, which may have scaled the collider to the whole box.
    PlaceSlab(theCollider);
}

} // namespace velk
