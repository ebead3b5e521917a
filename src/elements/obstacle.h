#pragma once

#include "platform/audio/audio_source.h"
#include "platform/physics/contact.h"

namespace velk {

class RigidBody;

/// Sounds when its body is hit, the louder the more the hit changed its velocity.
class Obstacle : public Component, public ContactListener {
public:
    AudioClipPtr soundHit;
    Ref<AudioSource> soundSource;
    bool angularVelocitySound = false; ///< Also sounds when the spin jumps, as when a box tips onto a face.

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnStep() override;
    void OnContactBegin(const Contact& contact) override;

private:
    Ref<RigidBody> rigidbody;
    Vec3 prevVelocity, prevAngularVelocity;
};

} // namespace velk
