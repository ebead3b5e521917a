#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace velk {

/// Parallel light along its object's +z, on top of the light of the sky. The one enabled last counts.
class Light : public Component {
public:
    static constexpr bool kRunsInEditMode = true;

    static const Light* Current();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Color color;
    float intensity = 1;
};

} // namespace velk
