#pragma once

#include "pieces/converting_piece.h"
#include "pieces/presets.h"

namespace velk {

class Trampoline;

/// A pad that launches the ball. Its template already carries the element.
class ControllerTrampoline : public FixedSizePiece<ConvertingPiece> {
public:
    ControllerTrampoline() : FixedSizePiece({2.25f, 0.125f, 2.25f}) {}

    void CopyFromRemoteControl(RemoteControl& rc) override;
    /// Prefixes the names that the parts have, so it is for the conversion alone.
    void SetNames() override;
    std::string Fault() const override;
    void Describe(Fields& fields) override;

    float force = 20;
    Ref<Trampoline> trampoline;
    std::vector<Ref<SceneObject>> trampolineParts;

protected:
    void OnHandleMade(RemoteControl& handle) override;
    std::vector<SceneObject*> StaticParts() const override;
    void BeforeRelease() override;
};

class PresetsTrampoline : public Presets<ControllerTrampoline> {
public:
    void SetValues() override { controller->force = force; }
    void Describe(Fields& fields) override;

    float force = 20;

protected:
    void TakeValues() override { force = controller->force; }
};

} // namespace velk
