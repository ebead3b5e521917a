/*
 * Treats the local pose as the truth and derives the world pose from it on demand. The local
 * setters end in NoteMove, which marks the subtree as stale, and localToWorld recomputes what is
 * stale, parents first. The world setters convert into the parent's space and go through the local
 * ones.
 */
#include "platform/scene/scene_object.h"

namespace velk {

void SceneObject::NoteMove() {
    worldIsStale = true;
    // The flag is already set, so a component that asks for its world pose here gets the new one.
    for (const auto& component : components_) component->OnMoved();
    for (const auto& child : children_) child->NoteMove();
}

void SceneObject::setLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) NoteMove();
}

void SceneObject::setLocalRotation(Quat rotation) {
    if (localRotation_ == rotation) return;
    localRotation_ = Normalized(rotation);
    NoteMove();
}

void SceneObject::setLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) NoteMove();
}

const Mat4& SceneObject::localToWorld() const {
    if (std::exchange(worldIsStale, false)) {
        worldMatrix = Compose(localPosition_, localRotation_, localScale_);
        worldRotation = localRotation_;
        if (parent()) {
            worldMatrix = parent_->localToWorld() * worldMatrix;
            // The parent's rotation is current only because its localToWorld ran just before.
            worldRotation = parent_->worldRotation * worldRotation;
        }
    }
    return worldMatrix;
}

Quat SceneObject::rotation() const {
    localToWorld();
    return worldRotation;
}

Vec3 SceneObject::worldScale() const {
    if (!parent()) return localScale_;
    const Mat4& matrix = localToWorld();
    // A dot product with the axis keeps the sign, which a length would lose.
    return {Dot(Vec3(matrix[0]), right()), Dot(Vec3(matrix[1]), up()), Dot(Vec3(matrix[2]), forward())};
}

void SceneObject::setPosition(Vec3 position) {
    setLocalPosition(parent() ? parent_->PointToLocal(position) : position);
}

void SceneObject::setRotation(Quat rotation) {
    setLocalRotation(parent() ? Inverse(parent_->rotation()) * rotation : rotation);
}

void SceneObject::setPose(Vec3 position, Quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float angle) {
    const Quat turn = AngleAxis(angle, axis);
    // Both arguments are worked out before the pose changes. Half a turn about y through (1, 0, 0)
    // takes (3, 0, 0) to (-1, 0, 0).
    setPose(point + turn * (position() - point), turn * rotation());
}

Vec3 SceneObject::VectorToLocal(Vec3 world) const {
    // Undoes the parents first, then its own rotation, then its scale. With scale 2 under a parent
    // of scale 3, a length of 6 becomes 2 and then 1.
    Vec3 local = Inverse(localRotation_) * (parent() ? parent_->VectorToLocal(world) : world);
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
    return local;
}

} // namespace velk
