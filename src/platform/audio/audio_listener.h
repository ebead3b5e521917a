#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace velk {

/// The ears of the scene. The one enabled last counts; without one, sounds are heard from the origin.
class AudioListener : public Component {
public:
    static Vec3 Position();
    static Quat Rotation();

    void OnEnable() override { current = this; }
    void OnDisable() override;

private:
    static inline Ref<AudioListener> current;
};

} // namespace velk
