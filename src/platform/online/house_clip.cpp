#include "platform/online/house_clip.h"

#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace velk {

VELK_COMPONENT(HouseClip);

void HouseClip::Describe(Fields& fields) {
    fields.Handler("Close", this, &HouseClip::Close);
}

void HouseClip::OnFrame() {
    elapsed += Time::RealDelta();
    if (elapsed >= kSeconds) Finish(true);
}

void HouseClip::Finish(bool watchedToTheEnd) {
    if (!isLive()) return;
    object().setActive(false);
    object().Destroy();
    finished.Raise(watchedToTheEnd);
}

} // namespace velk
