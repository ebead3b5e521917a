#pragma once

#include "pieces/converting_piece.h"

namespace velk {

/// A pad that lies on a floor and already carries its behaviour. The game finds it by its name, so its conversion
/// removes nothing but this component.
class PadPiece : public FixedSizePiece<ConvertingPiece> {
public:
    void SetParenting() override {}
    Passage GetPassage() const override { return Passage::Fitting(fixedScale, {}); }
    void Describe(Fields& fields) override;

protected:
    PadPiece() : FixedSizePiece({3, 0.125f, 3}) {}
    void Leave() override { Parts::Discard(*this); }
};

class ControllerLevelStart : public PadPiece {};
class ControllerLevelEnd : public PadPiece {};

} // namespace velk
