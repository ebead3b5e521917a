/*
 * Shapes propellers and rollers from their sizes and the author's values, and gives them their
 * spin on release. Sizes come from the handle's scale, are clamped, and then drive Setup, which
 * places the parts, and SetupUVs, which fits the textures to the result. The presets on the handle
 * hold the remaining values and copy them into the piece. In AfterRelease the spin values go to an
 * element on the part that carries the body, so whatever has to turn must be parented under that
 * part.
 */
#include "pieces/spinners.h"

#include <fmt/core.h>

#include "elements/spinner.h"
#include "pieces/texture_rules.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"

namespace velk {
namespace {

// The smallest sizes that the pieces accept; they keep the divisions and the square root further
// down within range.
constexpr float kLeastDiameter = 0.5f, kShortestHub = 0.1f, kThinnestPart = 0.05f;
// At this count the blades stand 10 degrees apart.
constexpr int kMostBlades = 36;
// The hub stands a little proud of the blades, so that their ends do not flicker in it.
constexpr float kHubOverhang = 0.02f;
// The passage's foot is lowered by this much, so that the sweeping blades do not scrape the floor.
constexpr float kGroundClearance = 0.05f;
// A roller that is put on a floor shows so much of itself: a hump that the ball can roll over.
constexpr float kRollerHump = 0.2f;

/// Keeps a texture that wraps once around a drum from stretching along it.
void FitDrum(SceneObject* drum, float diameter, float length) {
    // Without vertices there is also no renderer to rely on below, hence the early return.
    const std::span<Vertex> vertices = OwnVertices(drum);
    if (vertices.empty()) return;
    // The texture repeats once for each diameter of length: a drum 10 long and 2 across gets a
    // reach of 2.5, so v runs from -2 to 3.
    const float reach = length / diameter / 2;
    // Only the first submesh is fitted. Vertices shared by several triangles are visited
    // repeatedly, which does no harm because the value is set outright and not added to.
    for (const Mesh::Index index : drum->Get<MeshRenderer>()->sharedMesh()->triangles(0))
        vertices[index].uv.y = 0.5f + (vertices[index].position.y > 0 ? -reach : reach);
}

void FitBlade(SceneObject& blade) {
    // One repeat of the texture covers two units, whatever the blade's scale. With a scale of (1,
    // 3, 10), the faces across z span 0.5 in u, those across x span 5, and v falls from 0 at the
    // outer end to -1.5. The far edge is chosen so that u rises the same way round all four sides,
    // and none is mirrored. The outer end takes a small patch of the texture, and the face towards
    // the hub keeps what it had.
    const Vec3 half = blade.localScale() / 2.f;
    for (auto& [position, normal, uv] : OwnVertices(&blade)) {
        if (normal.y > 0.5f) uv = Vec2(0.33f, 0.9f) + 0.08f * Vec2(position);
        if (normal.y != 0) continue;
        const bool isEnd = normal.z != 0;
        const bool isFarEdge = isEnd ? (normal.z > 0) == (position.x > 0) : (normal.x > 0) != (position.z > 0);
        uv = {isFarEdge ? (isEnd ? half.x : half.z) : 0, position.y > 0 ? 0 : half.y * Sign(position.y)};
    }
}

/// A manual scale is held in everything but its height.
void WriteSpinnerSizes(RemoteControl& handle, Vec3 sizes) {
    // With a manual scale the object is not resized; its height is read back into the held scale
    // instead.
    if (handle.manualScale) {
        handle.scale.y = handle.object().localScale().y;
    } else {
        handle.object().setLocalScale(sizes);
    }
}

/// Places a pair of parts on the axis, so far from the middle.
void PlaceAtEnds(SceneObject* front, SceneObject* back, float distance) {
    // Either part may be missing, since the roller's Setup does not ask Fault first.
    if (front) front->setLocalPosition(-kForward * distance);
    if (back) back->setLocalPosition(kForward * distance);
}

} // namespace

VELK_COMPONENT(ControllerPropeller);
VELK_COMPONENT(ControllerRoller);
VELK_COMPONENT(PresetsPropeller);
VELK_COMPONENT(PresetsRoller);

void SpinValues::DescribeSpin(Fields& fields) {
    fields.Add("maxAngle", maxAngle);
    fields.Add("yoyoLoop", yoyoLoop);
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Add("startDelay", startDelay);
}

void SpinValues::WriteSpinInto(Spinner& element) const {
    element.angleLimit = maxAngle;
    element.yoyoLoop = yoyoLoop;
    element.rotationSpeed = rotationSpeed;
    element.startDelay = startDelay;
}

void PropellerValues::DescribePropeller(Fields& fields) {
    fields.Add("startAngle", startAngle);
    fields.Add("bladesCount", bladesCount);
    fields.Add("bladeWidth", bladeWidth);
    fields.Add("hubSize", hubSize);
    DescribeSpin(fields);
}

void ControllerPropeller::Describe(Fields& fields) {
    BoxPiece::Describe(fields);
    fields.Add("propellerHub", propellerHub);
    fields.Add("propellerHubRenderer", propellerHubRenderer);
    fields.Add("propellerBlades", propellerBlades);
    fields.Add("upright", upright);
    DescribePropeller(fields);
}

// Asking for the first blade covers both an empty list and an empty first entry. The other blades
// are not required, as RenewBlades makes them.
std::string ControllerPropeller::Fault() const {
    return Parts::Lacking({{"propellerHub", propellerHub},
                           {"propellerHub with a rigid body", Parts::BodyOf(propellerHub)},
                           {"propellerHubRenderer", propellerHubRenderer},
                           {"propellerBlades", firstBlade()}});
}

// Upright, the axis becomes the vertical, so length and height change places: a propeller of 3 by
// 3 by 10 takes up 3 by 10 by 3.
Passage ControllerPropeller::GetPassage() const {
    Passage passage = Passage::Fitting(upright ? Vec3(width, length, height) : HandleScale());
    passage.foot.y -= kGroundClearance;
    return upright ? passage.Facing(AngleAxis(90, kRight)) : passage;
}

// CopyFromRemoteControl counts on this preset being there on the piece's own handle, while the
// handle it copies from may lack one.
void ControllerPropeller::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsPropeller>();
}

