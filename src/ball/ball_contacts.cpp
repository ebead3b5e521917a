// What the ball touches, and how that sounds and shows.

#include "ball/audio.h"
#include "ball/ball_behaviour.h"
#include "ball/ball_whirl.h"
#include "ball/orbit_camera.h"
#include "ball/rolling_sound.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "util/layers.h"

namespace velk {
namespace {

using Zemlorak::Utils::IsInLayerMask;

// An impact is judged by the square of the change in the ball's velocity.
constexpr float kIntensityPerSquaredChange = 0.005f;
// Applied before sound and shake, so both are softened: 0.08 becomes 0.02.
constexpr float kLowCollisionShare = 0.25f;
// A gentler one is heard, but not seen.
constexpr float kVisibleIntensity = 0.01f;
// Measured above the visible threshold, so the shake is full from an intensity of 2.01.
constexpr float kIntensityOfFullShake = 2;
constexpr float kFullShakeSeconds = 0.2f;
constexpr float kFullShakeMagnitude = 0.15f;

// Identity is decided by address, so something that is already listed gets no second entry.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    if (std::ranges::find(list, &item, &Ref<T>::get) == list.end()) list.emplace_back(item);
}

/// Also drops those that were destroyed.
template <class T>
void Remove(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const Ref<T>& held) { return !held || held.get() == &item; });
}

} // namespace

// A driven ball gathers no contacts. Before the first touch they are listed but make no impact, so
// settling on the spawn point is silent. Whatever it touches, a free ball ends the camera's
// lateral view.
void BallBehaviour::OnContactBegin(const Contact& contact) {
    if (rigidbody->isKinematic()) return;
    AddOnce(currentContacts, contact.collider);
    if (!initState) ShowImpact(contact);
    if (IsInLayerMask(contact.object, noVerticalCameraLayers)) AddOnce(noVerticalContacts, contact.object);
    UpdateCameraLock();
    if (OrbitCamera* camera = OrbitCamera::GetInstance(); camera && camera->lateralView) camera->EndLateralView();
}

// There is no kinematic check here, unlike at the beginning: a ball that was stopped while
// touching something must still be able to let go of it.
void BallBehaviour::OnContactEnd(const Contact& contact) {
    Remove(currentContacts, contact.collider);
    Remove(noVerticalContacts, contact.object);
    UpdateCameraLock();
}

// Must follow each change to `noVerticalContacts`, since the camera holds a copy of the answer.
void BallBehaviour::UpdateCameraLock() const {
    if (OrbitCamera* camera = OrbitCamera::GetInstance()) camera->lockVertical = !noVerticalContacts.empty();
}

void BallBehaviour::ShowImpact(const Contact& contact) {
    const Vec3 change = contact.relativeVelocity + rigidbody->velocity();
    // A change of 10 gives 100 * 0.005 = 0.5, heard at half volume. The excess of 0.49 gives a
    // shake share of 0.245, so about 0.05 seconds at a magnitude of 0.037.
    float intensity = Dot(change, change) * kIntensityPerSquaredChange;
    if (contact.object.tag() == "LowCollision") intensity *= kLowCollisionShare;

    // Whatever is not on a pipe layer sounds like floor. The cap keeps the volume at 1 from a
    // squared change of 200 on.
    if (IsInLayerMask(contact.object, soundRollPipeLayers))
        Audio::PlaySoundCollisionPipe(std::min(intensity, 1.f));
    else
        Audio::PlaySoundCollisionFloor(std::min(intensity, 1.f));

    const float excess = intensity - kVisibleIntensity;
    if (excess <= 0) return;
    const float shake = Clamp01(excess / kIntensityOfFullShake);
    if (OrbitCamera* camera = OrbitCamera::GetInstance())
        camera->Shake(shake * kFullShakeSeconds, shake * kFullShakeMagnitude);
    // The excess is passed on without the cap that the shake has.
    if (BallWhirl* whirl = BallWhirl::GetInstance()) whirl->OnObjectCollision(contact, excess);
}

void BallBehaviour::UpdateRollingSoundTargets() {
    // Leaving the ground sets just the volume target to zero; the pitch target stays, so the
    // fading sound does not change its tone.
    soundRollVolume = 0;
    if (!isGrounded) return;

    const auto floor = std::ranges::find_if(currentContacts, [this](const Collider* touched) {
        return touched && IsInLayerMask(touched->object(), soundRollFloorLayers);
    });
    const bool isOnFloor = floor != currentContacts.end();
    // The ground check reaches past the ball's skin, so it can be grounded with no contact. The
    // last mode then stays, rather than flicking to pipe.
    if (!currentContacts.empty())
        Audio::SetRollingSoundMode(isOnFloor ? Audio::RollingMode::floor : Audio::RollingMode::pipe);

    // Being carried makes no sound.
    const RigidBody* carrier = isOnFloor ? (*floor)->object().Get<RigidBody>() : nullptr;
    // On a platform moving at 3, a ball with that same velocity counts as 0 here, while its pitch
    // still follows its own speed of 3.
    soundRollVolume = RollingVolumeAt(carrier ? Distance(velocity, carrier->velocity()) : velocityMagnitude);
    soundRollPitch = RollingPitchAt(velocityMagnitude);
}

} // namespace velk
