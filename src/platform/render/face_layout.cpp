/*
 * Spreads each connected patch of a mesh out flat, giving its vertices a shared axis, a position
 * measured from the patch's middle and the patch's half size. LayOutFaces gathers a patch by
 * following triangles from vertex to vertex, picks an axis by its bend or its levelness, and has
 * Unroll place the vertices. Patches are joined by index, so vertices that merely share a position
 * stay apart. The result runs parallel to the mesh's vertices.
 */
#include "platform/render/face_layout.h"

#include <array>

#include "platform/render/mesh.h"

namespace velk {
namespace {

using Index = Mesh::Index;

/// A vertex of a face, and the one from which it was reached.
struct Step {
    // The starting vertex names itself in both.
    Index vertex, from;
};

std::vector<std::vector<Index>> NeighboursOf(const Mesh& mesh) {
    std::vector<std::vector<Index>> neighbours(mesh.vertices().size());
    const std::vector<Index> corners = mesh.AllTriangles();
    // Corner 4 belongs to the triangle of corners 3 to 5, so it gets 5 and then 3. A vertex's
    // first two neighbours thus complete its first triangle, which LayOutFaces relies on.
    for (std::size_t i = 0; i < corners.size(); ++i)
        for (const int turn : {1, 2}) neighbours[corners[i]].push_back(corners[i - i % 3 + (i + turn) % 3]);
    return neighbours;
}

/// The axis about which the face bends, or zero for a flat one.
Vec3 BendAxis(const std::vector<Vertex>& vertices, const std::vector<Step>& face) {
    // The length of the cross product of two unit normals is the sine of their angle, so this is a
    // little over one degree.
    constexpr float kLeastBend = 0.02f;
    for (const Step& step : face) {
        const Vec3 axis = Cross(vertices[face.front().vertex].normal, vertices[step.vertex].normal);
        if (Length(axis) > kLeastBend) return Normalized(axis);
    }
    return {};
}

/// Of a flat face's two directions, the more level one. A triangle's shortest edge is never a rectangle's diagonal.
Vec3 LevelAxis(const std::array<Vec3, 3>& triangle, Vec3 normal) {
    const auto& [a, b, c] = triangle;
    const Vec3 edge = glm::normalize(std::ranges::min({b - a, c - b, a - c}, {}, [](Vec3 v) { return Length(v); }));
    const Vec3 other = Cross(edge, normal);
    // The small share of x settles ties: on a floor both directions have y = 0, and the one along
    // x wins with -0.01.
    const auto tilt = [](Vec3 axis) { return std::abs(axis.y) - 0.01f * std::abs(axis.x); };
    // An edge of no length cannot be normalised.
    if (!IsFinite(edge)) return kRight;
    return tilt(edge) <= tilt(other) ? edge : other;
}

void Unroll(const std::vector<Vertex>& vertices, const std::vector<Step>& face, Vec3 across,
            std::vector<FacePlace>& places) {
    // The second coordinate is to grow upwards or, on a level face, towards positive z; turning
    // across round turns it too.
    const Vec3 along = Cross(across, vertices[face.front().vertex].normal);
    if (along.y + 0.01f * along.z < 0) across = -across;

    Vec2 low, high;
    // A vertex is placed from the one it was reached from, which stands earlier in the list. A
    // step of 3 across and 4 onward adds (3, 4); the sum of both normals makes onward follow the
    // bend between them.
    for (const auto [vertex, from] : face) {
        const Vec3 way = vertices[vertex].position - vertices[from].position;
        const Vec3 onward = Normalized(Cross(across, vertices[vertex].normal + vertices[from].normal));
        places[vertex].position = places[from].position + Vec2(Dot(way, across), Dot(way, onward));
        low = glm::min(low, places[vertex].position);
        high = glm::max(high, places[vertex].position);
    }
    // The middle is known only once all are placed. With corners (0, 0) and (4, 2), the latter
    // ends at (2, 1), and so does the half size.
    for (const Step& step : face)
        places[step.vertex] = {across, places[step.vertex].position - (low + high) * 0.5f, (high - low) * 0.5f};
}

} // namespace

std::vector<FacePlace> LayOutFaces(const Mesh& mesh) {
    const std::vector<Vertex>& vertices = mesh.vertices();
    const auto neighbours = NeighboursOf(mesh);
    std::vector<FacePlace> places(vertices.size());
    std::vector<bool> reached(vertices.size());
    for (Index start = 0; start < vertices.size(); ++start) {
        // Vertices that no triangle uses keep a default place.
        if (reached[start] || neighbours[start].empty()) continue;
        reached[start] = true;
        std::vector<Step> face{{start, start}};
        // The face is its own queue and grows during the loop, so it is walked by index; iterators
        // would not survive push_back.
        for (std::size_t i = 0; i < face.size(); ++i) {
            for (const Index next : neighbours[face[i].vertex]) {
                if (!reached[next]) face.push_back({next, face[i].vertex});
                reached[next] = true;
            }
        }
        Vec3 across = BendAxis(vertices, face);
        if (across == Vec3())
            across = LevelAxis({vertices[start].position, vertices[neighbours[start][0]].position,
                                vertices[neighbours[start][1]].position},
                               vertices[start].normal);
        Unroll(vertices, face, across, places);
    }
    return places;
}

} // namespace velk
