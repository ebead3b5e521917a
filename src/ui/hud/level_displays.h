#pragma once

#include <array>

#include "economy/economy_variable_settings.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/generic_dialog.h"

namespace velk {

/// The running time of the level.
class DisplayGameTime : public GenericDialog {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Reset(); }
    void OnAfterFrame() override;

    void Reset() { UpdateTime(0); }
    void UpdateTime(float timeInSeconds);

    Ref<Text> minsecText, hundredsText;
};

/// A display with a bar that drains as the level's time runs.
class DisplayWithBar : public GenericDialog {
public:
    void Describe(Fields& fields) override;
    void Show() override;
    void Hide() override;

    Ref<Image> slider, sliderBg;

private:
    void ShowBar(bool show);
};

/// On a mastered level: the best time, and a bar that is empty once the run has taken as long.
class DisplayGameBestTime : public DisplayWithBar {
public:
    void Describe(Fields& fields) override;
    void OnAfterFrame() override;

    /// Writes the texts only.
    void UpdateTime(float timeInSeconds);
    void SetTime(float timeInSeconds);
    /// Keeps `displayTime`.
    void Reset();

    Ref<Text> minsecText, hundredsText;
    float displayTime = 0; ///< At 0 the bar stands still.
};

/// The points that the run can still earn, and a bar that drains until the next of them is lost.
class DisplayGamePoints : public DisplayWithBar {
public:
    static constexpr int kPoints = EconomyVariableSettings::maxPointsForLevel;

    void Describe(Fields& fields) override;
    void OnEnable() override { Reset(); }
    void OnAfterFrame() override;

    void Reset();

    std::array<Ref<Image>, kPoints> points;
    int currentPoints = kPoints;

private:
    std::array<float, kPoints> timesForLevel{}; ///< The limits, slowest first.
    float pointStartTime = 0;                   ///< The last limit that was passed.
};

/// The mark of the wildcard mode. Its object is switched on and off from outside.
class DisplayWildcardGame : public GenericDialog {
public:
    void Describe(Fields& fields) override;

    Ref<Image> image;
};

} // namespace velk
