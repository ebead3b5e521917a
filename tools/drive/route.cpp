/*
 * Turns the lines of a route, or the bare track if there are none, into waypoints for the ball.
 * RouteBuilder keeps in `here` the place reached so far, and GoTo extends the route from there.
 * TravelTo finds the way through the tree of pieces, Cross makes the passage from one piece to its
 * neighbour, and WalkTo follows a single piece. Finish has to come last, as it moves the route out
 * of the builder.
 */
#include "drive/route.h"

#include <fmt/core.h>

#include <filesystem>

#include "author/course.h"
#include "drive/ground.h"
#include "drive/source_tree.h"
#include "platform/scene/fields.h"

namespace velk {
namespace {

constexpr float kUsualSpeed = 9;
// Wider gaps and deeper steps than these are jumps.
constexpr float kWidestCrack = 0.9f, kDeepestStep = 1.5f;
// How far from an edge the ball lands, waits for a platform, and passes.
constexpr float kLandingDepth = 2.5f, kDockDepth = 1.3f, kEdgeClearance = 0.8f;
// Points closer together than this count as one, and so does a place this near to the end of a
// piece.
constexpr float kSamePlace = 0.25f;

/// One line of a route.
struct Step {
    std::string to;
    // `along` is optional because leaving it out differs from giving 0: the step then ends
    // wherever the ball comes onto the piece.
    std::optional<float> along, speed;
    float shift = 0, pause = 0, slack = 0;
    bool wait = false, straight = false, jump = false;

    void Describe(Fields& fields) {
        fields.Add("to", to).Required();
        fields.Add("along", along);
        fields.Add("shift", shift);
        fields.Add("speed", speed).Between(1, 23);
        fields.Add("pause", pause).AtLeast(0);
        fields.Add("wait", wait);
        fields.Add("straight", straight);
        fields.Add("jump", jump);
        fields.Add("slack", slack).AtLeast(0);
    }
};

/// A place on a piece of track.
struct Spot {
    int piece;
    float along, shift = 0;
};

bool Shuttles(const PieceFrame& frame) {
    return frame.kind.starts_with("platform");
}
bool Launches(const PieceFrame& frame) {
    return frame.kind.starts_with("ramp") || frame.kind == "trampoline";
}

/// Walks the course from step to step. Each piece of track grows from a place on its base, so the track is a tree.
class RouteBuilder {
public:
    // Keeps a reference to the pieces, which must outlive the builder.
    explicit RouteBuilder(const std::vector<PieceFrame>& pieces) : pieces(pieces) {
        const int start = FirstOfKind("start");
        here = Locate(start, pieces[start].center());
        Add(pieces[start].center(), start);
    }

    // A line of plain text is just the name of a piece; any other is read as the fields of a Step.
    void Follow(const Value& line) {
        Step step;
        if (line.isText())
            step.to = line.text();
        else
            Fields(step).Read(line);
        const auto named = std::ranges::find(pieces, step.to, &PieceFrame::name);
        if (named == pieces.end()) line.Fail("the level has no piece named " + step.to);
        GoTo(static_cast<int>(named - pieces.begin()), step);
    }

    // Visits them in the order in which the layout lists them.
    void VisitButtons() {
        for (int piece = 0; piece < std::ssize(pieces); ++piece)
            if (pieces[piece].kind == "button") GoTo(piece, {});
    }

    Route Finish() && {
        const int finish = FirstOfKind("finish");
        GoTo(finish, {.along = pieces[finish].length() / 2});
        return std::move(route);
    }

private:
    // Callers use the result as an index, so the layout must have a piece of that kind.
    int FirstOfKind(std::string_view kind) const {
        return static_cast<int>(std::ranges::find(pieces, kind, &PieceFrame::kind) - pieces.begin());
    }

    /// The piece itself if it is track, or else the track that it stands on.
    int TrackOf(int piece) const {
        while (!pieces[piece].isTrack && pieces[piece].base >= 0) piece = pieces[piece].base;
        return piece;
    }

