/*
 * Places an unseen box of the handle's size and, at release, makes it a trigger that carries the
 * chosen way for the camera to follow the ball.
 */
#include "pieces/controller_camera_view.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "play/camera_view_trigger.h"

namespace velk {

VELK_COMPONENT(ControllerCameraView);
VELK_COMPONENT(PresetsCameraView);

void ControllerCameraView::Describe(Fields& fields) {
    BoxPiece::Describe(fields);
    fields.Add("cube", cube);
    fields.Add("viewType", viewType);
}

void ControllerCameraView::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsCameraView>();
}

void ControllerCameraView::Setup() {
    AssureParenting();
    Parts::Place(cube, {}, {}, HandleScale());
}

void ControllerCameraView::AfterRelease() {
    if (!cube) return;
    // The template's cube may already have the trigger; if not, it is added here.
    cube->GetOrAdd<CameraViewTrigger>().cameraViewType = viewType;
    // The box can be seen while the level is edited, but must not show in play.
    if (MeshRenderer* renderer = cube->Get<MeshRenderer>()) renderer->Destroy();
}

void PresetsCameraView::Describe(Fields& fields) {
    fields.Add("viewType", viewType);
}

} // namespace velk
