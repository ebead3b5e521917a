#include "author/walls.h"

namespace velk {
namespace {

constexpr float kThickness = 0.4f;
constexpr float kDepth = ControllerGeneric::floorHeight;
constexpr float kTouching = 0.005f;
// Track that joins so much higher or lower still gets a doorway.
constexpr float kHighestSill = 0.6f;
// Rails are hardly wider than the ball.
constexpr float kNarrowestDoorway = 1.5f;
constexpr float kParallel = 0.999999f;
// Where walls meet at an angle their blocks overlap, and faces in one plane would flicker. So a wall is lower by up to
// this much, according to its heading, and stops just short of the far face of one that it meets squarely.
constexpr float kStagger = 0.04f, kRecess = 0.004f;

/// The edge so far to the right of the frame's path, mitred at its bends.
std::vector<Vec3> Beside(const PieceFrame& frame, float distance) {
    const std::vector<Vec3>& path = frame.path;
    const auto rightOf = [&](std::size_t i) { return Normalized(Cross(frame.up, path[i + 1] - path[i])); };
    std::vector<Vec3> edge;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = rightOf(i == 0 ? 0 : i - 1), after = rightOf(std::min(i, path.size() - 2));
        edge.push_back(path[i] + (before + after) * (distance / (1 + Dot(before, after))));
    }
    return edge;
}

/// That edge of a frame of that width, running with the frame on its right.
std::vector<Vec3> Outline(const PieceFrame& frame, Edge edge, float width) {
    if (IsSide(edge)) {
        std::vector<Vec3> line = Beside(frame, edge == Edge::left ? -width / 2 : width / 2);
        if (edge == Edge::right) std::ranges::reverse(line);
        return line;
    }
    const bool isFront = edge == Edge::front;
    const Vec3 middle = isFront ? frame.exit() : frame.entry();
    const Vec3 outward = AngleAxis(isFront ? frame.exitHeading : frame.entryHeading + 180, kUp) * kForward;
    const Vec3 half = Normalized(Cross(frame.up, outward)) * (width / 2);
    return {middle - half, middle + half};
}

} // namespace

void Walls::Add(const PieceFrame& frame, Edge edge, const PieceSource& source) {
    const std::vector<Vec3> line = Outline(frame, edge, frame.size.x);
    for (std::size_t i = 1; i < line.size(); ++i)
        if (Distance(line[i - 1], line[i]) > kTouching) runs.push_back({line[i - 1], line[i], frame.up, edge, &source});
}

void Walls::OpenDoorway(Vec3 from, Vec3 to, Edge edge) {
    std::vector<Run> kept;
    for (const Run& run : runs) {
        const Vec3 onward = run.direction();
        const auto isOnTheLine = [&](Vec3 point) {
            const Vec3 off = ProjectOnPlane(point - run.from, onward);
            return Length(Flat(off)) < kTouching && std::abs(off.y) < kHighestSill;
        };
        const float near = Dot(to - run.from, onward), far = Dot(from - run.from, onward);
        const float length = Distance(run.from, run.to);
        const bool isCrossed = near < far && far > 0 && near < length && isOnTheLine(from) && isOnTheLine(to);
        if (!isCrossed || (IsSide(edge) && IsSide(run.edge))) {
            kept.push_back(run);
            continue;
        }
        if (near > kTouching) kept.emplace_back(run).to = run.from + onward * near;
        if (far < length - kTouching) kept.emplace_back(run).from = run.from + onward * far;
    }
    runs = std::move(kept);
}

void Walls::JoinStraightRuns() {
    for (std::size_t i = 0; i < runs.size();) {
        const Run run = runs[i];
        const auto next = std::ranges::find_if(runs, [&](const Run& other) {
            return Distance(run.to, other.from) < kTouching && Dot(run.direction(), other.direction()) > kParallel &&
                   other.height() == run.height();
        });
        if (next == runs.end()) {
            ++i;
        } else {
            next->from = run.from;
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

float Walls::Overhang(const Run& run, bool atItsEnd) const {
    const auto other = std::ranges::find_if(runs, [&](const Run& each) {
        return (atItsEnd ? Distance(run.to, each.from) : Distance(run.from, each.to)) < kTouching;
    });
    if (other == runs.end()) return 0;
    const float alignment = Dot(run.direction(), other->direction());
    constexpr float kSquare = 0.1f;
    if (alignment < -kSquare) return 0;

    // The plane of the mitre is met last by one of the corners of the wall's section.
    const Vec3 bend = other->direction() * (atItsEnd ? -1.f : 1.f) / (1 + alignment);
    const Vec3 lean = Inverse(LookRotation(run.direction(), run.up)) * bend;
    const float reach = std::max(-kThickness * lean.x, 0.f) + std::max(run.height() * lean.y, -kDepth * lean.y);
    return alignment < kSquare ? reach - kRecess : reach;
}

void Walls::Build(Workshop& workshop, const std::vector<PieceFrame>& frames) {
    for (const PieceFrame& frame : frames) {
        if (!frame.isTrack) continue;
        for (const Edge edge : {Edge::front, Edge::back, Edge::left, Edge::right}) {
            const float width = IsSide(edge) ? frame.size.x : std::max(frame.size.x, kNarrowestDoorway);
            const std::vector<Vec3> line = Outline(frame, edge, width);
            for (std::size_t i = 1; i < line.size(); ++i) OpenDoorway(line[i - 1], line[i], edge);
        }
    }
    JoinStraightRuns();
    for (const Run& run : runs) {
        const Pose start{run.from, LookRotation(run.direction(), run.up)};
        const float before = Overhang(run, false), length = before + Distance(run.from, run.to) + Overhang(run, true);
        const float height = kDepth + run.height() - kStagger * Repeat(HeadingOf(start.rotation), 180) / 180;
        Workpiece wall = workshop.Make("wall", *run.source);
        wall.Shape({kThickness, height, length});
        wall.PutFootAt(start * Pose{{-kThickness / 2, -kDepth, length / 2 - before}, {}});
    }
}

} // namespace velk
