#pragma once

#include "pieces/controller_generic.h"

namespace velk {

/// A marker that stays in the level as it was authored.
class ControllerFixedSize : public FixedSizePiece<ControllerGeneric> {
public:
    ControllerFixedSize() : FixedSizePiece({3, 1, 4}) {}

    void CopyFromRemoteControl(RemoteControl& rc) override { CopyHandle(rc); }
    void Describe(Fields& fields) override;
};

} // namespace velk
