/*
 * Shapes flat and sloped conveyor belts, each with a bump at its downstream end, and adds the
 * Conveyor element once the belt belongs to the level. The sign of the speed gives the direction,
 * which settles the bump's end and the way the texture runs. The amount of the speed gives the
 * bump's depth. Presets write speed and bump switch into the piece, so Setup has to run again
 * before a change shows.
 */
#include "pieces/conveyors.h"

#include "elements/conveyor.h"
#include "pieces/texture_rules.h"
#include "platform/scene/fields.h"

namespace velk {
namespace {

constexpr float kThickness = ControllerGeneric::floorHeight;
// The bump stands on a level with the belt's underside, raised by as much as it shows above the belt.
constexpr float kBumpBase = 0.005f - kThickness / 2;
constexpr float kBumpDepthPerSpeed = 0.017f;

/// Binds the piece's own preset first, so that the binding cannot undo the copy.
template <class Preset>
void CopySpeed(RemoteControl& to, RemoteControl& from) {
    Preset *own = to.object().Get<Preset>(), *other = from.object().Get<Preset>();
    // If either handle lacks this kind of preset, the speed stays as it was.
    if (!own || !other) return;
    own->Init();
    own->speed = other->speed;
}

} // namespace

VELK_COMPONENT(ControllerConveyor);
VELK_COMPONENT(ControllerConveyorSlope);
VELK_COMPONENT(PresetsConveyor);
VELK_COMPONENT(PresetsConveyorSlope);

void BeltValues::DescribeBelt(Fields& fields) {
    fields.Add("speed", speed);
    fields.Add("haveEndBump", haveEndBump);
}

float Belt::bumpDepth() const {
    // Direction does not matter: speeds 10 and -10 both give 0.17, and a belt at rest has a bump
    // of no depth.
    return std::abs(speed) * kBumpDepthPerSpeed;
}

void Belt::ShapeBump(float width) const {
    // There is no null check here, so callers must make sure of marginEnd first, as both kinds do.
    marginEnd->setActive(haveEndBump);
    marginEnd->setLocalScale({width, kThickness / kMeshUnit, bumpDepth()});
}

void Belt::AddElement(SceneObject* belt) const {
    if (belt) belt->Add<Conveyor>().speed = speed;
}

void ControllerConveyor::Describe(Fields& fields) {
    SlabPiece::Describe(fields);
    DescribeBelt(fields);
    fields.Add("conveyor", conveyor);
    fields.Add("marginEnd", marginEnd);
}

void ControllerConveyor::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsConveyor>();
}

void ControllerConveyor::CopyFromRemoteControl(RemoteControl& rc) {
    CopyHandle(rc);
    CopySpeed<PresetsConveyor>(*remoteControl, rc);
}

void ControllerConveyor::ClampSizes() {
    // At kTopSpeed the bump is 25 * 0.017 = 0.425 deep, so it fits even the shortest belt.
    constexpr float kShortest = 2, kNarrowest = 0.5f;
    length = std::max(length, kShortest);
    width = std::max(width, kNarrowest);
}

void ControllerConveyor::Setup() {
    needsRefresh = false;
    AssureParenting();
    PlaceSlab(conveyor);
    if (!marginEnd) return;
    ShapeBump(width);
    // Half the depth is held back so that the bump ends flush with the belt. Length 10 at speed 10
    // puts its middle at 4.915 and its outer side at 5; speed -10 mirrors this.
    marginEnd->setLocalPosition({0, kBumpBase, Sign(speed) * (length - bumpDepth()) / 2});
}

void ControllerConveyor::SetupUVs() {
    FitSlab(conveyor, width, length, Sign(speed));
}

void ControllerConveyor::SetNames() {
    Parts::Name(conveyor, "Conveyor");
    Parts::Name(marginEnd, "Conveyor End Bump");
}

void ControllerConveyorSlope::Describe(Fields& fields) {
    ConvertingPiece::Describe(fields);
    DescribeShape(fields, "conveyor");
    DescribeBelt(fields);
    fields.Add("marginEnd", marginEnd);
}

std::string ControllerConveyorSlope::Fault() const {
    const std::string lacking = Parts::Lacking({{"conveyor", conveyor}, {"marginEnd", marginEnd}});
    // The slope's own parts are looked at only once the belt and the bump are there.
    return lacking.empty() ? LackingPart() : lacking;
}

void ControllerConveyorSlope::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsConveyorSlope>();
}

void ControllerConveyorSlope::CopyFromRemoteControl(RemoteControl& rc) {
    SlopedPiece::CopyFromRemoteControl(rc);
    CopySpeed<PresetsConveyorSlope>(*remoteControl, rc);
}

void ControllerConveyorSlope::Setup() {
    AssureParenting();
    SetNames();
    if (marginEnd && conveyor) PlaceBump();
    if (TakeRebuild()) PlaceSlabParts();
}

void ControllerConveyorSlope::PlaceBump() {
    ShapeBump(width);
    // The middle's length is read back from its scale, because the belt is only one part of the
    // slope.
    const float beltLength = conveyor->localScale().z * unit;
    const Vec3 offset(0, kBumpBase, Sign(speed) * (beltLength - bumpDepth()) / 2);
    // The offset is in the belt's own frame. Turning it by the belt's rotation keeps the bump on
    // the sloped surface's end.
    marginEnd->setPose(conveyor->position() + conveyor->rotation() * offset, conveyor->rotation());
}

void PresetsConveyorSlope::Describe(Fields& fields) {
    DescribeLock(fields);
    DescribeBelt(fields);
}

void PresetsConveyorSlope::SetValues() {
    // The slope's own values go first, then speed and bump switch are copied as one.
    SlopePresets::SetValues();
    WriteBeltInto(*controller);
}

} // namespace velk
