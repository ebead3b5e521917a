/*
 * Turns the lines of a level's source into placed pieces, with a frame in the course and an entry
 * in `laid` for each stretch. Lines are read first and laid in order, but one that refers to
 * another has that one laid first, by recursion through FrameOf, so frames may come in another
 * order than the source. A line is pinned to a position or parent, stood on another piece, or
 * joined to earlier track by a turtle that carries pose, lane width and rail gauge. Walls and the
 * captured level come last, as they need the frames complete.
 */
#include "author/layout.h"

#include <fmt/core.h>

#include <charconv>

#include "app/globals.h"
#include "author/overlaps.h"
#include "pieces/bent_pipes.h"
#include "pieces/controller_pipe.h"
#include "pieces/controller_roller.h"
#include "pieces/edge_trim.h"
#include "pieces/floor_surface.h"
#include "platform/render/material.h"
#include "platform/render/palette.h"
#include "platform/scene/template.h"
#include "play/level_controller.h"

namespace velk {
namespace {

constexpr std::string_view kRails = "rails";
// Used when rails are given neither a length nor an `until`.
constexpr float kUsualRailLength = 8;
// Heights that differ by less are one level.
constexpr float kLevel = 0.002f;

// These keep a width of their own: LayNext neither fits them to the lane nor lets them change the
// lane width that later track takes over.
bool IsTube(const Workpiece& piece) {
    const SceneObject& object = piece.controller().object();
    return object.Get<ControllerPipe>() || object.Get<BentPipe>() || object.Get<ControllerRoller>();
}

/// From the entry, or if below zero back from the exit; by default the middle.
Pose SpotOn(const PieceFrame& frame, std::optional<float> along) {
    if (!along) return frame.SurfaceAt(frame.length() / 2);
    // On a piece 8 long, -2 is the spot 6 from the entry.
    return frame.SurfaceAt(*along < 0 ? frame.length() + *along : *along);
}

/// The middle of that edge, facing away from the piece.
Pose LeavingBy(const PieceFrame& frame, Edge edge, std::optional<float> along) {
    if (edge == Edge::front) return LevelPose(frame.exit(), frame.exitHeading);
    if (edge == Edge::back) return LevelPose(frame.entry(), frame.entryHeading + 180);
    const Pose spot = SpotOn(frame, along);
    const float side = edge == Edge::right ? 1 : -1;
    return LevelPose(spot.PointToWorld(kRight * (side * frame.size.x / 2)), HeadingOf(spot.rotation) + 90 * side);
}

/// How far along the ray a straight piece begins, as seen from above.
std::optional<float> DistanceTo(const PieceFrame& target, const Pose& ray) {
    const Pose own = LevelPose(target.entry(), target.entryHeading);
    // A slab test in the target's own space, with the entry at the origin and z along its length.
    // From 10 before the entry, heading straight in, z gives 10 to 10 + length. The direction in x
    // is then zero, and its divisions give minus and plus infinity, which limit nothing.
    const Vec3 from = own.PointToLocal(ray.position), toward = Inverse(own.rotation) * ray.rotation * kForward;
    const Vec3 low(-target.size.x / 2, 0, 0), high(target.size.x / 2, 0, target.length());
    float enters = 0, leaves = std::numeric_limits<float>::infinity();
    for (const int axis : {0, 2}) {
        const float a = (low[axis] - from[axis]) / toward[axis], b = (high[axis] - from[axis]) / toward[axis];
        enters = std::max(enters, std::min(a, b));
        leaves = std::min(leaves, std::max(a, b));
    }
    // A start inside the target leaves `enters` at 0 and counts as a miss, as does a target behind
    // the ray.
    return enters > 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

/// As the source says, or else as the number in the level's name does.
int ArenaOf(const Value& source, std::string_view name) {
    if (const Value* arena = source.Find("arena")) {
        if (arena->integer() < 1 || arena->integer() > Globals::arenaCount) arena->Expected("an arena from 1 to 9");
        return arena->integer();
    }
    // Stays 1 if no number follows the last dot. Without a dot, npos + 1 wraps to 0 and the whole
    // name is read.
    int number = 1;
    name.remove_prefix(name.rfind('.') + 1);
    std::from_chars(name.begin(), name.end(), number);
    // Integer division makes equal runs of levels. With 20 levels to an arena, level 20 would give
    // 19 / 20 + 1 = 1, and level 21 would give 2.
    return (std::clamp(number, 1, Globals::levelsCount) - 1) / (Globals::levelsCount / Globals::arenaCount) + 1;
}

} // namespace

Layout::Layout(const Value& source, const std::string& name) {
    source.AllowKeys({"arena", "pieces"});
    ReadLines(source["pieces"]);
    RequireOne("start", source["pieces"]);
    RequireOne("finish", source["pieces"]);
    for (Line& line : lines) FrameOf(line);
    // After the loop, because FrameOf is what hands the walls in, and before Finish, so that the
    // level is captured with them.
    walls.Build(workshop, course_.pieces);
    Finish(source, name);
}

void Layout::ReadLines(const Value& list) {
    // `named` keeps pointers into `lines`, so the list is filled before the first pointer is taken
    // and must not grow afterwards.
    for (const Value& item : list.items()) lines.push_back({PieceSource(item)});
    for (Line& line : lines) {
        const PieceSource& source = line.source;
        // Only a written name can clash. Unnamed lines may share a default name, which then stands
        // for the first of them.
        if (!named.emplace(source.name, &line).second && source.Has("name")) source.Fail("that name is taken");
        // Rails stay without a piece and keep `isTrack` at true, which leads them through LayNext
        // to LayRails.
        if (source.kind == kRails) continue;
        line.piece = workshop.Make(source.kind, source);
        line.isTrack = source.Has("after") || (!source.Has("on") && line.piece->controller().GetPassage().isTrack);
    }
}

void Layout::RequireOne(std::string_view kind, const Value& list) const {
    const auto count = std::ranges::count_if(lines, [&](const Line& line) { return line.source.kind == kind; });
    if (count != 1) list.Fail(fmt::format("a level needs one {}, and this has {}", kind, count));
}

// Lays a line once and then returns its stored index. `isBeingLaid` is never cleared, so finding
// it set while `frame` is still below 0 means that the line was reached from its own laying, as
// when a is after b and b is after a.
int Layout::FrameOf(Line& line) {
    if (line.frame >= 0) return line.frame;
    if (std::exchange(line.isBeingLaid, true)) line.source.Fail("pieces are placed against each other in a circle");
    if (!line.piece) line.source.Refuse({"position", "parent", "on", "reverse", "walls"}, "is a pair of rails");
    line.frame = line.source.isPinned() ? LayPinned(line) : line.isTrack ? LayNext(line) : LayOnTop(line);
    for (const Edge edge : line.source.walls) walls.Add(course_.pieces[line.frame], edge, line.source);
    return line.frame;
}

int Layout::FrameNamed(const Line& asking, const std::string& name) {
    constexpr std::string_view kTurn = ".turn";
    const bool isTurn = name.ends_with(kTurn);
    const auto found = named.find(isTurn ? name.substr(0, name.size() - kTurn.size()) : name);
    if (found != named.end()) {
        const int frame = FrameOf(*found->second);
        if (!isTurn) return frame;
        // A turn's frame is added directly before that of its piece. The name check rules out a
        // piece that has no turn.
        if (frame > 0 && course_.pieces[frame - 1].name == name) return frame - 1;
    }
    asking.source.Fail(fmt::format("there is no piece named {}", name));
}

int Layout::TrackBefore(const Line& line) {
    // Goes by the order of the source, not by the order in which frames were added.
    for (auto index = &line - lines.data() - 1; index >= 0; --index)
        if (lines[index].isTrack) return FrameOf(lines[index]);
    return -1;
}

int Layout::LayPinned(Line& line) {
    const PieceSource& source = line.source;
    source.Refuse({"after", "on", "until", "side", "along", "gap", "shift", "rise", "drop", "turn", "radius"},
                  "has a position or a parent");
    if (source.position) source.Refuse({"parent", "align", "offset"}, "has a position");
    line.piece->Shape(source.SizesFor(line.isTrack), source.climb, source.reverse, source.values);

    // A position leaves the frame without a base, and the chain that Finish follows back ends
    // there.
    const int base = source.position ? -1 : FrameNamed(line, source.parent);
    if (source.position) {
        line.piece->PutAt({*source.position, FromEuler(source.rotation)});
    } else {
        line.piece->AlignWith(*laid[base].handle, source);
    }
    return AddFrame(FrameFor(line, base), {line.piece->handle(), line.piece->size().x, {}});
}

int Layout::LayOnTop(Line& line) {
    const PieceSource& source = line.source;
    source.Refuse({"until", "side", "gap", "radius", "align", "offset"}, "stands on another");
    const int base = source.on.empty() ? TrackBefore(line) : FrameNamed(line, source.on);
    if (base < 0) source.Fail("there is no track before it to stand on");

    const Vec3 aside(source.shift, source.rise - source.drop, 0);
    // The shift is made in the axes of the spot. The piece then turns about the spot's up, with
    // its own rotation applied inside that turn.
    const Pose foot = SpotOn(course_.pieces[base], source.along) *
                      Pose{aside, AngleAxis(source.turn, kUp) * FromEuler(source.rotation)};
    line.piece->Shape(source.SizesFor(false), source.climb, source.reverse, source.values);
    line.piece->PutFootAt(foot);
    line.piece->handle().SetPlacementParent(laid[base].handle);

    PieceFrame frame = FrameFor(line, base);
    // With no way across it, both ends of the path are the foot.
    if (!line.piece->passage().isTrack) frame.path = {foot.position, foot.position};
    return AddFrame(std::move(frame), {line.piece->handle(), line.piece->size().x, {}});
}

Layout::Turtle Layout::StartOf(Line& line) {
    const PieceSource& source = line.source;
    source.Refuse({"on", "align", "offset"}, "follows another");
    if (!IsSide(source.side)) source.Refuse({"along"}, "leaves by neither side");
    if (source.turn == 0) source.Refuse({"radius"}, "does not turn");

    Turtle turtle{
        .pose = {}, .base = source.after.empty() ? TrackBefore(line) : FrameNamed(line, source.after), .lane = {}};
    // Without earlier track the pose stays the default one and the lane is empty, but the shift
    // below still applies.
    if (turtle.base >= 0) {
        turtle.pose = LeavingBy(course_.pieces[turtle.base], source.side, source.along);
        turtle.lane = laid[turtle.base];
    }
    turtle.pose.position = turtle.pose.PointToWorld({source.shift, source.rise - source.drop, source.gap});
    return turtle;
}

int Layout::LayNext(Line& line) {
    const PieceSource& source = line.source;
    // Laid before anything of this line. Otherwise Reach could lay it between this line's turn and
    // its piece, and FrameNamed would no longer find the turn one place back.
    if (!source.until.empty()) FrameNamed(line, source.until);
    Turtle turtle = StartOf(line);
    if (!line.piece) return LayRails(line, turtle);
    // Solid track after rails starts lower by the gauge's step. Emptying the gauge here also makes
    // AddTurn hand on the paved width.
    if (const auto gauge = std::exchange(turtle.lane.gauge, {})) turtle.pose.position.y -= gauge->stepDown();

    Workpiece& piece = *line.piece;
    Sizes sizes = source.SizesFor(true);
    if (!sizes.width && !IsTube(piece)) sizes.width = turtle.lane.laneWidth;
    if (source.turn != 0) PaveTurn(line, sizes.width.value_or(piece.size().x), turtle);

    std::optional<float> climb = source.climb;
    if (!source.until.empty()) {
        // Measured from the end of the turn, where the piece itself begins.
        const auto [length, height] = Reach(line, turtle.pose);
        sizes.length = length;
        if (!climb && piece.canClimb()) climb = height;
    }
    piece.Shape(sizes, climb, source.reverse, source.values);
    piece.PutEntryAt(turtle.pose * Pose{{}, FromEuler(source.rotation)});
    piece.handle().SetPlacementParent(turtle.lane.handle);
    // A tube hands on the lane width it received, so floor after it can be as wide as floor before
    // it.
    return AddFrame(FrameFor(line, turtle.base),
                    {piece.handle(), IsTube(piece) ? turtle.lane.laneWidth : piece.size().x, {}});
}

void Layout::PaveTurn(const Line& line, float width, Turtle& turtle) {
    // A piece 6 wide after a lane of 4 gets a turn 4 wide, and keeps its own 6.
    width = std::min(width, turtle.lane.laneWidth.value_or(width));
    const bool isIce = FloorSurface::IsSlippery(line.piece->controller().object());
    TrackLayer layer(workshop, line.source, turtle.pose);
    layer.PavedTurn(isIce ? "ice" : "floor", width, line.source.turn, line.source.radius);
    // AddTurn reads the old pose and base, so the turtle moves on only afterwards.
    turtle.base = AddTurn(line, layer, turtle, width);
    turtle.pose = layer.end();
    for (const Edge edge : line.source.walls)
        if (IsSide(edge)) walls.Add(course_.pieces[turtle.base], edge, line.source);
}

int Layout::LayRails(Line& line, Turtle turtle) {
    const PieceSource& source = line.source;
    source.values.AllowKeys({});
    Sizes sizes = source.SizesFor(true);
    TrackLayer::Gauge gauge = turtle.lane.gauge.value_or(TrackLayer::Gauge());
    // Here `width` is the spacing and `height` the diameter; what is not given continues from the
    // rails before, or from the default gauge. The lane gets the result before the turn is added,
    // so that the turn hands it on too.
    turtle.lane.gauge = gauge = {sizes.width.value_or(gauge.spacing), sizes.height.value_or(gauge.diameter)};
    const float width = gauge.spacing + gauge.diameter;

    if (source.turn != 0) {
        TrackLayer bend(workshop, source, turtle.pose);
        bend.RailTurn(gauge, source.turn, source.radius);
        turtle.base = AddTurn(line, bend, turtle, width);
        turtle.pose = bend.end();
    }
    std::optional<float> climb = source.climb;
    if (!source.until.empty()) {
        const auto [length, height] = Reach(line, turtle.pose);
        sizes.length = length;
        // Solid track starts a step below rails, so rails have to end a step above the surface
        // they lead to. With a step of 0.1, a target 0.1 lower gives 0, and the rails stay level.
        if (!climb && std::abs(height + gauge.stepDown()) > kLevel) climb = height + gauge.stepDown();
    }

    const Pose start = turtle.pose * Pose{{}, FromEuler(source.rotation)};
    TrackLayer layer(workshop, source, start);
    layer.Rails(gauge, sizes.length.value_or(kUsualRailLength), climb);
    // The exchange hangs these rails from the earlier handle and leaves their own in the lane for
    // what follows.
    layer.lastHandle()->SetPlacementParent(std::exchange(turtle.lane.handle, layer.lastHandle()));
    const float heading = HeadingOf(start.rotation);
    const Vec3 size(width, gauge.diameter, sizes.length.value_or(kUsualRailLength));
    return AddFrame({source.name, source.kind, true, turtle.base, layer.path(), heading, heading, kUp, size},
                    turtle.lane);
}

std::pair<float, float> Layout::Reach(const Line& line, const Pose& from) {
    const PieceFrame& target = course_.pieces[FrameNamed(line, line.source.until)];
    const std::optional<float> distance = DistanceTo(target, from);
    if (!distance)
        line.source.Fail(fmt::format("from ({:g}, {:g}) at a heading of {:g} it never reaches {}", from.position.x,
                                     from.position.z, HeadingOf(from.rotation), target.name));
    const Vec3 end = from.PointToWorld(kForward * *distance);
    // The meeting point as a distance along the target: 0 at its entry, 3 where a side is met 3
    // further on. The height is then taken from the surface there.
    const float along = LevelPose(target.entry(), target.entryHeading).PointToLocal(end).z;
    return {*distance, target.SurfaceAt(along).position.y - from.position.y};
}

// Reads the piece as it stands, so it must be shaped and placed first.
PieceFrame Layout::FrameFor(const Line& line, int base) const {
    const Workpiece& piece = *line.piece;
    const Pose pose = piece.pose();
    const Quat entry = pose.rotation * piece.passage().entryFacing, exit = pose.rotation * piece.passage().exitFacing;
    std::vector<Vec3> path;
    for (const Vec3& point : piece.passage().points) path.push_back(pose.PointToWorld(point));
    // One more point, so that the path ends where the travel does.
    if (piece.travel() != Vec3()) path.push_back(path.back() + piece.travel());
    return {line.source.name, line.source.kind, line.isTrack, base,        std::move(path),
            HeadingOf(entry), HeadingOf(exit),  entry * kUp,  piece.size()};
}

int Layout::AddTurn(const Line& line, const TrackLayer& layer, const Turtle& turtle, float width) {
    PieceFrame frame{.name = line.source.name + ".turn",
                     .kind = "turn",
                     .isTrack = true,
                     .base = turtle.base,
                     .path = layer.path(),
                     .entryHeading = HeadingOf(turtle.pose.rotation),
                     .exitHeading = HeadingOf(layer.end().rotation),
                     .size = {}};
    // Filled in last, because the length comes from the frame itself.
    frame.size = {width, ControllerGeneric::floorHeight, frame.length()};
    layer.lastHandle()->SetPlacementParent(turtle.lane.handle);
    return AddFrame(std::move(frame),
                    {layer.lastHandle(), turtle.lane.gauge ? turtle.lane.laneWidth : width, turtle.lane.gauge});
}

// Both lists grow together, so one index serves a frame and its lane; HandleOf relies on this.
// Growing may move the frames, so keep indices across a call, not references.
int Layout::AddFrame(PieceFrame frame, Laid lane) {
    course_.pieces.push_back(std::move(frame));
    laid.push_back(std::move(lane));
    return static_cast<int>(laid.size()) - 1;
}

void Layout::Finish(const Value& source, const std::string& name) {
    level_ = workshop.Finish();
    level_->Get<LevelController>()->OrderCheckpoints();
    level_->setName(name);
    level_->Add<Palette>().colors =
        Resources::Require<Swatches>(fmt::format("Palettes/Arena{}", ArenaOf(source, name)));
    level_->Add<EdgeTrim>().material = Resources::Require<Material>("Materials/FloorTrim");
    // Captured once the name, the palette and the trim are set, so that the template includes
    // them.
    course_.level = Template::Capture(*level_);
    course_.warnings = FindOverlaps(workshop.pieces());

    const auto finish = std::ranges::find(course_.pieces, "finish", &PieceFrame::kind);
    // A base is added before the frames that follow from it, so the index falls until it is -1. If
    // 5 has base 3, 3 has base 0 and 0 has none, inserting at the front gives 0, 3, 5.
    for (int index = static_cast<int>(finish - course_.pieces.begin()); index >= 0; index = course_.pieces[index].base)
        course_.chain.insert(course_.chain.begin(), index);
}

} // namespace velk