// Everything but the start angle is taken over. The assignment would overwrite that too, so it is
// saved after Init and put back, and the copy keeps its own blade position.
void ControllerPropeller::CopyFromRemoteControl(RemoteControl& rc) {
    CopyHandle(rc);
    const auto* source = rc.object().Get<PresetsPropeller>();
    if (!source) return;
    PresetsPropeller& own = *remoteControl->object().Get<PresetsPropeller>();
    own.Init();
    const float ownAngle = own.startAngle;
    static_cast<PropellerValues&>(own) = *source;
    own.startAngle = ownAngle;
}

// The order matters, as each limit uses the one before: the hub fits into the circle, and a blade
// is no wider than the hub. At height 3, a hub of 2 cuts a blade width of 4 to 2. This keeps the
// root in PlaceBlades from going negative, and at least one blade keeps its division valid.
void ControllerPropeller::ClampSizes() {
    length = std::max(length, kShortestHub);
    for (float* size : {&width, &height}) *size = std::max(*size, kLeastDiameter);
    hubSize = Clamp(hubSize, kThinnestPart, height);
    bladesCount = std::clamp(bladesCount, 1, kMostBlades);
    bladeWidth = Clamp(bladeWidth, kThinnestPart, hubSize);
}

void ControllerPropeller::WriteSizes(RemoteControl& handle) const {
    WriteSpinnerSizes(handle, HandleScale());
}

// An incomplete piece is parented but not placed, and a pending blade refresh then waits for a
// later call. The flag is tested before the count, so it is cleared even when the count differs as
// well.
void ControllerPropeller::Setup() {
    needsRefresh = false;
    AssureParenting();
    if (!Fault().empty()) return;
    Parts::Place(propellerHub, {}, {hubSize, length, hubSize});
    propellerHubRenderer->setLocalScale({hubSize, length + kHubOverhang, hubSize});
    if (std::exchange(refreshBlades, false) || std::ssize(propellerBlades) != bladesCount) RenewBlades();
    PlaceBlades();
}

