/*
 * Makes pieces from templates in a scene held in edit mode, shapes them, puts them in place and
 * lets them settle. Shape must come before any placing, because it reads the passage and gathers
 * the markers that the placing methods work from. Those methods end in PutAt, which moves the
 * handle and its markers together. Finish then runs frames until the poses stand still and reports
 * faults against the source of a piece. The workshop's destructor removes the new roots and
 * restores the mode and the random generator.
 */
#include "author/workshop.h"

#include <fmt/core.h>

#include "pieces/slope_lock.h"
#include "platform/core/failures.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"

namespace velk {
namespace {

constexpr float kTolerance = 1e-3f;
// A preset's value takes a frame to reach its piece, so one quiet frame proves nothing.
constexpr int kQuietFrames = 2;
// A chain of handles that are listed against their order settles one link a frame.
constexpr int kMostFrames = 500;

Quat TurnedAbout(Quat facing) {
    return facing * Quat(0, 0, 1, 0);
}

// The exchange hands over the old exit facing while the old entry facing, turned about, takes its
// place. The foot stays as it was.
Passage Reversed(Passage passage) {
    std::ranges::reverse(passage.points);
    passage.entryFacing = TurnedAbout(std::exchange(passage.exitFacing, TurnedAbout(passage.entryFacing)));
    return passage;
}

std::vector<Mat4> AllPoses() {
    std::vector<Mat4> poses;
    for (SceneObject* root : Scene::Roots())
        for (const SceneObject* object : root->Subtree()) poses.push_back(object->localToWorld());
    return poses;
}

bool IsSamePose(const Mat4& a, const Mat4& b) {
    // Written as a negation so that a pose with NaN in it counts as changed.
    for (int column = 0; column < 4; ++column)
        if (!(glm::length(a[column] - b[column]) < kTolerance)) return false;
    return true;
}

bool Settle() {
    std::vector<Mat4> before = AllPoses();
    for (int frame = 0, quiet = 0; frame < kMostFrames; ++frame) {
        Scene::RunFrame(0);
        std::vector<Mat4> after = AllPoses();
        // Lists of different length are unequal too, so an object that appears or vanishes also
        // starts the count again.
        quiet = std::ranges::equal(before, after, IsSamePose) ? quiet + 1 : 0;
        if (quiet == kQuietFrames) return true;
        before = std::move(after);
    }
    return false;
}

} // namespace

Pose LevelPose(Vec3 position, float heading) {
    return {position, AngleAxis(heading, kUp)};
}

float HeadingOf(Quat rotation) {
    // Rounded, so that turns that add up to a right angle make exactly one.
    constexpr float kStepsPerDegree = 1000;
    const Vec3 onward = rotation * kForward;
    const float heading = std::round(Degrees(std::atan2(onward.x, onward.z)) * kStepsPerDegree) / kStepsPerDegree;
    // The result lies above -180 and up to 180: -179.9996 rounds to -180 and becomes 180. Adding 0
    // clears a negative zero.
    return heading <= -180 ? 180 : heading + 0;
}

bool Workpiece::canClimb() const {
    return handle().object().Get<SlopeLock>() != nullptr;
}

/// One edit-mode frame for this piece alone; whole frames for each would make a long course slow to lay out.
void Workpiece::Rebuild() const {
    Failures::Contain([this] {
        piece->OnFrame();
        for (Component* preset : handle().object().GetAll<Component>()) preset->OnAfterFrame();
    });
}

// The order matters. The length is unlocked before the first resize, the markers are gathered
// before SetValue looks among them, and the passage is read last, from the final shape. The second
// resize gets no sizes where there is a lock or a climb, so it keeps the height that Climb found.
void Workpiece::Shape(const Sizes& sizes, std::optional<float> climb, bool reversed, const Value& values) {
    SlopeLock* lock = handle().object().Get<SlopeLock>();
    if (lock) lock->lockLenght = false;
    Resize(sizes);
    GatherMarkers();
    if (climb) Climb(std::abs(*climb));

    // An angle without a lockHeight needs one size to hold: the height if a climb was asked for,
    // otherwise the length. This is set before the values are read, so a key among them has the
    // last word.
    if (lock && values.isMap() && values.Find("angle") && !values.Find("lockHeight"))
        (climb ? lock->lockHeight : lock->lockLenght) = true;
    for (const Value& entry : values.entries()) SetValue(entry);
    Rebuild();
    // A value may free a size that was tied to another, as that of an elliptical roller is.
    Resize(lock || climb ? Sizes() : sizes);
    Check();

    passage_ = piece->GetPassage();
    // A descent is built as a climb and crossed backwards: -2 is shaped as 2 and then reversed. If
    // reversed is set as well, the two cancel out.
    if (reversed != (climb && *climb < 0)) passage_ = Reversed(passage_);
}

void Workpiece::Resize(const Sizes& sizes) const {
    const Vec3 usual = size();
    handle().object().setLocalScale(
        {sizes.width.value_or(usual.x), sizes.height.value_or(usual.y), sizes.length.value_or(usual.z)});
    Rebuild();
}

// Corrects the height once, by what the climb lacks, then measures again. At height 1 with a climb
// of 0.5, asking for 2 makes the height 2.5. This works where the exit rises as much as the height
// does; otherwise the second measurement fails and names the climb that was reached.
void Workpiece::Climb(float height) const {
    const auto shortfall = [&] {
        const Passage passage = piece->GetPassage();
        return height - (Inverse(passage.entryFacing) * (passage.points.back() - passage.points.front())).y;
    };
    Resize({.width = {}, .height = size().y + shortfall(), .length = {}});
    if (std::abs(shortfall()) > kTolerance)
        source().Fail(fmt::format("it cannot climb by {:g}; the nearest is {:g}", height, height - shortfall()));
}

/// The markers come under the piece's handle, and wait at its centre until it is put in place.
void Workpiece::GatherMarkers() {
    markers = piece->Markers();
    // A key whose marker has no handle is then looked for among the fields instead.
    std::erase_if(markers, [](const auto& marker) { return !marker.handle; });
    handle().SetPlacementParent(nullptr);
    for (const auto& marker : markers) {
        marker.handle->SetPlacementParent(nullptr);
        marker.handle->SetPlacementParent(&handle());
        marker.handle->SetPosition(pose().position);
        marker.handle->controller->Get<ControllerGeneric>()->OnFrame();
    }
}

void Workpiece::SetValue(const Value& entry) {
    // Markers go before fields of the same name. The offset is just stored here; the handle moves
    // at the next PutAt.
    const auto marker = std::ranges::find(markers, entry.key(), &ControllerGeneric::Marker::key);
    if (marker != markers.end()) {
        marker->offset = As<Vec3>(entry);
        return;
    }

    // A preset is the last component of its handle; without one that is the handle itself, which declares nothing.
    std::vector<Component*> takers{handle().object().components().back().get()};
    for (Authored* part : piece->object().GetAllBelow<Authored>()) takers.push_back(dynamic_cast<Component*>(part));

    // The first taker that has the key gets it, the handle's last component before the parts of
    // the piece.
    const auto taker = std::ranges::find_if(takers, [&](Component* each) { return Fields(*each).Has(entry.key()); });
    if (taker == takers.end()) entry.Fail(fmt::format("unknown key for a {}", source().kind));
    Value single = Value::Map();
    single.Append(entry.key(), entry);
    Fields(**taker).Read(single);
}

// Turns the piece so that its entry facing matches the given one, then moves the centre back by
// the turned first point. With a first point at z -2 and no turn, an entry at z 10 puts the centre
// at z 12.
void Workpiece::PutEntryAt(const Pose& entry) const {
    const Quat rotation = entry.rotation * Inverse(passage_.entryFacing);
    PutAt({entry.position - rotation * passage_.points.front(), rotation});
}

void Workpiece::PutFootAt(const Pose& foot) const {
    const Quat rotation = foot.rotation * Inverse(passage_.entryFacing);
    PutAt({foot.position - rotation * passage_.foot, rotation});
}

void Workpiece::AlignWith(RemoteControl& parent, const PieceSource& how) const {
    RemoteControl& own = handle();
    PutAt({parent.object().position() + how.offset, FromEuler(how.rotation)});
    own.SetPlacementParent(&parent);
    std::tie(own.alignX, own.alignY, own.alignZ) = std::tuple(how.align[0], how.align[1], how.align[2]);
    std::tie(own.alignXOffset, own.alignYOffset, own.alignZOffset) =
        std::tuple(how.offset.x, how.offset.y, how.offset.z);
    own.EnforceAlignment(true);
    // Enforcing the alignment can move the handle, so its markers are placed again around where it
    // now stands.
    PutAt(pose());
}

void Workpiece::PutAt(const Pose& center) const {
    // The handle is turned before the markers are placed, because OffsetInWorld reads its
    // rotation.
    handle().object().setRotation(center.rotation);
    handle().SetPosition(center.position);
    for (const auto& marker : markers) {
        marker.handle->object().setRotation(center.rotation);
        marker.handle->SetPosition(center.position + OffsetInWorld(marker));
    }
}

// Offsets are given in the direction of travel, so on a reversed piece they turn about with the
// entry.
Vec3 Workpiece::OffsetInWorld(const ControllerGeneric::Marker& marker) const {
    return pose().rotation * passage_.entryFacing * marker.offset;
}

Vec3 Workpiece::travel() const {
    const auto target = std::ranges::find(markers, "to", &ControllerGeneric::Marker::key);
    return target == markers.end() ? Vec3() : OffsetInWorld(*target);
}

void Workpiece::Check() const {
    for (const Authored* part : piece->object().GetAllBelow<Authored>())
        if (const std::string fault = part->Fault(); !fault.empty()) source().Fail(fault);
}

// The shared generator is swapped for a new one, so that draws made in the workshop do not advance
// the caller's sequence.
Workshop::Workshop()
    : formerMode(!Scene::isPlaying() ? Scene::Mode::Edit
                 : Scene::isEditor() ? Scene::Mode::EditorPlay
                                     : Scene::Mode::Game),
      formerRandom(std::exchange(Random::Shared(), Random())),
      formerRoots(Scene::Roots()) {
    Scene::SetMode(Scene::Mode::Edit);
}

Workshop::~Workshop() {
    for (SceneObject* root : Scene::Roots())
        if (std::ranges::find(formerRoots, root) == formerRoots.end()) root->DestroyNow();
    // This frame still runs in edit mode and on the workshop's generator; both are restored after
    // it.
    Scene::RunFrame(0);
    Scene::SetMode(formerMode);
    Random::Shared() = formerRandom;
}

// The piece keeps a pointer to the source, which must therefore outlive it, through Finish as
// well.
Workpiece Workshop::Make(const std::string& kind, const PieceSource& source) {
    const auto pattern = Resources::Load<Template>("pieces/" + kind);
    ControllerGeneric* piece = pattern ? pattern->Instantiate().Get<ControllerGeneric>() : nullptr;
    if (!piece) source.Fail("there is no such kind of piece");
    piece->AssureParenting();
    Failures::Contain([piece] { piece->SetupRemoteControl(); });
    // The caller gets a copy that refers to the same piece. What Shape stores, the passage and the
    // markers, stays in that copy.
    return made.emplace_back(*piece, source);
}

// Needs at least one piece. The outcome of settling is held back until each piece has been
// checked, so a fault that belongs to one piece is reported at its own source before the general
// failures, which go to the first piece's.
SceneObject& Workshop::Finish() {
    const bool settled = Settle();
    const int failures = Failures::Take();
    for (const Workpiece& piece : made) piece.Check();
    if (failures > 0) made.front().source().Fail("a piece of this level could not be built; see the log");
    if (!settled) made.front().source().Fail("the pieces of this level never come to rest");
    return made.front().controller().GetLevelParent();
}

} // namespace velk
