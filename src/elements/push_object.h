#pragma once

#include "elements/level_element.h"
#include "platform/core/math.h"

namespace velk {

class Collider;
class MeshRenderer;

/// A box or ball that the player can push about. Once it has fallen far enough it is out, until the world is reset.
class PushObject : public LevelElement {
public:
    float fallDistance = 50;
    bool dead = false;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    void OnLevelReady() override;
    void OnWorldReset() override;
    void OnGameFreeze();
    void OnGameUnfreeze();
    void SetDead(bool isDead);
    void SetMotion(Vec3 velocity, Vec3 angularVelocity);

    Vec3 initialPosition;
    Quat initialRotation;
    Ref<MeshRenderer> renderer;
    Ref<Collider> collider;
    Vec3 freezedVelocity, freezedAngularVelocity; ///< What it goes on with after a pause.
};

} // namespace velk
