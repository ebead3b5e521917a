#pragma once

#include "ball/game_recorder.h"
#include "ball/game_recorder_player.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"

namespace velk {

/// The REC and PLAY buttons, which mirror what the recorder and the player are doing.
class TutorialRecordControl : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnDisable() override { StopAll(); }

    void RefreshRecording();
    void ShowControls(bool show);
    /// Replays the record that comes with the level, from where the ball is.
    void PlayFromResources();
    /// Saves nothing and restores nothing.
    void StopAll();

    void OnRec();
    void OnPlay();
    void UpdateButtonsStates();

    Ref<GameRecorder> gameRecorder;
    Ref<GameRecorderPlayer> gameRecorderPlayer;
    Ref<Button> buttonRec, buttonPlay;
    Ref<Text> textStatus;
    Ref<Image> buttonPlayImage;
    Sprite spritePlay, spriteStop;
    bool showControlsButtons = false;

private:
    Routine RefreshSoon();

    bool playStarted = false;
};

} // namespace velk
