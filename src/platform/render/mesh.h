#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/gpu_copy.h"
#include "platform/scene/resources.h"

namespace velk {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv; ///< (0, 0) is a texture's lower left corner.
};

/// Triangles in sub-meshes, each of which is drawn with a material of its own. A triangle's corners run clockwise when
/// it is seen from the front, so Cross(b - a, c - a) points out of it.
///
/// Named meshes come from generators (VELK_MESH). The platform's own are centred on the origin, with one sub-mesh:
/// "Meshes/Cube" (1 wide; four vertices a face, in the order +z, +y, -z, -y, -x, +x), "Meshes/Quad" (1 wide, facing
/// -z), "Meshes/Sphere" (1 across; also "SphereFine" and "SphereCoarse"), "Meshes/Cylinder" (1 across, 2 high, along y)
/// and "Meshes/Ring" (a thin torus 1 across, about y).
/// "Meshes/Pad" is a disc 1 across and 1 high that stands on the origin; its sloping rim is a second sub-mesh.
class Mesh : public Resource {
public:
    using Index = std::uint32_t;

    /// One sub-mesh of a mesh, in its place. A sub-mesh that the mesh lacks counts as empty.
    struct Part {
        const Mesh* mesh;
        int subMesh = 0;
        Mat4 matrix;
    };
    /// The parts as one sub-mesh, or one for each. Only the vertices that they use are taken.
    static std::shared_ptr<Mesh> Combine(std::span<const Part> parts, bool mergeSubMeshes);

    static bool Register(std::string name, std::function<Mesh()> generator);
    static std::shared_ptr<Mesh> Load(const std::string& name);
    static std::shared_ptr<Mesh> Decode(const Value& encoded);
    /// A copy that differs from a named mesh in its texture coordinates only is stored as that name and those.
    Value Encode() const override;
    /// A copy of its own, to edit, and without a distant likeness.
    std::shared_ptr<Mesh> Copy() const;

    /// A coarser likeness of it, drawn in its place where it shows fewer than so many pixels across.
    void SetDistant(std::shared_ptr<const Mesh> coarser, float belowPixels);
    const Mesh& AsSeen(float pixelsAcross) const { return distant && pixelsAcross < distantBelow ? *distant : *this; }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    /// Ask for it anew for every change, so that bounds and picture follow.
    std::vector<Vertex>& EditVertices();
    int subMeshCount() const { return static_cast<int>(subMeshes.size()); }
    /// Three indices a triangle.
    std::span<const Index> triangles(int subMesh) const;
    /// Those of all sub-meshes.
    std::vector<Index> AllTriangles() const;
    const Bounds& bounds() const;
    /// Equal for meshes that are alike in every vertex and triangle, such as the copies that pieces of one size make.
    std::size_t contentHash() const;
    bool IsAlike(const Mesh& other) const;

    // Building. A sub-mesh comes into being when it is first named.

    Index AddVertex(const Vertex& vertex);
    void AddTriangle(Index a, Index b, Index c, int subMesh = 0);
    void AddQuad(Index a, Index b, Index c, Index d, int subMesh = 0);
    /// A flat, convex face with vertices of its own, clockwise. A quad's texture coordinates run (0, 0), (0, 1), (1,
    /// 1), (1, 0).
    void AddFace(std::initializer_list<Vec3> corners, int subMesh = 0);
    /// A curved sheet of columns x rows quads; `at` is given each grid point from (0, 0) to (1, 1). The triangles face
    /// the way that the normals do.
    void AddSheet(int columns, int rows, const std::function<Vertex(Vec2)>& at, int subMesh = 0);
    /// Adds the part's triangles to a sub-mesh of this one.
    void Append(const Part& part, int subMesh = 0);

private:
    friend class MeshBuffers;

    std::vector<Index>& EditTriangles(int subMesh);
    bool HasShapeOf(const Mesh& other) const;

    std::string original; ///< The named mesh that it was copied from.
    std::vector<Vertex> vertices_;
    std::vector<std::vector<Index>> subMeshes;
    mutable std::optional<Bounds> bounds_;
    mutable std::optional<std::size_t> contentHash_;
    std::shared_ptr<const Mesh> distant;
    float distantBelow = 0;
    GpuSlot buffers;
};

} // namespace velk

/// Makes the mesh "Meshes/Name": `VELK_MESH(Wedge) { Mesh mesh; ...; return mesh; }`, in a source file.
#define VELK_MESH(Name)                                            \
    static ::velk::Mesh Make##Name##Mesh();                        \
    [[maybe_unused]] static const bool registered##Name##Mesh =    \
        ::velk::Mesh::Register("Meshes/" #Name, Make##Name##Mesh); \
    static ::velk::Mesh Make##Name##Mesh()
