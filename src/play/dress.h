#pragma once

#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace velk {

/// Gives an object's renderer another material, where the object, its renderer and the material all exist.
inline void Dress(const SceneObject* part, const std::shared_ptr<Material>& material) {
    if (MeshRenderer* renderer = part ? part->Get<MeshRenderer>() : nullptr; renderer && material)
        renderer->setSharedMaterial(material);
}

} // namespace velk
