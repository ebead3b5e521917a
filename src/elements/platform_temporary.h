#pragma once

#include <memory>
#include <vector>

#include "elements/timing.h"
#include "platform/core/color.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace velk {

class BoxCollider;
class Material;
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
    /// What it shares with the other slabs until it is touched, so that all of them can be drawn at once.
    std::vector<std::shared_ptr<Material>> untouched;
    std::vector<Color> originalColors;
    bool running = false;
    OwnClock myTime;
};

} // namespace velk
