#pragma once

#include <memory>
#include <vector>

#include "platform/core/event.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace velk {

class LevelFinishActivator;
class Material;

/// The finish gate. It ignores the ball until every finish button under the gate's parent is pressed.
class LevelEnd : public Component {
public:
    /// The argument is the gate's object.
    using LevelEndEventHandler = Event<SceneObject&>;

    static inline LevelEndEventHandler LevelEndEnterEvent;
    static void FireLevelEndEnter(SceneObject& levelEnd) { LevelEndEnterEvent.Raise(levelEnd); }

    void OnLevelEndTriggerEnter();
    void OnLevelEndTriggerStay();
    void UpdateActiveState();
    void ActivateAllActivators();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Ref<LevelFinishActivator>> activators;
    bool isActive = false;
    /// Each may be absent. The diamond spins about its own z axis.
    Ref<SceneObject> particles, partInner, partDiamond;
    std::shared_ptr<Material> materialActive, materialInactive;

private:
    void OnLevelReady();

    bool updateActiveState = false; ///< In the next frame.
};

/// The gate's trigger volume, on the gate's object or below it.
class LevelGateTrigger : public Component, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override { Report(other, "OnLevelEndTriggerEnter"); }
    void OnTriggerStay(Collider& other) override { Report(other, "OnLevelEndTriggerStay"); }

    bool doClose = false;

private:
    void Report(const Collider& other, std::string_view handler);
};

} // namespace velk
