#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace velk {

class MeshRenderer;
class RigidBody;

/// What a spawner fires. A world reset removes it.
class Projectile : public Component {
public:
    Vec3 startPosition;
    Vec3 startScale;
    bool isAlive = false;

    void OnCreate() override;

protected:
    /// Puts it at the start, in sight.
    void Appear(Vec3 start);
    /// Over the last quarter of its way it shrinks to nothing. Returns whether it has come that far.
    bool ShrinkNearTheEnd(float covered, float way);
    /// Takes it out of sight and out of play now, and out of the scene at the end of the frame.
    virtual void Vanish();

    Ref<MeshRenderer> renderer;
    Ref<RigidBody> rigidbody;
};

} // namespace velk
