#pragma once

#include <vector>

#include "author/course.h"
#include "author/workshop.h"

namespace velk {

/// Collects the edges that are to have walls, and then builds them: one wall for a straight run of edges, no gap where
/// two meet at an angle, and a doorway wherever other track joins.
class Walls {
public:
    void Add(const PieceFrame& frame, Edge edge, const PieceSource& source);
    void Build(Workshop& workshop, const std::vector<PieceFrame>& frames);

private:
    /// A stretch of an edge, which has the track on its right.
    struct Run {
        Vec3 from, to, up;
        Edge edge;
        const PieceSource* source;

        Vec3 direction() const { return Normalized(to - from); }
        float height() const { return source->wallHeight; }
    };

    /// Takes out what stands against that edge of a piece. A wall between two sides stays: it parts two lanes.
    void OpenDoorway(Vec3 from, Vec3 to, Edge edge);
    void JoinStraightRuns();
    /// How far the wall must reach past one of its ends to close the joint there.
    float Overhang(const Run& run, bool atItsEnd) const;

    std::vector<Run> runs;
};

} // namespace velk
