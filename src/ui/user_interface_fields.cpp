// What the screen "UI" gives the controller, and what its buttons may call.

#include "platform/canvas/button.h"
#include "platform/canvas/pointer_events.h"
#include "platform/scene/fields.h"
#include "ui/dialogs/button_notifications.h"
#include "ui/dialogs/dialog_consent.h"
#include "ui/dialogs/dialog_cross_promo.h"
#include "ui/dialogs/dialog_finish.h"
#include "ui/dialogs/dialog_help.h"
#include "ui/dialogs/dialog_no_lives.h"
#include "ui/dialogs/dialog_no_lives_wildcard.h"
#include "ui/dialogs/dialog_notifications.h"
#include "ui/dialogs/dialog_pause.h"
#include "ui/dialogs/dialog_play_points.h"
#include "ui/dialogs/dialog_play_record.h"
#include "ui/dialogs/dialog_play_wildcard_activate.h"
#include "ui/dialogs/dialog_rate_our_app.h"
#include "ui/dialogs/notices.h"
#include "ui/hud/display_all_lives.h"
#include "ui/hud/display_all_points.h"
#include "ui/hud/display_all_wildcards.h"
#include "ui/hud/level_displays.h"
#include "ui/map/scroll_levels.h"
#include "ui/user_interface.h"

namespace velk {

// Ties the controller to its scene object: the class is registered as a component, and Describe
// lists by name the references it takes and the methods that can be called from outside the code.
// The strings are the link to the scene, so a member can be renamed freely while its string stays
// as it is. State that arises at run time, such as currentModalDialogs or alphaTopMenu, is not
// listed.
VELK_COMPONENT(UserInterface);

void UserInterface::Describe(Fields& fields) {
    // Each reference is required because the other methods use them without a null check:
    // FadeBlackScreen, for one, goes straight to blackScreen. A new reference that may be absent
    // would need such a check wherever it is used.
    fields.Add("eventSystem", eventSystem).Required();
    fields.Add("scrollLevels", scrollLevels).Required();
    fields.Add("topLine", topLine).Required();
    fields.Add("background", background).Required();
    fields.Add("blackScreen", blackScreen).Required();
    fields.Add("loadingImage", loadingImage).Required();
    fields.Add("dialogsTouchCatcher", dialogsTouchCatcher).Required();
    // Two separate layers: this one follows the stack of modal dialogs, while outsideCloserInGame
    // is the darkened layer of ShowInGameDarken.
    fields.Add("outsideCloserDialogs", outsideCloserDialogs).Required();
    fields.Add("outsideCloserInGame", outsideCloserInGame).Required();
    fields.Add("buttonSound", buttonSound).Required();
    fields.Add("buttonMusic", buttonMusic).Required();
    fields.Add("buttonMenu", buttonMenu).Required();
    fields.Add("buttonPause", buttonPause).Required();
    fields.Add("buttonReset", buttonReset).Required();
    fields.Add("buttonHelp", buttonHelp).Required();
    fields.Add("buttonNotifications", buttonNotifications).Required();
    fields.Add("labelCheckpoint", labelCheckpoint).Required();

    // The first three belong to the menu and are brought back by RestoreMenu. The next three go
    // together in HideLevelDisplays, and displayWildcardGame is switched on its own, by the game
    // mode.
    fields.Add("displayAllWildcards", displayAllWildcards).Required();
    fields.Add("displayAllLives", displayAllLives).Required();
    fields.Add("displayAllPoints", displayAllPoints).Required();
    fields.Add("displayGameBestTime", displayGameBestTime).Required();
    fields.Add("displayGameTime", displayGameTime).Required();
    fields.Add("displayGamePoints", displayGamePoints).Required();
    fields.Add("displayWildcardGame", displayWildcardGame).Required();

    // Being listed here says nothing about how a dialog opens. The play and rating dialogs go
    // through OpenModalDialog and its stack, dialogPause and dialogFinish fade in directly, and
    // dialogNoLivesNew does either, depending on whether the map or a level is showing.
    fields.Add("dialogNotifications", dialogNotifications).Required();
    fields.Add("dialogHelp", dialogHelp).Required();
    fields.Add("dialogCrossPromo", dialogCrossPromo).Required();
    fields.Add("dialogRateOurApp", dialogRateOurApp).Required();
    fields.Add("dialogPause", dialogPause).Required();
    fields.Add("dialogNoLivesNew", dialogNoLivesNew).Required();
    fields.Add("dialogNoLivesWildcard", dialogNoLivesWildcard).Required();
    fields.Add("dialogPlayPoints", dialogPlayPoints).Required();
    fields.Add("dialogPlayRecord", dialogPlayRecord).Required();
    fields.Add("dialogNoWildcards", dialogNoWildcards).Required();
    fields.Add("dialogNoWildcardsNew", dialogNoWildcardsNew).Required();
    fields.Add("dialogGameAlreadyWildcard", dialogGameAlreadyWildcard).Required();
    fields.Add("dialogPlayWildcardActivate", dialogPlayWildcardActivate).Required();
    fields.Add("dialogLockedLevel", dialogLockedLevel).Required();
    fields.Add("dialogFinish", dialogFinish).Required();
    fields.Add("dialogFinish5Points", dialogFinish5Points).Required();
    fields.Add("dialogDataUpdated", dialogDataUpdated).Required();
    fields.Add("dialogConsent", dialogConsent).Required();
    fields.Add("dialogConsentError", dialogConsentError).Required();

    // A method that is not in this list, such as OnRestartGame, can be called from code only.
    fields.Handler("TouchCatch", this, &UserInterface::TouchCatch);
    fields.Handler("OnButtonConsent", this, &UserInterface::OnButtonConsent);
    // This handler and the next take the object of the pressed button as their argument.
    fields.Handler("OnButtonSound", this, &UserInterface::OnButtonSound);
    fields.Handler("OnButtonMusic", this, &UserInterface::OnButtonMusic);
    fields.Handler("OnButtonHelp", this, &UserInterface::OnButtonHelp);
    fields.Handler("OnButtonNotifications", this, &UserInterface::OnButtonNotifications);
    fields.Handler("OnButtonMenu", this, &UserInterface::OnButtonMenu);
    fields.Handler("OnButtonPause", this, &UserInterface::OnButtonPause);
    fields.Handler("OnButtonReset", this, &UserInterface::OnButtonReset);
    fields.Handler("OnButtonDialogsOutsideCloser", this, &UserInterface::OnButtonDialogsOutsideCloser);
}

} // namespace velk
