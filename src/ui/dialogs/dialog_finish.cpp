/*
 * Shows the result of a finished level: the run's time beside the time to beat, the points gained
 * and the reward for a new record. OnOpen blocks touch and calls UpdateDialogData, which compares
 * the run with the state from the level's start, lays out the dialog and starts the animation. The
 * last step of that animation gives touch back. The buttons then restart, leave or share, and
 * sharing draws its card on first use. The old and new points and times are shared by all these
 * steps, so they must be set before anything else is worked out.
 */
#include "ui/dialogs/dialog_finish.h"

#include "play/game.h"
#include "services/share_screenshot.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/dialogs/notices.h"
#include "ui/hud/display_all_lives.h"
#include "ui/hud/display_all_points.h"
#include "ui/time_text.h"

namespace velk {
namespace {

constexpr int kAllPoints = EconomyVariableSettings::maxPointsForLevel;

// A mastered level needs a row for the note on free play, or for the new record.
constexpr float kPlainHeight = 920;
constexpr float kMasteredHeight = 1040;
constexpr Vec2 kTimesPosition{0, 520};
// The longer caption makes way for the badge of the next point.
constexpr Vec2 kBestCaptionPosition{290, 80};
constexpr Vec2 kTimeForCaptionPosition{240, 80};
constexpr Vec2 kMasteredNoticePosition{0, 23};

constexpr float kSecondsBeforePoints = 0.4f;
constexpr float kSecondsPerPoint = 0.2f;
constexpr float kPointLandingScale = 1.5f;
constexpr float kSecondsBeforeInput = 0.25f;
constexpr float kBlinkPhaseSeconds = 0.2f;
constexpr float kFlyingLifeSize = 60;

} // namespace

VELK_COMPONENT(DialogFinish);

void DialogFinish::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("titleLabel", titleLabel).Required();
    fields.Add("titlePoints", titlePoints).Required();
    fields.Add("leftTimeMinSec", leftTimeMinSec).Required();
    fields.Add("leftTimeHundreds", leftTimeHundreds).Required();
    fields.Add("leftTimeMinSecDif", leftTimeMinSecDif).Required();
    fields.Add("leftTimeHundredsDif", leftTimeHundredsDif).Required();
    fields.Add("rightTimeImageBg", rightTimeImageBg).Required();
    fields.Add("rightTimeLabel", rightTimeLabel).Required();
    fields.Add("rightTimeLabelPoint", rightTimeLabelPoint).Required();
    fields.Add("rightTimeImagePoint", rightTimeImagePoint).Required();
    fields.Add("rightTimeMinSec", rightTimeMinSec).Required();
    fields.Add("rightTimeHundreds", rightTimeHundreds).Required();
    fields.Add("rightTimeMinSecDif", rightTimeMinSecDif).Required();
    fields.Add("rightTimeHundredsDif", rightTimeHundredsDif).Required();
    fields.Add("parentTimeDisplay", parentTimeDisplay).Required();
    fields.Add("parentFreePlayDescription", parentFreePlayDescription).Required();
    fields.Add("parentNewRecord", parentNewRecord).Required();
    fields.Add("textQuantityRecordReward1", textQuantityRecordReward1).Required();
    fields.Add("textNewRecord", textNewRecord).Required();
    fields.Add("recordAnimationOrigin", recordAnimationOrigin).Required();
    fields.Add("buttonReplay", buttonReplay).Required();
    fields.Add("buttonMenu", buttonMenu).Required();
    fields.Add("buttonShareFacebook", buttonShareFacebook).Required();
    fields.Add("buttonShareTwitter", buttonShareTwitter).Required();
    fields.Add("buttonShareOther", buttonShareOther).Required();
    fields.Handler("OnButtonReplay", this, &DialogFinish::OnButtonReplay);
    fields.Handler("OnButtonMenu", this, &DialogFinish::OnButtonMenu);
    fields.Handler("OnButtonShareFacebook", this, &DialogFinish::OnButtonShareFacebook);
    fields.Handler("OnButtonShareTwitter", this, &DialogFinish::OnButtonShareTwitter);
    fields.Handler("OnButtonShareOther", this, &DialogFinish::OnButtonShareOther);
}

void DialogFinish::OnOpen() {
    parentTimeDisplay->setAnchoredPosition(kTimesPosition);
    SetShown(false, buttonShareFacebook, buttonShareTwitter, buttonShareOther);
    Economy::SharingFinishedEvent.Add(this, &DialogFinish::OnSharingFinishedEvent);
    // Stays off until OnAnimationFinish, so no button can be pressed while points and lives are
    // still being added.
    UserInterface::setTouchActive(false);
    // A card from an earlier opening shows another run, so the first share has to draw a new one.
    shareScreenShotReady = false;
    UpdateDialogData();
    Ui().ShowInGameDarken(nullptr, kHalfDark);
    LogUIEvent("Game", "Finish");
    FireDialogEnabledEvent();
}

