#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace velk {

class BallBehaviour;
class Template;
struct Contact;

/// What the player sees of the ball, on the object "BallWhirl". It follows the ball, turns its z axis along the axis
/// that the ball rolls about, and spins its inner part about that.
class BallWhirl : public Component {
public:
    static BallWhirl* GetInstance();

    void Hide();
    void Show();
    /// Drops it in from above. Returns the seconds after which the ball may move.
    float Appear();
    /// Throws sparks, and dust when the hit came from below.
    void OnObjectCollision(const Contact& collision, float collisionIntensity);

    // The same following, from given values in place of the ball's.
    void SetPosition(Vec3 pos);
    void SetAspect(Vec3 velocity, Vec3 angularVelocity);
    void SetDirection(Vec3 angularVelocity);
    void SetRotation(Vec3 angularVelocity);

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnStep() override;
    void OnAfterFrame() override;

    Ref<SceneObject> rotationParent; ///< The inner part.
    std::shared_ptr<const Template> particlesHit, particlesPuff;
    bool isActive = true;

private:
    /// The turn of the body, and the spin of its inner part.
    struct Attitude {
        Quat turn, spin;
    };

    bool isFollowing() const { return !freezed && isActive && ball; }
    void TurnTowardLookVelocity(float fraction);
    Routine DropIn();

    static inline Ref<BallWhirl> instance;

    bool freezed = false;
    Ref<BallBehaviour> ball;
    Vec3 lookVelocity; ///< The axis that it turns toward.
    /// It turns in physics steps; frames show it between the last two, as they do the ball's position.
    Attitude attitude, previousAttitude;
    double lastStepTime = 0;
};

} // namespace velk
