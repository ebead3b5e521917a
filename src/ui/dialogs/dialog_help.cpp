/*
 * Leads the player through pages of a picture, a caption and a dot. Opening resets them and shows
 * the first; the next button moves on by one and closes the dialog on the last. `currentIndex`
 * picks the page, names the step for analytics and tells `OnClose` how far the player got.
 */
#include "ui/dialogs/dialog_help.h"

#include "app/user_prefs.h"
#include "ui/dialogs/dialog_support.h"

namespace velk {
namespace {

constexpr float kPictureFadeSeconds = 0.15f;
// Analytics count a close on any later page as having read to the end.
constexpr int kLastNamedIndex = 3;

} // namespace

VELK_COMPONENT(DialogHelp);

bool DialogHelp::WasViewed() {
    return UserPrefs::getBool(wasViewedPPKey, false);
}

void DialogHelp::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("pivotRect", pivotRect).Required();
    fields.Add("helpImages", helpImages).Required();
    fields.Add("helpLabels", helpLabels).Required();
    fields.Add("pageImages", pageImages).Required();
    fields.Add("buttonNext", buttonNext).Required();
    fields.Handler("OnButtonNext", this, &DialogHelp::OnButtonNext);
}

void DialogHelp::OnFirstFrame() {
    UpdatePivot();
    GenericDialog::OnFirstFrame();
}

// Moves the pivot to `pivotRect` without moving the dialog. The pivot is a fraction of the size:
// on a width of 400 a shift of 100 takes it from 0.5 to 0.75, and the position makes up for the
// same 100.
void DialogHelp::UpdatePivot() {
    CanvasRect& rect = rectTransform();
    const Vec2 shift = pivotRect->object().localPosition();
    rect.setPivot(rect.pivot() + shift / rect.area().size);
    rect.setAnchoredPosition(rect.anchoredPosition() + shift);
}

void DialogHelp::OnOpen() {
    SetFirstPage();
    FireDialogEnabledEvent();
}

void DialogHelp::OnClose() {
    LogUIEvent("Help", "Close - " + (currentIndex <= kLastNamedIndex ? stepName() : "Next"));
    UserPrefs::setBool(wasViewedPPKey, true);
}

void DialogHelp::SetFirstPage() {
    for (std::size_t page = 0; page < helpImages.size(); ++page) {
        for (Graphic* graphic : std::initializer_list<Graphic*>{helpImages[page], helpLabels.at(page)}) {
            // A fade still running from the last time could otherwise change the alpha again or
            // hide the picture.
            Tween::KillAll(graphic);
            graphic->setAlpha(1);
            SetShown(page == 0, graphic);
        }
        pageImages.at(page)->setColor(page == 0 ? kWhite : kGreyedOut);
    }
    currentIndex = 0;
    LogUIEvent("Help", stepName());
}

void DialogHelp::OnButtonNext() {
    if (currentIndex + 1 < std::ssize(helpImages)) return AdvancePage();
    // Counts past the last page before closing: with four pages the index becomes 4, so `OnClose`
    // logs "Next" and not "Step 4".
    ++currentIndex;
    Ui().CloseModalDialog(true);
}

void DialogHelp::AdvancePage() {
    const int from = currentIndex, to = ++currentIndex;
    pageImages[from]->setColor(kGreyedOut);
    pageImages[to]->setColor(kWhite);
    SetShown(false, helpLabels[from]);
    SetShown(true, helpLabels[to]);

    const Ref<Image> leaving = helpImages[from], coming = helpImages[to];
    coming->setAlpha(0);
    SetShown(true, coming);
    leaving->TweenColor(leaving->color().WithAlpha(0), kPictureFadeSeconds).OnComplete([leaving, coming] {
        SetShown(false, leaving);
        coming->TweenColor(coming->color().WithAlpha(1), kPictureFadeSeconds);
    });
    LogUIEvent("Help", stepName());
}

std::string DialogHelp::stepName() const {
    return "Step " + std::to_string(currentIndex + 1);
}

} // namespace velk
