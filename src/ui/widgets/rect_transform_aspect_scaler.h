#pragma once

#include "platform/scene/component.h"

namespace velk {

/// Scales its object by the shape of the screen, once.
class RectTransformAspectScaler : public Component {
public:
    /// The line through the two given points, at the screen's width over its height. It is not clamped.
    static float GetScaleForAspectRatio(float scaleFrom, float scaleTo, float aspectFrom, float aspectTo);

    void Describe(Fields& fields) override;
    void OnFrame() override;

    void UpdateScaleForAspectRatio();

    float aspectFrom = 1.333333f, aspectTo = 1.777777f;
    float scaleFrom = 1, scaleTo = 1.12f;
    bool doScale = true;      ///< Cleared in the frame in which it acts.
    bool destroyAfter = true; ///< It then removes itself.
};

} // namespace velk
