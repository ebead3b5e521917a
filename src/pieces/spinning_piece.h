#pragma once

#include "pieces/converting_piece.h"

namespace velk {

class Spinner;

/// How a propeller or a roller turns.
struct SpinValues {
    void DescribeSpin(Fields& fields);
    void WriteSpinInto(Spinner& element) const;

    float maxAngle = 15; ///< Either way, with `yoyoLoop`.
    bool yoyoLoop = false;
    float rotationSpeed = 10; ///< In degrees a second.
    float startDelay = 0;
};

/// A kind that turns about its z axis.
class SpinningPiece : public BoxPiece {
protected:
    static constexpr float kLeastDiameter = 0.5f;

    SpinningPiece() : BoxPiece({3, 3, 10}) {}

    /// A manual scale is held in everything but its height.
    void WriteSizes(RemoteControl& handle) const override;
    /// Keeps a texture that wraps once around a drum from stretching along it.
    static void FitDrum(SceneObject* drum, float diameter, float drumLength);
};

} // namespace velk
