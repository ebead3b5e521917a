/*
 * Drives a recorder and a player of runs from two buttons that work as toggles. The look of the
 * buttons is derived afresh from the flags of the recorder and the player after each press or
 * refresh. A replay can also end by itself, which OnFrame notices by comparing the player's flag
 * with that of the frame before.
 */
#include "ui/tutorial/tutorial_record_control.h"

#include "platform/scene/fields.h"

namespace velk {

VELK_COMPONENT(TutorialRecordControl);

namespace {

constexpr Color kRecordingColor{1, 0, 0, 1};
constexpr Color kPlayingColor{0, 1, 0, 1};
constexpr int kRefreshFrames = 3;

} // namespace

void TutorialRecordControl::Describe(Fields& fields) {
    fields.Add("gameRecorder", gameRecorder).Required();
    fields.Add("gameRecorderPlayer", gameRecorderPlayer).Required();
    fields.Add("buttonRec", buttonRec).Required();
    fields.Add("buttonPlay", buttonPlay).Required();
    fields.Add("textStatus", textStatus).Required();
    fields.Add("buttonPlayImage", buttonPlayImage).Required();
    fields.Add("spritePlay", spritePlay).Required();
    fields.Add("spriteStop", spriteStop).Required();
    fields.Add("showControlsButtons", showControlsButtons);
    fields.Handler("OnRec", this, &TutorialRecordControl::OnRec);
    fields.Handler("OnPlay", this, &TutorialRecordControl::OnPlay);
}

void TutorialRecordControl::OnFrame() {
    if (!showControlsButtons) return;
    const bool isPlaying = gameRecorderPlayer->isPlaying;
    // The exchange stores this frame's flag and yields the previous one, so the buttons are
    // repainted once, in the frame where true turns to false.
    if (std::exchange(playStarted, isPlaying) && !isPlaying) UpdateButtonsStates();
}

void TutorialRecordControl::RefreshRecording() {
    gameRecorderPlayer->RefreshRecord();
    UpdateButtonsStates();
}

void TutorialRecordControl::ShowControls(bool show) {
    showControlsButtons = show;
    buttonPlay->object().setActive(show);
    buttonRec->object().setActive(show);
    textStatus->object().setActive(show);
}

void TutorialRecordControl::PlayFromResources() {
    // Both options are set before each start, because OnPlay uses the same player and leaves them
    // the other way round.
    gameRecorderPlayer->loadFromResources = true;
    gameRecorderPlayer->resumeAfterPlay = false;
    gameRecorderPlayer->Play(false, true);
}

void TutorialRecordControl::StopAll() {
    if (gameRecorder) gameRecorder->isRecording = false;
    if (gameRecorderPlayer) gameRecorderPlayer->isPlaying = false;
}

void TutorialRecordControl::OnRec() {
    if (gameRecorder->isRecording) {
        gameRecorder->StopRecording();
        // The record is read again three frames later. Until then the update below works with what
        // the player knew before this recording.
        Run(RefreshSoon());
    } else {
        gameRecorder->StartRecording();
    }
    UpdateButtonsStates();
}

Routine TutorialRecordControl::RefreshSoon() {
    for (int frame = 0; frame < kRefreshFrames; ++frame) co_await NextFrame();
    RefreshRecording();
}

void TutorialRecordControl::OnPlay() {
    gameRecorderPlayer->loadFromResources = false;
    gameRecorderPlayer->resumeAfterPlay = true;
    if (gameRecorderPlayer->isPlaying) {
        gameRecorderPlayer->Stop();
    } else {
        gameRecorderPlayer->Play(true, true);
    }
    UpdateButtonsStates();
}

void TutorialRecordControl::UpdateButtonsStates() {
    const bool isRecording = gameRecorder->isRecording;
    const bool isPlaying = gameRecorderPlayer->isPlaying;
    // Play stays usable during a replay, since it is then the stop button; it is blocked while
    // recording or without a record. Should both flags be set, recording wins in the sprite, the
    // text and the colour.
    buttonPlay->setInteractable(!isRecording && gameRecorderPlayer->isAvailable);
    buttonRec->setInteractable(!isPlaying);
    buttonPlayImage->setSprite(isPlaying && !isRecording ? spriteStop : spritePlay);
    textStatus->setText(isRecording ? "REC" : isPlaying ? "PLAY" : "");
    textStatus->setColor(isRecording ? kRecordingColor : kPlayingColor);
}

} // namespace velk
