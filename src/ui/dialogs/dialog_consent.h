#pragma once

#include "platform/canvas/image.h"
#include "ui/generic_dialog.h"

namespace velk {

class Button;

/// Asks for the player's consent before any service starts. Its OK button calls the controller.
class DialogConsent : public GenericDialog {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void OnAgeToggle();
    void OnPrivacyLink();
    void SetInteractable(bool state);

private:
    void OnOpen() override;
    void UpdateAgeToggle();
    void UpdateOkButton();

    Ref<Button> buttonOk, toggleAge;
    Ref<Image> imageToggleAge;
    Sprite spriteToggleOn, spriteToggleOff;
    bool ageConfirmed = false;
};

} // namespace velk
