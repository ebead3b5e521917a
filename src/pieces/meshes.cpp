// The meshes of the static pieces. The texture rules know their vertices by index, so the order matters.

#include "pieces/converting_piece.h"
#include "pieces/mesh_building.h"

namespace velk {
namespace {

/// The sub-meshes of slabs, and those of the wedge.
enum SlabFace { kBottom, kTop, kEnds, kSides };
enum WedgeFace { kWedgeEnd, kWedgeLong, kWedgeSides };

/// Its vertices are the corners (+u, +v), (-u, -v), (-u, +v) and (+u, -v).
void AddRectangle(Mesh& mesh, Vec3 center, Vec3 normal, Vec3 u, Vec3 v, int subMesh) {
    const auto first = static_cast<Mesh::Index>(mesh.vertices().size());
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1)})
        mesh.AddVertex({center + u * corner.x + v * corner.y, normal, corner * 0.5f + 0.5f});
    AddFacingOut(mesh, first, first + 1, first + 2, subMesh);
    AddFacingOut(mesh, first, first + 1, first + 3, subMesh);
}

void AddTriangle(Mesh& mesh, std::initializer_list<Vec3> corners, Vec3 normal, int subMesh) {
    Mesh::Index last = 0;
    for (const Vec3& corner : corners) last = mesh.AddVertex({corner, normal, Vec2(corner.z, corner.y) + 0.5f});
    AddFacingOut(mesh, last - 2, last - 1, last, subMesh);
}

/// A `direction` of -1 turns the order of the top's corners half way round.
Mesh MakeSlab(Vec3 center, Vec3 size, float direction = 1) {
    const Vec3 x = kRight * size.x / 2.f, y = kUp * size.y / 2.f, z = kForward * size.z / 2.f;
    Mesh mesh;
    AddRectangle(mesh, center - y, -kUp, x, z, kBottom);
    AddRectangle(mesh, center + y, kUp, x * direction, z * direction, kTop);
    AddRectangle(mesh, center + z, kForward, x, y, kEnds);
    AddRectangle(mesh, center - z, -kForward, -x, y, kEnds);
    AddRectangle(mesh, center + x, kRight, z, y, kSides);
    AddRectangle(mesh, center - x, -kRight, -z, y, kSides);
    return mesh;
}

/// A slab that is never merged costs a draw call for each sub-mesh, so all but its top share the first.
Mesh TwoTone(const Mesh& slab) {
    Mesh mesh;
    mesh.EditVertices() = slab.vertices();
    for (const int face : {kBottom, kTop, kEnds, kSides}) {
        const auto corners = slab.triangles(face);
        for (std::size_t i = 0; i < corners.size(); i += 3)
            mesh.AddTriangle(corners[i], corners[i + 1], corners[i + 2], face == kTop ? kTop : 0);
    }
    return mesh;
}

/// `profile` gives the height, from 0 to 1, at each share of the length. Sub-mesh 0 is the running surface.
Mesh MakeRamp(int steps, float (*profile)(float)) {
    const auto pointAt = [=](float share) { return Vec3(0, profile(share) - 0.5f, share - 0.5f); };
    const float step = 1.f / static_cast<float>(steps);
    Mesh mesh;
    mesh.AddSheet(1, steps, [&](Vec2 at) {
        const Vec3 onward = pointAt(std::min(at.y + step, 1.f)) - pointAt(std::max(at.y - step, 0.f));
        return Vertex{pointAt(at.y) + kRight * (at.x - 0.5f), Normalized(Cross(onward, kRight)), at};
    });
    for (const Vec3& side : {kRight, -kRight}) {
        const auto flank = [&](Vec2 at) {
            const Vec3 below(0, -0.5f, at.x - 0.5f);
            return Vertex{Lerp(below, pointAt(at.x), at.y) + side * 0.5f, side, at};
        };
        mesh.AddSheet(steps, 1, flank, 1);
    }
    AddRectangle(mesh, kForward * 0.5f, kForward, kRight * 0.5f, kUp * 0.5f, 1);
    AddRectangle(mesh, -kUp * 0.5f, -kUp, kRight * 0.5f, kForward * 0.5f, 1);
    return mesh;
}

// So many facets that the ball leaves a curved ramp without rattling.
constexpr int kRampSteps = 24;
// A multiple of four, so that a tube has an edge on top however it is turned.
constexpr int kTubeSides = 12;

/// Closes a tube of diameter 1.
void AddCap(Mesh& mesh, Vec3 center, Vec3 normal, Vec3 u, Vec3 v) {
    const auto first = static_cast<Mesh::Index>(mesh.vertices().size());
    for (Mesh::Index i = 0; i < kTubeSides; ++i) {
        const Vec2 out = OnCircle(static_cast<float>(i) / kTubeSides) * 0.5f;
        mesh.AddVertex({center + u * out.x + v * out.y, normal, Vec2(0.5f)});
        if (i >= 2) AddFacingOut(mesh, first, first + i - 1, first + i, 0);
    }
}

} // namespace

