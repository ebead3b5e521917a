#pragma once

#include "pieces/controller_generic.h"

namespace velk {

/// A kind that turns into plain geometry and run-time elements when its own level is put in place.
class ConvertingPiece : public ControllerGeneric {
public:
    void OnLevelInPlace(SceneObject& levelTransform) override;
    void CopyFromRemoteControl(RemoteControl& rc) override { CopyHandle(rc); }
    /// Logs, then takes the steps below in their order, with SetNames after the first.
    void PrepareForGame() override;

    /// Hands the parts over to the level; by default all children.
    virtual void SetParenting();

protected:
    /// While the parts are still under the piece.
    virtual void BeforeRelease() {}
    /// Once they belong to the level: where a kind adds its element.
    virtual void AfterRelease() {}
    /// Removes what is left; by default the piece's object, under a name that the merging passes by.
    virtual void Leave();

    /// Hands one part over to the level.
    void Release(SceneObject* part) { Parts::MoveUnder(part, object().parent()); }
};

/// A converting kind with the three sizes of a box, which by default it takes from its handle.
class BoxPiece : public ConvertingPiece {
public:
    void Describe(Fields& fields) override;

    float width, height, length;

protected:
    explicit BoxPiece(Vec3 size = Vec3(1)) : width(size.x), height(size.y), length(size.z) {}

    Vec3 HandleScale() const override { return {width, height, length}; }
    void TakeSizes(Vec3 handleScale) override;
    void ClampSizes() override;
};

/// A converting kind that is a piece of track as thick as a floor.
class SlabPiece : public ConvertingPiece {
public:
    Passage GetPassage() const override { return Passage::Track(HandleScale()); }
    void Describe(Fields& fields) override;

    float width, length;

protected:
    explicit SlabPiece(float width = 1, float length = 1) : width(width), length(length) {}

    Vec3 HandleScale() const override { return {width, floorHeight, length}; }
    Sizing sizing() const override { return Sizing::Slab; }
    void TakeSizes(Vec3 handleScale) override;
    void ClampSizes() override;

    /// Makes a part with the mesh "Meshes/Slab" fill the piece.
    void PlaceSlab(SceneObject* slab) const;
};

/// "Meshes/Slab" and the meshes of slopes are so thick, and a part's scale is its size divided by it.
inline constexpr float kMeshUnit = 0.25f;

} // namespace velk
