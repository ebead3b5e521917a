#pragma once

#include "elements/projectile.h"
#include "platform/scene/tween.h"

namespace velk {

class Collider;

/// Slides out of its spawner, is let go with a nudge, and shrinks away once it has fallen far enough.
class RollingBall : public Projectile {
public:
    float speed = 10;           ///< Nothing reads it.
    float destroyYLimit = -100; ///< The height, from its start, at which it is gone.

    void Shot(Vec3 startPos);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    Routine SlideOut(Vec3 end);
    void LetGo();
    void Vanish() override;

    Tween moveTween;
    Ref<Collider> collider;
    Vec3 currentPosition;
};

} // namespace velk
