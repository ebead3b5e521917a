#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "economy/level_data.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"
#include "play/game_state.h"

namespace velk {

class Button;
class ButtonNotifications;
class CanvasRect;
class Counter;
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

namespace GDPR {
enum class ConsentStatus;
}

/// The controller of the interface, on the object "UI". It holds every dialog, counter and button, leads from the map
/// into a level and back, and answers what happens in between. Its fades run on real time, so also in a pause.
class UserInterface : public Component {
public:
    /// While set, the interface owns the finger and the ball ignores it.
    static inline bool touchCatched = false;

    /// Null without that object.
    static UserInterface* GetInstance();
    /// The switch of all interface input.
    static bool touchActive() { return m_touchActive; }
    static void setTouchActive(bool active);
    void TouchCatch(bool catched) { touchCatched = catched; }

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

    // Start-up, and the buttons of the menu.

    /// Sets the menu up, once the map has built itself.
    void Init();
    /// Starts the services, or asks for the consent that they need.
    void DoAfterLoadingFinished();
    void OnButtonConsent();
    void OnButtonSound(SceneObject& button);
    void OnButtonMusic(SceneObject& button);
    void OnButtonHelp();
    void OnButtonNotifications();
    void UpdateImageButtonMusic(Button* button);
    void UpdateImageButtonSound(Button* button);
    /// Whether the three counters follow the economy.
    void SyncDisplays(bool state);
    void SyncDisplaysOnce();

    // Between the menu and a level.

    /// Opens the dialog that comes before that level.
    void OnLevelTap(int levelNumber, GameMode gameMode);
    void StartLevel(int levelNumber, GameMode gameMode);
    /// `openAfter`, if given, opens over the map.
    void ExitLevel(float delay, GenericDialog* openAfter);
    void OnButtonMenu();

    // During a level.

    void OnButtonPause();
    void OnButtonReset();
    void OnRestartGame();
    /// Lets a spawn that was held back go on.
    void FinishRespawn();

    // The stack of modal dialogs, and the layer behind those that show during a level.

    /// `overCurrentDialog` has no effect.
    void OpenModalDialog(GenericDialog* dialog, bool overCurrentDialog, bool outsideDialogActive);
    /// Closes the top one, unless it is busy.
    void CloseModalDialog(bool startHighlight);
    void OnButtonDialogsOutsideCloser() { CloseModalDialog(true); }
    /// A click on the layer runs `call`, after those that were given before. Without one it runs nothing.
    void ShowInGameDarken(std::function<void()> call, float alpha);
    void HideInGameDarken();

    // The black screen, the top menu and the highlight.

    /// Without a duration it sets the alpha, and leaves a running fade to go on.
    void FadeBlackScreen(float alpha, float duration);
    /// Begins at the end of the frame after the delay, so that a slow frame before it does not swallow the fade.
    void FadeBlackScreenDelayed(float alpha, float duration, float delay);
    void StopFadeBlackScreen();
    void ShowLoading(float fadeDuration, float alpha);
    void HideLoading(float fadeDuration);

    /// `speed` is in alpha a second.
    void FadeTopMenu(float alpha, float speed);
    void FadeInTopMenu();
    void FadeOutTopMenu();
    void StopFadeTopMenu();
    void SetTopMenuAlpha(float alpha);
    void SetTopMenuInteractable(bool interactable);
    void OnScrollingFinish() { FadeInTopMenu(); }

    /// Makes the rectangle pulse until it is stopped.
    void StartHighlighting(CanvasRect* targetRect, float scaleTo, float scaleInit);
    void StopHighlighting(float scaleInit);
    bool IsHighlighting() const { return highlightSequence.isRunning(); }
    /// "Hightlight" is an old spelling.
    void SetHightlightScale(float scale);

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
    /// The level's record as it was when the player came from the map, and when this run began.
    std::optional<LevelData> levelDataOnGameStart, levelDataOnLevelStart;
    float alphaTopMenu = 1;

private:
    static constexpr float kMusicFadeSpeed = 2;

    /// Whether runs in that mode are timed and earn points.
    static bool IsScored(GameMode mode) { return mode == GameMode::Normal || mode == GameMode::NormalWildcard; }
    std::array<Counter*, 3> counters() const;

    void ShowConsentWindow();
    void OnConsentResponse(GDPR::ConsentStatus status);
    void LoadWithConsent();
    void OnBackKey();
    void OnEnterBackground();
    void OnLeaveBackground();
    bool isMapUncovered() const;
    void CenterArena(int arenaNumber);

    Routine StartLevelCO(int levelNumber, GameMode gameMode);
    Routine ExitCo(float delay, Ref<GenericDialog> openAfter);
    Routine UntilScreenIsBlack();
    void SetMenuShown(bool shown);
    void SetCountersEnabled(bool enabled);
    void NoteProgressAtStart(int levelNumber, GameMode gameMode);
    bool NoteNewPoints(int levelNumber);
    void HideLevelDisplays();
    void RestoreMenu();
    void MakeRoomForPoints(int levelNumber);
    void ResetMenuAnimationsData() { animatePointsLevelNumber = 0; }
    void DoMenuAnimations();
    Routine MenuAnimations();
    void SettleMenu();
    bool isLowLivesReminderDue() const;
    void OnLivesChanged(int deltaLives);

    void ShowLevelDisplays(int levelNumber);
    void OnWillDie();
    void OnResetGame();
    void OnWillRespawn();
    void OnAdFinished();
    void OnRewardedAdFinished();
    void OnGameWillFinish();
    void OnGameFinish();
    void OnCheckpointActivated(int checkpointNumber);
    void ShowCheckpointLabel();

    Routine FadeBlackScreenLater(float alpha, float duration, float delay);

    static inline Ref<UserInterface> instance;
    static inline bool m_touchActive = true;

    Tween tweenFadeTopMenu, tweenFadeBlackScreen, highlightSequence, checkpointSequence;
    Ref<CanvasRect> highlightRect;
    /// The reminder was shown, and the lives have stayed low since.
    bool shownLowLivesDialog = false;
    int onLevelStartTotalPoints = 0;
    /// The level whose new points the map is to animate, or 0.
    int animatePointsLevelNumber = 0;
    int animatePointsFrom = 0, animatePointsTo = 0;
};

} // namespace velk
