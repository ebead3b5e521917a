#pragma once

#include "pieces/converting_piece.h"

namespace velk {

/// A straight tube, as thick as the piece is wide.
class ControllerPipe : public SlabPiece {
public:
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override { Parts::Name(pipe, "PipeMiddle"); }
    std::string Fault() const override { return Parts::Lacking({{"pipe", pipe}}); }
    void Describe(Fields& fields) override;

    Ref<SceneObject> pipe;

protected:
    Vec3 HandleScale() const override { return {width, width, length}; }
    Sizing sizing() const override { return Sizing::Free; }
    void OnHandleMade(RemoteControl& handle) override;
    void TakeSizes(Vec3 handleScale) override;
    std::vector<SceneObject*> StaticParts() const override { return {pipe}; }
};

/// What all pipes do with their tubes. A part that is missing is skipped.
namespace Tubes {

/// A texture covers so many diameters of a tube's length.
inline constexpr float kDiametersPerRepeat = 8;

/// For a tube along y, of that length and diameter.
void FitTexture(SceneObject* tube, float length, float diameter);
/// Makes the straight stretch of the part's capsule as long as its axis, which is `span` in the part's own space. The
/// round ends then lie inside its neighbours, and the ball meets no dip at a joint.
void FitCapsule(SceneObject* tube, float span);

} // namespace Tubes
} // namespace velk
