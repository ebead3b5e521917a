#pragma once

#include "platform/audio/audio_source.h"
#include "platform/physics/contact.h"

namespace velk {

class RigidBody;

/// What the two sound emitters share: they judge an impact by how much their body's velocity changed within a step.
class ImpactEmitter : public Component, public ContactListener {
public:
    AudioClipPtr sound;
    bool playOnCollision = true;
    bool playOnAngularVelocityChange = false; ///< Also sounds when the spin jumps, as when a box tips onto a face.
    float soundScale = 1;
    Ref<AudioSource> soundSource;

    void Describe(Fields& fields) override;

protected:
    /// Takes the object's body and adds the impact source.
    void Attach();
    float VelocityChange() const;
    bool SpinJumped() const;
    void RememberMotion();
    /// `volume` is before the `soundScale`.
    void PlayImpact(float volume);

    Ref<RigidBody> rigidbody;

private:
    Vec3 prevVelocity, prevAngularVelocity;
};

} // namespace velk
