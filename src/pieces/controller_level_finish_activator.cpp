/*
 * Registers the finish button, lists its fields, names its two parts and reports whichever of them
 * is not set.
 */
#include "pieces/controller_level_finish_activator.h"

#include "platform/scene/fields.h"
#include "play/level_finish_activator.h"

namespace velk {

VELK_COMPONENT(ControllerLevelFinishActivator);

void ControllerLevelFinishActivator::Describe(Fields& fields) {
    ConvertingPiece::Describe(fields);
    fields.Add("fixedScale", fixedScale);
    fields.Add("activator", activator);
    fields.Add("buttonBody", buttonBody);
}

std::string ControllerLevelFinishActivator::Fault() const {
    return Parts::Lacking({{"activator", activator}, {"buttonBody", buttonBody}});
}

void ControllerLevelFinishActivator::SetNames() {
    Parts::Name(buttonBody, "ButtonBody");
    // The activator is a component, so the name goes to the object that carries it.
    if (activator) activator->object().setName("ButtonActivator");
}

} // namespace velk