    // Gives -1 for the root of the tree. Bases that are not track are skipped over.
    int ParentOf(int track) const { return pieces[track].base < 0 ? -1 : TrackOf(pieces[track].base); }
    Vec3 PointAt(Spot spot) const { return pieces[spot.piece].SurfaceAt(spot.along).PointToWorld(kRight * spot.shift); }

    /// The place on the piece's track that is nearest to the point.
    Spot Locate(int piece, Vec3 point) const {
        const PieceFrame& frame = pieces[TrackOf(piece)];
        float best = 0, nearest = INFINITY, covered = 0;
        // Projects the point onto each stretch of the path, seen from above, and keeps the
        // nearest. `covered` is the length of the stretches before: a point 3 into the second
        // stretch, after a first one of 10, lies at 13.
        for (std::size_t i = 1; i < frame.path.size(); ++i) {
            const Vec3 from = Flat(frame.path[i - 1]), stretch = Flat(frame.path[i]) - from;
            const float into = Clamp(Dot(Flat(point) - from, Normalized(stretch)), 0, Length(stretch));
            const float distance = Distance(Flat(point), from + Normalized(stretch) * into);
            if (distance < nearest) best = covered + into, nearest = distance;
            covered += Length(stretch);
        }
        return {TrackOf(piece), best, frame.SurfaceAt(best).PointToLocal(point).x};
    }

    /// Where the ball leaves a piece's base for it.
    Spot BranchOf(int track) const {
        const PieceFrame& base = pieces[pieces[track].base];
        if (!base.isTrack) return Locate(pieces[track].base, base.exit());
        Spot spot = Locate(pieces[track].base, pieces[track].entry());
        // The headings are sideways to each other if they are more than 60 degrees off one line,
        // since the cosine of 60 degrees is 0.5. The absolute value lets a piece that heads
        // straight back count as being in line.
        const bool isSideways = std::abs(Dot(base.SurfaceAt(spot.along).rotation * kForward,
                                             AngleAxis(pieces[track].entryHeading, kUp) * kForward)) < 0.5f;
        // A sideways branch leaves from the middle line. Otherwise the ball keeps its distance
        // from the edge: on a base 4 wide, the shift stays within 2 - 0.8 = 1.2 to either side.
        const float room = isSideways ? 0 : std::max(base.size.x / 2 - kEdgeClearance, 0.f);
        spot.shift = Clamp(spot.shift, -room, room);
        return spot;
    }

    /// A point that repeats the last one is merged with it.
    Waypoint& Add(Vec3 onSurface, int piece) {
        // Places are on the surface, but a waypoint is for the ball's centre.
        const Vec3 point = onSurface + kUp * kBallRadius;
        if (route.empty() || Distance(point, route.back().point) > kSamePlace)
            route.push_back({pieces[piece].name, point, speed});
        // This may be an earlier waypoint that the point was merged with, which keeps its own name
        // and speed. The reference holds only until the next Add.
        return route.back();
    }

    /// Along the piece that it is on, by way of the bends between.
    void WalkTo(Spot spot, Vec3 point) {
        const PieceFrame& frame = pieces[spot.piece];
        std::vector<Vec3> bends;
        float along = 0;
        for (std::size_t i = 1; i + 1 < frame.path.size(); ++i) {
            along += Length(Flat(frame.path[i] - frame.path[i - 1]));
            // Only bends strictly between the two places count. With bends at 5, 12 and 20, the
            // way from 15 to 3 takes in 5 and 12, which are then reversed to 12 and 5.
            if (along > std::min(here.along, spot.along) && along < std::max(here.along, spot.along))
                bends.push_back(frame.path[i]);
        }
        if (spot.along < here.along) std::ranges::reverse(bends);
        for (const Vec3& bend : bends) Add(bend, spot.piece);
        Add(point, spot.piece);
        here = spot;
    }

