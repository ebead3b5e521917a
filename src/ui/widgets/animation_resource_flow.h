#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/canvas/image.h"

namespace velk {

/// How a stream of icons moves. Times are real seconds.
struct FlowTiming {
    void Describe(Fields& fields);

    Ease animationEase = Ease::Linear;
    float animationInitialDelay = 0.4f;
    float animationMoveDuration = 0.2f; ///< Of one icon.
    float animationInterval = 0.07f;    ///< From one icon to the next.
};

/// Sends the icons of a reward flying to a counter.
class AnimationResourceFlow : public Component, public FlowTiming {
public:
    void Describe(Fields& fields) override;

    /// Flies `count` icons, or as many as there are, each `size` wide; the clip sounds as each lands.
    /// Returns how long that takes. The interface counts as animating meanwhile.
    float Show(const Sprite& sprite, const CanvasRect& from, const CanvasRect& to, int count, float size,
               const AudioClipPtr& clip, float volumeScale);
    void Stop();

    std::vector<Ref<Image>> animationImages;

private:
    std::vector<Tween> animationTweens;
};

} // namespace velk
