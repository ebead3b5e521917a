#pragma once

#include "platform/scene/component.h"

namespace velk {

/// Marks the start pad.
class LevelStart : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> particles;
};

} // namespace velk
