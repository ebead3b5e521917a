#pragma once

#include "platform/scene/component.h"

namespace velk {

class RigidBody;

/// What a piece leaves on a part that moves or acts. It starts when its own level is ready, and every world reset
/// takes it back to that moment.
class LevelElement : public Component {
public:
    bool isActive = false; ///< Its level is ready.

    void OnCreate() override;

protected:
    virtual void OnLevelReady() {}
    /// Never before it is active: there would be nothing to go back to.
    virtual void OnWorldReset() = 0;
    /// Whether it is active, in a step that is long enough to move anything.
    bool isRunning() const;

    Ref<RigidBody> rigidbody; ///< Its object's, if that had one when the element was made.

private:
    void Begin();
};

} // namespace velk
