#pragma once

#include <vector>

#include "platform/render/view.h"

namespace velk {

class Mesh;

/// The edges of a mesh at which its picture may change abruptly.
class Outline {
public:
    /// Its ends in clip space.
    struct Line {
        Vec4 from, to;
    };

    explicit Outline(const Mesh& mesh);

    /// Adds the creases and silhouettes that face the view, a little nearer than they are so that their own faces do
    /// not hide them.
    void Trace(const View& view, const Mat4& toWorld, std::vector<Line>& lines) const;

private:
    struct Edge {
        Vec3 from, to;
        Vec3 left, right; ///< The normals of the triangles on either side.
        bool isCrease;
    };
    /// A run of edges that is culled as one.
    struct Run {
        Bounds bounds;
        std::vector<Edge> edges;
    };

    void Add(const Edge& edge);

    std::vector<Run> runs;
};

} // namespace velk
