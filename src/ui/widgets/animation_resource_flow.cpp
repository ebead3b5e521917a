/*
 * Flies copies of one sprite from one place to another, one after the other, using a fixed set of
 * images. Show dresses and places the images and gives each a delayed tween; the landing of the
 * last one calls Stop. Stop ends the flights, hides the images and clears the interface's
 * animating flag, and can also be called early.
 */
#include "ui/widgets/animation_resource_flow.h"

#include "ball/audio.h"
#include "platform/scene/fields.h"
#include "ui/user_interface.h"

namespace velk {

VELK_COMPONENT(AnimationResourceFlow);

namespace {

// The icons keep their shape, so in a box this high their width alone decides their size.
constexpr float kIconBoxHeight = 500;

// Does nothing while there is no user interface.
void SetInterfaceAnimating(bool animating) {
    if (UserInterface* interface = UserInterface::GetInstance()) interface->isAnimating = animating;
}

} // namespace

void FlowTiming::Describe(Fields& fields) {
    fields.Add("animationEase", animationEase);
    fields.Add("animationInitialDelay", animationInitialDelay).AtLeast(0);
    fields.Add("animationMoveDuration", animationMoveDuration).AtLeast(0);
    fields.Add("animationInterval", animationInterval).AtLeast(0);
}

void AnimationResourceFlow::Describe(Fields& fields) {
    FlowTiming::Describe(fields);
    fields.Add("animationImages", animationImages).Required();
}

float AnimationResourceFlow::Show(const Sprite& sprite, const CanvasRect& from, const CanvasRect& to, int count,
                                  float size, const AudioClipPtr& clip, float volumeScale) {
    // A negative count flies nothing, and one above the number of images is cut down to it.
    const int flying = std::clamp(count, 0, static_cast<int>(animationImages.size()));
    const auto departure = [this](int index) { return animationInitialDelay + index * animationInterval; };
    // Only the last landing clears the flag, so without icons it must not be set.
    if (flying > 0) SetInterfaceAnimating(true);

    for (int i = 0; i < flying; ++i) {
        Image& image = *animationImages[i];
        SceneObject& icon = image.object();
        image.setSprite(sprite);
        image.rectTransform().setSize({size, kIconBoxHeight});
        icon.setPosition(from.object().position());

        const Tween flight = Tween::Move(icon, to.object().position(), animationMoveDuration);
        // An icon is shown only once its own delay is over, so those still waiting do not pile up
        // at the start.
        flight.Eased(animationEase).Delayed(departure(i)).Unscaled().OnStart([&icon] { icon.setActive(true); });
        // The flow is held as a Ref and tested on landing, since the component may be gone by
        // then. All flights last equally long, so the highest index is never due before the
        // others.
        flight.OnComplete([&icon, clip, volumeScale, flow = Ref(this), isLast = i == flying - 1] {
            icon.setActive(false);
            Audio::PlayShotSound(clip, volumeScale);
            if (isLast && flow) flow->Stop();
        });
        animationTweens.push_back(flight);
    }
    // Departure of the last icon plus its flight: with the default times, three icons take 0.4 + 2
    // * 0.07 + 0.2 = 0.74 seconds.
    return departure(flying - 1) + animationMoveDuration;
}

void AnimationResourceFlow::Stop() {
    // The member is emptied before the first Kill, so the loop walks a list of its own.
    for (const Tween& flight : std::exchange(animationTweens, {})) flight.Kill();
    for (Image* image : animationImages) image->object().setActive(false);
    SetInterfaceAnimating(false);
}

} // namespace velk
