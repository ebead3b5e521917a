#include "platform/render/mesh.h"

namespace velk {
namespace {

/// A point of the unit circle about y, so many turns around it.
Vec3 Around(float turns) {
    return {std::cos(2 * kPi * turns), 0, std::sin(2 * kPi * turns)};
}

void AddSquare(Mesh& mesh, Vec3 center, Vec3 normal, Vec3 up) {
    const Vec3 y = up * 0.5f, x = Cross(normal, y);
    mesh.AddFace({center - x - y, center - x + y, center + x + y, center + x - y});
}

} // namespace

VELK_MESH(Cube) {
    Mesh mesh;
    for (const Vec3& normal : {kForward, kUp, -kForward, -kUp, -kRight, kRight})
        AddSquare(mesh, normal * 0.5f, normal, normal.y == 0 ? kUp : kForward);
    return mesh;
}

VELK_MESH(Quad) {
    Mesh mesh;
    AddSquare(mesh, {}, -kForward, kUp);
    return mesh;
}

static Mesh MakeSphere(int segments) {
    Mesh mesh;
    mesh.AddSheet(segments, segments / 2, [](Vec2 at) {
        const Vec3 normal = Around(at.x) * std::sin(kPi * at.y) - kUp * std::cos(kPi * at.y);
        return Vertex{normal * 0.5f, normal, at};
    });
    return mesh;
}

VELK_MESH(Sphere) {
    // Smaller than this, the coarse one's corners lie within a pixel of the true outline.
    constexpr float kCoarseBelowPixels = 48;
    Mesh mesh = MakeSphere(24);
    mesh.SetDistant(std::make_shared<Mesh>(MakeSphere(12)), kCoarseBelowPixels);
    return mesh;
}
VELK_MESH(SphereFine) {
    // As large as the ball shows, some 150 pixels across, its corners lie less than half a pixel within the true
    // outline.
    return MakeSphere(32);
}
VELK_MESH(SphereCoarse) {
    return MakeSphere(12);
}

VELK_MESH(Cylinder) {
    constexpr int kSegments = 24;
    Mesh mesh;
    mesh.AddSheet(kSegments, 1, [](Vec2 at) {
        return Vertex{Around(at.x) * 0.5f + kUp * (2 * at.y - 1), Around(at.x), at};
    });
    for (const Vec3& cap : {kUp, -kUp}) {
        mesh.AddSheet(kSegments, 1, [cap](Vec2 at) {
            const Vec3 out = Around(at.x) * (0.5f * at.y);
            return Vertex{cap + out, cap, Vec2(out.x, out.z) + 0.5f};
        });
    }
    return mesh;
}

VELK_MESH(Pad) {
    constexpr int kSegments = 48;
    static constexpr float kTopRadius = 0.47f;
    Mesh mesh;
    mesh.AddSheet(kSegments, 1, [](Vec2 at) {
        const Vec3 out = Around(at.x) * (kTopRadius * at.y);
        return Vertex{kUp + out, kUp, Vec2(out.x, out.z) + 0.5f};
    });
    const auto rim = [](Vec2 at) {
        const Vec3 normal = Normalized(Around(at.x) + kUp * (0.5f - kTopRadius));
        return Vertex{Around(at.x) * Lerp(0.5f, kTopRadius, at.y) + kUp * at.y, normal, at};
    };
    mesh.AddSheet(kSegments, 1, rim, 1);
    return mesh;
}

VELK_MESH(Ring) {
    constexpr float kTubeRadius = 0.04f;
    Mesh mesh;
    mesh.AddSheet(56, 10, [](Vec2 at) {
        const Vec3 tube = Around(at.y), normal = Around(at.x) * tube.x + kUp * tube.z;
        return Vertex{Around(at.x) * (0.5f - kTubeRadius) + normal * kTubeRadius, normal, at};
    });
    return mesh;
}

} // namespace velk
