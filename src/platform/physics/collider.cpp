/*
 * Turns the settings of a collider and the scale of its object into a Form, and enters the
 * collider in the shared PhysicsWorld while it is enabled. Changed measures and outside moves both
 * end in NoteChange, which refits the solid and does nothing when there is none.
 */
#include "platform/physics/collider.h"

#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"
#include "platform/render/mesh.h"
#include "platform/scene/fields.h"

namespace velk {

VELK_ENUM(CapsuleCollider::Axis, x, y, z)
VELK_COMPONENT(BoxCollider);
VELK_COMPONENT(SphereCollider);
VELK_COMPONENT(CapsuleCollider);
VELK_COMPONENT(MeshCollider);

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields.Add("trigger", trigger);
    fields.Add("material", material_);
}

RigidBody* Collider::body() const {
    // A live collider passes over a body that is not live and looks further up; one that is not
    // live itself takes the nearest of either sort.
    for (const SceneObject* holder = &object(); holder; holder = holder->parent())
        if (RigidBody* found = holder->Get<RigidBody>(); found && (found->isLive() || !isLive())) return found;
    return nullptr;
}

Bounds Collider::bounds() const {
    const Form form = FormAt(object().worldScale());
    // The form's center is still in the object's space, so the object brings it to the world.
    return form.BoundsAt({object().PointToWorld(form.center), object().rotation()});
}

void Collider::OnEnable() {
    PhysicsWorld::Shared().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Shared().Remove(*this);
}

void Collider::OnMoved() {
    // A body showing a pose, perhaps a blend, must not drag its solids there; Body::CarrySolids
    // brings them to the true one.
    const bool carriedByItsBody = solid && solid->body && solid->body->isMovingItsObject();
    if (!carriedByItsBody) NoteChange();
}

void Collider::NoteChange() {
    if (solid) PhysicsWorld::Shared().Refit(*solid);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("center", center_);
    fields.Add("size", size_);
}

Form BoxCollider::FormAt(Vec3 scale) const {
    return {.kind = Form::Kind::Box, .extents = glm::abs(size_ * scale) / 2.f, .center = center_};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("center", center_);
    fields.Add("radius", radius_).AtLeast(0);
}

Form SphereCollider::FormAt(Vec3 scale) const {
    // A mirrored scale is negative, hence glm::abs: a radius of 0.5 at (1, -3, 2) gives 1.5.
    const Vec3 radii = glm::abs(radius_ * scale);
    return {.kind = Form::Kind::Sphere, .radius = std::max({radii.x, radii.y, radii.z}), .center = center_};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("center", center_);
    fields.Add("radius", radius_).AtLeast(0);
    fields.Add("height", height_).AtLeast(0);
    fields.Add("axis", axis_);
}

Form CapsuleCollider::FormAt(Vec3 scale) const {
    const int along = static_cast<int>(axis_);
    scale = glm::abs(scale);
    // The axis serves as an index, so its values must stay in the order x, y, z. For y, the other
    // two are 2 and 0.
    Form form{.radius = radius_ * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]), .center = center_};
    // Half the straight part between the caps: unscaled, height 2 and radius 0.5 leave 0.5, and
    // height 1 leaves 0, a sphere.
    form.extents[along] = std::max(height_ * scale[along] / 2 - form.radius, 0.f);
    form.kind = form.extents[along] > 0 ? Form::Kind::Capsule : Form::Kind::Sphere;
    return form;
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("mesh", mesh_);
    fields.Add("convex", convex);
}

Form MeshCollider::FormAt(Vec3 scale) const {
    // Here `extents` carries the scale itself, sign included, not half a size.
    return {.kind = convex ? Form::Kind::Hull : Form::Kind::Skin, .extents = scale, .mesh = mesh_};
}

} // namespace velk
