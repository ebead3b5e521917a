/*
 * Keeps a piece and its handle in step while the level is edited. Each frame outside play, OnFrame
 * makes the handle if there is none, takes pose and size from an active one, clamps the sizes,
 * writes them back and then sets up parts and textures. Derived pieces supply the steps, such as
 * TakeSizes, HandleScale and Setup. In play none of this runs; the piece listens to the level's
 * events instead.
 */
#include "pieces/controller_generic.h"

#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "play/level_controller.h"
#include "util/lifetime_helpers.h"

namespace velk {
namespace {

// Shared by all handles. It is found by name, made when missing, and goes once it has no children.
SceneObject& RemotesRoot() {
    SceneObject* remotes = Scene::Find("Remotes");
    if (!remotes) remotes = &SceneObject::Create("Remotes");
    remotes->GetOrAdd<DestroyIfNoChildren>();
    return *remotes;
}

} // namespace

void ControllerGeneric::Describe(Fields& fields) {
    fields.Add("remoteControl", remoteControl);
    fields.Handler("SetupRemoteControl", this, &ControllerGeneric::SetupRemoteControl);
}

void ControllerGeneric::OnCreate() {
    if (!Scene::isPlaying()) return;
    LevelController::LevelInPlaceEvent.Add(this, &ControllerGeneric::OnLevelInPlace);
    LevelController::LevelReadyEvent.Add(this, &ControllerGeneric::OnLevelReady);
}

void ControllerGeneric::PrepareForGame() {
    Log::Info("[PrepareForGame] {}", object().name());
}

void ControllerGeneric::OnFrame() {
    if (Scene::isPlaying()) return;
    SetupRemoteControl();
    if (IsRemoteControlActive()) {
        // The handle leads: its pose and scale replace those of the piece.
        const SceneObject& handle = remoteControl->object();
        object().setPose(handle.position(), handle.rotation());
        TakeSizes(handle.localScale());
    }
    // Clamping comes before writing back, so that a handle scaled beyond the limits is put right
    // in the same frame.
    ClampSizes();
    WriteSizes(*remoteControl);
    Setup();
    SetupUVs();
}

void ControllerGeneric::WriteSizes(RemoteControl& handle) const {
    const Sizing rule = sizing();
    if (rule == Sizing::Fixed) handle.scale = HandleScale();
    if (rule == Sizing::Slab && handle.manualScale) handle.scale.y = HandleScale().y;
    if (rule == Sizing::Fixed || rule == Sizing::Always || !handle.manualScale)
        handle.object().setLocalScale(HandleScale());
}

void ControllerGeneric::InitRemoteControl() {
    if (remoteControl) return;
    SceneObject& remotes = RemotesRoot();
    // The counter keeps names apart, and SetupRemoteControl appends the piece's name: "rc0007 "
    // becomes "rc0007 Floor".
    SceneObject& cube = SceneObject::Create(fmt::format("rc{:04} ", remotesCount++), &remotes);
    cube.Add<MeshRenderer>().setSharedMesh(Resources::Require<Mesh>("Meshes/Cube"));
    // As a trigger, the cube does not push bodies away.
    cube.Add<BoxCollider>().setTrigger(true);
    remoteControl = cube.Add<RemoteControl>();
    remoteControl->controller = object();
    remoteControl->remotesParent = remotes;
}

void ControllerGeneric::SetupRemoteControl() {
    if (remoteControl) return;
    InitRemoteControl();
    SceneObject& handle = remoteControl->object();
    handle.setName(handle.name() + object().name());
    handle.setPose(object().position(), object().rotation());
    handle.setLocalScale(HandleScale());
    // Comes last, as overrides build on a finished handle: ControllerPushBox, for one, replaces
    // the scale set just above. It runs once for each handle made.
    OnHandleMade(*remoteControl);
}

void ControllerGeneric::CopyFromRemoteControl(RemoteControl& rc) {
    // Reaches SetupRemoteControl through the handler registered in Describe.
    if (!remoteControl) object().Send("SetupRemoteControl");
    SceneObject& handle = remoteControl->object();
    // The parent goes first, because the local scale copied below is relative to it.
    handle.setParent(rc.object().parent());
    remoteControl->SetPosition(rc.object().position());
    handle.setRotation(rc.object().rotation());
    handle.setLocalScale(rc.object().localScale());
}

void ControllerGeneric::CopyParentingFromRemoteControl(RemoteControl& rc) {
    if (!remoteControl) object().Send("SetupRemoteControl");
    remoteControl->SetPlacementParent(rc.placementParent);
    remoteControl->CopyAlignment(rc);
}

void ControllerGeneric::CopyHandle(RemoteControl& rc) {
    // The qualified call passes over overrides, so an override of CopyFromRemoteControl can call
    // CopyHandle without calling itself.
    ControllerGeneric::CopyFromRemoteControl(rc);
    CopyParentingFromRemoteControl(rc);
}

SceneObject& ControllerGeneric::GetLevelParent() {
    // Looked up again whenever the kept reference is empty; a level is made only if none is found.
    if (!levelParent) levelParent = Scene::Find("LEVEL");
    if (!levelParent) {
        levelParent = SceneObject::Create("LEVEL");
        levelParent->Add<LevelController>();
        levelParent->Add<DestroyIfNoChildren>();
    }
    return *levelParent;
}

void ControllerGeneric::AssureParenting() {
    SceneObject& level = GetLevelParent();
    if (object().parent() != &level) object().setParent(&level);
}

void ControllerGeneric::SetStatic(bool newStaticState) {
    // Stores the new state and returns if it is the same as before, so the parts are touched only
    // on a change.
    if (std::exchange(staticState, newStaticState) == newStaticState) return;
    for (SceneObject* part : StaticParts())
        if (part) part->setStatic(newStaticState);
}

} // namespace velk
