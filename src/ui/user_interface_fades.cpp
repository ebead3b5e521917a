// The black screen, the top menu's fade and the highlight.

#include "platform/canvas/canvas.h"
#include "ui/dialogs/button_notifications.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/hud/counter.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

// Fades and pulses parts of the interface with tweens whose handles the controller keeps, so that
// a new one can end the one before it. The black screen is animated through its own colour, at
// once or after a delay. The top menu's alpha lives in alphaTopMenu, and SetTopMenuAlpha hands it
// on to the counters and buttons. The highlight scales one rectangle at a time, held in
// highlightRect until StopHighlighting lets it go.
constexpr float kTopMenuFadeSpeed = 5;
constexpr float kSecondsBetweenPulses = 1;
constexpr float kPulseSeconds = 0.5f;

} // namespace

void UserInterface::FadeBlackScreen(float alpha, float duration) {
    // Goes by the target alpha, not the current one: a fade to 0 ends with the image disabled, one
    // to 0.5 leaves it enabled.
    const auto settle = [this, alpha] { blackScreen->setEnabled(alpha != 0); };
    if (duration == 0) {
        blackScreen->setAlpha(alpha);
        return settle();
    }
    StopFadeBlackScreen();
    // An earlier fade to 0 has left the image disabled, and the new one would then run unseen.
    blackScreen->setEnabled(true);
    tweenFadeBlackScreen =
        blackScreen->TweenColor(blackScreen->color().WithAlpha(alpha), duration).Eased(Ease::Linear).OnComplete(settle);
}

void UserInterface::FadeBlackScreenDelayed(float alpha, float duration, float delay) {
    Run(FadeBlackScreenLater(alpha, duration, delay));
}

Routine UserInterface::FadeBlackScreenLater(float alpha, float duration, float delay) {
    if (delay > 0) co_await Seconds(delay);
    co_await NextFrame();
    co_await EndOfFrame();
    FadeBlackScreen(alpha, duration);
}

void UserInterface::StopFadeBlackScreen() {
    // The member is emptied before the kill, so it never keeps the handle of a dead fade.
    std::exchange(tweenFadeBlackScreen, {}).Kill();
}

void UserInterface::ShowLoading(float fadeDuration, float alpha) {
    FadeBlackScreen(alpha, fadeDuration);
    SetShown(true, loadingImage);
}

void UserInterface::HideLoading(float fadeDuration) {
    FadeBlackScreen(0, fadeDuration);
    SetShown(false, loadingImage);
}

void UserInterface::FadeTopMenu(float alpha, float speed) {
    // The distance left sets the time, so a fade that turns round halfway keeps its speed: at
    // speed 5, from 0 to 1 takes 0.2 seconds, from 0.5 to 1 only 0.1.
    const float duration = std::abs(alpha - alphaTopMenu) / speed;
    if (duration == 0) return SetTopMenuAlpha(alpha);
    StopFadeTopMenu();
    tweenFadeTopMenu = Tween::To(this, alphaTopMenu, alpha, duration).Eased(Ease::Linear).Unscaled();
    // The tween changes only the number; this step carries each new value to the elements.
    tweenFadeTopMenu.OnUpdate([this] { SetTopMenuAlpha(alphaTopMenu); });
    tweenFadeTopMenu.OnComplete([this, alpha] { SetTopMenuAlpha(alpha); });
}

void UserInterface::FadeInTopMenu() {
    SetTopMenuInteractable(true);
    FadeTopMenu(1, kTopMenuFadeSpeed);
}

void UserInterface::FadeOutTopMenu() {
    SetTopMenuInteractable(false);
    FadeTopMenu(0, kTopMenuFadeSpeed);
}

void UserInterface::StopFadeTopMenu() {
    std::exchange(tweenFadeTopMenu, {}).Kill();
}

void UserInterface::SetTopMenuAlpha(float alpha) {
    alphaTopMenu = alpha;
    const auto fade = [alpha](GenericDialog& element) {
        element.scaleWithAlpha = false;
        element.SetAlpha(alpha);
    };
    for (Counter* counter : counters()) fade(*counter);
    fade(*buttonNotifications);
    for (const auto& button : {buttonMusic, buttonSound, buttonHelp})
        button->object().GetOrAdd<CanvasGroup>().alpha = alpha;
}

void UserInterface::SetTopMenuInteractable(bool interactable) {
    for (Counter* counter : counters()) counter->button->setInteractable(interactable);
    for (const auto& button : {buttonMusic, buttonSound, buttonHelp, buttonNotifications->button})
        button->setInteractable(interactable);
}

void UserInterface::StartHighlighting(CanvasRect* targetRect, float scaleTo, float scaleInit) {
    // Has to come before highlightRect changes, or the old rectangle would keep whatever size its
    // pulse had reached.
    StopHighlighting(scaleInit);
    highlightRect = targetRect;
    SetHightlightScale(scaleInit);

    // Each pulse starts at its peak and shrinks: with scaleInit 1 and scaleTo 1.2 the rectangle
    // rests for a second, jumps to 1.2, eases back to 1 in half a second, and starts over.
    const auto peak = [=] { return scaleInit * scaleTo; };
    const auto setScale = [this](float scale) { SetHightlightScale(scale); };
    highlightSequence = Tween::Sequence(this)
                            .Wait(kSecondsBetweenPulses)
                            .Then(Tween::To(this, peak, setScale, scaleInit, kPulseSeconds).Eased(Ease::OutCubic))
                            .Looped(Tween::kForever)
                            .Unscaled();
}

void UserInterface::StopHighlighting(float scaleInit) {
    std::exchange(highlightSequence, {}).Kill();
    // Works through highlightRect, which is therefore cleared last.
    SetHightlightScale(scaleInit);
    highlightRect = nullptr;
}

void UserInterface::SetHightlightScale(float scale) {
    if (highlightRect) highlightRect->object().setLocalScale(Vec3(scale));
}

} // namespace velk
