/*
 * Builds a slope from a tilted middle slab and two pairs of prisms, which bend it level at the
 * foot and at the top. Incline solves the geometry from length, height and thickness;
 * PlaceSlabParts lays out the parts by it, and PassageOver takes the crest of the running surface
 * from it. FitSlabUVs reads the parts' local scales, so it must run after they are placed.
 */
#include "pieces/slope_shape.h"

#include "pieces/slope_lock.h"
#include "pieces/texture_rules.h"
#include "platform/scene/fields.h"

namespace velk {
namespace {

constexpr float kThickness = ControllerGeneric::floorHeight;

// Where the faces of "Meshes/Wedge" begin among its vertices.
constexpr int kWedgeEnd = 0, kWedgeTop = 8, kWedgeSides = 14;

// A missing part counts as size zero, so the UV sums below need no test of their own.
Vec3 ScaleOf(const SceneObject* part) {
    return part ? part->localScale() : Vec3();
}

/// `along` is the v of the prism's long face, 0 at the foot and 1 at the top.
void FitWedgeSides(SceneObject* prism, float along) {
    const float low = 0.5f - ScaleOf(prism).y / 32, high = 0.5f + ScaleOf(prism).y / 32, tip = 1 - along;
    SetUVs(prism, kWedgeSides, {{low, along}, {high, along}, {low, tip}, {low, tip}, {high, along}, {low, along}});
}

/// `up` is -1 where the prism lies upside down.
void FitWedgeEnd(SceneObject* prism, float up) {
    const float u = ScaleOf(prism).x / 16, v = up * ScaleOf(prism).z / 4;
    SetUVs(prism, kWedgeEnd, {{0.5f - u, 0.5f - v}, {0.5f + u, 0.5f + v}, {0.5f - u, 0.5f + v}, {0.5f + u, 0.5f - v}});
}

/// `right` is -1 where the prism faces the other way; the two v are those of its thin and its thick end.
void FitWedgeTop(SceneObject* prism, float right, float thin, float thick) {
    // An x scale of 8 gives 0.25 and 0.75. A `right` of -1 swaps the two, which mirrors the
    // texture.
    const float low = 0.5f - right * ScaleOf(prism).x / 32, high = 1 - low;
    SetUVs(prism, kWedgeTop, {{low, thin}, {high, thick}, {high, thin}, {high, thick}, {low, thin}, {low, thick}});
}

void FitMiddle(SceneObject* slab, float direction) {
    const Vec3 scale = ScaleOf(slab);
    FitSlabFace(slab, kSlabTop, Vec2(scale.x, direction * scale.z) / 32.f);
    FitSlabFace(slab, kSlabRight, {scale.z / 16, 0.5f});
    FitSlabFace(slab, kSlabLeft, {-scale.z / 16, 0.5f});
}

} // namespace

// The angle is the sum of two: that of the diagonal, with two thicknesses taken off the height,
// and what the slab's own thickness adds. For length 2.41, height 3 and thickness 1 both are 22.5,
// so the angle is 45, the middle 2.41 long and the bend 0.41.
Incline::Incline(double length, double height, double thickness) {
    // Never shorter than the thickness, so that the root below gets no negative argument.
    const double diagonal = std::max(std::hypot(length, height - 2 * thickness), thickness);
    const double middle = std::sqrt(diagonal * diagonal - thickness * thickness);
    const double radians = std::atan2(std::abs(height - 2 * thickness), length) + std::atan2(thickness, middle);
    const double bend = (height - thickness) / std::sin(radians) - middle;
    angle = Degrees(static_cast<float>(radians));
    middleLength = static_cast<float>(middle);
    bendLength = static_cast<float>(bend);
    upperJoint = Vec3(0, height / 2 - std::sin(radians) * bend, length / 2 - std::sin(radians) * thickness);
}

void SlopeShape::DescribeShape(Fields& fields, std::string_view middle) {
    fields.Add("length", length);
    fields.Add("height", height);
    fields.Add("width", width);
    fields.Add("prisma1", prisma1);
    fields.Add("prisma2", prisma2);
    fields.Add(middle, cub);
    fields.Add("prisma3", prisma3);
    fields.Add("prisma4", prisma4);
    fields.Add("unghiRampa", unghiRampa);
}

std::string SlopeShape::LackingPart() const {
    return Parts::Lacking(
        {{"prisma1", prisma1}, {"prisma2", prisma2}, {"cub", cub}, {"prisma3", prisma3}, {"prisma4", prisma4}});
}

void SlopeShape::setSize(Vec3 size) {
    width = size.x;
    height = size.y;
    length = size.z;
}

void SlopeShape::ClampToSlab() {
    setSize(glm::max(size(), Vec3(ControllerGeneric::kLeastSize, 2 * kThickness, kThickness)));
}

// The lower prisms sit at the negated positions of the upper ones, so one joint serves both ends.
void SlopeShape::PlaceSlabParts() const {
    const Incline incline(length, height, kThickness);
    const Vec3 top(0, height / 2, length / 2), bend = Vec3(width, incline.bendLength, kThickness) / unit;
    Parts::Place(cub, {}, {-incline.angle, 0, 0}, Vec3(width, kThickness, incline.middleLength) / unit);
    Parts::Place(prisma1, -top, {90, 0, 0}, bend);
    Parts::Place(prisma2, -incline.upperJoint, {incline.angle + 90, 180, 0}, bend);
    Parts::Place(prisma3, incline.upperJoint, {incline.angle - 90, 180, 0}, bend);
    Parts::Place(prisma4, top, {-90, 0, 0}, bend);
}

void SlopeShape::FitSlabUVs(float direction) const {
    // Shared values let the texture run on across the joints: with a z scale of 8 for cub and y
    // scales of 2 for the prisms, v is 0.25 at the joint, 0.125 at the crest and 0 at the end.
    const float joint = 0.5f - ScaleOf(cub).z / 32, crest = joint - ScaleOf(prisma3).y / 16;
    FitWedgeEnd(prisma1, -1);
    FitWedgeSides(prisma1, 0);
    FitWedgeSides(prisma2, 0);
    FitWedgeTop(prisma3, 1, crest, joint);
    FitWedgeSides(prisma3, 1);
    FitWedgeEnd(prisma4, 1);
    FitWedgeTop(prisma4, -1, crest, crest - ScaleOf(prisma4).y / 16);
    FitWedgeSides(prisma4, 1);
    FitMiddle(cub, direction);
}

void SlopeShape::NameParts(const std::string& middle, const std::string& prefix, const std::string& suffix) const {
    Parts::Name(cub, middle + suffix);
    int number = 0;
    // A missing prism still uses up its number, so the others keep theirs.
    for (SceneObject* prism : prisms()) Parts::Name(prism, prefix + std::to_string(++number) + suffix);
}

Passage SlopeShape::PassageOver(float thickness) const {
    const Vec3 entry(0, thickness - height / 2, -length / 2), exit(0, height / 2, length / 2);
    // The surface climbs from the entry to the crest and is level from there to the exit, over the
    // length of the bend.
    const Vec3 crest = exit - kForward * Incline(length, height, thickness).bendLength;
    // On another piece it sinks in up to its entry, so that the ball can roll onto it.
    return {.isTrack = true, .points = {entry, crest, exit}, .foot = {0, entry.y, 0}};
}

void SlopedPiece::Describe(Fields& fields) {
    ConvertingPiece::Describe(fields);
    DescribeShape(fields);
}

// The lock sits on the handles and not on the pieces, so it is copied only if both handles have
// one. `rc` must have its piece.
void SlopedPiece::CopyFromRemoteControl(RemoteControl& rc) {
    CopyHandle(rc);
    if (const SlopeShape* source = rc.controller->Get<SlopeShape>()) unghiRampa = source->unghiRampa;
    SlopeLock *own = remoteControl->object().Get<SlopeLock>(), *other = rc.object().Get<SlopeLock>();
    if (own && other) own->CopyLock(*other);
}

bool SlopedPiece::TakeRebuild() {
    // Taken before the return, so that a set needsRefresh can't keep it from being called.
    const bool changed = TakeChange();
    return std::exchange(needsRefresh, false) || changed;
}

} // namespace velk
