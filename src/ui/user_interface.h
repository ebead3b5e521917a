#pragma once

#include "platform/scene/component.h"

namespace velk {

/// The controller of the interface, on the object "UI".
class UserInterface : public Component {
public:
    /// While set, the interface owns the finger and the ball ignores it.
    static inline bool touchCatched = false;

    static UserInterface* GetInstance();

private:
    static inline Ref<UserInterface> instance;
};

} // namespace velk
