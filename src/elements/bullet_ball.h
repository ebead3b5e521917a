#pragma once

#include "elements/projectile.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/contact.h"

namespace velk {

/// Flies along its parent's z axis at one speed, whatever it hits, and is gone at the end of its line.
class BulletBall : public Projectile, public ContactListener {
public:
    float speed = 0;
    Vec3 endPosition;
    /// Planes at which its picture could be cut off. Nothing reads them.
    bool startClip = false, endClip = false;
    Vec4 startClipPlaneCoef, endClipPlaneCoef;
    Ref<AudioSource> soundSource;
    AudioClipPtr soundCollision; ///< Optional.

    /// With `shrink` it dwindles to nothing towards the end.
    void Shot(Vec3 start, Vec3 end, float flightSpeed, bool shrink);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStep() override;
    void OnContactBegin(const Contact& contact) override;

private:
    void KeepOnLine();

    Vec3 direction;
    float distanceTotal = 0;
    bool finalShrink = true;
};

} // namespace velk
