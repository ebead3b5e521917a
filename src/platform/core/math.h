#pragma once

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise.
/// Vectors start as zero, rotations and matrices as the identity.
namespace velk {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// Unlike std::clamp it accepts crossed bounds: the lower one is tried first.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// -1 below zero, otherwise 1.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

/// Blends numbers, vectors or colours; `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two ends, from 0 to 1.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxDistance);
/// Wraps into [0, length].
float Repeat(float value, float length);
/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);
/// Blends along the shortest turn.
float LerpAngle(float from, float to, float t);
/// Equal but for rounding.
bool Approximately(float a, float b);
/// Halves go to the even neighbour; what an int cannot hold saturates.
int RoundToInt(double value);

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// The vector without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// From 0 to 180; 0 when either vector has no length.
float Angle(Vec3 a, Vec3 b);
bool IsFinite(Vec3 v);

/// Turns about z, then x, then y. A positive x pitches the nose down, a positive y turns it to the right.
Quat FromEuler(Vec3 angles);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// Turns +z onto `forward`, with +y as near to `up` as it can be. The identity when `forward` has no length.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that takes one direction onto another.
Quat RotationBetween(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat Normalized(Quat rotation);
/// Blends at an even pace along the shortest arc; `t` is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);
/// A cheaper blend whose pace is not quite even.
Quat Lerp(const Quat& from, const Quat& to, float t);
float Angle(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
Mat4 Inverse(const Mat4& matrix);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

} // namespace velk
