/*
 * Builds a see-saw from a plank and two optional nuts. The handle's scale gives latime and
 * lungime, from which Setup places the parts and SetupUVs fits the texture. The author's other
 * values sit in a preset on the handle, whose SetValues passes them to the controller.
 * AfterRelease hands them on to the PlatformBalance that it adds to the plank.
 */
#include "pieces/controller_platform_balance.h"

#include "elements/platform_balance.h"
#include "pieces/texture_rules.h"
#include "platform/scene/fields.h"

namespace velk {
namespace {

constexpr float kSmallestPlank = 1;
// The plank is so much shorter than the piece, to swing clear of its neighbours.
constexpr float kPlankClearance = 0.25f;
// Where the ends and the two sides of "Meshes/Plank" begin among its vertices.
constexpr int kPlankEnds[] = {8, 12}, kPlankSides[] = {16, 22};

} // namespace

VELK_COMPONENT(ControllerPlatformBalance);
VELK_COMPONENT(PresetsPlatformBalance);

void SeeSawValues::DescribeSeeSaw(Fields& fields) {
    fields.Add("includeNuts", includeNuts);
    fields.Add("unghiMaxim", unghiMaxim);
    fields.Add("autoMovement", autoMovement);
    fields.Add("autoMovementSpeed", autoMovementSpeed);
    fields.Add("startDelay", startDelay);
}

void ControllerPlatformBalance::Describe(Fields& fields) {
    ConvertingPiece::Describe(fields);
    fields.Add("unit", unit);
    fields.Add("lungime", lungime);
    fields.Add("latime", latime);
    fields.Add("grosime", grosime);
    fields.Add("cub", cub);
    fields.Add("nutRight", nutRight);
    fields.Add("nutLeft", nutLeft);
    fields.Add("nutWidth", nutWidth);
    DescribeSeeSaw(fields);
}

std::string ControllerPlatformBalance::Fault() const {
    return Parts::Lacking({{"cub", cub}, {"cub with a rigid body", Parts::BodyOf(cub)}});
}

void ControllerPlatformBalance::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsPlatformBalance>();
}

// The handle's height is ignored, since the thickness comes from grosime and unit alone.
void ControllerPlatformBalance::TakeSizes(Vec3 handleScale) {
    latime = handleScale.x;
    lungime = handleScale.z;
}

// The lower limit of 1 also keeps the plank's length positive in Setup: 1 - 0.25 = 0.75.
void ControllerPlatformBalance::ClampSizes() {
    for (float* size : {&latime, &lungime}) *size = std::max(*size, kSmallestPlank);
}

void ControllerPlatformBalance::Setup() {
    AssureParenting();
    // With latime 2 and nuts of 0.131 the plank is 1.738 wide and the nuts sit at 0.869 on either
    // side. Without includeNuts the plank takes the whole width.
    const float plankWidth = includeNuts ? latime - 2 * nutWidth : latime;
    // The turn about x lays the plank's y axis along the piece's length, so the scale is given as
    // width, length, thickness.
    Parts::Place(cub, {}, {-90, 0, 0}, Vec3(plankWidth, lungime - kPlankClearance, grosime) / unit);
    if (nutLeft) nutLeft->setLocalPosition(-kRight * (plankWidth / 2));
    if (nutRight) nutRight->setLocalPosition(kRight * (plankWidth / 2));
}

// The large faces run outward from the middle row of vertices: latime 4 and lungime 10 give u from
// 0 to 1, and v from 0 in the middle to -2.5 at both ends.
void ControllerPlatformBalance::SetupUVs() {
    const float w = latime / 4, l = lungime / 4;
    for (auto& [position, normal, uv] : OwnVertices(cub))
        if (normal == kForward || normal == -kForward) uv = {0.5f + Sign(position.x) * w / 2, position.y == 0 ? 0 : -l};
    for (const int end : kPlankEnds) SetUVs(cub, end, {{0.5f - w, 0}, {0.5f + w, 1}, {0.5f + w, 0}, {0.5f - w, 1}});
    for (const int side : kPlankSides) SetUVs(cub, side, {{0, 0}, {l, 1}, {l, 0}, {-l, 0}, {0, 1}, {-l, 1}});
}

void ControllerPlatformBalance::SetNames() {
    Parts::Name(cub, "Platform Balance");
    Parts::Name(nutLeft, "Platform Balance Nut Left");
    Parts::Name(nutRight, "Platform Balance Nut Right");
}

// includeNuts is not handed over, as it only affects the width that Setup gives the plank.
void ControllerPlatformBalance::AfterRelease() {
    if (!Parts::BodyOf(cub)) return;
    PlatformBalance& element = cub->Add<PlatformBalance>();
    element.angleLimit = unghiMaxim;
    element.autoMovement = autoMovement;
    element.autoMovementSpeed = autoMovementSpeed;
    element.autoMovementStartDelay = startDelay;
}

// While autoMovement is off, the controller keeps its former speed and delay, whatever the preset
// holds.
void PresetsPlatformBalance::SetValues() {
    controller->includeNuts = includeNuts;
    controller->unghiMaxim = unghiMaxim;
    controller->autoMovement = autoMovement;
    if (!autoMovement) return;
    controller->autoMovementSpeed = autoMovementSpeed;
    controller->startDelay = startDelay;
}

} // namespace velk
