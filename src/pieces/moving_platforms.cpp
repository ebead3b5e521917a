/*
 * Lets a flat or sloped platform travel between two markers. While it is edited, the platform, its
 * start and its finish are three handles, which SetupTargets lines up and CopyShuttle reproduces
 * for a copy. The presets hold the timing and the markers, and write them into the controller. On
 * release, AddElement turns the places of the markers into offsets from the platform's origin, so
 * it has to run before DiscardTargets removes them.
 */
#include "pieces/moving_platforms.h"

#include "elements/platform_mobile.h"
#include "pieces/texture_rules.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"

namespace velk {
namespace {

constexpr float kUsualTravel = 8;

void PlaceAhead(RemoteControl& handle, RemoteControl& parent) {
    handle.SetPlacementParent(&parent);
    handle.alignX = BoxAlignment::Center;
    handle.alignY = BoxAlignment::RightIn;
    handle.alignZ = BoxAlignment::RightOut;
}

/// The handles of a platform, its start and its finish.
using Trio = std::array<RemoteControl*, 3>;

/// Where one of `from` is placed against another of them, its copy is placed against the other's copy.
void CopyPlacements(const Trio& to, const Trio& from) {
    // All three are detached and moved before any is attached again, so no placement is set up
    // against a handle that has yet to move.
    for (std::size_t i = 0; i < to.size(); ++i) {
        to[i]->SetPlacementParent(nullptr);
        to[i]->SetPosition(from[i]->object().position());
    }
    for (std::size_t i = 0; i < to.size(); ++i) {
        RemoteControl* parent = from[i]->placementParent;
        const auto own = std::ranges::find(from, parent);
        // A parent outside the trio, or none, is kept as it is. In the layout of SetupTargets the
        // platform's parent is its start, from[1], so the copy is placed against to[1], its own
        // start.
        to[i]->SetPlacementParent(own == from.end() ? parent : to[own - from.begin()]);
        to[i]->CopyAlignment(*from[i]);
    }
}

} // namespace

VELK_COMPONENT(ControllerPlatformMobile);
VELK_COMPONENT(ControllerPlatformMobileSlope);
VELK_COMPONENT(PresetsPlatformMobile);
VELK_COMPONENT(PresetsPlatformMobileSlope);

void ShuttleTiming::DescribeTiming(Fields& fields) {
    fields.Add("startDelay", startDelay);
    fields.Add("speed", speed);
    fields.Add("pause", pause);
}

void Shuttle::DescribeShuttle(Fields& fields) {
    fields.Add("controllerStartPrefab", controllerStartPrefab);
    fields.Add("controllerFinishPrefab", controllerFinishPrefab);
    fields.Add("start", start);
    fields.Add("finish", finish);
    DescribeTiming(fields);
}

std::string Shuttle::ShuttleFault() const {
    // An empty text means that the platform can travel. AddElement relies on this check before it
    // reads the two targets.
    if (!start || !finish) return "it needs both of its targets";
    return speed > 0 ? "" : "its speed must be above 0";
}

std::vector<ControllerGeneric::Marker> Shuttle::TargetMarkers() const {
    return {{"from", MarkerPiece::HandleOf(start), {}}, {"to", MarkerPiece::HandleOf(finish), kForward * kUsualTravel}};
}

void Shuttle::SetupTargets(RemoteControl& handle, float length) {
    // The preset is found through its shared base, so both OnHandleMade methods must add theirs
    // before they call this.
    ShuttlePresets& preset = *handle.object().Get<ShuttlePresets>();
    preset.SetupControllerStart(controllerStartPrefab.get());
    preset.SetupControllerFinish(controllerFinishPrefab.get());
    // If either template gives no marker, start and finish stay as they were, and ShuttleFault
    // reports whichever is unset.
    if (!preset.controllerStart || !preset.controllerFinish) return;

    start = preset.controllerStart->object();
    finish = preset.controllerFinish->object();
    preset.SetPositionControllerStart(handle.object().position() - kForward * length);
    RemoteControl &first = *MarkerPiece::HandleOf(start), &second = *MarkerPiece::HandleOf(finish);
    PlaceAhead(handle, first);
    PlaceAhead(second, first);
    // Platform and finish are aligned to the start in the same way, so this offset is what sets
    // the finish apart from the platform.
    second.alignZOffset = length;
}

void Shuttle::CopyShuttle(RemoteControl& handle, RemoteControl& rc) {
    // The source is looked up as a Shuttle, not as one of the two controllers, so a flat platform
    // can take its values from a sloped one and the other way round.
    const Shuttle* source = rc.controller->Get<Shuttle>();
    if (!source) return;
    CopyValues<ShuttleTiming>(handle, rc);

    const Trio to{&handle, MarkerPiece::HandleOf(start), MarkerPiece::HandleOf(finish)};
    const Trio from{&rc, MarkerPiece::HandleOf(source->start), MarkerPiece::HandleOf(source->finish)};
    // The timing has been copied by now even if a marker is missing. Placements need all four
    // target handles, as CopyPlacements uses each of them unchecked.
    if (to[1] && to[2] && from[1] && from[2]) CopyPlacements(to, from);
}

PlatformMobile* Shuttle::AddElement(SceneObject* slab, Vec3 origin) const {
    if (!Parts::BodyOf(slab) || !ShuttleFault().empty()) return nullptr;
    PlatformMobile& element = slab->Add<PlatformMobile>();
    // The offsets are relative to the origin: with the origin at z = 4, a start at z = 0 and a
    // finish at z = 12, they are -4 and 8 along z.
    element.startPositionOffset = start->position() - origin;
    element.finishPositionOffset = finish->position() - origin;
    element.pause = pause;
    element.delay = startDelay;
    element.speed = speed;
    return &element;
}

void Shuttle::DiscardTargets() const {
    Parts::Discard(start);
    Parts::Discard(finish);
}

void ControllerPlatformMobile::Describe(Fields& fields) {
    SlabPiece::Describe(fields);
    fields.Add("unit", unit);
    fields.Add("cube", cube);
    DescribeShuttle(fields);
}

std::string ControllerPlatformMobile::Fault() const {
    const std::string lacking = Parts::Lacking({{"cube", cube}, {"cube with a rigid body", Parts::BodyOf(cube)}});
    return lacking.empty() ? ShuttleFault() : lacking;
}

void ControllerPlatformMobile::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsPlatformMobile>();
    SetupTargets(handle, length);
}

