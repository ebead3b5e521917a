#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace velk {

class TutorialRecordControl;
class TutorialTouchView;

/// The overlay of recorded runs, on the object "Tutorial Canvas". It sets itself up afresh for each level.
/// Without an instance the static operations do nothing.
class TutorialInterface : public Component {
public:
    /// Whether levels show the REC and PLAY buttons.
    static inline bool showsRecorder = false;

    static TutorialInterface* GetInstance();

    /// Positions are shares of the screen's width and height.
    static void ShowSwipe(Vec3 startPos, Vec3 endPos, float duration, bool showHand);
    static void SetActive(bool active, bool showControls, bool refreshRecord);
    /// Replays the record that comes with the level.
    static void Play();
    static void StopAll();

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    Ref<TutorialTouchView> touchView;
    Ref<TutorialRecordControl> recordControl;

private:
    static void OnGameStateChanged();

    static inline Ref<TutorialInterface> instance;
};

} // namespace velk
