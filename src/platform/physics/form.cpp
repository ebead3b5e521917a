/*
 * Works out the world box around a collider's measures at a given pose, and compares two sets of
 * measures with an allowance for rounding.
 */
#include "platform/physics/form.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/render/mesh.h"

namespace velk {

Bounds Form::BoundsAt(const Pose& pose) const {
    Bounds core{{}, extents};
    if (isMesh()) {
        core = mesh ? mesh->bounds() : Bounds{};
        core = {core.center * extents, glm::abs(core.extents * extents)};
    }
    const Mat3 axes = glm::mat3_cast(pose.rotation);
    Vec3 reach(radius);
    // Each turned axis adds its share: a box with half sizes of 1, turned 45 degrees about y,
    // reaches 0.707 + 0.707 = 1.414 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * core.extents[axis];
    return {pose.position + axes * core.center, reach};
}

bool Form::Matches(const Form& other) const {
    constexpr float kRounding = 1e-5f;
    return kind == other.kind && mesh == other.mesh && std::abs(radius - other.radius) <= kRounding * radius &&
           Distance(extents, other.extents) <= kRounding * Length(extents);
}

} // namespace velk
