/*
 * Passes a tap to the user interface with the level and mode stored in the button; without an
 * interface the tap does nothing.
 */
#include "ui/map/button_level.h"

#include "platform/scene/fields.h"
#include "ui/user_interface.h"

namespace velk {

VELK_COMPONENT(ButtonLevel);

void ButtonLevel::Describe(Fields& fields) {
    fields.Add("button", button).Required();
    fields.Handler("OnButton", this, &ButtonLevel::OnButton);
}

void ButtonLevel::OnButton() {
    if (UserInterface* interface = UserInterface::GetInstance()) interface->OnLevelTap(levelNumber, gameMode);
}

} // namespace velk
