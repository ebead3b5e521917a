/*
 * Shows a level's running time, best time and remaining points. The displays read the level time
 * after each frame and keep no clock of their own. The two with a bar derive its fill from that
 * time, one against a single best time, the other against a row of limits that it passes one after
 * another.
 */
#include "ui/hud/level_displays.h"

#include "economy/economy.h"
#include "platform/scene/fields.h"
#include "play/game.h"
#include "ui/time_text.h"

namespace velk {

VELK_COMPONENT(DisplayGameTime);
VELK_COMPONENT(DisplayGameBestTime);
VELK_COMPONENT(DisplayGamePoints);
VELK_COMPONENT(DisplayWildcardGame);

namespace {

constexpr Color kLostPointColor{0.118f, 0.118f, 0.118f, 1};
constexpr float kLoseSeconds = 0.1f;

} // namespace

void DisplayGameTime::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("minsecText", minsecText).Required();
    fields.Add("hundredsText", hundredsText).Required();
}

void DisplayGameTime::OnAfterFrame() {
    UpdateTime(Game::levelTime());
}

void DisplayGameTime::UpdateTime(float timeInSeconds) {
    WriteTime(*minsecText, *hundredsText, timeInSeconds);
}

void DisplayWithBar::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("slider", slider).Required();
    fields.Add("sliderBg", sliderBg).Required();
}

void DisplayWithBar::Show() {
    GenericDialog::Show();
    ShowBar(true);
}

void DisplayWithBar::Hide() {
    GenericDialog::Hide();
    ShowBar(false);
}

void DisplayWithBar::ShowBar(bool show) {
    slider->object().setActive(show);
    sliderBg->object().setActive(show);
}

void DisplayGameBestTime::Describe(Fields& fields) {
    DisplayWithBar::Describe(fields);
    fields.Add("minsecText", minsecText).Required();
    fields.Add("hundredsText", hundredsText).Required();
}

void DisplayGameBestTime::OnAfterFrame() {
    // With a best time of 30 and 12 seconds gone, the fill is (30 - 12) / 30 = 0.6. The test for 0
    // also keeps the division valid.
    if (displayTime != 0) slider->setFillAmount((displayTime - Game::levelTime()) / displayTime);
}

void DisplayGameBestTime::UpdateTime(float timeInSeconds) {
    WriteTime(*minsecText, *hundredsText, timeInSeconds);
}

void DisplayGameBestTime::SetTime(float timeInSeconds) {
    displayTime = timeInSeconds;
    UpdateTime(timeInSeconds);
}

void DisplayGameBestTime::Reset() {
    UpdateTime(0);
    slider->setFillAmount(1);
}

void DisplayGamePoints::Describe(Fields& fields) {
    DisplayWithBar::Describe(fields);
    fields.Add("points", points).Required();
}

void DisplayGamePoints::Reset() {
    currentPoints = kPoints;
    pointStartTime = 0;
    // Cleared first, since the economy may give fewer limits than there are points, or none be
    // asked for without a level. Limits not filled in stay 0.
    timesForLevel = {};
    if (Game::currentLevelNumber > 0) {
        const std::vector<float> times = Economy::GetPointTimesForLevel(Game::currentLevelNumber);
        std::copy_n(times.begin(), std::min(times.size(), timesForLevel.size()), timesForLevel.begin());
    }
    for (Image* point : points) point->CrossFade(kWhite, 0);
    slider->setFillAmount(1);
}

void DisplayGamePoints::OnAfterFrame() {
    const float time = Game::levelTime();
    // A fall before the first checkpoint starts the time over without a restart, and all points can be earned again.
    if (time < pointStartTime) Reset();
    if (currentPoints == 0) return;

    // With limits 40, 30, 20 and three points left, the bar drains from 0 to 20 and stands at 0.75
    // after 5 seconds. Past 20 the third point darkens and the bar starts again for the stretch
    // from 20 to 30.
    const float limit = timesForLevel[currentPoints - 1];
    // Two equal limits leave a stretch of no length, so the bar is shown full instead of dividing
    // by zero.
    slider->setFillAmount(limit == pointStartTime ? 1 : 1 - (time - pointStartTime) / (limit - pointStartTime));
    // A time exactly on the limit still keeps the point. At most one point goes in a frame; later
    // frames catch up.
    if (time <= limit) return;
    points[--currentPoints]->CrossFade(kLostPointColor, kLoseSeconds);
    pointStartTime = limit;
}

void DisplayWildcardGame::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("image", image);
}

} // namespace velk