void ControllerPlatformMobile::CopyFromRemoteControl(RemoteControl& rc) {
    CopyHandle(rc);
    CopyShuttle(*remoteControl, rc);
}

void ControllerPlatformMobile::Setup() {
    AssureParenting();
    PlaceSlab(cube);
    if (cube) cube->setLocalRotation({});
}

void ControllerPlatformMobile::SetupUVs() {
    FitSlab(cube, width, length, 1, SlabBottom::asTop);
}

void ControllerPlatformMobile::SetupUVs_old() {
    // The divisor makes the scale follow the size: a platform 8 wide and 16 long passes (1, 2) for
    // its bottom and top.
    for (const auto face : {kSlabBottom, kSlabTop}) FitSlabFace(cube, face, Vec2(width, length) / 8.f);
    for (const auto face : {kSlabFront, kSlabBack}) FitSlabFace(cube, face, {width / 4, 0.5f});
    // The two long sides get opposite signs because the slab mesh runs its u along +z on the right
    // and along -z on the left.
    FitSlabFace(cube, kSlabRight, {-length / 4, 0.5f});
    FitSlabFace(cube, kSlabLeft, {length / 4, 0.5f});
}

void ControllerPlatformMobile::AfterRelease() {
    AddElement(cube, object().position());
    DiscardTargets();
}

void ControllerPlatformMobileSlope::Describe(Fields& fields) {
    SlopedPiece::Describe(fields);
    DescribeShuttle(fields);
}

std::string ControllerPlatformMobileSlope::Fault() const {
    // Missing parts are reported first, so that the check for bodies is about parts that are
    // there.
    if (std::string lacking = LackingPart(); !lacking.empty()) return lacking;
    if (!Parts::BodyOf(cub) || !std::ranges::all_of(prisms(), Parts::BodyOf))
        return "its template lacks a rigid body on one of its five parts";
    return ShuttleFault();
}

void ControllerPlatformMobileSlope::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsPlatformMobileSlope>();
    SetupTargets(handle, length);
}

void ControllerPlatformMobileSlope::CopyFromRemoteControl(RemoteControl& rc) {
    SlopedPiece::CopyFromRemoteControl(rc);
    CopyShuttle(*remoteControl, rc);
}

void ControllerPlatformMobileSlope::Setup() {
    AssureParenting();
    // Parenting is assured on each call, but the five parts are placed again only when TakeChange
    // reports a change.
    if (TakeChange()) PlaceSlabParts();
}

void ControllerPlatformMobileSlope::AfterRelease() {
    PlatformMobile* element = AddElement(cub, object().position());
    for (SceneObject* prism : prisms()) {
        // Without an element no prism is tied to the slab, and a prism without a body is skipped
        // in both lists, which must stay in step: entry i of one belongs to entry i of the other.
        if (!element || !Parts::BodyOf(prism)) continue;
        element->dependencies.emplace_back(Parts::BodyOf(prism));
        // The offset is from the middle slab, which carries the element, and not from the
        // platform's origin. A prism at z = 5 with the slab at z = 3 gets 2 along z.
        element->dependenciesOffsets.push_back(prism->position() - cub->position());
    }
    DiscardTargets();
}

void ShuttlePresets::SetPositionControllerStart(Vec3 position) {
    if (controllerStart) controllerStart->remoteControl->SetPosition(position);
}

void ShuttlePresets::SetPositionControllerFinish(Vec3 position) {
    if (controllerFinish) controllerFinish->remoteControl->SetPosition(position);
}

void ShuttlePresets::WriteShuttleInto(Shuttle& piece) const {
    // The cast limits the assignment to the timing, which is overwritten on each call. The targets
    // below are filled in only where the piece has none, so those it already has are kept.
    static_cast<ShuttleTiming&>(piece) = *this;
    if (!piece.start && controllerStart) piece.start = controllerStart->object();
    if (!piece.finish && controllerFinish) piece.finish = controllerFinish->object();
}

void PresetsPlatformMobileSlope::Describe(Fields& fields) {
    DescribeTiming(fields);
    DescribeLock(fields);
}

void PresetsPlatformMobileSlope::SetValues() {
    WriteShuttleInto(*controller);
    SlopePresets::SetValues();
}

} // namespace velk
