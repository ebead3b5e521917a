#pragma once

#include "ui/generic_dialog.h"

namespace velk {

class Button;
class Text;

/// Shows while a level is paused. It is not on the modal stack.
class DialogPause : public GenericDialog {
public:
    void Describe(Fields& fields) override;

    /// Resumes the level.
    void CloseDialog();
    void OnButtonPlay();
    void OnButtonRestart();
    void OnButtonQuit();
    /// Spends a wildcard, and goes on with the run from where it was paused.
    void OnButtonPlayWildcard();

private:
    void OnOpen() override;
    void OnClose() override;

    Ref<Text> title;
    Ref<Button> buttonMenu, buttonPlay, buttonPlayWildcard, buttonRestart, buttonSound, buttonMusic;
};

} // namespace velk
