#include "platform/render/outline.h"

#include <map>

#include "platform/render/mesh.h"

namespace velk {
namespace {

constexpr std::size_t kEdgesInARun = 96;
constexpr float kSharpestSmoothBend = 0.97f; ///< As the cosine between the normals of a vertex's copies.
constexpr float kNearer = 0.025f;            ///< As a share of the distance.

using Spot = std::array<int, 3>;

/// Equal for the copies of a vertex that neighbouring faces have.
Spot SpotOf(Vec3 position) {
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
            if (!IsFinite(normal)) continue;
            for (int n = 0; n < 3; ++n) halves.push_back({corner(n), corner(n + 1), normal, subMesh});
        }
    }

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
        if (half.twin && half.twin < &half) continue;
        const HalfEdge& other = half.twin ? *half.twin : half;
        const bool isCrease = !half.twin || other.subMesh != half.subMesh ||
                              Dot(half.from->normal, other.to->normal) < kSharpestSmoothBend;
        const bool isFlat = Dot(half.normal, other.normal) > 0.9999f;
        if (isCrease || !isFlat) Add({half.from->position, half.to->position, half.normal, other.normal, isCrease});
    }
}

void Outline::Add(const Edge& edge) {
    if (runs.empty() || runs.back().edges.size() == kEdgesInARun) runs.push_back({.bounds{edge.from}});
    runs.back().edges.push_back(edge);
    runs.back().bounds.Include(edge.from);
    runs.back().bounds.Include(edge.to);
}

void Outline::Trace(const View& view, const Mat4& toWorld, std::vector<Line>& lines) const {
    const Mat4 toClip = view.toClip * toWorld;
    const Frustum frustum(toClip);
    const Vec4 eye = Inverse(toWorld) * (view.orthographic ? Vec4(-view.forward, 0) : Vec4(view.eye, 1));
    const auto toEye = [&](Vec3 point) { return Vec3(eye) - point * eye.w; };
    const auto project = [&](Vec3 point) { return toClip * Vec4(point + toEye(point) * kNearer, 1); };

    for (const Run& run : runs) {
        if (!frustum.Touches(run.bounds)) continue;
        for (const Edge& edge : run.edges) {
            const Vec3 sight = toEye(edge.from);
            const bool left = Dot(edge.left, sight) > 0, right = Dot(edge.right, sight) > 0;
            if (left == right && !(left && edge.isCrease)) continue;
            Line line{project(edge.from), project(edge.to)};
            if (View::ClipToNearPlane(line.from, line.to)) lines.push_back(line);
        }
    }
}

} // namespace velk
