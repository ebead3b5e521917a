#pragma once

#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/generic_dialog.h"
#include "ui/widgets/animation_resource_flow.h"

namespace velk {

/// A number in the top bar. It follows the economy, unless a dialog holds it still so as to animate a reward into it.
class Counter : public GenericDialog, public FlowTiming {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetSyncWithEconomy(bool state);
    void SyncWithEconomyOnce() { value = EconomyValue(); }
    void Add(int howMany) { value += howMany; }
    /// Rounds it, and shows it at once.
    void UpdateValue(float newValue);
    void TryUpdateDisplayValue();

    /// Flies icons of width `flowSize` in from `from`, if that is given, and counts up. With `syncAfter` all counters
    /// then follow the economy again. Returns the seconds until the count is done.
    float AddAnimated(int howMany, const CanvasRect* from, float flowSize, bool syncAfter);
    float GetAddAnimationDuration(int howMany, bool includeInitialDelay, bool includeMoveDuration) const;

    Ref<Button> button;
    Ref<Image> background, icon;
    Ref<Text> label;
    Ref<AnimationResourceFlow> animationFlow;
    int value = 888;         ///< What it shows, or is about to.
    int displayedValue = -1; ///< What the label says.
    bool syncWithEconomy = true;
    float animationValueDuration = 0.25f; ///< Of the label's pulse.

protected:
    /// What flies into a counter.
    struct Token {
        Sprite sprite;
        AudioClipPtr sound;
        float volume;
    };

    /// The label's colour when little is left.
    static constexpr Color kLowColor{1, 71 / 255.f, 71 / 255.f, 1};

    virtual int EconomyValue() const = 0;
    virtual Token FlowToken() const = 0;
    virtual void TryUpdateDisplayStyle() {}
    virtual void OnDropByOne() {}
    virtual void OnAddFinished() {}

    void OnEconomyChanged(int delta);
};

} // namespace velk
