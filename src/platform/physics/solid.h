#pragma once

#include <cstdint>
#include <memory>

#include "platform/physics/bounds_tree.h"
#include "platform/physics/shape.h"

namespace velk {

class Body;
class Collider;

/// A live collider as the simulation has it.
struct Solid {
    using Id = std::uint64_t;

    Solid(Collider& collider, Id id) : collider(collider), id(id) {}

    /// Takes body, shape and place from the collider and its object as they are now.
    void Fit();
    /// Brings it to where its body is.
    void Follow();

    bool isDynamic() const;
    bool isTangible() const;
    /// Of its material at that point.
    Vec3 VelocityAt(Vec3 point) const;
    Vec3 velocity() const;

    Collider& collider;
    const Id id; ///< Grows with every new solid, and decides every order, so that no address does.
    bool isStale = false;
    Body* body = nullptr;
    std::unique_ptr<Shape> shape; ///< Null until it is first fitted.
    Pose offset;                  ///< From its body.
    Pose pose;
    Bounds bounds;              ///< With room for all that it is near to.
    BoundsTree* tree = nullptr; ///< None for the solid colliders of bodies, which move too often.
    BoundsTree::Leaf* leaf = nullptr;
};

} // namespace velk