    /// From one piece of track onto its neighbour.
    void Cross(Spot exit, Spot entry, bool isLaunched) {
        const PieceFrame &from = pieces[exit.piece], &to = pieces[entry.piece];
        const Vec3 edge = PointAt(exit), across = PointAt(entry) - edge;
        // Points from the end at which the ball comes on towards the middle of the piece. On a
        // piece of length 10, a depth of 2.5 gives 2.5 when entered at 0, and 7.5 when entered at
        // 10.
        const float inward = entry.along < to.length() / 2 ? 1 : -1;
        const auto inside = [&](float depth) {
            return Spot{entry.piece, entry.along + inward * std::min(depth, to.length() / 2), entry.shift};
        };

        if (Shuttles(to)) return Board(exit, entry.piece, inward > 0);
        // No walk to an edge is needed here, as the ball leaves from where it rode the platform.
        if (Shuttles(from)) return void(Add(PointAt(here = inside(kDockDepth)), entry.piece));
        // A branch to the side leaves from the middle of its base.
        const bool isSideways = !isLaunched && exit.along > kSamePlace && exit.along < from.length() - kSamePlace;
        // The distance is measured from the middle line, so half the width of the base is still
        // track. With 3 to go from the middle of a base 5 wide, the gap is 0.5, a crack to roll
        // over.
        const float gap = Length(Flat(across)) - (isSideways ? from.size.x / 2 : 0);
        // From a trampoline the ball bounces from where it landed, so it does not roll to the edge
        // first.
        if (from.kind != "trampoline") WalkTo(exit, edge);
        if (isSideways) Add(edge + Normalized(Flat(across)) * (from.size.x / 2), exit.piece);
        if (to.kind == "trampoline") return Land({entry.piece, to.length() / 2}, 0, gap > kWidestCrack || isLaunched);
        if (gap <= kWidestCrack && across.y > -kDeepestStep && !isLaunched)
            return void(Add(PointAt(here = entry), entry.piece));
        // Leaves the landing depth free at both ends and allows 0.7 of what is between: a piece of
        // length 15 gives a slack of 7.
        Land(inside(kLandingDepth), std::max(to.length() - 2 * kLandingDepth, 0.f) * 0.7f, true);
    }

    void Land(Spot spot, float slack, bool throughTheAir) {
        Waypoint& landing = Add(PointAt(here = spot), spot.piece);
        landing.isLanding = throughTheAir;
        landing.slack = slack;
    }

    /// A platform's path runs over it where it starts, and then to where its far end travels.
    void Board(Spot dock, int platform, bool atItsStart) {
        const std::vector<Vec3>& path = pieces[platform].path;
        const Vec3 farEnd = path[path.size() - 2];
        // At its far stop the platform is moved by as much as its far end travels. If the path
        // runs from 0 over 4 to 12, the middle is at 2 at the start and at 2 + 8 = 10 at the other
        // stop.
        const Vec3 middle = Lerp(path.front(), farEnd, 0.5f) + (atItsStart ? Vec3() : path.back() - farEnd);
        // From one platform to another there is no dock, and the ball goes straight from ride to
        // ride.
        if (!Shuttles(pieces[dock.piece])) {
            const float length = pieces[dock.piece].length(), depth = std::min(kDockDepth, length / 2);
            // Keeps the wait off the ends: on a length of 10 it is between 1.3 and 8.7, and on a
            // piece shorter than 2.6 it is in the middle.
            dock.along = Clamp(dock.along, depth, length - depth);
            // A ball that has just landed close to the dock waits where it came down, rather than
            // shuffle to it.
            if (route.back().isLanding && std::abs(dock.along - here.along) < kDockDepth) dock = here;
            WalkTo(dock, PointAt(dock));
            route.back().waitsFor = 1;
        }
        here = {platform, 0};
        Waypoint& ride = Add(middle, platform);
        ride.rides = true;
        // On the platform it waits again, until the way off to the next waypoint is safe.
        ride.waitsFor = 1;
    }

