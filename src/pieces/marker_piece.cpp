/*
 * Makes markers from a template at their owner's handle and, outside play, removes a marker once
 * that handle is gone.
 */
#include "pieces/marker_piece.h"

#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"

namespace velk {

MarkerPiece* MarkerPiece::Make(const Template* pattern, RemoteControl& owner) {
    if (!pattern) return nullptr;
    SceneObject& made = pattern->Instantiate(owner.object().position(), owner.object().rotation());
    MarkerPiece* marker = made.Get<MarkerPiece>();
    if (!marker) {
        // An instance without a marker is destroyed at once, so that a wrong template leaves
        // nothing behind in the scene.
        made.DestroyNow();
        return nullptr;
    }
    // The owner is set before anything else, since OnFrame destroys a marker that has none.
    marker->platformRC = owner;
    marker->AssureParenting();
    marker->SetupRemoteControl();
    return marker;
}

RemoteControl* MarkerPiece::HandleOf(const SceneObject* marker) {
    const MarkerPiece* piece = marker ? marker->Get<MarkerPiece>() : nullptr;
    return piece ? piece->remoteControl.get() : nullptr;
}

void MarkerPiece::Describe(Fields& fields) {
    ControllerGeneric::Describe(fields);
    fields.Add("platformRC", platformRC);
}

void MarkerPiece::OnFrame() {
    if (Scene::isPlaying()) return;
    if (!platformRC) return object().DestroyNow();
    SetupRemoteControl();
    if (IsRemoteControlActive()) FollowOwner();
    ControllerGeneric::OnFrame();
}

} // namespace velk
