#pragma once

#include "ball/camera_follow_mode.h"
#include "platform/core/event.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace velk {

/// An unseen volume that asks the camera to follow in another way while something is inside it.
class CameraViewTrigger : public Component, public TriggerListener {
public:
    /// The volume's mode and its object.
    using CameraViewTriggerHandler = Event<CameraHorizontalFollowMode, SceneObject&>;

    static inline CameraViewTriggerHandler CameraViewTriggerEnterEvent, CameraViewTriggerExitEvent;
    static void CameraViewTriggerEnter(CameraHorizontalFollowMode viewType, SceneObject& trigger) {
        CameraViewTriggerEnterEvent.Raise(viewType, trigger);
    }
    static void CameraViewTriggerExit(CameraHorizontalFollowMode viewType, SceneObject& trigger) {
        CameraViewTriggerExitEvent.Raise(viewType, trigger);
    }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider&) override { CameraViewTriggerEnter(cameraViewType, object()); }
    void OnTriggerExit(Collider&) override { CameraViewTriggerExit(cameraViewType, object()); }

    CameraHorizontalFollowMode cameraViewType = CameraHorizontalFollowMode::normal;

private:
    void OnLevelReady();
};

} // namespace velk