    /// Back to the last piece that both ways share, and out along the other. Pieces with none in common are left be.
    void TravelTo(int track) {
        std::vector<int> way;
        // Lists the pieces from the root of the tree to the target. If B and C both grow from A,
        // the way from B to C shares A: the ball crosses from B back to A and then out to C.
        for (int piece = track; piece >= 0; piece = ParentOf(piece)) way.insert(way.begin(), piece);
        int shared = here.piece;
        while (shared >= 0 && std::ranges::count(way, shared) == 0) shared = ParentOf(shared);
        if (shared < 0) return void(here = {track, 0});

        while (here.piece != shared) Cross({here.piece, 0}, BranchOf(here.piece), false);
        // A ramp or trampoline launches the ball only if the next piece begins away from its exit.
        // One that joins there is rolled onto.
        for (auto piece = std::ranges::find(way, shared) + 1; piece != way.end(); ++piece)
            Cross(BranchOf(*piece), {*piece, 0},
                  Launches(pieces[pieces[*piece].base]) &&
                      Distance(pieces[*piece].entry(), pieces[pieces[*piece].base].exit()) > kSamePlace);
    }

    void GoTo(int piece, const Step& step) {
        const PieceFrame& frame = pieces[piece];
        const float usual = step.jump && frame.isTrack ? std::min(frame.length() / 2, kLandingDepth) : 0;
        const float given = step.along.value_or(usual);
        // A negative place counts from the far end, so -3 on a piece of length 20 is 17.
        const float along = frame.isTrack && given < 0 ? frame.length() + given : given;
        const Vec3 point = PointAt({piece, along, step.shift});
        const Spot spot = frame.isTrack ? Spot{piece, along, step.shift} : Locate(piece, point);

        // These steps go directly to the point, without regard to the tree of pieces between.
        if (step.straight || step.jump) {
            here = spot;
            Waypoint& waypoint = Add(point, piece);
            waypoint.isLanding = step.jump;
            waypoint.slack = step.slack;
        } else {
            TravelTo(spot.piece);
            // A step that names no place on its piece ends wherever the ball comes onto it.
            if ((step.along || step.shift != 0 || !frame.isTrack) && !Shuttles(pieces[spot.piece])) WalkTo(spot, point);
        }

        const int reached = static_cast<int>(route.size()) - 1;
        // The step before asked to wait, and only now is it known how many waypoints this one
        // took. Waiting at waypoint 4 for a step that ends at 7 gives 3. A ride keeps its own wait
        // for the next waypoint.
        if (waitingAt && !route[*waitingAt].rides) route[*waitingAt].waitsFor = reached - *waitingAt;
        waitingAt = step.wait ? std::optional(reached) : std::nullopt;
        // The last waypoint may be a merged one with a pause already, and the longer pause wins.
        route.back().pause = std::max(route.back().pause, step.pause);
        // Set after this step's waypoints were added, so a speed holds from here on until another
        // step changes it.
        speed = step.speed.value_or(speed);
    }

    const std::vector<PieceFrame>& pieces;
    Route route;
    Spot here{};
    float speed = kUsualSpeed;
    std::optional<int> waitingAt;
};

// A missing file is no error: the route then goes by the buttons.
Route ReadRouteFile(const std::string& path, const std::vector<PieceFrame>& pieces) {
    return ReadRoute(std::filesystem::exists(path) ? Value::ReadYamlFile(path) : Value(), pieces);
}

} // namespace

// The finish is added in either case, so a source need not name it.
Route ReadRoute(const Value& source, const std::vector<PieceFrame>& pieces) {
    RouteBuilder builder(pieces);
    for (const Value& line : source.items()) builder.Follow(line);
    if (source.isNothing()) builder.VisitButtons();
    return std::move(builder).Finish();
}

// Level 7 takes its route from tests/routes/07.yaml and its pieces from the layout Level.07.
Route RouteOfLevel(int level) {
    return ReadRouteFile(SourcePath(fmt::format("tests/routes/{:02}.yaml", level)),
                         ReadLayout(fmt::format("Level.{:02}", level)));
}

Route RouteOfCourse(const std::string& path, const std::vector<PieceFrame>& pieces) {
    // A relative path has to be made absolute before its folder can be compared.
    std::filesystem::path file = std::filesystem::canonical(path);
    const bool isLevel = file.parent_path().string().ends_with("/content/levels");
    return ReadRouteFile(
        isLevel ? file.parent_path() / "../../tests/routes" / file.filename() : file.replace_extension(".route.yaml"),
        pieces);
}

} // namespace velk
