/*
 * Runs the clip: it starts the cues together, each with its own delay, and counts real time until
 * kSeconds have passed. The end of that time, the close button and the back key all lead to
 * Finish, which removes the clip and reports whether it was watched.
 */
#include "platform/online/house_clip.h"

#include <cmath>

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/input/input.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"

namespace velk {

VELK_COMPONENT(HouseClip);

void HouseClip::Cue::Describe(Fields& fields) {
    fields.Add("of", of).Required();
    fields.Add("at", at).Between(0, kSeconds);
    fields.Add("seconds", seconds).Between(0, kSeconds).Required();
    fields.Add("ease", ease);
    fields.Add("swings", swings).AtLeast(1);
    fields.Add("moveBy", moveBy);
    fields.Add("turnTo", turnTo);
    fields.Add("scaleTo", scaleTo);
}

void HouseClip::Cue::Play() const {
    const auto schedule = [this](const Tween& tween) {
        // Unscaled keeps the movements in step with `elapsed`, which also runs on real time.
        tween.Delayed(at).Eased(ease).Looped(swings, Tween::Loop::Yoyo).Unscaled();
    };
    SceneObject* object = of;
    if (moveBy) schedule(Tween::MoveLocal(*object, Vec3(*moveBy, 0), seconds).Relative());
    if (scaleTo) schedule(Tween::Scale(*object, Vec3(*scaleTo), seconds));
    if (turnTo) {
        // The turn starts from angle 0, whatever rotation the object had before.
        const auto turn = [object](float angle) { object->setLocalEuler({0, 0, angle}); };
        schedule(Tween::To(
            object, [] { return 0.f; }, turn, *turnTo, seconds));
    }
}

void HouseClip::Describe(Fields& fields) {
    fields.Add("countdown", countdown).Required();
    fields.Add("progress", progress).Required();
    fields.Add("cues", cues);
    fields.Handler("Close", this, &HouseClip::Close);
}

void HouseClip::OnCreate() {
    for (const Cue& cue : cues) cue.Play();
    ShowProgress();
}

void HouseClip::OnFrame() {
    elapsed += Time::RealDelta();
    ShowProgress();
    if (elapsed >= kSeconds) Finish(true);
}

// Last in the frame, so that the game is still in the background when it sees the same key.
void HouseClip::OnAfterFrame() {
    if (Input::WentDown(Key::Back)) Close();
}

void HouseClip::ShowProgress() {
    // Rounded up, so 4.2 seconds left show as 5, and 0 appears only at the end.
    countdown->setText(std::to_string(static_cast<int>(std::ceil(kSeconds - elapsed))));
    progress->setFillAmount(elapsed / kSeconds);
}

void HouseClip::Finish(bool watchedToTheEnd) {
    // The time may run out in the same frame as the back key goes down; only the first call
    // counts.
    if (!isLive()) return;
    object().setActive(false);
    object().Destroy();
    // Raised last, because HouseAds announces the next video from here, and its HasVideo refuses
    // while the clip is live.
    finished.Raise(watchedToTheEnd);
}

} // namespace velk
