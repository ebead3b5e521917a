/*
 * Finds the edges of a mesh that can show as outline, once, and picks and projects those that do
 * for each view. The constructor cuts the triangles into half edges, pairs the two that run along
 * the same edge, and keeps what is a crease or a bend; edges inside a flat, smooth area are
 * dropped. Trace only reads the stored runs, so one outline serves many views and placements.
 */
#include "platform/render/outline.h"

#include <glm/matrix.hpp>
#include <map>

#include "platform/render/mesh.h"

namespace velk {
namespace {

constexpr std::size_t kEdgesInARun = 96;
constexpr float kSharpestSmoothBend = 0.97f; ///< As the cosine between the normals of a vertex's copies.
constexpr float kMostGrazing = 0.05f;        ///< As the cosine between a normal and the line of sight.

using Spot = std::array<int, 3>;

/// Equal for the copies of a vertex that neighbouring faces have.
Spot SpotOf(Vec3 position) {
    // Copies that differ by a rounding error land on the same step: 0.5 and 0.50001 both give
    // 2048. A coordinate must stay under 524288 in size, or the int overflows.
    const Vec3 steps = glm::round(position * 4096.f);
    return {int(steps.x), int(steps.y), int(steps.z)};
}

struct HalfEdge {
    const Vertex *from, *to;
    Vec3 normal;
    int subMesh;
    const HalfEdge* twin = nullptr;
};

std::vector<HalfEdge> HalfEdgesOf(const Mesh& mesh) {
    std::vector<HalfEdge> halves;
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const auto corners = mesh.triangles(subMesh);
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const auto corner = [&](int n) { return &mesh.vertices()[corners[i + n % 3]]; };
            const Vec3 normal = glm::normalize(
                Cross(corner(1)->position - corner(0)->position, corner(2)->position - corner(0)->position));
            // A triangle without area has a cross product of zero, which normalizes to NaN, so it
            // gives no edges.
            if (!IsFinite(normal)) continue;
            for (int n = 0; n < 3; ++n) halves.push_back({corner(n), corner(n + 1), normal, subMesh});
        }
    }

    // Faces that wind the same way run along their shared edge in opposite directions, so a half
    // looks for its twin under the swapped key. Extracting the twin frees the key for further
    // faces on that edge. The pointers hold only because the vector has stopped growing.
    std::map<std::pair<Spot, Spot>, HalfEdge*> single;
    for (HalfEdge& half : halves) {
        const Spot from = SpotOf(half.from->position), to = SpotOf(half.to->position);
        if (auto waiting = single.extract({to, from})) {
            half.twin = waiting.mapped();
            waiting.mapped()->twin = &half;
        } else {
            single[{from, to}] = &half;
        }
    }
    return halves;
}

} // namespace

Outline::Outline(const Mesh& mesh) {
    for (const HalfEdge& half : HalfEdgesOf(mesh)) {
        // Both twins are in the same vector, so comparing addresses lets just the earlier one add
        // the edge.
        if (half.twin && half.twin < &half) continue;
        const HalfEdge& other = half.twin ? *half.twin : half;
        // The edge's ends are swapped in the twin, so its `to` is the other face's copy of this
        // `from`. Normals some 14 degrees apart make a crease. An edge with one face is a crease
        // too.
        const bool isCrease = !half.twin || other.subMesh != half.subMesh ||
                              Dot(half.from->normal, other.to->normal) < kSharpestSmoothBend;
        const bool isFlat = Dot(half.normal, other.normal) > 0.9999f;
        if (isCrease || !isFlat) Add({half.from->position, half.to->position, half.normal, other.normal, isCrease});
    }
}

void Outline::Add(const Edge& edge) {
    // 200 edges make runs of 96, 96 and 8. The bounds start at a point of the edge, so they take
    // in nothing else.
    if (runs.empty() || runs.back().edges.size() == kEdgesInARun) runs.push_back({.bounds{edge.from}});
    runs.back().edges.push_back(edge);
    runs.back().bounds.Include(edge.from);
    runs.back().bounds.Include(edge.to);
}

void Outline::Trace(const View& view, const Mat4& toWorld, std::vector<Line>& lines) const {
    const Mat4 toClip = view.toClip * toWorld;
    const Frustum frustum(toClip);
    const Mat4 toLocal = Inverse(toWorld);
    // With w at 0, `toEye` gives the same direction for every point, as an orthographic view
    // needs; with 1 it gives the way from the point to the eye.
    const Vec4 eye = toLocal * (view.orthographic ? Vec4(-view.forward, 0) : Vec4(view.eye, 1));
    const auto toEye = [&](Vec3 point) { return Vec3(eye) - point * eye.w; };
    const Mat3 turnNormal = glm::transpose(Mat3(toLocal));
    // Nearer by as much as its own face, or a floor that it stands on, can come nearer within a pixel. Any more, and
    // hidden edges would show.
    const auto project = [&](Vec3 point, Vec3 normal) {
        const Vec3 sight = toEye(point);
        const Vec3 worldSight = TransformVector(toWorld, sight);
        // The transposed inverse keeps this the true distance along the face's normal in the
        // world, even where the object is scaled unevenly.
        float facing = Dot(normal, sight) / Length(turnNormal * normal);
        if (worldSight.y > 0) facing = std::min(facing, worldSight.y);
        const float grazing = kMostGrazing * Length(worldSight);
        const float pixel = view.pixelSize * std::abs((toClip * Vec4(point, 1)).w);
        // With the eye 10 away along the sight, a pixel of 0.01 and a facing of 5, the point moves
        // 0.02 nearer. The grazing limit caps the move at 20 pixels.
        return toClip * Vec4(point + sight * (pixel / std::max(facing, grazing)), 1);
    };

    for (const Run& run : runs) {
        if (!frustum.Touches(run.bounds)) continue;
        for (const Edge& edge : run.edges) {
            const Vec3 sight = toEye(edge.from);
            const float left = Dot(edge.left, sight), right = Dot(edge.right, sight);
            // One side facing the eye makes a silhouette. Where both face it, only a crease
            // counts, and where neither does, the edge is hidden.
            if (std::max(left, right) <= 0 || (std::min(left, right) > 0 && !edge.isCrease)) continue;
            // Of the sides that face the eye, the one that does so least, as it needs the larger
            // move: 0.2 and 0.6 give the left one, -0.1 and 0.2 the right.
            const Vec3 steeper = left > 0 && (left < right || right <= 0) ? edge.left : edge.right;
            Line line{project(edge.from, steeper), project(edge.to, steeper)};
            if (View::ClipToNearPlane(line.from, line.to)) lines.push_back(line);
        }
    }
}

} // namespace velk
