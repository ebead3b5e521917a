#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/form.h"
#include "platform/physics/physics.h"

class btCollisionShape;
class btTriangleMesh;

namespace velk {

/// Where a shape touches another, or nearly does.
struct ContactPoint {
    /// Shapes that are further apart than this do not notice each other.
    static constexpr float kNear = 0.02f;
    /// Up to this gap they are in contact.
    static constexpr float kContact = 0.002f;

    Vec3 point;     ///< On the other's surface.
    Vec3 normal;    ///< Away from the other.
    float distance; ///< Negative where they overlap.
};

/// A form that can be tested against others, at any pose. It has sharp edges and remembers nothing between tests.
class Shape {
public:
    explicit Shape(Form form);
    ~Shape();

    const Form& form() const { return form_; }
    bool isSphere() const { return form_.kind == Form::Kind::Sphere; }
    /// The volume, and the moments of inertia for a mass of 1. All but a sphere count as the box around them.
    float Volume() const;
    Vec3 Inertia() const;

    /// Appends to `touches`.
    void FindTouches(const Pose& pose, const Shape& other, const Pose& otherPose,
                     std::vector<ContactPoint>& touches) const;
    bool Overlaps(const Pose& pose, const Shape& other, const Pose& otherPose) const;
    /// The hit names no collider.
    std::optional<RayHit> Cast(const Pose& pose, const Ray& ray, float maxDistance) const;

private:
    std::unique_ptr<btCollisionShape> Build();

    Form form_;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

} // namespace velk
