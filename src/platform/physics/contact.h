#pragma once

#include "platform/core/math.h"

namespace velk {

class Collider;
class SceneObject;

/// A touch between two solid colliders, as one side sees it. It is only good during the call that reports it.
struct Contact {
    Collider& collider;    ///< The one that was touched.
    SceneObject& object;   ///< That collider's object.
    Vec3 point;            ///< In the world, where the touch began.
    Vec3 normal;           ///< From the other side towards one's own.
    Vec3 relativeVelocity; ///< The other's minus one's own, before the impact.
};

/// For a component beside a collider, or beside the body that the collider belongs to. Contacts need a dynamic body on
/// one side, and are reported after the step in which they began. Whoever hears of a beginning hears of its end: at
/// once when a collider is disabled or destroyed or its body changes kind, and otherwise after a step, ahead of that
/// step's beginnings.
class ContactListener {
public:
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

protected:
    ~ContactListener() = default;
};

/// For a component on a trigger, or on what enters it. Triggers notice the solid colliders of bodies, dynamic or
/// kinematic. Entries and exits pair up as contacts do.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// After each later step that it spends inside.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

} // namespace velk
