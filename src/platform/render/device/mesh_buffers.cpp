/*
 * Keeps a mesh's vertices and indices on the GPU, and cuts the indices into short runs with bounds
 * of their own. Draw and VisitTriangles test those bounds against a frustum to pass over distant
 * parts of a big mesh. The constructor fills both buffers before it builds the runs, whose offsets
 * serve the index buffer and the copy in memory alike.
 */
#include "platform/render/device/mesh_buffers.h"

#include <GLES3/gl3.h>

#include "platform/render/device/draw_calls.h"
#include "platform/render/face_layout.h"

namespace velk {
namespace {

// A multiple of three, so that no run ends within a triangle.
constexpr int kIndicesInARun = 3 * 64;

// Its floats must stay in step with the layout that the constructor sets: 3, 3, 2, 3 and 4.
struct PlacedVertex {
    Vertex vertex;
    FacePlace place;
};

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& data) {
    glBindBuffer(target, buffer);
    glBufferData(target, data.size() * sizeof(T), data.data(), GL_STATIC_DRAW);
}

} // namespace

MeshBuffers& MeshBuffers::Of(const Mesh& mesh) {
    return mesh.buffers.GetOrMake<MeshBuffers>(mesh);
}

MeshBuffers::MeshBuffers(const Mesh& mesh) : mesh(mesh), indices(mesh.AllTriangles()) {
    std::vector<PlacedVertex> vertices;
    // The places come in vertex order, so the number gathered so far is the index of the next
    // vertex.
    for (const FacePlace& place : LayOutFaces(mesh)) vertices.push_back({mesh.vertices()[vertices.size()], place});

    glGenVertexArrays(1, &vertexArray);
    // Bound first, because it records the index buffer and the layout; drawing then needs to bind
    // nothing else.
    glBindVertexArray(vertexArray);
    glGenBuffers(buffers.size(), buffers.data());
    Fill(GL_ARRAY_BUFFER, buffers[0], vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffers[1], indices);
    DrawCalls::SetLayout({3, 3, 2, 3, 4});

    int next = 0;
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        for (const Mesh::Index index : mesh.triangles(subMesh)) {
            const Vec3 position = mesh.vertices()[index].position;
            // A sub-mesh of 100 triangles has 300 indices and makes runs of 192 and 108; the next
            // sub-mesh starts a new run at 300. This relies on AllTriangles listing the sub-meshes
            // in the same order.
            if (runs.empty() || runs.back().subMesh != subMesh || runs.back().count == kIndicesInARun)
                runs.push_back({subMesh, next, 0, {position}});
            runs.back().bounds.Include(position);
            ++runs.back().count;
            ++next;
        }
    }
}

MeshBuffers::~MeshBuffers() {
    if (!isCurrent()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(buffers.size(), buffers.data());
}

void MeshBuffers::Draw(int firstSubMesh, int lastSubMesh, const Frustum& frustum) const {
    // One call spans everything from the first visible run to the last, hidden runs between them
    // included. If those start at 384 and 960 with 192 indices each, it draws 960 + 192 - 384 =
    // 768.
    const Run *first = nullptr, *last = nullptr;
    for (const Run& run : runs) {
        if (!run.IsAmong(firstSubMesh, lastSubMesh, frustum)) continue;
        if (!first) first = &run;
        last = &run;
    }
    if (!first) return;
    glBindVertexArray(vertexArray);
    DrawCalls::DrawIndexed(first->first, last->first + last->count - first->first);
}

void MeshBuffers::DrawCopies(int firstSubMesh, int lastSubMesh, int copies) const {
    // No frustum here, since each copy stands elsewhere and would need its own.
    const auto among = [&](const Run& run) { return run.subMesh >= firstSubMesh && run.subMesh <= lastSubMesh; };
    const auto first = std::ranges::find_if(runs, among);
    const auto last = std::ranges::find_if(runs.rbegin(), runs.rend(), among);
    if (first == runs.end()) return;
    glBindVertexArray(vertexArray);
    DrawCalls::DrawIndexed(first->first, last->first + last->count - first->first, copies);
}

void MeshBuffers::Rehearse() const {
    if (runs.empty()) return;
    glBindVertexArray(vertexArray);
    // One triangle is enough for a driver that puts off work until the first draw. It bypasses
    // DrawCalls, so the count does not change.
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
}

void MeshBuffers::VisitTriangles(int firstSubMesh, int lastSubMesh, const Frustum& frustum,
                                 const std::function<void(const std::array<Vertex, 3>&)>& visit) const {
    // Triangles come in the mesh's own space. Whole runs are tested, so some that lie outside the
    // frustum are visited too.
    const auto at = [&](int i) { return mesh.vertices()[indices[i]]; };
    for (const Run& run : runs)
        if (run.IsAmong(firstSubMesh, lastSubMesh, frustum))
            for (int i = run.first; i < run.first + run.count; i += 3) visit({at(i), at(i + 1), at(i + 2)});
}

const Outline& MeshBuffers::outline() {
    // Built on first request, so meshes whose edges are not asked for do without.
    return outline_ ? *outline_ : outline_.emplace(mesh);
}

} // namespace velk
