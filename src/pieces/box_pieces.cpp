/*
 * Builds the box-shaped pieces: pushable boxes, platforms that fade, decorations and pieces of
 * fixed size. Each takes its sizes from the handle's scale but passes them on differently: the
 * push box scales its whole object, the temporary platform only its width and length, and the
 * decoration stays at scale 1 and stretches its cub. Texture coordinates are worked out from the
 * sizes, so the pattern does not stretch with the piece. BeforeRelease hands the authored values
 * to the elements that act in play.
 */
#include "pieces/box_pieces.h"

#include "elements/platform_temporary.h"
#include "elements/push_object.h"
#include "pieces/texture_rules.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"

namespace velk {
namespace {

// High enough for a pushed ball to roll rather than slide.
constexpr float kPushedTopSpin = 20;
// So far that the player never sees it go.
constexpr float kPushedFallDistance = 400;
constexpr float kShortestFade = 0.1f;

} // namespace

VELK_COMPONENT(ControllerPushBox);
VELK_COMPONENT(PresetsPushBox);
VELK_COMPONENT(ControllerPlatformTemporary);
VELK_COMPONENT(PresetsPlatformTemporary);
VELK_COMPONENT(ControllerDecoration);
VELK_COMPONENT(ControllerFixedSize);

void ControllerPushBox::Describe(Fields& fields) {
    BoxPiece::Describe(fields);
    fields.Add("box", box);
    fields.Add("density", density).AtLeast(0.01);
    fields.Add("objectType", objectType);
}

std::string ControllerPushBox::Fault() const {
    // The second entry looks for the body only when there is a box, so a missing box is reported
    // and not dereferenced.
    return Parts::Lacking({{"box", box}, {"box with a rigid body", box ? box->Get<RigidBody>() : nullptr}});
}

void ControllerPushBox::TakeSizes(Vec3 handleScale) {
    BoxPiece::TakeSizes(handleScale);
    object().setLocalScale(handleScale);
}

void ControllerPushBox::SetupUVs() {
    if (objectType != PushObjectType::box) return;
    for (auto& [position, normal, uv] : OwnVertices(box)) {
        // Each vertex is taken to 0 or to the full size by the sign of its position, so a face 2
        // wide and 3 high runs from (0, 0) to (2, 3), one texture unit to each unit of size.
        const Vec3 corner(position.x < 0 ? 0 : width, position.y < 0 ? 0 : height, position.z < 0 ? 0 : length);
        if (std::abs(normal.y) > kFacing) {
            uv = {corner.x, corner.z};
        } else if (std::abs(normal.z) > kFacing) {
            uv = {corner.x, corner.y};
        } else if (std::abs(normal.x) > kFacing) {
            uv = {corner.z, corner.y};
        }
    }
}

void ControllerPushBox::BeforeRelease() {
    RigidBody* body = box ? box->Get<RigidBody>() : nullptr;
    if (!body) return;
    // The mass follows the volume: a density of 0.5 at 2 by 1 by 4 gives 4.
    body->setMass(density * (width * (height * length)));
    body->setMaxAngularVelocity(kPushedTopSpin);
    box->Add<PushObject>().fallDistance = kPushedFallDistance;
}

void ControllerPlatformTemporary::Describe(Fields& fields) {
    SlabPiece::Describe(fields);
    fields.Add("height", height);
    fields.Add("cub", cub);
    fields.Add("fadeTime", fadeTime);
}

void ControllerPlatformTemporary::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsPlatformTemporary>();
}

void ControllerPlatformTemporary::CopyFromRemoteControl(RemoteControl& rc) {
    CopyHandle(rc);
    if (const auto* source = rc.controller->Get<ControllerPlatformTemporary>()) fadeTime = source->fadeTime;
    // The preset needs the new value too, since its SetValues writes its own fadeTime over the
    // controller's.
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
    // The platform's element may be absent, and then the fade time is simply not passed on.
    if (PlatformTemporary* element = cub ? cub->Get<PlatformTemporary>() : nullptr) element->fadeTime = fadeTime;
}

void PresetsPlatformTemporary::Describe(Fields& fields) {
    fields.Add("fadeTime", fadeTime);
}

void PresetsPlatformTemporary::SetValues() {
    // The limit is written to both sides, so a fadeTime of 0 becomes 0.1 in the preset as well as
    // in the controller.
    controller->fadeTime = fadeTime = std::max(fadeTime, kShortestFade);
}

void ControllerDecoration::Describe(Fields& fields) {
    BoxPiece::Describe(fields);
    fields.Add("cub", cub);
}

void ControllerDecoration::TakeSizes(Vec3 handleScale) {
    BoxPiece::TakeSizes(handleScale);
    object().setLocalScale(Vec3(1));
}

void ControllerDecoration::Setup() {
    AssureParenting();
    SetNames();
    // The cub goes half its height below the piece's origin, at y = -2 for a height of 4. Only the
    // height is divided by kMeshUnit.
    Parts::Place(cub, {0, -height / 2, 0}, {width, height / kMeshUnit, length});
}

void ControllerDecoration::SetupUVs() {
    const auto fitFace = [this](std::size_t first, float across, float along) {
        // The coordinates spread from the middle of the texture, which repeats every 4 units: a
        // face of 8 by 4 has a half of (1, 0.5), so u runs from -0.5 to 1.5 and v from 0 to 1. A
        // negative size mirrors the face in that direction.
        const Vec2 half = Vec2(across, along) / 8.f, crossed(half.x, -half.y);
        SetUVs(cub, first, {0.5f + half, 0.5f - half, 0.5f - crossed, 0.5f + crossed});
    };
    // Five groups of four vertices are fitted, from 4 to 23. Vertices 0 to 3 are left as they are.
    fitFace(4, width, length);
    fitFace(8, width, -height);
    fitFace(12, -width, -height);
    fitFace(16, length, -height);
    fitFace(20, -length, -height);
}

void ControllerFixedSize::Describe(Fields& fields) {
    ControllerGeneric::Describe(fields);
    fields.Add("fixedScale", fixedScale);
}

} // namespace velk
