/*
 * Drives a dialog's visibility from a single alpha, which SetAlpha copies to the canvas group and,
 * if wanted, to the scale. Show and Hide set it at once, while the fades tween it and decide only
 * at the end whether the object stays active. Switching the object on or off in turn runs OnOpen
 * or OnClose, so subclasses hook in there. A separate closing flag locks the buttons as soon as
 * the dialog is told to go.
 */
#include "ui/generic_dialog.h"

#include "app/globals.h"
#include "ball/audio.h"
#include "platform/scene/fields.h"

namespace velk {

VELK_COMPONENT(GenericDialog);

namespace {

constexpr float kFadeDelay = 0.03f;
constexpr float kFaintestAlpha = 0.0001f;

bool IsStartingUp() {
    return Globals::appState == AppState::init || Globals::appState == AppState::unknown;
}

} // namespace

void GenericDialog::Describe(Fields& fields) {
    fields.Add("closeWithClickOutside", closeWithClickOutside);
    fields.Add("scaleWithAlpha", scaleWithAlpha);
}

void GenericDialog::OnCreate() {
    canvasGroup = object().Get<CanvasGroup>();
    // The size at alpha 1, taken before any fade can shrink the object.
    initialScale = object().localScale();
}

void GenericDialog::OnFirstFrame() {
    if (!canvasGroup) canvasGroup = object().Get<CanvasGroup>();
    // The group's own alpha is the starting state, so a group at 0 makes the dialog invisible here
    // and inactive below.
    if (canvasGroup) SetAlpha(canvasGroup->alpha);
    // A fade that has just begun may still be at alpha 0, and settling the state now would switch
    // the dialog off in mid opening.
    if (!tweenAlpha.isRunning()) UpdateActiveState();
}

void GenericDialog::OnEnable() {
    // Objects that become active during startup are not being opened for the player, so their
    // opening work is skipped.
    if (!IsStartingUp()) OnOpen();
}

void GenericDialog::OnDisable() {
    if (!IsStartingUp() && !isQuitting) OnClose();
}

void GenericDialog::Show() {
    SetClosing(false);
    SetAlpha(1);
    UpdateActiveState();
}

void GenericDialog::Hide() {
    SetClosing(true);
    SetAlpha(0);
    UpdateActiveState();
}

void GenericDialog::SetAlpha(float targetAlpha) {
    alpha = targetAlpha;
    if (!canvasGroup) canvasGroup = object().Get<CanvasGroup>();
    if (canvasGroup) canvasGroup->alpha = alpha;
    // Always scaled from the initial size, never from the current one, so repeated fades do not
    // add up: alpha 0.5 gives half of it.
    if (scaleWithAlpha) object().setLocalScale(initialScale * alpha);
}

void GenericDialog::UpdateActiveState() {
    object().setActive(alpha > kFaintestAlpha);
}

void GenericDialog::FadeTo(float targetAlpha, float duration) {
    const bool closes = targetAlpha <= kFaintestAlpha;
    // Opening takes longer than closing: left to run, it could end last and strand the dialog on the screen.
    if (closes && !closing) KillTweenAlpha();
    // Set only after the check above, which needs to know whether the dialog was already closing.
    SetClosing(closes);
    // A hidden dialog is inactive, so it must be switched on before it can be seen fading in; this
    // is also what triggers OnOpen.
    object().setActive(true);
    tweenAlpha = Tween::To(this, alpha, targetAlpha, duration).Eased(Ease::InSine).Delayed(kFadeDelay).Unscaled();
    // The tween changes only the number, so each step has to carry it over to the group and the
    // scale.
    tweenAlpha.OnUpdate([this] { SetAlpha(alpha); }).OnComplete([this] { UpdateActiveState(); });
}

void GenericDialog::FadeIn(bool withSound, float duration) {
    FadeTo(1, duration);
    if (withSound) Audio::PlaySoundWindowOpen();
}

void GenericDialog::FadeOut(bool withSound, float duration) {
    FadeTo(0, duration);
    if (withSound) Audio::PlaySoundWindowClose();
}

void GenericDialog::SetClosing(bool isClosing) {
    closing = isClosing;
    if (canvasGroup) canvasGroup->interactable = !closing;
}

void GenericDialog::KillTweenAlpha() {
    // The member is emptied first, so it no longer refers to the tween being stopped.
    std::exchange(tweenAlpha, {}).Kill();
}

void GenericDialog::DoAnimationPulseScale(Graphic& target, float fromScale, float toScale, float duration) {
    // Two pulses at once would fight over the scale, so the earlier one ends first.
    tweenScale.Kill();
    target.object().setLocalScale(Vec3(fromScale));
    tweenScale = Tween::Scale(target.object(), Vec3(toScale), duration).Eased(Ease::OutCubic).Unscaled();
}

void GenericDialog::DoAnimationPulseColor(Graphic& target, Color fromColor, Color toColor, float duration) {
    tweenColor.Kill();
    target.setColor(fromColor);
    tweenColor = target.TweenColor(toColor, duration).Eased(Ease::OutCubic);
}

} // namespace velk
