/*
 * Lays out a bent tube from a straight main part and four prisms, two to each bend. Setup names
 * the parts, and places them and refits their capsules only when TakeChange reports a change. The
 * slope takes its measures from an Incline, while the corner works out its own from the run and
 * rise left once the width is taken off the length and the height. The preset classes turn a
 * wanted angle back into a length or height of the handle, using the same relation.
 */
#include "pieces/bent_pipes.h"

#include "pieces/controller_pipe.h"
#include "pieces/texture_rules.h"

namespace velk {
namespace {

constexpr float kThinnestTube = 0.01f;
// The mitre of "Meshes/TubeBend" cuts its axis half way.
constexpr float kBendAxisSpan = 0.5f;

/// Of a line with that run (x) and rise (y); exactly 90 when it is upright.
float AngleOf(Vec2 line) {
    // The exact 90 matters to the corner: its foot bend then turns through exactly 0, has a length
    // of 0 and is switched off. A rounding error would leave a sliver.
    return line.x == 0 ? 90 : Degrees(std::atan2(std::abs(line.y), line.x));
}

/// A bend through no angle has no length, and is switched off.
void PlaceBend(SceneObject* prism, Vec3 position, Vec3 angles, float diameter, float length) {
    if (!prism) return;
    prism->setActive(length != 0);
    if (length != 0) Parts::Place(prism, position, angles, Vec3(diameter, diameter, length) / BentPipe::unit);
}

} // namespace

VELK_COMPONENT(ControllerPipeSlope);
VELK_COMPONENT(ControllerPipeCorner);
VELK_COMPONENT(PresetsPipeSlope);
VELK_COMPONENT(PresetsPipeCorner);

void BentPipe::ClampSizes() {
    // The width goes first because the other two limits depend on it. Length and height end up no
    // less than the width, which keeps the corner's run and rise from going negative.
    width = std::max(width, kThinnestTube);
    length = std::max(length, width);
    height = std::max(height, leastHeight * width);
}

void BentPipe::Setup() {
    AssureParenting();
    SetNames();
    if (!TakeChange()) return;
    PlaceParts();
    Tubes::FitCapsule(cub, 1);
    for (SceneObject* prism : prisms()) Tubes::FitCapsule(prism, kBendAxisSpan);
}

void BentPipe::SetupUVs() {
    SetupUVs_MainPipe();
    for (SceneObject* prism : prisms()) SetupUVs_Prism(prism);
}

void BentPipe::SetupUVs_MainPipe() {
    if (cub) Tubes::FitTexture(cub, cub->localScale().y, width);
}

void BentPipe::SetupUVs_Prism(SceneObject* go) {
    for (auto& [position, normal, uv] : OwnVertices(go))
        if (normal.x != 0 || normal.y != 0)
            uv.y = position.z * go->localScale().z / (Tubes::kDiametersPerRepeat * width);
}

void ControllerPipeSlope::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsPipeSlope>();
}

void ControllerPipeSlope::PlaceParts() {
    const Incline incline(length, height, width);
    const Vec3 top(0, height / 2, length / 2);
    // The slope is symmetric about its origin: the main tube sits there, and the prisms lie in
    // opposite pairs, 1 with 4 and 2 with 3.
    Parts::Place(cub, {}, {0, -90, incline.angle - 90}, Vec3(width, incline.middleLength, width) / unit);
    PlaceBend(prisma1, -top, {0, 0, -90}, width, incline.bendLength);
    PlaceBend(prisma2, -incline.upperJoint, {incline.angle, -180, -90}, width, incline.bendLength);
    PlaceBend(prisma3, incline.upperJoint, {-incline.angle, 0, 90}, width, incline.bendLength);
    PlaceBend(prisma4, top, {0, 180, 90}, width, incline.bendLength);
}

void ControllerPipeCorner::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsPipeCorner>();
}

std::string ControllerPipeCorner::Fault() const {
    return diagonal() == Vec2() ? "its length and its height cannot both equal its width" : LackingPart();
}

float ControllerPipeCorner::MainAngle() const {
    return AngleOf(diagonal());
}

void ControllerPipeCorner::PlaceParts() {
    // With no run and no rise, the division by the diagonal's length below would be by zero.
    if (diagonal() == Vec2()) return;
    const float angle = MainAngle();
    const Vec3 top(0, height / 2, length / 2);
    // From the inside of the turn straight through the main tube, which runs between the two inner corners.
    const Vec3 outward = Vec3(0, diagonal().x, -diagonal().y) * (width / Length(diagonal()));
    // With width 1, length 4 and height 5, these are (0, -2.5, -1) and (0, 1.5, 2). They lie 5
    // apart, which is the length of the main tube, and outward is (0, 0.6, -0.8), square to it.
    const Vec3 innerFoot = kForward * width - top, innerTop = top - kUp * width;

    const Vec3 mainScale = Vec3(width, Length(diagonal()), width) / unit;
    Parts::Place(cub, (innerFoot + innerTop + outward) / 2.f, {0, -90, angle - 90}, mainScale);
    // The two bends share the right angle. In the same example the main tube stands at 53.1
    // degrees, so the foot bend turns 36.9 with pieces 0.333 long, and the top bend 53.1 with
    // pieces 0.5 long.
    PlaceBend(prisma1, -top, {-90, 90, 0}, width, BendLength(90 - angle));
    PlaceBend(prisma2, innerFoot + outward, {angle, 180, 90}, width, BendLength(90 - angle));
    PlaceBend(prisma3, innerTop + outward, {-angle, 0, 90}, width, BendLength(angle));
    PlaceBend(prisma4, top, {0, 180, 90}, width, BendLength(angle));
}

Passage ControllerPipeCorner::GetPassage() const {
    const float radius = width / 2;
    const Vec3 entry(radius, -height / 2, radius - length / 2), exit(radius, height / 2 - radius, length / 2);
    // BendLength is measured along the outside. Half of it applies at the middle of the tube, so
    // that is how far from each end the path turns.
    const Vec3 footBend = entry + kUp * (BendLength(90 - MainAngle()) / 2);
    const Vec3 topBend = exit - kForward * (BendLength(MainAngle()) / 2);
    return {.isTrack = true,
            .points = {entry, footBend, topBend, exit},
            .foot = -kRight * radius,
            .entryFacing = LookRotation(kUp, kRight),
            .exitFacing = LookRotation(kForward, kRight)};
}

float PresetsPipeCorner::GetAngle() const {
    const Vec3 size = object().localScale();
    return AngleOf(Vec2(size.z, size.y) - size.x);
}

void PresetsPipeCorner::SeteazaUnghiPastrezaInaltimea(float unghi) {
    const Vec3 size = object().localScale();
    // Keeps the height and solves for the length: width 1 and height 5 at 45 degrees give 1 + 4 /
    // 1 = 5.
    SetHandleLength(size.x + (size.y - size.x) / std::tan(Radians(unghi)));
}

void PresetsPipeCorner::SeteazaUnghiPastreazaLungimea(float unghi) {
    const Vec3 size = object().localScale();
    // Keeps the length and solves for the height, the inverse of GetAngle again.
    SetHandleHeight(size.x + (size.z - size.x) * std::tan(Radians(unghi)));
}

} // namespace velk
