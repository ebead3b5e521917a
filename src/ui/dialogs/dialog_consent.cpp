/*
 * Keeps the OK button locked until the player has ticked the age toggle. The flag ageConfirmed is
 * the one source for both the toggle's picture and the button's state, so both are updated after
 * it changes.
 */
#include "ui/dialogs/dialog_consent.h"

#include "platform/online/links.h"
#include "platform/render/texture.h"
#include "ui/dialogs/dialog_support.h"

namespace velk {

VELK_COMPONENT(DialogConsent);

void DialogConsent::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("buttonOk", buttonOk).Required();
    fields.Add("toggleAge", toggleAge).Required();
    fields.Add("imageToggleAge", imageToggleAge).Required();
    fields.Add("spriteToggleOn", spriteToggleOn).Required();
    fields.Add("spriteToggleOff", spriteToggleOff).Required();
    fields.Handler("OnAgeToggle", this, &DialogConsent::OnAgeToggle);
    fields.Handler("OnPrivacyLink", this, &DialogConsent::OnPrivacyLink);
}

void DialogConsent::OnFirstFrame() {
    GenericDialog::OnFirstFrame();
    closeWithClickOutside = false;
}

void DialogConsent::OnOpen() {
    closeWithClickOutside = false;
    // Each opening starts unconfirmed, whatever was ticked before.
    ageConfirmed = false;
    UpdateAgeToggle();
    UpdateOkButton();
    FireDialogEnabledEvent();
}

void DialogConsent::UpdateAgeToggle() {
    imageToggleAge->setSprite(ageConfirmed ? spriteToggleOn : spriteToggleOff);
}

void DialogConsent::UpdateOkButton() {
    buttonOk->setInteractable(ageConfirmed);
}

void DialogConsent::OnAgeToggle() {
    ageConfirmed = !ageConfirmed;
    UpdateAgeToggle();
    UpdateOkButton();
}

void DialogConsent::OnPrivacyLink() {
    WebLinks::OpenPrivacyPage();
}

// Enabling and interactability are separate switches. The last call derives the OK button's lock
// from the toggle again, so enabling the dialog's controls does not unlock OK without a confirmed
// age.
void DialogConsent::SetInteractable(bool state) {
    buttonOk->setEnabled(state);
    toggleAge->setEnabled(state);
    UpdateOkButton();
}

} // namespace velk
