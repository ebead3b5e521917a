#pragma once

#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic.h"
#include "platform/core/event.h"

namespace velk {

/// The base of every dialog, popover, counter and display. One alpha drives the whole of it through the canvas group
/// on its object, and with it its scale and whether the object is active. All its tweens run on real time.
///
/// A dialog that starts hidden is written active with a group alpha of 0: its first frame then switches it off.
class GenericDialog : public CanvasElement {
public:
    /// The lengths of the standard fades.
    static constexpr float kOpenSeconds = 0.08f;
    static constexpr float kCloseSeconds = 0.05f;

    /// A dialog has opened and filled its texts.
    static inline Event<> DialogEnabledEvent;
    /// The lives counter has counted a reward up.
    static inline Event<> DialogFinishedUpdatingEvent;
    static void FireDialogEnabledEvent() { DialogEnabledEvent.Raise(); }
    static void FireDialogFinishedUpdatingEvent() { DialogFinishedUpdatingEvent.Raise(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    /// These call OnOpen and OnClose, except while the app starts or quits.
    void OnEnable() override;
    void OnDisable() override;
    void OnAppQuit() override { isQuitting = true; }

    /// At once, and without a sound.
    virtual void Show();
    virtual void Hide();

    /// Leaves the active state as it is.
    void SetAlpha(float targetAlpha);
    void UpdateActiveState();

    /// Activates the object at once, and settles its state at the end. A fade that is running goes on beside it,
    /// except that closing ends an opening.
    void FadeTo(float targetAlpha, float duration);
    void FadeIn(bool withSound, float duration);
    void FadeOut(bool withSound, float duration);
    /// It was last told to go. Its buttons are locked from then on, so that a hasty second tap does nothing.
    bool isClosing() const { return closing; }
    void KillTweenAlpha();
    static void StopTween(const Tween& tween) { tween.Kill(); }

    void DoAnimationPulseScale(Graphic& target, float fromScale, float toScale, float duration);
    void DoAnimationPulseColor(Graphic& target, Color fromColor, Color toColor, float duration);

    Ref<CanvasGroup> canvasGroup;
    bool isBusy = false; ///< It is animating a reward, and the modal stack must leave it open.
    bool closeWithClickOutside = true;
    Vec3 initialScale{1};
    float alpha = 1;
    bool scaleWithAlpha = true;

protected:
    /// The work of opening and of closing: the object became active, or inactive.
    virtual void OnOpen() {}
    virtual void OnClose() {}

private:
    void SetClosing(bool isClosing);

    Tween tweenAlpha, tweenScale, tweenColor;
    bool closing = false;
    bool isQuitting = false;
};

} // namespace velk
