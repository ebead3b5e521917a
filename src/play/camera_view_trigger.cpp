/*
 * Lets a scene choose the camera mode of a trigger volume and marks the volume's object static
 * once its own level is ready.
 */
#include "play/camera_view_trigger.h"

#include "platform/scene/fields.h"
#include "play/level_controller.h"

namespace velk {

VELK_COMPONENT(CameraViewTrigger);

void CameraViewTrigger::Describe(Fields& fields) {
    fields.Add("cameraViewType", cameraViewType);
}

void CameraViewTrigger::OnCreate() {
    LevelController::ForOwnLevel(LevelController::LevelReadyEvent, this, &CameraViewTrigger::OnLevelReady);
}

void CameraViewTrigger::OnLevelReady() {
    object().setStatic(true);
}

} // namespace velk
