// What the interface does during a level: pause, death and respawn, checkpoints, finish and restart.

#include "platform/core/log.h"
#include "play/game.h"
#include "ui/dialogs/dialog_finish.h"
#include "ui/dialogs/dialog_no_lives.h"
#include "ui/dialogs/dialog_no_lives_wildcard.h"
#include "ui/dialogs/dialog_pause.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/hud/level_displays.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

// Each spawn waits for the screen to turn black.
constexpr float kDeathFadeSeconds = 0.5f;
// Runs the interface side of a level. Death, reset and restart share one pattern: input goes off,
// the screen fades to black, and Game::Respawn gets the same number of seconds, so that the spawn
// falls in the dark. OnWillRespawn then decides whether the spawn goes on through FinishRespawn,
// which lifts the black and returns input, or is held back behind a dialog about lives. An ad that
// ends during a level puts the same question again.
constexpr float kResetFadeSeconds = 0.25f;
constexpr float kRevealSeconds = 0.3f;

// The checkpoint label grows and rises, and fades on the way.
constexpr float kLabelSeconds = 0.6f;
constexpr float kLabelStartScale = 0.25f;
constexpr Vec2 kLabelFrom{0, 300}, kLabelTo{0, 400};
constexpr float kLabelFadeDelay = 0.3f, kLabelFadeSeconds = 0.25f;

/// A pause straight after a resume leaves the buttons uncovered for a moment; a reset then would wait for ever on a
/// clock that stands still.
bool AreLevelButtonsIdle() {
    return Game::dying() || Game::gameState == GameState::Paused;
}

} // namespace

void UserInterface::ShowLevelDisplays(int levelNumber) {
    const LevelData* level = Economy::GetLevelData(levelNumber);
    // A mastered level has no points left to show, so its best time takes their place. A level
    // without data counts as not mastered.
    if (level && level->isMastered()) {
        displayGamePoints->Hide();
        displayGameBestTime->Show();
        displayGameBestTime->displayTime = level->record;
        displayGameBestTime->UpdateTime(level->record);
    } else {
        displayGameBestTime->Hide();
        displayGamePoints->Show();
    }
    SetShown(Game::currentGameMode == GameMode::NormalWildcard, displayWildcardGame);
}

void UserInterface::HideLevelDisplays() {
    displayGameTime->Hide();
    displayGamePoints->Hide();
    displayGameBestTime->Hide();
}

void UserInterface::OnButtonPause() {
    if (AreLevelButtonsIdle()) return;
    Audio::PlaySoundButton();
    Game::Pause();
    dialogPause->FadeIn(true, GenericDialog::kOpenSeconds);
}

void UserInterface::OnButtonReset() {
    if (AreLevelButtonsIdle()) return;
    Audio::PlaySoundButton();
    LogUIEvent("Game", "Respawn");
    OnResetGame();
}

void UserInterface::OnResetGame() {
    setTouchActive(false);
    Game::setTouchActive(false);
    // Marks the ball as dying, which makes AreLevelButtonsIdle true, so a second press during the
    // fade does nothing.
    Game::setDying(true);
    FadeBlackScreen(1, kResetFadeSeconds);
    Game::Respawn(false, kResetFadeSeconds);
}

void UserInterface::OnWillDie() {
    setTouchActive(false);
    FadeBlackScreen(1, kDeathFadeSeconds);
    Game::Respawn(false, kDeathFadeSeconds);
}

void UserInterface::OnWillRespawn() {
    // Only a normal game with no lives left is held back; the other modes go on even at 0.
    if (Economy::lives() != 0 || Game::currentGameMode != GameMode::Normal) return FinishRespawn();

    Log::Info("Respawn Canceled - showing no lives dialog");
    setTouchActive(true);
    SetShown(false, loadingImage);
    FadeBlackScreenDelayed(0, kRevealSeconds, 0);
    // After an ad this can run a second time for a spawn that is already cancelled.
    if (Game::gameState != GameState::CanceledSpawn) Game::CancelRespawn();
    // A player whose video could not be shown has already declined the wildcard.
    if (Economy::wildcards() > 0 && !dialogNoLivesNew->isLive())
        dialogNoLivesWildcard->FadeIn(true, GenericDialog::kOpenSeconds);
    else
        dialogNoLivesNew->FadeIn(true, GenericDialog::kOpenSeconds);
}

