#pragma once

#include <string>

#include "ball/game_record.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace velk {

/// Drives the ball along a recorded run, step by step, and announces each flick a little ahead of its time.
class GameRecorderPlayer : public Component {
public:
    /// A swipe for the tutorial overlay to show: start, end, duration, and whether with the hand.
    static inline Event<Vec3, Vec3, float, bool> ShowSwipeEvent;

    /// Names the file and the resource after the current level. It runs whenever the component is enabled.
    void Init();
    /// Loads the record anew. One that cannot be played is logged, and leaves `isAvailable` false.
    void RefreshRecord();
    void Play(bool restartLevel, bool refreshRecord);
    /// Hands the ball back to the player.
    void Stop();

    const GameRecord& record() const { return record_; }

    void OnEnable() override { Init(); }
    void OnDisable() override;
    void OnStep() override;

    std::string filePath;  ///< The player's own record.
    std::string assetPath; ///< The record that comes with the game, without its ".xml".
    bool loadFromResources = false;
    bool resumeAfterPlay = true; ///< Otherwise the ball stays where the record ends.
    bool isAvailable = false;
    bool isPlaying = false;
    int recordFrame = 0;

private:
    std::optional<std::string> ReadDocument() const;
    void ShowDueFlicks(int frame);

    GameRecord record_;
    int currentStepTouches = 0; ///< The next flick to show.
};

} // namespace velk
