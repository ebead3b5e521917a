/*
 * Runs the conversion of a piece into plain level geometry, and holds the size handling that box
 * and slab kinds share. The parts move to the piece's parent, after which the emptied piece is
 * renamed and discarded.
 */
#include "pieces/converting_piece.h"

#include "platform/scene/fields.h"

namespace velk {

void ConvertingPiece::OnLevelInPlace(SceneObject& levelTransform) {
    if (&levelTransform == &object().root()) PrepareForGame();
}

void ConvertingPiece::PrepareForGame() {
    ControllerGeneric::PrepareForGame();
    BeforeRelease();
    SetNames();
    SetParenting();
    AfterRelease();
    // This must stay last: a part that is still under the piece would go with it.
    Leave();
}

void ConvertingPiece::SetParenting() {
    for (SceneObject* part : object().children()) Release(part);
}

void ConvertingPiece::Leave() {
    object().setName("will_destroy_" + object().name());
    Parts::Discard(&object());
}

void BoxPiece::Describe(Fields& fields) {
    ConvertingPiece::Describe(fields);
    fields.Add("width", width);
    fields.Add("height", height);
    fields.Add("length", length);
}

void BoxPiece::TakeSizes(Vec3 handleScale) {
    width = handleScale.x;
    height = handleScale.y;
    length = handleScale.z;
}

void BoxPiece::ClampSizes() {
    for (float* size : {&width, &height, &length}) *size = std::max(*size, kLeastSize);
}

void SlabPiece::Describe(Fields& fields) {
    ConvertingPiece::Describe(fields);
    fields.Add("width", width);
    fields.Add("length", length);
}

void SlabPiece::TakeSizes(Vec3 handleScale) {
    // The handle's y is ignored, since a slab's height is always floorHeight.
    width = handleScale.x;
    length = handleScale.z;
}

void SlabPiece::ClampSizes() {
    for (float* size : {&width, &length}) *size = std::max(*size, kLeastSize);
}

void SlabPiece::PlaceSlab(SceneObject* slab) const {
    // Lowering the centre by half the thickness keeps the top at the piece's y = 0. A floorHeight
    // of 0.5 would give a centre at -0.25 and a y scale of 2.
    Parts::Place(slab, {0, -floorHeight / 2, 0}, {width, floorHeight / kMeshUnit, length});
}

} // namespace velk
