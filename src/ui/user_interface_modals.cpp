// The stack of modal dialogs, and the layer behind the dialogs of a level.

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/scene/scene_object.h"
#include "ui/generic_dialog.h"
#include "ui/map/scroll_levels.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

// Keeps the open modal dialogs in a stack and moves one shared closer layer directly behind the
// top one, where it takes the clicks that miss the dialog. Opening pushes and closing pops, after
// which the layer moves behind the next dialog or is switched off. PutBehind starts from index 0
// so that the count is the same each time: with the dialog at 3 the layer goes to 2, the dialog's
// old neighbours move down, and the dialog stays at 3.
void PutBehind(Button& closer, const GenericDialog& dialog) {
    closer.object().setParent(dialog.object().parent());
    // From the very back, its own place is one of those that the dialog's index counts.
    closer.object().setSiblingIndex(0);
    closer.object().setSiblingIndex(dialog.object().siblingIndex() - 1);
    closer.setEnabled(dialog.closeWithClickOutside);
}

} // namespace

void UserInterface::OpenModalDialog(GenericDialog* dialog, bool /*overCurrentDialog*/, bool outsideDialogActive) {
    // The next level stops pulsing while a dialog is open; CloseModalDialog can start it again
    // once the stack is empty.
    scrollLevels->StopHighlightNextLevel();
    currentModalDialogs.emplace_back(dialog);
    outsideCloserDialogs->object().setActive(outsideDialogActive);
    PutBehind(*outsideCloserDialogs, *dialog);
    dialog->FadeIn(true, GenericDialog::kOpenSeconds);
}

void UserInterface::CloseModalDialog(bool startHighlight) {
    // A busy dialog stays on the stack, so the click is dropped and not kept for later.
    if (currentModalDialogs.empty() || currentModalDialogs.back()->isBusy) return;
    currentModalDialogs.back()->FadeOut(true, GenericDialog::kCloseSeconds);
    currentModalDialogs.pop_back();
    if (!currentModalDialogs.empty()) return PutBehind(*outsideCloserDialogs, *currentModalDialogs.back());
    outsideCloserDialogs->object().setActive(false);
    if (startHighlight) scrollLevels->StartHighlightNextLevel();
}

void UserInterface::ShowInGameDarken(std::function<void()> call, float alpha) {
    Button& layer = *outsideCloserInGame;
    layer.object().setActive(true);
    layer.object().Get<Image>()->setAlpha(alpha);
    layer.setEnabled(call != nullptr);
    if (call)
        layer.clicked.Add(this, std::move(call));
    else
        layer.clicked.RemoveAll(this);
}

void UserInterface::HideInGameDarken() {
    outsideCloserInGame->setEnabled(false);
    outsideCloserInGame->clicked.RemoveAll(this);
    outsideCloserInGame->object().setActive(false);
}

} // namespace velk
