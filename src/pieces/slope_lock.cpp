/*
 * Works out a slope's angle from the length and height of its handle, or one of these from the
 * angle. ApplyLock first puts the locked sizes back, then either reads the angle or sets the size
 * that is free. It remembers the locks of the last call to notice when one is turned on.
 */
#include "pieces/slope_lock.h"

#include "pieces/slope_shape.h"
#include "platform/scene/fields.h"

namespace velk {
namespace {

// Level or upright, a slope's length or height would have no end.
constexpr float kFlattestAngle = 1;
constexpr float kSteepestAngle = 89;

/// The level stretch at the top of a slope of that thickness.
float LipLength(float thickness, float angle) {
    return thickness * std::tan(Radians(angle / 2));
}

} // namespace

void SlopeLock::DescribeLock(Fields& fields) {
    fields.Add("angle", angle);
    fields.Add("lockLenght", lockLenght);
    fields.Add("lockHeight", lockHeight);
}

void SlopeLock::CopyLock(const SlopeLock& other) {
    angle = other.angle;
    lockLenght = other.lockLenght;
    lockHeight = other.lockHeight;
}

float SlopeLock::thickness() const {
    return ControllerGeneric::floorHeight;
}

float SlopeLock::GetAngle() const {
    const Vec3 size = handle().localScale();
    return Incline(size.z, size.y, thickness()).angle;
}

// This and the next method solve the same triangle. With a thickness of 1, an angle of 45 and a
// height of 3, the length is 0.41 + 2 / 1 = 2.41; that length and angle give the height of 3 back.
void SlopeLock::SeteazaUnghiPastrezaInaltimea(float unghi) {
    SetHandleLength(LipLength(thickness(), unghi) + (handle().localScale().y - thickness()) / std::tan(Radians(unghi)));
}

void SlopeLock::SeteazaUnghiPastreazaLungimea(float unghi) {
    SetHandleHeight(thickness() + std::tan(Radians(unghi)) * (handle().localScale().z - LipLength(thickness(), unghi)));
}

void SlopeLock::SetHandleHeight(float height) {
    const Vec3 size = handle().localScale();
    handle().setLocalScale({size.x, height, size.z});
}

void SlopeLock::SetHandleLength(float length) {
    const Vec3 size = handle().localScale();
    handle().setLocalScale({size.x, size.y, length});
}

void SlopeLock::ApplyLock() {
    const bool isFirst = std::exchange(init, false);
    if (isFirst) angle = StartingAngle();
    // A size is recorded on the first call and whenever its lock goes on. While the lock holds,
    // any other scaling of that axis is undone below.
    if (lockLenght && (isFirst || !lockLenghtOld)) lockedLenght = handle().localScale().z;
    if (lockHeight && (isFirst || !lockHeightOld)) lockedHeight = handle().localScale().y;
    lockLenghtOld = lockLenght;
    lockHeightOld = lockHeight;

    if (lockLenght) SetHandleLength(lockedLenght);
    if (lockHeight) SetHandleHeight(lockedHeight);
    if (lockLenght == lockHeight) {
        angle = GetAngle();
        return;
    }
    angle = Clamp(angle, kFlattestAngle, kSteepestAngle);
    lockHeight ? SeteazaUnghiPastrezaInaltimea(angle) : SeteazaUnghiPastreazaLungimea(angle);
}

} // namespace velk
