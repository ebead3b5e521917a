#pragma once

#include "ui/hud/counter.h"

namespace velk {

/// The lives. It turns red when they run low and green while none are spent, and marks each one that goes.
/// Every animated add ends by raising DialogFinishedUpdatingEvent.
class DisplayAllLives : public Counter {
public:
    enum class DisplayStyle { normal, wildcard, lowValue };

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void ShowMinusOne();
    void StopMinusOne();
    /// Puts the mark so far along its way.
    void UpdateMinusOne(float lerpValue);

    Ref<Image> infinity, imageMinusOne;
    DisplayStyle currentDisplayStyle = DisplayStyle::normal;

private:
    int EconomyValue() const override;
    Token FlowToken() const override;
    void TryUpdateDisplayStyle() override;
    void OnDropByOne() override { ShowMinusOne(); }
    void OnAddFinished() override { FireDialogFinishedUpdatingEvent(); }

    Tween sequenceMinusOne;
};

} // namespace velk
