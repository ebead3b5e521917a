#pragma once

#include "pieces/controller_generic.h"

namespace velk {

class Template;

/// Marks a place for another piece, and lives no longer than that piece's handle. Its owner's conversion removes it.
class MarkerPiece : public ControllerGeneric {
public:
    /// A marker with a handle of its own, at its owner's. Null without a template, or if that is of no marker.
    static MarkerPiece* Make(const Template* pattern, RemoteControl& owner);
    /// Null when the object is missing, or is no marker.
    static RemoteControl* HandleOf(const SceneObject* marker);

    void Describe(Fields& fields) override;
    void OnFrame() override;

    Ref<RemoteControl> platformRC; ///< The handle of its owner.

protected:
    void OnHandleMade(RemoteControl& handle) override { handle.destroyable = handle.duplicable = false; }
    /// Before the marker follows its own handle.
    virtual void FollowOwner() {}
};

} // namespace velk
