#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace velk {

/// The game's own rewarded clip, on the template "HouseClip". It runs on real time and removes itself when it is over.
class HouseClip : public Component {
public:
    static constexpr float kSeconds = 5;

    /// Tells whether it was watched to the end.
    Event<bool> finished;

    /// What the close button does.
    void Close() { Finish(false); }

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void Finish(bool watchedToTheEnd);

    float elapsed = 0;
};

} // namespace velk
