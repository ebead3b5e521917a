/*
 * Keeps a number on screen in step with the economy, or counts it up as a reward flies in. The
 * target value and the displayed one are held apart; each frame compares them, and a difference
 * rewrites the label and makes it pulse. While syncing is on, economy changes set the target,
 * whereas AddAnimated moves it step by step. Its sequence runs in a fixed order: flight, count,
 * optional return to syncing, then OnAddFinished.
 */
#include "ui/hud/counter.h"

#include "economy/economy.h"
#include "platform/scene/fields.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

constexpr float kPulseScale = 1.5f;
// A larger reward counts faster, and takes no longer than one of this size.
constexpr int kMostCountSteps = 10;
constexpr float kSyncDelay = 0.05f;

} // namespace

void Counter::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    FlowTiming::Describe(fields);
    fields.Add("button", button).Required();
    fields.Add("background", background).Required();
    fields.Add("label", label).Required();
    fields.Add("icon", icon).Required();
    fields.Add("animationFlow", animationFlow).Required();
    fields.Add("animationValueDuration", animationValueDuration).AtLeast(0);
}

void Counter::OnFirstFrame() {
    GenericDialog::OnFirstFrame();
    if (syncWithEconomy && Economy::hasInstance()) SyncWithEconomyOnce();
    // Set directly, so that the first number appears without a pulse or a drop.
    displayedValue = value;
    label->setText(std::to_string(value));
}

void Counter::OnFrame() {
    TryUpdateDisplayValue();
    TryUpdateDisplayStyle();
}

void Counter::OnEconomyChanged(int) {
    if (syncWithEconomy) SyncWithEconomyOnce();
}

void Counter::SetSyncWithEconomy(bool state) {
    syncWithEconomy = state;
    if (state) SyncWithEconomyOnce();
}

void Counter::UpdateValue(float newValue) {
    // The count passes in fractions, and only a new whole number changes the label: 3.6 shows as
    // 4, and 3.9 then changes nothing.
    value = RoundToInt(newValue);
    TryUpdateDisplayValue();
}

void Counter::TryUpdateDisplayValue() {
    if (displayedValue == value) return;
    // Only a fall of exactly one counts, such as 5 to 4; a fall from 5 to 3 just pulses.
    if (displayedValue == value + 1) OnDropByOne();
    displayedValue = value;
    label->setText(std::to_string(value));
    DoAnimationPulseScale(*label, kPulseScale, 1, animationValueDuration);
}

float Counter::AddAnimated(int howMany, const CanvasRect* from, float flowSize, bool syncAfter) {
    const Tween sequence = Tween::Sequence(this).Unscaled();
    if (from) {
        const Token token = FlowToken();
        // Copies only the timing part of this counter, so that the flying icons keep the same pace
        // as the waits and the count below.
        static_cast<FlowTiming&>(*animationFlow) = *this;
        animationFlow->Show(token.sprite, *from, icon->rectTransform(), howMany, flowSize, token.sound, token.volume);
        sequence.Wait(animationInitialDelay + animationMoveDuration);
    }

    // The start is fixed at the moment of the call, not after the flight: with 3 shown and 25
    // added, the count runs from 3 to 28.
    const auto start = [now = static_cast<float>(value)] { return now; };
    const auto show = [this](float counted) { UpdateValue(counted); };
    const float countSeconds = GetAddAnimationDuration(howMany, false, false);
    sequence.Then(Tween::To(this, start, show, start() + howMany, countSeconds).Eased(Ease::Linear));

    if (syncAfter) {
        sequence.Wait(kSyncDelay).Call([] {
            // Looked up when the step runs, since the interface may be gone by then.
            if (UserInterface* interface = UserInterface::GetInstance()) interface->SyncDisplays(true);
        });
    }
    sequence.Call([this] { OnAddFinished(); });
    // The pointer serves as a yes or no: with an origin, the delay and the flight are included.
    // The short pause before syncing is not.
    return GetAddAnimationDuration(howMany, from, from);
}

float Counter::GetAddAnimationDuration(int howMany, bool includeInitialDelay, bool includeMoveDuration) const {
    // There is one interval between two steps, so 4 lives take 3 intervals, and 25 are cut to 10
    // steps and take 9.
    return animationInterval * (std::clamp(howMany, 0, kMostCountSteps) - 1) +
           (includeInitialDelay ? animationInitialDelay : 0) + (includeMoveDuration ? animationMoveDuration : 0);
}

} // namespace velk
