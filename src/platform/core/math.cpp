/*
 * Implements the scalar, vector and rotation helpers on top of glm. Normalizing a vector goes
 * through UnitOrZero, so one too short to have a direction becomes zero, and AngleAxis and
 * LookRotation test for that zero. Rotation blends are normalized again, because a rotation is
 * expected to have length 1.
 */
#include "platform/core/math.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace velk {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : Vector();
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Near the vertical, the cross product with up would shrink towards zero, so forward takes its
    // place.
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

float WrappedDegrees(double radians) {
    // Rounding noise just below zero would otherwise read as almost a full turn.
    constexpr double kNoise = 1e-4;
    const double degrees = radians * (180 / glm::pi<double>());
    return static_cast<float>(degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0));
}

} // namespace

float InverseLerp(float from, float to, float value) {
    // The ends may be in falling order: 4 between 10 and 0 gives 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxDistance) {
    return std::abs(to - from) <= maxDistance ? to : from + Sign(to - from) * maxDistance;
}

float Repeat(float value, float length) {
    // Flooring wraps negatives upward, so -30 with a length of 360 gives 330; the clamp catches
    // rounding at the ends.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 this is 340, which becomes a turn of -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger number; the smallest normal float keeps it above zero.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

int RoundToInt(double value) {
    // A NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}
Vec3 ClampLength(Vec3 v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = Distance(from, to);
    // The zero test matters when maxDistance is negative, where equal points would otherwise
    // divide by zero.
    return distance == 0 || distance <= maxDistance ? to : from + (to - from) / distance * maxDistance;
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    // Rounding can push the cosine just past 1 or -1, where acos gives NaN.
    return lengths < 1e-15f ? 0 : Degrees(std::acos(Clamp(Dot(a, b) / lengths, -1, 1)));
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quat FromEuler(Vec3 angles) {
    // The rightmost factor acts first.
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis, so yaw takes it all.
    if (level < 1e-5) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(Radians(angle), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    const Vec3 x = Normalized(Cross(up, z));
    // With `forward` along `up` there is no sideways axis left, so the shortest turn from +z is
    // used.
    if (x == Vec3()) return RotationBetween(kForward, z);
    return glm::quat_cast(Mat3(x, Cross(z, x), z));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const float cosine = Dot(a, b);
    // Opposite directions have a cross product near zero and so no axis; any perpendicular one
    // serves for the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // Normalizing halves the angle: at 90 degrees the cosine is 0 and the cross product has length
    // 1, which gives 0.707 for both, the cosine and sine of 45.
    return Normalized(Quat(1 + cosine, Cross(a, b)));
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse only for a rotation of length 1.
    return glm::conjugate(rotation);
}
Quat Normalized(Quat rotation) {
    return glm::normalize(rotation);
}
Quat Slerp(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so flipping the sign picks the shorter
    // arc.
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute value keeps the angle within 180 degrees.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) {
    return glm::inverse(matrix);
}

} // namespace velk
