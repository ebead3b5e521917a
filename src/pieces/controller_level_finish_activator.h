#pragma once

#include "pieces/converting_piece.h"

namespace velk {

class LevelFinishActivator;

/// A finish button, whose template already carries its behaviour.
class ControllerLevelFinishActivator : public FixedSizePiece<ConvertingPiece> {
public:
    ControllerLevelFinishActivator() : FixedSizePiece({2, 0.15f, 2}) {}

    void SetNames() override;
    std::string Fault() const override;
    void Describe(Fields& fields) override;

    Ref<LevelFinishActivator> activator;
    Ref<SceneObject> buttonBody;
};

} // namespace velk
