#pragma once

#include "platform/scene/component.h"

namespace velk {

/// Turns its object in the plane of the screen, on real time.
class Twirl : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    float degreesPerSecond = 0; ///< Anticlockwise.
};

} // namespace velk
