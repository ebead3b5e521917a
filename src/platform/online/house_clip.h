#pragma once

#include <optional>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ease.h"

namespace velk {

class Image;
class Text;

/// The game's own rewarded clip, on the template "HouseClip". It runs on real time and removes itself when it is over.
class HouseClip : public Component {
public:
    static constexpr float kSeconds = 5;

    /// Tells whether it was watched to the end.
    Event<bool> finished;

    /// What the close button and the back key do.
    void Close() { Finish(false); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    /// One movement of the clip. The cues of a single object must not overlap in what they change.
    struct Cue {
        Ref<SceneObject> of;
        float at = 0;
        float seconds = 0;
        Ease ease = Ease::OutCubic;
        int swings = 1; ///< More than one goes there and back.
        std::optional<Vec2> moveBy;
        std::optional<float> turnTo;
        std::optional<float> scaleTo;

        void Describe(Fields& fields);
        void Play() const;
    };

    void ShowProgress();
    void Finish(bool watchedToTheEnd);

    Ref<Text> countdown;
    Ref<Image> progress;
    std::vector<Cue> cues;
    float elapsed = 0;
};

} // namespace velk
