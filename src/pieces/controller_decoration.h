#pragma once

#include "pieces/converting_piece.h"

namespace velk {

/// A block that is only there to be looked at.
class ControllerDecoration : public BoxPiece {
public:
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override { Parts::Name(cub, "Decoration"); }
    std::string Fault() const override { return Parts::Lacking({{"cub", cub}}); }
    void Describe(Fields& fields) override;

    Ref<SceneObject> cub;

protected:
    void TakeSizes(Vec3 handleScale) override;
    std::vector<SceneObject*> StaticParts() const override { return {cub}; }
};

} // namespace velk
