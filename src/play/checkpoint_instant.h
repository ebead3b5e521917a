#pragma once

#include <memory>

#include "platform/scene/tween.h"
#include "play/checkpoint.h"

namespace velk {

class Material;
class MeshRenderer;
class ParticleSystem;

/// The visible checkpoint, beside a capsule trigger. A ring rises from its base until the ball takes it, which it does
/// at once. A restart makes it available again.
class CheckpointInstant : public Checkpoint {
public:
    void Initialize() override;
    void Activate();
    void Deactivate();

    // These only change how it looks, and whether its trigger is on.
    void SetActivated() { ShowTaken(true); }
    void SetNotActivated() { ShowTaken(false); }
    void StartBodyRingAnimation();
    void StopBodyRingAnimation();
    void UpdateRingAlpha(float alpha);
    /// Narrows the ring as it rises.
    void OnUpdateRing();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SceneObject> checkpointParticles, checkpointBoby; ///< The parents of its effects and of its body.
    Ref<ParticleSystem> particlesRayOn, particlesSparklesOn, particlesSparklesOff;
    Ref<SceneObject> bodyBase, bodyRing; ///< The ring's material is faded through its "_TintColor".
    std::shared_ptr<Material> materialOn, materialOff;
    bool isActivated = false; ///< Taken in this run.
    Vec3 ringStartPos;
    Vec3 ringEndPos{0, 2.5f, 0};

private:
    void ShowTaken(bool taken);

    Ref<MeshRenderer> bodyBaseRenderer, bodyRingRenderer;
    Tween seqRing1, seqRing2; ///< The rise and the fade.
    Vec3 ringInitScale;
    Color ringInitColor;
};

} // namespace velk
