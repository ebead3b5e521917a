/*
 * Draws a mesh with a list of materials at its object's place. Both may be shared with other
 * renderers until OwnMesh or OwnMaterials is called, which swaps in copies once and then hands out
 * the same ones.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"

namespace velk {

VELK_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("mesh", mesh);
    fields.Add("materials", materials);
}

Bounds MeshRenderer::localBounds() const {
    return mesh ? mesh->bounds() : Bounds{};
}

void MeshRenderer::Submit(DrawList& list) const {
    if (mesh) list.AddMesh(*mesh, materials, object().localToWorld());
}

void MeshRenderer::setSharedMesh(std::shared_ptr<Mesh> shared) {
    // Setting the mesh it already owns keeps the ownership; another one ends it. The comparison
    // must come before the move.
    ownsMesh = ownsMesh && shared == mesh;
    mesh = std::move(shared);
}

Mesh& MeshRenderer::OwnMesh() {
    if (!mesh) throw std::logic_error(object().name() + " has no mesh");
    if (!std::exchange(ownsMesh, true)) mesh = mesh->Copy();
    return *mesh;
}

void MeshRenderer::setSharedMaterials(Materials shared) {
    materials = std::move(shared);
    ownsMaterials = false;
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial(int index) const {
    return index >= 0 && index < std::ssize(materials) ? materials[index] : nullptr;
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> shared) {
    // Makes sure that there is a first slot to fill.
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(shared);
    ownsMaterials = false;
}

const MeshRenderer::Materials& MeshRenderer::OwnMaterials() {
    // Empty slots stay empty, and a material that fills two slots becomes two copies.
    if (!std::exchange(ownsMaterials, true))
        for (auto& material : materials)
            if (material) material = std::make_shared<Material>(*material);
    return materials;
}

Material& MeshRenderer::OwnMaterial(int index) {
    // Checked first, so a wrong index throws before any copies are made.
    if (!sharedMaterial(index)) throw std::logic_error(object().name() + " has no material " + std::to_string(index));
    return *OwnMaterials()[index];
}

} // namespace velk
