/*
 * Wraps the scene calls that pieces make on their parts, with a null test wherever a part comes as
 * a pointer, so that callers need none of their own. Lacking does the reverse and reports a gap
 * that the others pass over.
 */
#include "pieces/parts.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"

namespace velk::Parts {

void Name(SceneObject* part, std::string name) {
    if (part) part->setName(std::move(name));
}

void Place(SceneObject* part, Vec3 position, Vec3 scale) {
    if (!part) return;
    part->setLocalPosition(position);
    part->setLocalScale(scale);
}

void Place(SceneObject* part, Vec3 position, Vec3 angles, Vec3 scale) {
    Place(part, position, scale);
    if (part) part->setLocalEuler(angles);
}

void MoveUnder(SceneObject* part, SceneObject* parent) {
    if (part) part->setParent(parent);
}

RigidBody* BodyOf(const SceneObject* part) {
    return part ? part->Get<RigidBody>() : nullptr;
}

void Discard(SceneObject* part) {
    if (part) Scene::isPlaying() ? part->Destroy() : part->DestroyNow();
}

void Discard(Component& component) {
    Scene::isPlaying() ? component.Destroy() : component.DestroyNow();
}

// The first null in the order of the list ends the search: if cub and prisma3 are both missing,
// only cub is named.
std::string Lacking(std::initializer_list<std::pair<std::string_view, const void*>> parts) {
    for (const auto& [field, part] : parts)
        if (!part) return "its template lacks the part " + std::string(field);
    return {};
}

} // namespace velk::Parts
