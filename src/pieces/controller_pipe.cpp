/*
 * Scales one tube to the piece's width and length, then fits its capsule and texture to match.
 */
#include "pieces/controller_pipe.h"

#include "pieces/texture_rules.h"
#include "platform/physics/collider.h"
#include "platform/scene/fields.h"

namespace velk {

VELK_COMPONENT(ControllerPipe);

void ControllerPipe::Describe(Fields& fields) {
    SlabPiece::Describe(fields);
    fields.Add("pipe", pipe);
}

void ControllerPipe::OnHandleMade(RemoteControl& handle) {
    handle.object().setLocalScale({width, floorHeight, length});
}

void ControllerPipe::TakeSizes(Vec3 handleScale) {
    SlabPiece::TakeSizes(handleScale);
    // The sizes go into the tube's own scale; a scale left on the piece would multiply them.
    object().setLocalScale(Vec3(1));
}

void ControllerPipe::Setup() {
    AssureParenting();
    SetNames();
    if (pipe) pipe->setLocalScale({width, length, width});
    // This reads the scale just set, so it has to come second.
    Tubes::FitCapsule(pipe, 1);
}

void ControllerPipe::SetupUVs() {
    Tubes::FitTexture(pipe, length, width);
}

// Flat caps keep their texture. Length 16 and diameter 1 put v at -1 and 1, which is two repeats.
void Tubes::FitTexture(SceneObject* tube, float length, float diameter) {
    for (auto& [position, normal, uv] : OwnVertices(tube))
        if (normal.x != 0 || normal.z != 0) uv.y = Sign(position.y) * length / 2 / (kDiametersPerRepeat * diameter);
}

// With y as the axis, a scale of (1, 4, 1) and span 1 give a height of 1 + 1/4 = 1.25.
void Tubes::FitCapsule(SceneObject* tube, float span) {
    CapsuleCollider* capsule = tube ? tube->Get<CapsuleCollider>() : nullptr;
    if (!capsule) return;
    const Vec3 scale = tube->localScale();
    if (const float along = scale[static_cast<int>(capsule->axis())]; along > 0)
        capsule->setHeight(span + scale.x / along);
}

} // namespace velk
