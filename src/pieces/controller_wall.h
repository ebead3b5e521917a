#pragma once

#include "pieces/converting_piece.h"

namespace velk {

/// A block of any size. The piece itself takes the handle's scale, so its part is a unit cube.
class ControllerWall : public ConvertingPiece {
public:
    void SetupUVs() override;
    void SetNames() override { Parts::Name(cube, "Wall"); }
    std::string Fault() const override { return Parts::Lacking({{"cube", cube}}); }
    void Describe(Fields& fields) override;

    float width = 1, height = 1, depth = 1;
    Ref<SceneObject> cube;

protected:
    Vec3 HandleScale() const override { return {width, height, depth}; }
    void TakeSizes(Vec3 handleScale) override;
    void ClampSizes() override;
    std::vector<SceneObject*> StaticParts() const override { return {cube}; }
};

} // namespace velk
