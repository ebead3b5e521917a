#pragma once

#include "platform/render/mesh.h"

namespace velk {

/// A point of the unit circle, so many turns around it.
inline Vec2 OnCircle(float turns) {
    return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)};
}

/// Winds the triangle so that it faces the way of its first corner's normal.
inline void AddFacingOut(Mesh& mesh, Mesh::Index a, Mesh::Index b, Mesh::Index c, int subMesh) {
    const Vertex &p = mesh.vertices()[a], &q = mesh.vertices()[b], &r = mesh.vertices()[c];
    if (Dot(Cross(q.position - p.position, r.position - p.position), p.normal) < 0) std::swap(b, c);
    mesh.AddTriangle(a, b, c, subMesh);
}

} // namespace velk
