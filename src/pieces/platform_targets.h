#pragma once

#include "pieces/marker_piece.h"
#include "pieces/slope_shape.h"

namespace velk {

/// A ghost of a moving platform, at one end of its way.
class PlatformTarget : public MarkerPiece {
public:
    void PrepareForGame() override {}

protected:
    void FollowOwner() override;
    void WriteSizes(RemoteControl&) const override {}
};

class ControllerPlatformMobileTarget : public PlatformTarget {
public:
    void Setup() override;
    void Describe(Fields& fields) override;

    float unit = floorHeight; ///< The height of its handle.
    float lungime = 1;        ///< Length.
    float latime = 1;         ///< Width.
    Ref<SceneObject> cub;

protected:
    Vec3 HandleScale() const override { return {latime, unit, lungime}; }
    void TakeSizes(Vec3 handleScale) override;
};

class ControllerPlatformMobileSlopeTarget : public PlatformTarget, public SlopeShape {
public:
    void Setup() override;
    void Describe(Fields& fields) override;

protected:
    Vec3 HandleScale() const override { return size(); }
    void TakeSizes(Vec3 handleScale) override { setSize(handleScale); }
    // The platform's handle may be too small for the one frame before the platform corrects it.
    void ClampSizes() override { ClampToSlab(); }
};

} // namespace velk
