/*
 * Throws the ball off a pad when it enters the trigger, with a sound and a short bob of the pad.
 * The trigger's own object and the pad are separate, so removing the trigger's renderer leaves the
 * pad in sight.
 */
#include "elements/trampoline.h"

#include "ball/audio.h"
#include "ball/ball_behaviour.h"
#include "ball/positional_sound.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"

namespace velk {
namespace {

constexpr float kBobHeight = 0.4f, kBobSeconds = 0.08f;

} // namespace

VELK_COMPONENT(Trampoline);

void Trampoline::Describe(Fields& fields) {
    fields.Add("force", force);
    fields.Add("trampoline", trampoline).Required();
}

void Trampoline::OnFirstFrame() {
    if (MeshRenderer* renderer = object().Get<MeshRenderer>()) renderer->Destroy();
}

void Trampoline::OnTriggerEnter(Collider& other) {
    if (!BallBehaviour::IsBall(other.object())) return;
    RigidBody& ball = *other.body();
    const Vec3 normal = object().up();
    // The speed along the normal is replaced, not added to: on a level pad with a force of 10, (3,
    // -8, 0) becomes (3, 10, 0).
    ball.setVelocity(ProjectOnPlane(ball.velocity(), normal) + normal * force);
    PlaySound();
    DoAnimation();
}

void Trampoline::PlaySound() {
    Audio::PlaySoundTrampoline(&FixtureSource(object()));
}

void Trampoline::DoAnimation() {
    // The rest height is read only once. Were it read at each hit, a hit during a bob would take
    // the raised height for the rest, and the pad would creep upward.
    if (!trampolineInitialY) trampolineInitialY = trampoline->localPosition().y;
    animationSeq.Kill();
    animationSeq = Tween::Sequence(this);
    animationSeq.Then(MovePadTo(*trampolineInitialY + kBobHeight)).Then(MovePadTo(*trampolineInitialY));
}

Tween Trampoline::MovePadTo(float y) {
    const Vec3 place = trampoline->localPosition();
    return Tween::MoveLocal(*trampoline, {place.x, y, place.z}, kBobSeconds).Eased(Ease::Linear);
}

} // namespace velk
