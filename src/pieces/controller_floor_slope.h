#pragma once

#include "pieces/slope_lock.h"
#include "pieces/slope_shape.h"

namespace velk {

/// A floor that climbs from one height to another.
class ControllerFloorSlope : public SlopedPiece {
public:
    void Setup() override;
    void SetNames() override;

protected:
    void OnHandleMade(RemoteControl& handle) override;
    void BeforeRelease() override;
};

class PresetsFloorSlope : public SlopePresets<ControllerFloorSlope> {};

} // namespace velk
