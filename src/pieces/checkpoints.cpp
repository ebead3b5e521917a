/*
 * Sets up two kinds of checkpoint: an unseen box with a marker that can be moved by itself, and a
 * visible pad that has its own spot for the ball. When the box's handle is made, a preset on it
 * makes the marker from a template, and the piece keeps the marker's object in spawnPoint.
 * AfterRelease passes the marker's pose and the number on to the trigger. Leave discards marker
 * and piece, so the pose must have been read by then.
 */
#include "pieces/checkpoints.h"

#include <fmt/core.h>

#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "play/check_point_on_contact.h"
#include "play/checkpoint_instant.h"

namespace velk {
namespace {

// The ball comes back with its middle so far above the bottom of the box: just clear of a floor there.
constexpr float kSpawnHeight = 0.55f;

// A number of -1 leaves the name bare, while 3 gives "CP  3" with two spaces.
std::string Numbered(std::string_view name, int number) {
    return number == -1 ? std::string(name) : fmt::format("{}  {}", name, number);
}

} // namespace

VELK_COMPONENT(ControllerCheckPoint);
VELK_COMPONENT(ControllerCheckPointSpawn);
VELK_COMPONENT(ControllerCheckpointInstant);
VELK_COMPONENT(PresetsCheckPoint);

void ControllerCheckPoint::Describe(Fields& fields) {
    BoxPiece::Describe(fields);
    fields.Add("triggerBox", triggerBox);
    fields.Add("controllerSpawnPrefab", controllerSpawnPrefab);
    fields.Add("spawnPoint", spawnPoint);
    fields.Add("checkPointNumber", checkPointNumber);
}

std::string ControllerCheckPoint::Fault() const {
    // A trigger box without a CheckPointOnContact counts as lacking too, since AfterRelease writes
    // to that component. The second entry bears the template's name but tests the marker made from
    // it.
    return Parts::Lacking({{"triggerBox", triggerBox ? triggerBox->Get<CheckPointOnContact>() : nullptr},
                           {"controllerSpawnPrefab", spawnPoint}});
}

std::vector<ControllerGeneric::Marker> ControllerCheckPoint::Markers() const {
    // Measured from the middle of the box. At height 2 this is 0.55 - 1 = -0.45, which is 0.55
    // above the bottom.
    return {{"spawn", MarkerPiece::HandleOf(spawnPoint), kUp * (kSpawnHeight - height / 2)}};
}

void ControllerCheckPoint::OnHandleMade(RemoteControl& handle) {
    PresetsCheckPoint& preset = handle.object().Add<PresetsCheckPoint>();
    preset.SetupControllerSpawn(controllerSpawnPrefab.get());
    // Without a marker spawnPoint stays unset, and Fault reports it.
    if (!preset.controllerSpawn) return;
    spawnPoint = preset.controllerSpawn->object();
    RemoteControl& marker = *preset.controllerSpawn->remoteControl;
    // The marker is placed relative to the box's handle: centred on it sideways, and set against
    // one end of its height.
    marker.SetPlacementParent(&handle);
    marker.alignX = marker.alignZ = BoxAlignment::Center;
    marker.alignY = BoxAlignment::LeftIn;
}

void ControllerCheckPoint::CopyFromRemoteControl(RemoteControl& rc) {
    // Comes first, because it makes this piece's handle, and with it the marker, if there is none
    // yet.
    CopyHandle(rc);
    const auto* source = rc.controller->Get<ControllerCheckPoint>();
    RemoteControl* own = MarkerPiece::HandleOf(spawnPoint);
    // The source is null if the copied handle belongs to another kind of piece; then this marker
    // stays where it is.
    const RemoteControl* other = source ? MarkerPiece::HandleOf(source->spawnPoint) : nullptr;
    if (!own || !other) return;
    // Drops the alignment given in OnHandleMade, as the marker takes over the other one's exact
    // place instead.
    own->alignX = own->alignY = own->alignZ = BoxAlignment::None;
    own->SetPosition(other->object().position());
    own->object().setRotation(other->object().rotation());
}

void ControllerCheckPoint::TakeSizes(Vec3 handleScale) {
    BoxPiece::TakeSizes(handleScale);
    // The object itself takes the size of the box, which is why Setup gives the trigger box a
    // scale of 1.
    object().setLocalScale(handleScale);
}

void ControllerCheckPoint::Setup() {
    AssureParenting();
    SetNames();
    Parts::Place(triggerBox, {}, {}, Vec3(1));
}

void ControllerCheckPoint::SetNames() {
    object().setName(Numbered("CP", checkPointNumber));
    Parts::Name(triggerBox, Numbered("Checkpoint", checkPointNumber));
}

void ControllerCheckPoint::AfterRelease() {
    SetStatic(true);
    // Fault covers both the trigger's component and the marker, which are used below without
    // further tests.
    if (!Fault().empty()) return;
    CheckPointOnContact& checkpoint = *triggerBox->Get<CheckPointOnContact>();
    // The trigger gets a spawn point of its own, as a child, because the marker is discarded in
    // Leave.
    checkpoint.spawnPointObject = SceneObject::Create("generated temporary spawn point", triggerBox);
    checkpoint.spawnPointObject->setPose(spawnPoint->position(), spawnPoint->rotation());
    checkpoint.checkPointNumber = checkPointNumber;
}

void ControllerCheckPoint::Leave() {
    Parts::Discard(spawnPoint);
    Parts::Discard(&object());
}

void PresetsCheckPoint::SetupControllerSpawn(const Template* pattern) {
    // The preset sits on the handle's own object, so the RemoteControl found here is that of the
    // checkpoint box.
    controllerSpawn = MarkerPiece::Make(pattern, *object().Get<RemoteControl>());
}

void PresetsCheckPoint::SetValues() {
    // Fills in a missing link only; a marker that the piece already has is kept.
    if (!controller->spawnPoint && controllerSpawn) controller->spawnPoint = controllerSpawn->object();
}

void ControllerCheckpointInstant::Describe(Fields& fields) {
    ConvertingPiece::Describe(fields);
    fields.Add("fixedScale", fixedScale);
    fields.Add("checkpointTrigger", checkpointTrigger);
    fields.Add("checkpointParticles", checkpointParticles);
    fields.Add("checkpointBoby", checkpointBoby);
    fields.Add("checkpointDummyBall", checkpointDummyBall);
    fields.Add("checkPointNumber", checkPointNumber);
}

std::string ControllerCheckpointInstant::Fault() const {
    return Parts::Lacking({{"checkpointTrigger", checkpointTrigger},
                           {"checkpointParticles", checkpointParticles},
                           {"checkpointBoby", checkpointBoby},
                           {"checkpointDummyBall", checkpointDummyBall}});
}

// Nothing is placed or scaled here: the pad has a fixed size, and its parts stay as its template
// has them.
void ControllerCheckpointInstant::Setup() {
    AssureParenting();
    SetNames();
}

void ControllerCheckpointInstant::SetNames() {
    object().setName(Numbered("CP", checkPointNumber));
    // This one is a component rather than an object, so it is tested and named by hand.
    if (checkpointTrigger) checkpointTrigger->object().setName(Numbered("Checkpoint Trigger", checkPointNumber));
    Parts::Name(checkpointParticles, Numbered("Checkpoint Particles", checkPointNumber));
    Parts::Name(checkpointBoby, Numbered("Checkpoint Body", checkPointNumber));
    Parts::Name(checkpointDummyBall, Numbered("Checkpoint Dummy Ball", checkPointNumber));
}

void ControllerCheckpointInstant::AfterRelease() {
    // Until release the number shows in the names; here the trigger that counts in play receives
    // it.
    if (checkpointTrigger) checkpointTrigger->checkPointNumber = checkPointNumber;
}

} // namespace velk
