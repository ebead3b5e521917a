#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "economy/level_data.h"
#include "platform/scene/component.h"
#include "play/game_state.h"

namespace velk {

class Button;
class ButtonNotifications;
class CanvasRect;
class DialogConsent;
class DialogConsentError;
class DialogCrossPromo;
class DialogDataUpdated;
class DialogFinish;
class DialogFinish5Points;
class DialogHelp;
class DialogLockedLevel;
class DialogNoLives;
class DialogNoLivesWildcard;
class DialogNotifications;
class DialogPause;
class DialogPlayPoints;
class DialogPlayRecord;
class DialogPlayWildcardActivate;
class DialogRateOurApp;
class DisplayAllLives;
class DisplayAllPoints;
class DisplayAllWildcards;
class DisplayGameBestTime;
class DisplayGamePoints;
class DisplayGameTime;
class DisplayWildcardGame;
class GenericDialog;
class Image;
class PointerEvents;
class ScrollLevels;
class Text;

/// The controller of the interface, on the object "UI".
class UserInterface : public Component {
public:
    /// While set, the interface owns the finger and the ball ignores it.
    static inline bool touchCatched = false;

    /// Null without that object.
    static UserInterface* GetInstance();
    /// The switch of all interface input.
    static bool touchActive();
    static void setTouchActive(bool active);

    // Between the menu and a level.

    void StartLevel(int levelNumber, GameMode gameMode);
    void ExitLevel(float delay, GenericDialog* openAfter);
    /// Opens the dialog that comes before that level.
    void OnLevelTap(int levelNumber, GameMode gameMode);
    void OnRestartGame();
    /// Lets a spawn that was held back go on.
    void FinishRespawn();

    // The stack of modal dialogs, and the layer behind those that show during a level.

    /// `overCurrentDialog` has no effect.
    void OpenModalDialog(GenericDialog* dialog, bool overCurrentDialog, bool outsideDialogActive);
    void CloseModalDialog(bool startHighlight);
    /// A click on the layer runs `call`, if there is one.
    void ShowInGameDarken(std::function<void()> call, float alpha);
    void HideInGameDarken();

    void ShowLoading(float fadeDuration, float alpha);
    void HideLoading(float fadeDuration);

    /// Whether the three counters follow the economy.
    void SyncDisplays(bool state);
    void SyncDisplaysOnce();
    void UpdateImageButtonMusic(Button* button);
    void UpdateImageButtonSound(Button* button);

    /// Makes the rectangle pulse until it is stopped.
    void StartHighlighting(CanvasRect* targetRect, float scaleTo, float scaleInit);
    void StopHighlighting(float scaleInit);

    Ref<PointerEvents> eventSystem;
    Ref<ScrollLevels> scrollLevels;
    Ref<Image> topLine, background, blackScreen, loadingImage, dialogsTouchCatcher;
    Ref<Button> outsideCloserDialogs, outsideCloserInGame;
    Ref<Button> buttonSound, buttonMusic, buttonMenu, buttonPause, buttonReset, buttonHelp;
    Ref<ButtonNotifications> buttonNotifications;
    Ref<Text> labelCheckpoint;

    Ref<DisplayAllWildcards> displayAllWildcards;
    Ref<DisplayAllLives> displayAllLives;
    Ref<DisplayAllPoints> displayAllPoints;
    Ref<DisplayGameBestTime> displayGameBestTime;
    Ref<DisplayGameTime> displayGameTime;
    Ref<DisplayGamePoints> displayGamePoints;
    Ref<DisplayWildcardGame> displayWildcardGame;

    Ref<DialogNotifications> dialogNotifications;
    Ref<DialogHelp> dialogHelp;
    Ref<DialogCrossPromo> dialogCrossPromo;
    Ref<DialogRateOurApp> dialogRateOurApp;
    Ref<DialogPause> dialogPause;
    Ref<DialogNoLives> dialogNoLivesNew;
    Ref<DialogNoLivesWildcard> dialogNoLivesWildcard;
    Ref<DialogPlayPoints> dialogPlayPoints;
    Ref<DialogPlayRecord> dialogPlayRecord;
    Ref<GenericDialog> dialogNoWildcards, dialogNoWildcardsNew, dialogGameAlreadyWildcard;
    Ref<DialogPlayWildcardActivate> dialogPlayWildcardActivate;
    Ref<DialogLockedLevel> dialogLockedLevel;
    Ref<DialogFinish> dialogFinish;
    Ref<DialogFinish5Points> dialogFinish5Points;
    Ref<DialogDataUpdated> dialogDataUpdated;
    Ref<DialogConsent> dialogConsent;
    Ref<DialogConsentError> dialogConsentError;

    /// The top one is last.
    std::vector<Ref<GenericDialog>> currentModalDialogs;
    /// An animation of the menu is running, which the way back from a level waits for.
    bool isAnimating = false;
    /// The level's record as it was when this run began.
    std::optional<LevelData> levelDataOnLevelStart;

private:
    static inline Ref<UserInterface> instance;
};

} // namespace velk
