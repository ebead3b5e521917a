#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/render/gpu_copy.h"
#include "platform/render/mesh.h"
#include "platform/render/outline.h"

namespace velk {

/// A mesh as the driver holds it.
class MeshBuffers : public GpuCopy {
public:
    static MeshBuffers& Of(const Mesh& mesh);

    explicit MeshBuffers(const Mesh& mesh);
    ~MeshBuffers() override;

    /// Draws those sub-meshes in one call, leaving out what lies beyond the frustum at either end of them. A merged
    /// level lists its triangles along the course, so that is most of what is out of view.
    void Draw(int firstSubMesh, int lastSubMesh, const Frustum& frustum) const;
    /// Draws those sub-meshes whole, so many times at once.
    void DrawCopies(int firstSubMesh, int lastSubMesh, int copies) const;
    /// Draws a single triangle of a mesh that is out of view, to have the driver get ready for it.
    void Rehearse() const;
    /// Those of its triangles that may lie in the frustum.
    void VisitTriangles(int firstSubMesh, int lastSubMesh, const Frustum& frustum,
                        const std::function<void(const std::array<Vertex, 3>&)>& visit) const;
    const Outline& outline();

private:
    /// A run of indices that is culled as one.
    struct Run {
        int subMesh, first, count;
        Bounds bounds;

        bool IsAmong(int firstSubMesh, int lastSubMesh, const Frustum& frustum) const {
            return subMesh >= firstSubMesh && subMesh <= lastSubMesh && frustum.Touches(bounds);
        }
    };

    const Mesh& mesh;
    const std::vector<Mesh::Index> indices;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
    std::vector<Run> runs;
    std::optional<Outline> outline_;
};

} // namespace velk
