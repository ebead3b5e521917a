/*
 * Scales the whole piece to the handle's width and length and leaves the slab's thickness alone.
 * The fade time goes from the preset to the controller, and BeforeRelease writes it into the
 * PlatformTemporary that the slab already carries.
 */
#include "pieces/controller_platform_temporary.h"

#include "elements/platform_temporary.h"
#include "pieces/texture_rules.h"
#include "platform/scene/fields.h"

namespace velk {
namespace {

constexpr float kShortestFade = 0.1f;

} // namespace

VELK_COMPONENT(ControllerPlatformTemporary);
VELK_COMPONENT(PresetsPlatformTemporary);

void ControllerPlatformTemporary::Describe(Fields& fields) {
    SlabPiece::Describe(fields);
    fields.Add("height", height);
    fields.Add("cub", cub);
    fields.Add("fadeTime", fadeTime);
}

void ControllerPlatformTemporary::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsPlatformTemporary>();
}

// The fade time goes into this piece's preset as well; otherwise the next SetValues would put the
// old one back.
void ControllerPlatformTemporary::CopyFromRemoteControl(RemoteControl& rc) {
    CopyHandle(rc);
    if (const auto* source = rc.controller->Get<ControllerPlatformTemporary>()) fadeTime = source->fadeTime;
    if (auto* preset = remoteControl->object().Get<PresetsPlatformTemporary>()) preset->fadeTime = fadeTime;
}

void ControllerPlatformTemporary::TakeSizes(Vec3 handleScale) {
    SlabPiece::TakeSizes(handleScale);
    object().setLocalScale({width, 1, length});
}

void ControllerPlatformTemporary::SetupUVs() {
    FitSlab(cub, width, length);
}

void ControllerPlatformTemporary::BeforeRelease() {
    if (PlatformTemporary* element = cub ? cub->Get<PlatformTemporary>() : nullptr) element->fadeTime = fadeTime;
}

void PresetsPlatformTemporary::Describe(Fields& fields) {
    fields.Add("fadeTime", fadeTime);
}

// Preset and controller both take the limited value, so a fade time of 0 becomes 0.1 in each.
void PresetsPlatformTemporary::SetValues() {
    controller->fadeTime = fadeTime = std::max(fadeTime, kShortestFade);
}

} // namespace velk
