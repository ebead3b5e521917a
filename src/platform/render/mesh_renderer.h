#pragma once

#include <memory>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace velk {

/// Holds an object's mesh and draws each sub-mesh with the material of the same index; one without is not drawn.
/// `MeshRenderer: {mesh: Meshes/Cube, materials: [Materials/Wall]}`
class MeshRenderer : public Drawable {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    void Describe(Fields& fields) override;
    Bounds localBounds() const override;
    void Submit(DrawList& list) const override;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh; }
    void setSharedMesh(std::shared_ptr<Mesh> shared);
    /// Its own copy of the mesh, made on the first call. There must be a mesh.
    Mesh& OwnMesh();

    const Materials& sharedMaterials() const { return materials; }
    void setSharedMaterials(Materials shared);
    /// Null where it has none.
    std::shared_ptr<Material> sharedMaterial(int index = 0) const;
    /// Replaces the first.
    void setSharedMaterial(std::shared_ptr<Material> shared);
    /// Its own copies of the materials, made on the first call.
    const Materials& OwnMaterials();
    /// Throws where it has none.
    Material& OwnMaterial(int index = 0);

private:
    std::shared_ptr<Mesh> mesh;
    Materials materials;
    bool ownsMesh = false, ownsMaterials = false;
};

} // namespace velk
