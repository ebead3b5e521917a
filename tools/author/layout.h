#pragma once

#include <map>
#include <optional>

#include "author/course.h"
#include "author/track.h"
#include "author/walls.h"
#include "author/workshop.h"

namespace velk {

/// A level's source, turned into pieces and handles that stay in the scene, in edit mode, for as long as it lives.
class Layout {
public:
    Layout(const Value& source, const std::string& name);

    const Course& course() const { return course_; }
    SceneObject& level() const { return *level_; }
    /// Of a frame of the course; that of its last piece if it has several.
    RemoteControl& HandleOf(const PieceFrame& frame) const { return *laid[&frame - course_.pieces.data()].handle; }

private:
    /// A line of the source, on its way to being laid.
    struct Line {
        PieceSource source;
        std::optional<Workpiece> piece{}; ///< None for rails.
        bool isTrack = true;
        bool isBeingLaid = false;
        int frame = -1;
    };
    /// What a frame hands on to the track that follows it.
    struct Laid {
        Ref<RemoteControl> handle;
        std::optional<float> laneWidth;
        std::optional<TrackLayer::Gauge> gauge; ///< Only while the track is rails.
    };
    /// Where the next piece of track goes.
    struct Turtle {
        Pose pose;
        int base = -1;
        Laid lane;
    };

    void ReadLines(const Value& list);
    void RequireOne(std::string_view kind, const Value& list) const;

    /// These return the index of a line's frame, and lay the line first if need be.
    int FrameOf(Line& line);
    int FrameNamed(const Line& asking, const std::string& name);
    /// That of the last track above the line, or -1.
    int TrackBefore(const Line& line);

    int LayPinned(Line& line);
    int LayOnTop(Line& line);
    int LayNext(Line& line);
    int LayRails(Line& line, Turtle turtle);
    Turtle StartOf(Line& line);
    void PaveTurn(const Line& line, float width, Turtle& turtle);
    /// The length and the climb that take a piece from there to the one that its `until` names.
    std::pair<float, float> Reach(const Line& line, const Pose& from);

    PieceFrame FrameFor(const Line& line, int base) const;
    int AddTurn(const Line& line, const TrackLayer& layer, const Turtle& turtle, float width);
    int AddFrame(PieceFrame frame, Laid lane);
    void Finish(const Value& source, const std::string& name);

    std::vector<Line> lines;
    std::map<std::string, Line*> named;
    Workshop workshop;
    Walls walls;
    Course course_;
    std::vector<Laid> laid; ///< One for each frame.
    Ref<SceneObject> level_;
};

} // namespace velk
