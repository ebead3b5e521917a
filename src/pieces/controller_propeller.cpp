/*
 * Builds a propeller from a hub and a first blade, from which the other blades are copied.
 * ClampSizes bounds the sizes on which Setup relies to place the hub and spread the blades round
 * it. SetupUVs fits the first blade's mesh and shares it with the copies. For play, SetParenting
 * hangs everything on the hub, and AfterRelease gives the hub its spin.
 */
#include "pieces/controller_propeller.h"

#include <fmt/core.h>

#include "elements/spinner.h"
#include "pieces/texture_rules.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"

namespace velk {
namespace {

constexpr float kShortestHub = 0.1f, kThinnestPart = 0.05f;
constexpr int kMostBlades = 36;
// The hub stands a little proud of the blades, so that their ends do not flicker in it.
constexpr float kHubOverhang = 0.02f;
constexpr float kGroundClearance = 0.05f;

// On the four long sides one repeat covers 2 units, and u runs the same way round all of them. A
// blade scaled (1, 4, 2) gets u up to 0.5 on its z faces and up to 1 on its x faces, with v from 0
// at the outer end to -2 at the hub.
void FitBlade(SceneObject& blade) {
    const Vec3 half = blade.localScale() / 2.f;
    for (auto& [position, normal, uv] : OwnVertices(&blade)) {
        if (normal.y > 0.5f) uv = Vec2(0.33f, 0.9f) + 0.08f * Vec2(position);
        if (normal.y != 0) continue;
        const bool isEnd = normal.z != 0;
        const bool isFarEdge = isEnd ? (normal.z > 0) == (position.x > 0) : (normal.x > 0) != (position.z > 0);
        uv = {isFarEdge ? (isEnd ? half.x : half.z) : 0, position.y > 0 ? 0 : half.y * Sign(position.y)};
    }
}

} // namespace

VELK_COMPONENT(ControllerPropeller);
VELK_COMPONENT(PresetsPropeller);

void PropellerValues::DescribePropeller(Fields& fields) {
    fields.Add("startAngle", startAngle);
    fields.Add("bladesCount", bladesCount);
    fields.Add("bladeWidth", bladeWidth);
    fields.Add("hubSize", hubSize);
    DescribeSpin(fields);
}

void ControllerPropeller::Describe(Fields& fields) {
    SpinningPiece::Describe(fields);
    fields.Add("propellerHub", propellerHub);
    fields.Add("propellerHubRenderer", propellerHubRenderer);
    fields.Add("propellerBlades", propellerBlades);
    fields.Add("upright", upright);
    DescribePropeller(fields);
}

std::string ControllerPropeller::Fault() const {
    return Parts::Lacking({{"propellerHub", propellerHub},
                           {"propellerHub with a rigid body", Parts::BodyOf(propellerHub)},
                           {"propellerHubRenderer", propellerHubRenderer},
                           {"propellerBlades", firstBlade()}});
}

// An upright propeller has its axis along the course's height, so length and height change places
// in the box. The lowered foot lifts the blades clear of the ground.
Passage ControllerPropeller::GetPassage() const {
    Passage passage = Passage::Fitting(upright ? Vec3(width, length, height) : HandleScale());
    passage.foot.y -= kGroundClearance;
    return upright ? passage.Facing(AngleAxis(90, kRight)) : passage;
}

void ControllerPropeller::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsPropeller>();
}

// The assignment overwrites all the values, spin included, so this piece's start angle is saved
// before it and put back after. A source without a preset gives only its handle.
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

// The order matters, as each limit uses the one before: height bounds the hub and the hub bounds
// the blade. Height 2, hub 3 and blade 2.5 all end at 2, which keeps the square root in
// PlaceBlades from going negative.
void ControllerPropeller::ClampSizes() {
    length = std::max(length, kShortestHub);
    for (float* size : {&width, &height}) *size = std::max(*size, kLeastDiameter);
    hubSize = Clamp(hubSize, kThinnestPart, height);
    bladesCount = std::clamp(bladesCount, 1, kMostBlades);
    bladeWidth = Clamp(bladeWidth, kThinnestPart, hubSize);
}

void ControllerPropeller::Setup() {
    needsRefresh = false;
    AssureParenting();
    if (!Fault().empty()) return;
    Parts::Place(propellerHub, {}, {hubSize, length, hubSize});
    propellerHubRenderer->setLocalScale({hubSize, length + kHubOverhang, hubSize});
    // The exchange stands first so that the flag is cleared even when the count alone calls for
    // new blades. A piece that lacks a part returns earlier and keeps the flag for later.
    if (std::exchange(refreshBlades, false) || std::ssize(propellerBlades) != bladesCount) RenewBlades();
    PlaceBlades();
}

// The first blade is the pattern and is never discarded. Setup has made sure that it exists, so
// the resize only shortens the list.
void ControllerPropeller::RenewBlades() {
    for (std::size_t i = 1; i < propellerBlades.size(); ++i) Parts::Discard(propellerBlades[i]);
    propellerBlades.resize(1);
    for (int i = 1; i < bladesCount; ++i) {
        propellerBlades.emplace_back(Duplicate(*firstBlade(), firstBlade()->parent()));
        propellerBlades.back()->setName(fmt::format("blade {}", i));
    }
}

// Height 5 and blade width 3 give a reach of 4 / 2 = 2: a corner at (1.5, 2) is 2.5 from the axis,
// the circle's radius.
void ControllerPropeller::PlaceBlades() const {
    // The outer corners of a blade lie on the circle.
    const float reach = std::sqrt(height * height - bladeWidth * bladeWidth) / 2;
    for (int i = 0; i < bladesCount; ++i) {
        // Three blades with a start angle of 30 stand at 30, 150 and 270 degrees.
        const Vec3 angles(0, 0, startAngle + static_cast<float>(i * 360) / static_cast<float>(bladesCount));
        Parts::Place(propellerBlades[i], FromEuler(angles) * kUp * (reach / 2), angles, {bladeWidth, reach, length});
    }
}

void ControllerPropeller::SetupUVs() {
    FitDrum(propellerHubRenderer, hubSize, length);
    const MeshRenderer* first = firstBlade() ? firstBlade()->Get<MeshRenderer>() : nullptr;
    if (!first) return;
    FitBlade(*firstBlade());
    // All blades have the same size, so one fitted mesh serves them all.
    for (SceneObject* blade : propellerBlades)
        if (blade && blade != firstBlade()) blade->Get<MeshRenderer>()->setSharedMesh(first->sharedMesh());
}

void ControllerPropeller::SetNames() {
    Parts::Name(propellerHub, "Propeller Hub");
    Parts::Name(propellerHubRenderer, "Propeller Hub Renderer");
    int index = 0;
    for (SceneObject* blade : propellerBlades) Parts::Name(blade, fmt::format("Propeller Blade {}", index++));
}

// Only the hub is released; the rest goes under it so that it turns with the hub's body.
void ControllerPropeller::SetParenting() {
    Release(propellerHub);
    Parts::MoveUnder(propellerHubRenderer, propellerHub);
    for (SceneObject* blade : propellerBlades) Parts::MoveUnder(blade, propellerHub);
}

void ControllerPropeller::AfterRelease() {
    if (Parts::BodyOf(propellerHub)) WriteSpinInto(propellerHub->Add<Propeller>());
}

} // namespace velk
