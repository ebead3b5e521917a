#pragma once

#include <optional>
#include <vector>

#include "author/workshop.h"

namespace velk {

/// Lays the track that takes several pieces to make: turns, and pairs of rails. It is the pen of a turtle: each stretch
/// starts where the last one ended, and adds to the path.
class TrackLayer {
public:
    TrackLayer(Workshop& workshop, const PieceSource& source, const Pose& start)
        : workshop(workshop), source(source), at(start), path_{start.position} {}

    /// Floors of that kind, mitred so that they neither overlap nor leave a gap. Without a radius the corner is sharp.
    void PavedTurn(const std::string& kind, float width, float angle, std::optional<float> radius);

    /// How far apart the axes of two rails are, and how thick each is.
    struct Gauge {
        float spacing = 0.8f, diameter = 0.3f;

        /// How far the floor after the rails must lie below their tops, for the ball to roll onto it without a knock.
        float stepDown() const;
    };
    void Rails(Gauge gauge, float length, std::optional<float> climb = {});
    /// A right angle without a radius is made of corner pipes, any other turn of short straight ones.
    void RailTurn(Gauge gauge, float angle, std::optional<float> radius);

    const Pose& end() const { return at; }
    const std::vector<Vec3>& path() const { return path_; }
    /// The handle of the piece that it made last.
    RemoteControl* lastHandle() const { return last; }

private:
    Workpiece Make(const std::string& kind, const Sizes& sizes, std::optional<float> climb = {}, bool reversed = false);
    void Pave(const std::string& kind, float width, float length);
    void Mitre(const std::string& kind, float width, float angle);
    void Pipe(float diameter, const Pose& from, float length);
    void CornerRails(Gauge gauge, float direction);
    void Advance(float distance) { at.position = at.PointToWorld(kForward * distance); }
    /// The path bends here.
    void Turn(float angle);

    Workshop& workshop;
    const PieceSource& source;
    Pose at;
    std::vector<Vec3> path_;
    RemoteControl* last = nullptr;
};

} // namespace velk
