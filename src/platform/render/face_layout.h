#pragma once

#include <vector>

#include "platform/core/math.h"

namespace velk {

class Mesh;

/// Where a vertex lies on its face, a face being the triangles that hang together by shared vertices, unrolled if it is
/// curved. Shaders draw their patterns from this, so that they keep their size and fit the face however a piece is
/// stretched, and whatever its texture coordinates are.
struct FacePlace {
    Vec3 across;   ///< The face's x axis: level where it can be, and along the axis of a tube.
    Vec2 position; ///< From the middle of the face; y runs along Cross(across, normal).
    Vec2 halfSize;
};

/// One for each vertex.
std::vector<FacePlace> LayOutFaces(const Mesh& mesh);

} // namespace velk
