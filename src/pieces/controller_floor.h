#pragma once

#include "pieces/converting_piece.h"

namespace velk {

/// A flat slab, with strips along its edges if its template has all four.
class ControllerFloor : public SlabPiece {
public:
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;
    std::string Fault() const override { return Parts::Lacking({{"cub", cub}}); }
    void Describe(Fields& fields) override;

    Ref<SceneObject> cub; ///< The slab.
    Ref<SceneObject> cubMarginLeft, cubMarginRight, cubMarginForward, cubMarginBack;
    /// Spans slab and strips together.
    Ref<SceneObject> theCollider;
    float marginLateralWidth = 0.1f, marginForwardWidth = 0.1f;

protected:
    void TakeSizes(Vec3 handleScale) override;
    std::vector<SceneObject*> StaticParts() const override { return {cub}; }
    void BeforeRelease() override;

private:
    void PlaceWithStrips() const;
};

/// A floor that is half a slab, for the joint of a turn. The merging keeps only boxes of floors, and a box around it
/// would stick out over a slope beside the turn, so its true shape is the collider of a part of its own.
class ControllerFloorMitre : public ControllerFloor {
public:
    void Setup() override;
};

} // namespace velk