// The first blade is the pattern and is never discarded; Setup has made sure that it exists. The
// copies are made anew, so they take on whatever the first looks like now.
void ControllerPropeller::RenewBlades() {
    for (std::size_t i = 1; i < propellerBlades.size(); ++i) Parts::Discard(propellerBlades[i]);
    propellerBlades.resize(1);
    for (int i = 1; i < bladesCount; ++i) {
        propellerBlades.emplace_back(Duplicate(*firstBlade(), firstBlade()->parent()));
        propellerBlades.back()->setName(fmt::format("blade {}", i));
    }
}

// With height 5 and blade width 3 the reach is 2: a corner 2 out and 1.5 across is 2.5 from the
// axis, the circle's radius. Each blade starts at the axis, so its centre lies at half the reach.
// Four blades from a start angle of 10 stand at 10, 100, 190 and 280 degrees.
void ControllerPropeller::PlaceBlades() const {
    // The outer corners of a blade lie on the circle.
    const float reach = std::sqrt(height * height - bladeWidth * bladeWidth) / 2;
    for (int i = 0; i < bladesCount; ++i) {
        const Vec3 angles(0, 0, startAngle + static_cast<float>(i * 360) / static_cast<float>(bladesCount));
        Parts::Place(propellerBlades[i], FromEuler(angles) * kUp * (reach / 2), angles, {bladeWidth, reach, length});
    }
}

// All blades have the same scale, so only the first is fitted and the others share its mesh.
void ControllerPropeller::SetupUVs() {
    FitDrum(propellerHubRenderer, hubSize, length);
    const MeshRenderer* first = firstBlade() ? firstBlade()->Get<MeshRenderer>() : nullptr;
    if (!first) return;
    FitBlade(*firstBlade());
    for (SceneObject* blade : propellerBlades)
        if (blade && blade != firstBlade()) blade->Get<MeshRenderer>()->setSharedMesh(first->sharedMesh());
}

// The index counts on past an empty entry, so a blade's number is its place in the list.
void ControllerPropeller::SetNames() {
    Parts::Name(propellerHub, "Propeller Hub");
    Parts::Name(propellerHubRenderer, "Propeller Hub Renderer");
    int index = 0;
    for (SceneObject* blade : propellerBlades) Parts::Name(blade, fmt::format("Propeller Blade {}", index++));
}

// The hub carries the body that spins, so the renderer and the blades go under it to turn along.
void ControllerPropeller::SetParenting() {
    Release(propellerHub);
    Parts::MoveUnder(propellerHubRenderer, propellerHub);
    for (SceneObject* blade : propellerBlades) Parts::MoveUnder(blade, propellerHub);
}

// Only the spin is handed over; the other values have already gone into the placing of the parts.
void ControllerPropeller::AfterRelease() {
    if (Parts::BodyOf(propellerHub)) WriteSpinInto(propellerHub->Add<Propeller>());
}

void RollerValues::DescribeRoller(Fields& fields) {
    fields.Add("includeNuts", includeNuts);
    fields.Add("isElliptical", isElliptical);
    DescribeSpin(fields);
}

void ControllerRoller::Describe(Fields& fields) {
    BoxPiece::Describe(fields);
    fields.Add("unit", unit);
    fields.Add("roller", roller);
    fields.Add("centerFront", centerFront);
    fields.Add("nutFront", nutFront);
    fields.Add("centerBack", centerBack);
    fields.Add("nutBack", nutBack);
    fields.Add("nutOffset", nutOffset);
    fields.Add("nutLength", nutLength);
    DescribeRoller(fields);
}

std::string ControllerRoller::Fault() const {
    return Parts::Lacking({{"roller", roller},
                           {"roller with a rigid body", Parts::BodyOf(roller)},
                           {"centerFront", centerFront},
                           {"nutFront", nutFront},
                           {"centerBack", centerBack},
                           {"nutBack", nutBack}});
}