void DialogFinish::OnClose() {
    Economy::SharingFinishedEvent.RemoveAll(this);
    sequenceNewRecord.Kill();
    Ui().HideInGameDarken();
}

void DialogFinish::UpdateDialogData() {
    // The run is measured against the snapshot from the level's start; without one, a default
    // LevelData stands in.
    const LevelData before = Ui().levelDataOnLevelStart.value_or(LevelData());
    levelNumber = Game::currentLevelNumber;
    oldPoints = before.currentPoints;
    oldTime = before.record;
    newTime = Game::levelTime();
    newPoints = Economy::GetNumberOfPointsForTime(levelNumber, newTime);

    titleLabel->setText("Level " + std::to_string(levelNumber));
    // Only the old points are lit here, and AppendNewPoints lights the rest one by one.
    LightPoints(titlePoints, oldPoints);
    textQuantityRecordReward1->setText(AsGain(Economy::livesForRecord()));
    WriteTime(*leftTimeMinSec, *leftTimeHundreds, newTime);
    SetShown(false, leftTimeMinSecDif, leftTimeHundredsDif);

    const Comparison comparison = Compare();
    // No next point means that all points are held, whether from before or since this run.
    const bool mastered = !comparison.nextPoint;
    ShowComparison(comparison);
    rectTransform().setHeight(mastered ? kMasteredHeight : kPlainHeight);
    // The free play note and the record row are never shown together.
    parentFreePlayDescription->setActive(mastered && !isNewRecord());
    parentNewRecord->setActive(isNewRecord());

    Economy::Save();
    Animate();
}

// A record needs all points from before this run, so the run that first reaches them does not
// count as one. An equal time is no record either.
bool DialogFinish::isNewRecord() const {
    return oldPoints == kAllPoints && newTime < oldTime;
}

// Picks the time on the right. With all points held before, it is the better of the old and new
// times, with a gap only if this run was slower: 60 against a new 70 shows 60 with a gap, 60
// against 55 shows 55 without. A run that has just earned the last point shows its own time.
// Otherwise it is the time for the next point: 2 old and 3 new points, with more to earn, ask for
// point 4.
DialogFinish::Comparison DialogFinish::Compare() const {
    if (oldPoints == kAllPoints) return {std::min(oldTime, newTime), newTime > oldTime, std::nullopt};
    if (newPoints == kAllPoints) return {newTime, false, std::nullopt};
    // A worse run takes no points away, so the next goal follows from the better of the two
    // results.
    const int earned = std::max(oldPoints, newPoints);
    return {TimeForNextPoint(levelNumber, earned), true, earned + 1};
}

void DialogFinish::ShowComparison(const Comparison& comparison) {
    const auto& [time, hasGap, nextPoint] = comparison;
    SetShown(true, rightTimeLabel, rightTimeImageBg, rightTimeMinSec, rightTimeHundreds);
    rightTimeLabel->setText(nextPoint ? "TIME FOR" : "BEST");
    rightTimeLabel->rectTransform().setAnchoredPosition(nextPoint ? kTimeForCaptionPosition : kBestCaptionPosition);
    SetShown(nextPoint.has_value(), rightTimeLabelPoint, rightTimeImagePoint);
    if (nextPoint) rightTimeLabelPoint->setText(std::to_string(*nextPoint));

    WriteTime(*rightTimeMinSec, *rightTimeHundreds, time);
    SetShown(hasGap, rightTimeMinSecDif, rightTimeHundredsDif);
    // The sign is passed apart from the amount. A shown time of 60 and a new time of 70 give -10,
    // written as a "-" and 10 seconds.
    const float gap = time - newTime;
    if (hasGap) WriteTime(*rightTimeMinSecDif, *rightTimeHundredsDif, std::abs(gap), gap > 0 ? "+" : "-");
}

void DialogFinish::Animate() {
    // Unscaled, so the animation keeps its pace whatever the game's time scale is.
    const Tween sequence = Tween::Sequence(this).Unscaled();
    if (newPoints > oldPoints) AppendNewPoints(sequence);
    if (isNewRecord()) {
        AppendRecordReward(sequence);
        BlinkNewRecord();
    }
    // Added in every case, since this step gives touch back; without points or a record it comes
    // after 0.25 seconds. Two new points make it 0.4 + 2 * 0.2 + 0.25 = 1.05 seconds.
    sequence.Wait(kSecondsBeforeInput).Call([this] { OnAnimationFinish(); });
}

