/*
 * Lists a surface's values as fields with their ranges, and mixes those of two surfaces that meet.
 */
#include "platform/physics/physics_material.h"

#include <algorithm>

#include "platform/scene/fields.h"

namespace velk {

void PhysicsMaterial::Describe(Fields& fields) {
    fields.Add("friction", friction).AtLeast(0);
    fields.Add("bounce", bounce).Between(0, 1);
    fields.Add("takesMinimum", takesMinimum);
}

PhysicsMaterial PhysicsMaterial::MixedWith(const PhysicsMaterial& other) const {
    // Frictions of 0.6 and 0.2 give 0.2 here, but 0.4 when averaged.
    if (takesMinimum || other.takesMinimum) return {std::min(friction, other.friction), std::min(bounce, other.bounce)};
    return {(friction + other.friction) / 2, (bounce + other.bounce) / 2};
}

} // namespace velk
