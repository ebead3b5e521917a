/*
 * Sizes a plain block and fits its texture. The piece's object keeps a scale of 1, and the whole
 * size goes to cub.
 */
#include "pieces/controller_decoration.h"

#include "pieces/texture_rules.h"
#include "platform/scene/fields.h"

namespace velk {

VELK_COMPONENT(ControllerDecoration);

void ControllerDecoration::Describe(Fields& fields) {
    BoxPiece::Describe(fields);
    fields.Add("cub", cub);
}

void ControllerDecoration::TakeSizes(Vec3 handleScale) {
    BoxPiece::TakeSizes(handleScale);
    object().setLocalScale(Vec3(1));
}

void ControllerDecoration::Setup() {
    AssureParenting();
    SetNames();
    // Hangs below the object: at height 2 the middle is at -1 and the top at 0.
    Parts::Place(cub, {0, -height / 2, 0}, {width, height / kMeshUnit, length});
}

void ControllerDecoration::SetupUVs() {
    // A block of 16 by 4 by 8 gets {2, 1} on top and {2, -0.5} in front.
    const Vec3 reach = HandleScale() / 8.f;
    FitSlabFace(cub, kSlabTop, {reach.x, reach.z});
    FitSlabFace(cub, kSlabFront, {reach.x, -reach.y});
    FitSlabFace(cub, kSlabBack, {-reach.x, -reach.y});
    FitSlabFace(cub, kSlabRight, {reach.z, -reach.y});
    FitSlabFace(cub, kSlabLeft, {-reach.z, -reach.y});
}

} // namespace velk