void DialogFinish::AppendNewPoints(const Tween& sequence) {
    sequence.Wait(kSecondsBeforePoints);
    // The old count is also the index of the first unlit point: going from 1 to 3 lights indices 1
    // and 2.
    for (int i = oldPoints; i < newPoints; ++i) {
        // The point is captured by value because the step runs after the loop has ended.
        sequence.Call([point = titlePoints[i]] {
            point->object().setLocalScale(Vec3(kPointLandingScale));
            point->setColor(kWhite);
            Audio::PlaySoundPoint();
            Ui().displayAllPoints->Add(1);
        });
        // Shrinks the point from the 1.5 times size set by the step before, so that it seems to
        // land.
        sequence.Then(Tween::Scale(titlePoints[i]->object(), Vec3(1), kSecondsPerPoint).Eased(Ease::OutCubic));
    }
    // Reached only when this run added points, so the notice opens just when the last point is
    // newly earned.
    if (newPoints < kAllPoints) return;
    Ui().dialogFinish5Points->rectTransform().setAnchoredPosition(kMasteredNoticePosition);
    sequence.Call([] { Ui().OpenModalDialog(Ui().dialogFinish5Points, false, true); });
}

void DialogFinish::AppendRecordReward(const Tween& sequence) {
    const int lives = Economy::livesForRecord();
    sequence.Call(
        [this, lives] { Ui().displayAllLives->AddAnimated(lives, recordAnimationOrigin, kFlyingLifeSize, false); });
    // Holds the sequence while the lives fly, so touch does not return before they have landed.
    sequence.Wait(Ui().displayAllLives->GetAddAnimationDuration(lives, true, true));
}

void DialogFinish::BlinkNewRecord() {
    // Full alpha comes first, because the color read next is the one that each blink returns to.
    textNewRecord->setAlpha(1);
    const Color shown = textNewRecord->color();
    // A sequence of its own, since it loops without end and would keep the main one from ever
    // reaching its last step. OnClose stops it.
    sequenceNewRecord = Tween::Sequence(this).Unscaled().Looped(Tween::kForever);
    // One round fades out, holds, fades in and holds, 0.2 seconds each, so it takes 0.8 seconds.
    for (const Color phase : {shown.WithAlpha(0), shown})
        sequenceNewRecord.Then(textNewRecord->TweenColor(phase, kBlinkPhaseSeconds)).Wait(kBlinkPhaseSeconds);
}

void DialogFinish::OnAnimationFinish() {
    UserInterface::setTouchActive(true);
}

void DialogFinish::OnButtonReplay() {
    Leave("Finish - Replay");
    // The mode has to be set before the restart below. It depends on this run's points, not on
    // those held before.
    if (newPoints == kAllPoints) Game::currentGameMode = GameMode::NormalWildcard;
    Ui().OnRestartGame();
}

void DialogFinish::OnButtonMenu() {
    Leave("Finish - Next");
    Ui().ExitLevel(0, nullptr);
}

void DialogFinish::Leave(std::string_view analyticsValue) {
    Audio::PlaySoundButton();
    LogUIEvent("Game", analyticsValue);
    FadeOut(true, kCloseSeconds);
    SetShown(false, Ui().dialogsTouchCatcher);
}

void DialogFinish::Share(SocialManager::SharePlatform platform) {
    Audio::PlaySoundButton();
    LogUIEvent("Game", "Finish - " + std::string(NameOf(platform)));
    ShowWaiting();
    Run(StartShare(platform));
}

Routine DialogFinish::StartShare(SocialManager::SharePlatform platform) {
    // Gives the waiting display a frame to appear before the card is drawn and written.
    co_await NextFrame();
    // Once written, the card serves every further share of this opening. A failed write leaves the
    // flag false, so the next share tries again.
    if (!shareScreenShotReady) {
        ShareScreenshot::TakeScreenshotInstant(levelNumber, newTime, isNewRecord());
        shareScreenShotReady = !ShareScreenshot::screenshotImagePath().empty();
        co_await NextFrame();
        co_await NextFrame();
    }
    // The path is empty if no card was written, and the share is still passed on.
    Economy::Share(platform, false, ShareScreenshot::screenshotImagePath());
}

// The result is ignored, because the waiting display must go after a failure as well.
void DialogFinish::OnSharingFinishedEvent(bool) {
    HideWaiting();
}

} // namespace velk
