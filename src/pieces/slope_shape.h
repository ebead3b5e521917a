#pragma once

#include <array>

#include "pieces/converting_piece.h"

namespace velk {

/// A slab or tube of some thickness that climbs through a box from its lower back edge to its upper front edge, with a
/// mitred bend at each end.
struct Incline {
    Incline(double length, double height, double thickness);

    float angle;
    float middleLength;
    float bendLength; ///< Along the outside of each of the four bend pieces.
    /// Where the inner bend piece at the top meets the middle, from the centre; that at the foot is its opposite.
    Vec3 upperJoint;
};

/// The five parts of a sloped piece and the box that they fill. Its rules are those of a slab as thick as a floor.
class SlopeShape {
public:
    /// The divisor of the parts' scales.
    static constexpr float unit = kMeshUnit;

    /// From the foot to the top.
    std::array<SceneObject*, 4> prisms() const { return {prisma1, prisma2, prisma3, prisma4}; }

    float length = 10, height = 6, width = 1;
    /// The bends: outer and inner at the foot, inner and outer at the top.
    Ref<SceneObject> prisma1, prisma2, prisma3, prisma4;
    Ref<SceneObject> cub; ///< The inclined middle.
    float unghiRampa = 0; ///< The angle, as the preset keeps it. The shape does not read it.

protected:
    /// `middle` is what content calls `cub`.
    void DescribeShape(Fields& fields, std::string_view middle = "cub");
    std::string LackingPart() const;
    Vec3 size() const { return {width, height, length}; }
    void setSize(Vec3 size);

    /// Whether the sizes differ from those of the last call.
    bool TakeChange() { return std::exchange(oldSize, size()) != size(); }
    void ClampToSlab();
    void PlaceSlabParts() const;
    /// Lets the texture of the top run on over all parts. A `direction` of -1 reverses it on the middle.
    void FitSlabUVs(float direction = 1) const;
    /// `middle` and the prisms' `prefix` + 1 to 4, each with the suffix.
    void NameParts(const std::string& middle, const std::string& prefix, const std::string& suffix = "") const;
    /// Uphill, over the top of a slab or tube of that thickness.
    Passage PassageOver(float thickness) const;

private:
    Vec3 oldSize;
};

/// A converting kind of that shape.
class SlopedPiece : public ConvertingPiece, public SlopeShape {
public:
    /// Also copies the angle and the locks.
    void CopyFromRemoteControl(RemoteControl& rc) override;
    Passage GetPassage() const override { return PassageOver(floorHeight); }
    std::string Fault() const override { return LackingPart(); }
    void SetupUVs() override { FitSlabUVs(); }
    void Describe(Fields& fields) override;

protected:
    Vec3 HandleScale() const override { return size(); }
    Sizing sizing() const override { return Sizing::Always; }
    void TakeSizes(Vec3 handleScale) override { setSize(handleScale); }
    void ClampSizes() override { ClampToSlab(); }
    std::vector<SceneObject*> StaticParts() const override { return {prisma1, prisma2, cub, prisma3, prisma4}; }

    /// Whether a size changed or a refresh was asked for, since the last call.
    bool TakeRebuild();
};

} // namespace velk
