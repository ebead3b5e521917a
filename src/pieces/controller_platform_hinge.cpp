/*
 * Builds a flap on a hinge. The handle gives only the width, while the flap's length and angle
 * come from FlapValues, which the preset passes to the controller. Setup sizes the parts and turns
 * the pivot that carries the flap and the knuckles. For play, SetParenting regroups the parts and
 * AfterRelease adds a PlatformHinge with the sizes.
 */
#include "pieces/controller_platform_hinge.h"

#include "elements/platform_hinge.h"
#include "pieces/texture_rules.h"
#include "platform/scene/fields.h"

namespace velk {
namespace {

constexpr float kSmallestFlap = 0.1f;
// How far the hinge reaches beyond the flap, on both sides together.
constexpr float kHingeOverhang = 0.4f;
// The meshes are made for a flap 1 wide, of which the two knuckles take this and the base the rest.
constexpr float kKnucklesWidth = 0.3f;
// So much of the fallen flap lies on the next piece.
constexpr float kLedge = 0.5f;
// Where the two large faces of "Meshes/Panel" begin among its vertices.
constexpr int kPanelFront = 0, kPanelBack = 8;

} // namespace

VELK_COMPONENT(ControllerPlatformHinge);
VELK_COMPONENT(PresetsPlatformHinge);

void FlapValues::DescribeFlap(Fields& fields) {
    fields.Add("platformLenght", platformLenght);
    fields.Add("platformAngle", platformAngle);
}

void ControllerPlatformHinge::Describe(Fields& fields) {
    ConvertingPiece::Describe(fields);
    fields.Add("hinge", hinge);
    fields.Add("platformPivot", platformPivot);
    fields.Add("platform", platform);
    fields.Add("platformBalama1", platformBalama1);
    fields.Add("platformBalama2", platformBalama2);
    fields.Add("platformBase", platformBase);
    fields.Add("width", width);
    fields.Add("height", height);
    DescribeFlap(fields);
}

std::string ControllerPlatformHinge::Fault() const {
    return Parts::Lacking({{"hinge", hinge},
                           {"platformPivot", platformPivot},
                           {"platform", platform},
                           {"platformBalama1", platformBalama1},
                           {"platformBalama2", platformBalama2},
                           {"platformBase", platformBase}});
}

// With height 0.5 and length 2, the way enters at (0, 0.25, -0.25) and leaves at (0, -0.125,
// 1.75), level with the underside of the flap lying flat. The maximum keeps the exit from moving
// back behind the hinge when the flap is shorter than the ledge.
Passage ControllerPlatformHinge::GetPassage() const {
    const float radius = height / 2;
    const Vec3 entry(0, radius, -radius), exit(0, -radius / 2, radius + std::max(platformLenght - kLedge, 0.f));
    return {.isTrack = true, .points = {entry, exit}, .foot = {0, radius, 0}};
}

void ControllerPlatformHinge::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsPlatformHinge>();
}

// Length and angle are not part of a handle's scale, so they need a copy of their own.
void ControllerPlatformHinge::CopyFromRemoteControl(RemoteControl& rc) {
    CopyHandle(rc);
    CopyValues<FlapValues>(*remoteControl, rc);
}

void ControllerPlatformHinge::ClampSizes() {
    for (float* size : {&width, &platformLenght}) *size = std::max(*size, kSmallestFlap);
}

// Slab sizing corrects only the thickness of a manual scale. The hinge is as deep as it is thick,
// so z has to take the height too.
void ControllerPlatformHinge::WriteSizes(RemoteControl& handle) const {
    ConvertingPiece::WriteSizes(handle);
    if (handle.manualScale) handle.scale.z = height;
}

void ControllerPlatformHinge::Setup() {
    AssureParenting();
    // Every part is dereferenced below, so an incomplete piece gets its parent and nothing more.
    if (!Fault().empty()) return;
    // The flap starts at the hinge's surface, not at its axis: height 0.5 and length 2 put its
    // centre at 1.25, so it reaches from 0.25 to 2.25.
    Parts::Place(platform, kUp * ((height + platformLenght) / 2), {width, platformLenght, height / 2});
    platformPivot->setLocalEuler({platformAngle, 0, 0});
    hinge->setLocalScale({height, (width + kHingeOverhang) / 2, height});
    // The knuckles keep their size and only move apart, by 1 each at width 3. The base stretches
    // to fill the rest: (3 - 0.3) / 0.7 = 3.86 times.
    platformBalama1->setLocalPosition(-kRight * ((width - 1) / 2));
    platformBalama2->setLocalPosition(kRight * ((width - 1) / 2));
    platformBase->setLocalScale({(width - kKnucklesWidth) / (1 - kKnucklesWidth), 1, 1});
}

// Only the side of the centre on which a corner lies counts. The texture repeats once per unit
// about its middle, so width 3 gives u from -1 to 2.
void ControllerPlatformHinge::SetupUVs() {
    for (auto& [position, normal, uv] : OwnVertices(platform))
        if (std::abs(normal.z) > kFacing)
            uv = 0.5f + Vec2(width * Sign(position.x), platformLenght * Sign(position.y)) / 2.f;
}

void ControllerPlatformHinge::SetupUVs_old() {
    const Vec2 reach = Vec2(width, platformLenght) / 2.f, low = 0.5f - reach, high = 0.5f + reach;
    SetUVs(platform, kPanelFront, {{high.x, low.y}, high, {low.x, high.y}, low});
    SetUVs(platform, kPanelBack, {low, {low.x, high.y}, high, {high.x, low.y}});
}

void ControllerPlatformHinge::SetNames() {
    Parts::Name(platform, "Platform Hinge");
    Parts::Name(platformBase, "Platform Hinge Base");
    Parts::Name(hinge, "Platform Hinge Base Collider");
}

// The pivot is not released, so the knuckles go under the flap to keep turning with it.
void ControllerPlatformHinge::SetParenting() {
    for (SceneObject* part : {platform, platformBase, hinge}) Release(part);
    for (SceneObject* knuckle : {platformBalama1, platformBalama2}) Parts::MoveUnder(knuckle, platform);
}

void ControllerPlatformHinge::AfterRelease() {
    if (!platform) return;
    PlatformHinge& element = platform->Add<PlatformHinge>();
    element.width = width;
    element.height = height;
    element.platformLenght = platformLenght;
}

// The limit is written into the preset first, so that it and the controller hold the same length.
void PresetsPlatformHinge::SetValues() {
    platformLenght = std::max(platformLenght, kSmallestFlap);
    static_cast<FlapValues&>(*controller) = *this;
}

} // namespace velk
