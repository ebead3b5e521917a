/*
 * Sizes a wall by scaling the piece itself, and maps its cube so that the texture keeps its
 * density at any size. SetupUVs reads the size fields through HandleScale, so they must be up to
 * date when it runs.
 */
#include "pieces/controller_wall.h"

#include "pieces/texture_rules.h"
#include "platform/scene/fields.h"

namespace velk {
namespace {

constexpr float kRepeatsPerUnit = 2.5f;

bool IsAlong(Vec3 normal, Vec3 axis) {
    constexpr float kTolerance = 1e-5f;
    // Taking absolute values lets both opposite faces match one axis, so the axis itself must have
    // no negative component.
    return Distance(glm::abs(Normalized(normal)), axis) < kTolerance;
}

} // namespace

VELK_COMPONENT(ControllerWall);

void ControllerWall::Describe(Fields& fields) {
    ConvertingPiece::Describe(fields);
    fields.Add("width", width);
    fields.Add("height", height);
    fields.Add("depth", depth);
    fields.Add("cube", cube);
}

void ControllerWall::TakeSizes(Vec3 handleScale) {
    object().setLocalScale(handleScale);
    width = handleScale.x;
    height = handleScale.y;
    depth = handleScale.z;
}

void ControllerWall::ClampSizes() {
    for (float* size : {&width, &height, &depth}) *size = std::max(*size, kLeastSize);
}

void ControllerWall::SetupUVs() {
    for (auto& [position, normal, uv] : OwnVertices(cube)) {
        const Vec3 corner(Sign(position.x), Sign(position.y), Sign(position.z));
        // The half centres the mapping on the face: width 4 gives 5.5 and -4.5, a span of 10
        // repeats.
        const Vec3 repeats = corner * HandleScale() * (kRepeatsPerUnit / 2) + 0.5f;
        if (IsAlong(normal, kRight)) uv = {repeats.z, repeats.y};
        if (IsAlong(normal, kForward)) uv = {repeats.x, repeats.y};
        if (IsAlong(normal, kUp)) uv = {repeats.x, repeats.z};
    }
}

} // namespace velk
