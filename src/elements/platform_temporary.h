#pragma once

#include <vector>

#include "elements/timing.h"
#include "platform/core/color.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace velk {

class BoxCollider;
class MeshRenderer;

/// A slab that greys once the ball has touched it and then vanishes. It is back whenever the ball or the world is
/// reset.
class PlatformTemporary : public Component, public ContactListener {
public:
    float fadeTime = 2;

    /// Starts the fade.
    void Activate();
    void Disappear() { SetPresent(false); }
    void SetFadeTime(float duration) { fadeTime = duration; }
    void Reset();

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnStep() override;
    void OnContactBegin(const Contact& contact) override;

private:
    void SetPresent(bool present);
    /// 1 is its full colour, 0 all grey.
    void Tint(float colorfulness);

    Ref<BoxCollider> theCollider;
    Ref<MeshRenderer> theRenderer;
    std::vector<Color> originalColors;
    bool running = false;
    OwnClock myTime;
};

} // namespace velk
