/*
 * Keeps a collider's shape, pose and bounds in step with its object and body. Fit finds where the
 * collider sits on its body, or in the world if it has none, replaces the shape if the form no
 * longer matches, and ends in Follow. Follow only applies the stored offset to the body's pose, so
 * Fit must have run before it.
 */
#include "platform/physics/solid.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace velk {
namespace {

/// An object's place in the world, or on a body.
struct Placement {
    Mat4 matrix;
    Quat rotation;

    // Projects each column on its rotated axis, which keeps the sign of a mirrored axis where a
    // length would lose it.
    Vec3 scale() const {
        return {Dot(Vec3(matrix[0]), rotation * kRight), Dot(Vec3(matrix[1]), rotation * kUp),
                Dot(Vec3(matrix[2]), rotation * kForward)};
    }
};

/// From local poses alone, so that it does not depend on where the body is shown just now.
Placement PlacementOn(const SceneObject& body, const SceneObject& object) {
    if (&object == &body) return {Compose({}, {}, body.worldScale()), {}};
    const Placement parent = PlacementOn(body, *object.parent());
    return {parent.matrix * Compose(object.localPosition(), object.localRotation(), object.localScale()),
            parent.rotation * object.localRotation()};
}

} // namespace

void Solid::Fit() {
    const SceneObject& object = collider.object();
    RigidBody* owner = collider.body();
    body = owner ? &Body::Of(*owner) : nullptr;
    const Placement placement =
        owner ? PlacementOn(owner->object(), object) : Placement{object.localToWorld(), object.rotation()};

    Form form = collider.FormAt(placement.scale());
    // Bullet's triangle meshes are meant for what does not move. This needs `body` from above, and
    // must come before the forms are compared.
    if (form.kind == Form::Kind::Skin && isDynamic()) form.kind = Form::Kind::Hull;
    offset = {TransformPoint(placement.matrix, form.center), placement.rotation};
    if (!shape || !shape->form().Matches(form)) shape = std::make_unique<Shape>(std::move(form));
    Follow();
}

void Solid::Follow() {
    pose = body ? body->pose() * offset : offset;
    bounds = shape->form().BoundsAt(pose);
    // Each side gives half: two solids 0.02 apart grow by 0.01 each, and their bounds just meet.
    bounds.extents += ContactPoint::kNear / 2;
    if (tree) tree->Move(leaf, bounds);
}

bool Solid::isDynamic() const {
    return body && body->isDynamic();
}

bool Solid::isTangible() const {
    return !body || body->owner.detectsCollisions();
}

Vec3 Solid::VelocityAt(Vec3 point) const {
    return body ? body->motion.VelocityAt(point) : Vec3();
}

Vec3 Solid::velocity() const {
    return body ? body->motion.velocity : Vec3();
}

} // namespace velk
