/*
 * Builds turns and rails out of straight, mitred and corner pieces, moving a pose along as a pen.
 * A turn is split into equal joints, and the pieces are placed by the pose as it stands at that
 * moment, so the order of placing, advancing and turning matters. Points go into the path where
 * the way bends and where a stretch ends, and the next call carries on from there. The lengths
 * next to a joint follow from the tangent of half its angle.
 */
#include "author/track.h"

#include <fmt/core.h>

namespace velk {
namespace {

constexpr float kBallRadius = 0.5f;
// Below this a stretch between two joints is left out.
constexpr float kNegligible = 1e-3f;
// The most that a curve turns at one joint. Rails guide the ball, so theirs must be finer.
constexpr float kPavedJoint = 15, kRailJoint = 7.5f;
constexpr float kUsualRailRadius = 8;
// How far a corner of rails reaches, onward and sideways.
constexpr float kRailCornerReach = 3;

float TanHalf(float angle) {
    return std::tan(Radians(std::abs(angle) / 2));
}

// The small allowance keeps a rounding error from adding a joint: 90.001 / 15 is just over 6 and
// still gives 6. At least one joint comes back, so callers can divide by the result even for an
// angle of 0.
int JointsFor(float angle, float most) {
    return std::max(static_cast<int>(std::ceil(std::abs(angle) / most - kNegligible)), 1);
}

} // namespace

Workpiece TrackLayer::Make(const std::string& kind, const Sizes& sizes, std::optional<float> climb, bool reversed) {
    Workpiece piece = workshop.Make(kind, source);
    piece.Shape(sizes, climb, reversed);
    last = &piece.handle();
    return piece;
}

// The bend is recorded before the heading changes. The new pose is level, whatever tilt the old
// one had.
void TrackLayer::Turn(float angle) {
    path_.push_back(at.position);
    at = LevelPose(at.position, HeadingOf(at.rotation) + angle);
}

void TrackLayer::PavedTurn(const std::string& kind, float width, float angle, std::optional<float> radius) {
    if (radius && *radius < width / 2) source.Fail(fmt::format("its radius must be at least {:g}", width / 2));
    const int joints = JointsFor(angle, radius ? kPavedJoint : 90);
    const float each = angle / static_cast<float>(joints);
    // A mitre covers width / 2 * TanHalf(each) on either side of its joint, so the floors need
    // only what the radius has beyond half the width. For width 4, radius 10 and 90 degrees there
    // are six joints of 15 degrees, with 1.05 of floor before the first, 2.11 between two and 1.05
    // after the last. Without a radius this is 0, and Pave lays nothing.
    const float straight = (radius.value_or(width / 2) - width / 2) * TanHalf(each);
    for (int joint = 0; joint < joints; ++joint) {
        Pave(kind, width, joint == 0 ? straight : 2 * straight);
        Mitre(kind, width, each);
    }
    Pave(kind, width, straight);
    path_.push_back(at.position);
}

void TrackLayer::Pave(const std::string& kind, float width, float length) {
    if (length < kNegligible) return;
    Make(kind, {width, {}, length}).PutEntryAt(at);
    Advance(length);
}

// Fills the wedge between two floors that touch at the inner corner. The joint lies outside / 2
// ahead and is the centre of both halves, so one is laid there before the turn and the other after
// it. At 90 degrees outside equals width, and a single square does for both.
void TrackLayer::Mitre(const std::string& kind, float width, float angle) {
    const float outside = width * TanHalf(angle);
    const auto layHalf = [&](float quarters) {
        const bool isCrosswise = std::abs(quarters) == 1;
        const Sizes sizes = isCrosswise ? Sizes{outside, {}, width} : Sizes{width, {}, outside};
        const Vec3 center = at.position - kUp * (ControllerGeneric::floorHeight / 2);
        Make(kind + "-mitre", sizes).PutAt(LevelPose(center, HeadingOf(at.rotation) + 90 * quarters));
    };

    const bool isSquare = std::abs(angle) == 90;
    if (isSquare) Make(kind, {width, {}, width}).PutEntryAt(at);
    Advance(outside / 2);
    // A half has its right angle at its back right. Each is turned so that this is on the outside, away from the joint.
    if (!isSquare) layHalf(angle > 0 ? 1 : 0);
    Turn(angle);
    if (!isSquare) layHalf(angle > 0 ? 2 : -1);
    Advance(outside / 2);
}

// With the default gauge reach is 0.65, the ball sinks 0.138 between the rails, and 0.148 with the
// clearance rounds up to 0.15. If the rails are further apart than twice the reach, the root is
// held at 0.
float TrackLayer::Gauge::stepDown() const {
    constexpr float kRoundTo = 0.05f, kClearance = 0.01f;
    const float reach = kBallRadius + diameter / 2;
    const float sag = reach - std::sqrt(std::max(reach * reach - spacing * spacing / 4, 0.f));
    return std::ceil((sag + kClearance) / kRoundTo) * kRoundTo;
}

void TrackLayer::Pipe(float diameter, const Pose& from, float length) {
    Make("pipe", {diameter, {}, length}).PutEntryAt(from);
}

void TrackLayer::Rails(Gauge gauge, float length, std::optional<float> climb) {
    for (const float side : {-0.5f, 0.5f}) {
        const Pose from = at * Pose{kRight * (side * gauge.spacing), {}};
        Make(climb ? "pipe-slope" : "pipe", {gauge.diameter, {}, length}, climb).PutEntryAt(from);
    }
    // Only the position moves, so the next stretch starts level even after a climb.
    at.position = at.PointToWorld({0, climb.value_or(0), length});
    path_.push_back(at.position);
}

void TrackLayer::RailTurn(Gauge gauge, float angle, std::optional<float> radius) {
    if (std::abs(angle) == 90 && !radius) return CornerRails(gauge, Sign(angle));
    if (radius && *radius < gauge.spacing) source.Fail(fmt::format("its radius must be at least {:g}", gauge.spacing));
    const int joints = JointsFor(angle, kRailJoint);
    const float each = angle / static_cast<float>(joints), middle = radius.value_or(kUsualRailRadius);
    // Each tube runs on past its joints, until the outsides of the two meet.
    const float overlap = gauge.diameter / 2 * TanHalf(each);

    // There is one stretch more than there are joints. The first and the last touch one joint and
    // are half as long as those between.
    for (int stretch = 0; stretch <= joints; ++stretch) {
        const bool startsAtJoint = stretch > 0, endsAtJoint = stretch < joints;
        const float jointCount = static_cast<float>(startsAtJoint + endsAtJoint);
        for (const float side : {-0.5f, 0.5f}) {
            const float inward = side * gauge.spacing * Sign(angle);
            // The inner rail meets its joint before the middle of the track does and leaves it
            // later, the outer rail the other way round. So the inner one starts further on and is
            // shorter.
            const float early = startsAtJoint ? overlap - inward * TanHalf(each) : 0;
            const float length = jointCount * ((middle - inward) * TanHalf(each) + overlap);
            Pipe(gauge.diameter, at * Pose{{side * gauge.spacing, 0, -early}, {}}, length);
        }
        Advance(jointCount * middle * TanHalf(each));
        // At the last stretch a turn by 0 merely adds the end to the path.
        Turn(endsAtJoint ? each : 0);
    }
}

/// A corner pipe bends right at its two ends, so the outer rail needs a stub at each to keep its distance throughout.
void TrackLayer::CornerRails(Gauge gauge, float direction) {
    const float stub = gauge.spacing * TanHalf(45);
    const Pose end = at * LevelPose({direction * kRailCornerReach, 0, kRailCornerReach}, direction * 90);
    for (const bool isOuter : {false, true}) {
        const float outward = (isOuter ? 0.5f : -0.5f) * gauge.spacing, lead = isOuter ? stub : 0;
        const Vec3 aside = kRight * (-direction * outward);
        // Both rails get the same box and so the same bend: with the default gauge, 3 - 0.4 + 0.15
        // inside and 3 + 0.4 - 0.8 + 0.15 outside are both 2.75.
        const float box = kRailCornerReach + outward - lead + gauge.diameter / 2;
        // For a left turn the pipe that bends right is crossed backwards.
        Make("pipe-corner", {gauge.diameter, box, box}, {}, direction < 0)
            .PutEntryAt(at * Pose{aside + kForward * lead, {}});
        if (!isOuter) continue;
        Pipe(gauge.diameter, at * Pose{aside, {}}, stub);
        Pipe(gauge.diameter, end * Pose{aside - kForward * stub, {}}, stub);
    }
    const float toBend = (stub + gauge.diameter * TanHalf(45)) / 2;
    path_.insert(path_.end(), {at.PointToWorld(kForward * toBend), end.PointToWorld(-kForward * toBend), end.position});
    at = end;
}

} // namespace velk