void UserInterface::FinishRespawn() {
    // The state has to be read before ContinueRespawn moves the game on.
    if (Game::gameState == GameState::CanceledSpawn) SetShown(false, loadingImage);
    Game::ContinueRespawn();
    setTouchActive(true);
    // A dialog may have left this set, and the ball would then go on ignoring the finger.
    touchCatched = false;
    FadeBlackScreenDelayed(0, kRevealSeconds, 0);
}

void UserInterface::OnAdFinished() {
    // Lives gained from the ad let the spawn go on; if there are still none, the dialog comes
    // back.
    if (Game::gameState != GameState::NoGame) OnWillRespawn();
    OnRewardedAdFinished();
}

void UserInterface::OnRewardedAdFinished() {
    setTouchActive(true);
    Audio::StartMusic(Audio::MusicMode::unknown, kMusicFadeSpeed);
}

void UserInterface::OnGameWillFinish() {
    setTouchActive(false);
    // The counters stand still from here until OnRestartGame or SettleMenu lets them follow the
    // economy again.
    SyncDisplays(false);
}

void UserInterface::OnGameFinish() {
    if (IsScored(Game::currentGameMode)) dialogFinish->FadeIn(true, GenericDialog::kOpenSeconds);
}

void UserInterface::OnRestartGame() {
    if (IsScored(Game::currentGameMode)) {
        // Only the record of this run is renewed. levelDataOnGameStart stays, so the map later
        // animates the points of the whole visit.
        if (const LevelData* level = Economy::GetLevelData(Game::currentLevelNumber))
            levelDataOnLevelStart = level->Copy();
        displayGameTime->UpdateTime(0);
        displayGamePoints->Reset();
        displayGameBestTime->Reset();
        // Comes after the resets, since it writes the record into the best time. It also swaps the
        // points for that time if the last run mastered the level.
        ShowLevelDisplays(Game::currentLevelNumber);
    }
    setTouchActive(false);
    SyncDisplays(true);
    FadeBlackScreen(1, kResetFadeSeconds);
    // Has to come before the respawn, whose wait would not end on a stopped clock.
    Game::Unpause(false);
    Game::StopBall();
    Game::Respawn(true, kResetFadeSeconds);
}

void UserInterface::OnCheckpointActivated(int /*checkpointNumber*/) {
    ShowCheckpointLabel();
}

void UserInterface::ShowCheckpointLabel() {
    Text& label = *labelCheckpoint;
    CanvasRect& rect = label.rectTransform();
    label.object().setActive(true);
    label.setEnabled(true);
    // An earlier label may have been cut off midway, so position, scale and alpha all begin anew.
    rect.setAnchoredPosition(kLabelFrom);
    label.object().setLocalScale(Vec3(kLabelStartScale));
    label.setAlpha(1);

    const auto place = [&rect](Vec2 position) { rect.setAnchoredPosition(position); };
    const auto start = [] { return kLabelFrom; };
    checkpointSequence.Kill();
    // The label grows and rises for 0.6 seconds. At 0.3 it is halfway up, at 350, and begins to
    // fade; it is clear at 0.55 and disabled at 0.6.
    checkpointSequence =
        Tween::Sequence(&label)
            .Then(Tween::Scale(label.object(), Vec3(1), kLabelSeconds).Eased(Ease::OutSine))
            .With(Tween::To(&label, start, place, kLabelTo, kLabelSeconds).Eased(Ease::Linear))
            .At(kLabelFadeDelay, label.TweenColor(label.color().WithAlpha(0), kLabelFadeSeconds).Eased(Ease::OutSine))
            .OnComplete([&label] { label.setEnabled(false); })
            .Unscaled();
}

} // namespace velk