// The foot lies above the centre, which sinks the drum into the floor: at height 3 it is 1.3 up,
// and the top at 1.5 shows 0.2.
Passage ControllerRoller::GetPassage() const {
    Passage passage = Passage::Track(HandleScale());
    passage.foot.y = height / 2 - kRollerHump;
    return passage;
}

void ControllerRoller::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsRoller>();
}

// Unlike a propeller, a roller keeps its own rotation speed and start delay. Init runs before the
// values are written, so that it cannot replace them.
void ControllerRoller::CopyFromRemoteControl(RemoteControl& rc) {
    CopyHandle(rc);
    const auto* source = rc.object().Get<PresetsRoller>();
    if (!source) return;
    PresetsRoller& own = *remoteControl->object().Get<PresetsRoller>();
    own.Init();
    own.includeNuts = source->includeNuts;
    own.maxAngle = source->maxAngle;
    own.yoyoLoop = source->yoyoLoop;
    // The piece too, or it would make the copied handle round before the preset had its say.
    isElliptical = own.isElliptical = source->isElliptical;
}

// A round roller ignores the handle's height: a scale of (3, 5, 10) gives 3 by 3 by 10.
void ControllerRoller::TakeSizes(Vec3 handleScale) {
    BoxPiece::TakeSizes(handleScale);
    if (!isElliptical) height = width;
}

void ControllerRoller::ClampSizes() {
    for (float* size : {&width, &height, &length}) *size = std::max(*size, kLeastDiameter);
}

void ControllerRoller::WriteSizes(RemoteControl& handle) const {
    WriteSpinnerSizes(handle, HandleScale());
}

// The drum's own axis is y, so its length goes there and the height into z. At length 10 with nuts
// of 0.1 and no offset, counting the nuts shortens the drum to 9.8 and puts caps and nuts at 4.9;
// otherwise the drum keeps 10 and they sit at 5, with the nuts beyond the length. Either way
// `nutOffset` sinks the nuts that far into the drum's ends.
void ControllerRoller::Setup() {
    needsRefresh = false;
    AssureParenting();
    Parts::Place(roller, {}, Vec3(width, drumLength(), height) / unit);
    PlaceAtEnds(nutFront, nutBack, length / 2 - (includeNuts ? nutLength : nutOffset));
    PlaceAtEnds(centerFront, centerBack, length / 2 - (includeNuts ? nutLength : 0));
}

// An elliptical drum has two diameters, so their mean serves for the texture: 4 by 2 counts as 3.
// For a round one it is the diameter itself.
void ControllerRoller::SetupUVs() {
    FitDrum(roller, (width + height) / 2, drumLength());
}

void ControllerRoller::SetNames() {
    Parts::Name(roller, "Roller");
    Parts::Name(centerFront, "Roller Center Front");
    Parts::Name(centerBack, "Roller Center Back");
    Parts::Name(nutFront, "Roller Nut Front");
    Parts::Name(nutBack, "Roller Nut Back");
}

// The caps move after the base has done its parenting, so that they end up under the drum and turn
// with it. The nuts are not moved there.
void ControllerRoller::SetParenting() {
    BoxPiece::SetParenting();
    for (SceneObject* cap : {centerFront, centerBack}) Parts::MoveUnder(cap, roller);
}

void ControllerRoller::AfterRelease() {
    if (Parts::BodyOf(roller)) WriteSpinInto(roller->Add<Roller>());
}

// The assignment copies the delay along with the rest, so the piece's former one is put back
// unless the roller swings to and fro. With a delay of 2 in the piece and 5 in the preset, it
// stays 2 without `yoyoLoop` and becomes 5 with it.
void PresetsRoller::SetValues() {
    const float formerDelay = controller->startDelay;
    static_cast<RollerValues&>(*controller) = *this;
    if (!yoyoLoop) controller->startDelay = formerDelay;
}

} // namespace velk
