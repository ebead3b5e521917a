#pragma once

#include "platform/scene/component.h"
#include "platform/scene/tween.h"

namespace velk {

class MeshRenderer;

/// A quad in front of the camera that darkens the view.
class FadeToBlack : public Component {
public:
    /// Null unless the scene has an object "FadeToBlack".
    static FadeToBlack* GetInstance();

    void FadeIn(float duration, Ease ease) { FadeTo(1, duration, ease); }
    void FadeOut(float duration, Ease ease) { FadeTo(0, duration, ease); }
    void SetAlpha(float alpha);

    void OnFirstFrame() override;

private:
    void FadeTo(float target, float duration, Ease ease);
    void UpdateAlpha();

    static inline Ref<FadeToBlack> instance;

    float alpha = 0;
    Tween tweenAlpha;
    Color initColor;
    Ref<MeshRenderer> renderer;
};

} // namespace velk
