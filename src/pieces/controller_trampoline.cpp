/*
 * Carries a launch force from the handle's preset to the Trampoline element of the template.
 * SetValues moves it from the preset to the piece, and the element gets it in BeforeRelease, so a
 * changed force reaches the element only at conversion.
 */
#include "pieces/controller_trampoline.h"

#include "elements/trampoline.h"
#include "platform/scene/fields.h"

namespace velk {

VELK_COMPONENT(ControllerTrampoline);
VELK_COMPONENT(PresetsTrampoline);

void ControllerTrampoline::Describe(Fields& fields) {
    ConvertingPiece::Describe(fields);
    fields.Add("fixedScale", fixedScale);
    fields.Add("force", force);
    fields.Add("trampoline", trampoline);
    fields.Add("trampolineParts", trampolineParts);
}

std::string ControllerTrampoline::Fault() const {
    return Parts::Lacking({{"trampoline", trampoline}});
}

void ControllerTrampoline::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsTrampoline>();
}

void ControllerTrampoline::CopyFromRemoteControl(RemoteControl& rc) {
    CopyHandle(rc);
    PresetsTrampoline& own = *remoteControl->object().Get<PresetsTrampoline>();
    // Init goes first so that binding the preset cannot undo the copied force.
    own.Init();
    if (const auto* source = rc.object().Get<PresetsTrampoline>()) own.force = source->force;
}

std::vector<SceneObject*> ControllerTrampoline::StaticParts() const {
    // Unset references enter the list as null, so users must check each entry, as SetNames does.
    // The trampoline's own object should not be in trampolineParts as well, or it would be
    // prefixed twice.
    std::vector<SceneObject*> parts(trampolineParts.begin(), trampolineParts.end());
    if (trampoline) parts.push_back(&trampoline->object());
    return parts;
}

void ControllerTrampoline::SetNames() {
    for (SceneObject* part : StaticParts())
        if (part) part->setName("Trampoline" + part->name());
}

void ControllerTrampoline::BeforeRelease() {
    if (trampoline) trampoline->force = force;
}

void PresetsTrampoline::Describe(Fields& fields) {
    fields.Add("force", force);
}

} // namespace velk