/// A floor, standing on its origin.
VELK_MESH(Slab) {
    return MakeSlab(kUp * (kMeshUnit / 2), {1, kMeshUnit, 1});
}

/// The same in two sub-meshes, of which the second is the top.
VELK_MESH(TwoToneSlab) {
    return TwoTone(MakeSlabMesh());
}

/// The half of a slab that has its right and its back edge. Two of them fill the mitre between floors at an angle.
VELK_MESH(HalfSlab) {
    const Vec3 x = kRight * 0.5f, y = kUp * (kMeshUnit / 2), z = kForward * 0.5f, top = y * 2.f;
    Mesh mesh;
    AddTriangle(mesh, {-x - z, x - z, x + z}, -kUp, kBottom);
    AddTriangle(mesh, {top - x - z, top + x - z, top + x + z}, kUp, kTop);
    AddRectangle(mesh, y - z, -kForward, -x, y, kEnds);
    AddRectangle(mesh, y + x, kRight, z, y, kSides);
    return mesh;
}

/// The middle of a slope, centred. Its top's texture runs downhill, as that of the wedges does.
VELK_MESH(SlopeSlab) {
    return MakeSlab({}, Vec3(kMeshUnit), -1);
}

/// The same in two sub-meshes for a belt, whose texture must run the way that it carries.
VELK_MESH(SlopeBelt) {
    return TwoTone(MakeSlab({}, Vec3(kMeshUnit)));
}

/// A bend of a slope. It has its thick end at y = 0 and its long face at z = 0.
VELK_MESH(Wedge) {
    const Vec3 x = kRight * (kMeshUnit / 2), thin = kUp * kMeshUnit, tip = -kForward * kMeshUnit;
    Mesh mesh;
    AddRectangle(mesh, tip / 2.f, -kUp, -x, tip / 2.f, kWedgeEnd);
    AddRectangle(mesh, (thin + tip) / 2.f, Normalized(thin + tip), x, (thin - tip) / 2.f, kWedgeLong);
    AddTriangle(mesh, {thin - x, x, thin + x}, kForward, kWedgeLong);
    AddTriangle(mesh, {x, thin - x, -x}, kForward, kWedgeLong);
    AddTriangle(mesh, {x, thin + x, tip + x}, kRight, kWedgeSides);
    AddTriangle(mesh, {tip - x, thin - x, -x}, -kRight, kWedgeSides);
    return mesh;
}

VELK_MESH(RampFlat) {
    return MakeRamp(1, [](float share) { return share; });
}

/// A parabola, which ends twice as steep as the flat ramp.
VELK_MESH(RampCurved) {
    return MakeRamp(kRampSteps, [](float share) { return share * share; });
}

/// A sixth of a circle, which ends three times as steep.
VELK_MESH(RampCircular) {
    return MakeRamp(kRampSteps, [](float share) { return 2 - std::sqrt(4 - 3 * share * share); });
}

/// Centred, 1 across and 1 long, along y.
VELK_MESH(Tube) {
    Mesh mesh;
    mesh.AddSheet(kTubeSides, 1, [](Vec2 at) {
        const Vec3 out(OnCircle(at.x).x, 0, OnCircle(at.x).y);
        return Vertex{out * 0.5f + kUp * (at.y - 0.5f), out, at};
    });
    for (const Vec3& end : {kUp, -kUp}) AddCap(mesh, end * 0.5f, end, kRight, kForward);
    return mesh;
}

/// A bend of a pipe: 1 across, along z at x = -0.5, from z = 0 to the mitre at z = 1 + x.
VELK_MESH(TubeBend) {
    const Vec3 axis = -kRight * 0.5f;
    Mesh mesh;
    mesh.AddSheet(kTubeSides, 1, [axis](Vec2 at) {
        const Vec3 out(OnCircle(at.x), 0), rim = axis + out * 0.5f;
        return Vertex{rim + kForward * (at.y * (1 + rim.x)), out, at};
    });
    AddCap(mesh, axis, -kForward, kRight, kUp);
    return mesh;
}

/// A finish button's cap: a low dome 1 across, that rises along z.
VELK_MESH(ButtonCap) {
    constexpr float kHeight = 0.08f;
    Mesh mesh;
    mesh.AddSheet(32, 5, [](Vec2 at) {
        const Vec2 arc = OnCircle(at.y / 4), out = OnCircle(at.x) * arc.x;
        return Vertex{{out * 0.5f, arc.y * kHeight}, Normalized(Vec3(out / 0.5f, arc.y / kHeight)), out * 0.5f + 0.5f};
    });
    return mesh;
}

/// The gate's jewel: two pyramids base to base, 1 across and 1 long, along z.
VELK_MESH(Diamond) {
    Mesh mesh;
    for (const float quarter : {0.f, 0.25f, 0.5f, 0.75f}) {
        const Vec3 a(OnCircle(quarter) * 0.5f, 0), b(OnCircle(quarter + 0.25f) * 0.5f, 0);
        mesh.AddFace({a, b, kForward * 0.5f});
        mesh.AddFace({b, a, -kForward * 0.5f});
    }
    return mesh;
}

} // namespace velk
