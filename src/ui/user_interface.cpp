// Start-up and consent, the menu's buttons, the back key and the background.

#include "ui/user_interface.h"

#include <fmt/format.h>

#include "platform/canvas/pointer_events.h"
#include "platform/input/input.h"
#include "platform/online/analytics.h"
#include "platform/scene/scene.h"
#include "play/game.h"
#include "services/velk_gdpr.h"
#include "ui/dialogs/button_notifications.h"
#include "ui/dialogs/dialog_consent.h"
#include "ui/dialogs/dialog_help.h"
#include "ui/dialogs/dialog_notifications.h"
#include "ui/dialogs/dialog_pause.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/dialogs/notices.h"
#include "ui/hud/display_all_lives.h"
#include "ui/hud/display_all_points.h"
#include "ui/hud/display_all_wildcards.h"
#include "ui/map/scroll_levels.h"
#include "ui/widgets/sprite_manager.h"

namespace velk {
namespace {

// A first look at the map, before it is covered.
constexpr float kConsentDelay = 0.5f;
constexpr float kConsentWaitDarkness = 0.3f;
// After a return to the app the economy looks at its offers first.
constexpr float kBadgeDelay = 0.3f;

// The icon is the image on the button's first child; a button without one is left as it is.
void SetIcon(Button& button, const Sprite& sprite) {
    if (button.object().childCount() == 0) return;
    if (Image* icon = button.object().child(0).Get<Image>()) icon->setSprite(sprite);
}

// The first condition that holds names the moment, and an ad outranks the state of the game.
// Leaving level 7 during a jump gives "level 007:on air".
std::string PlaceOfLeaving() {
    const bool forAd = Globals::appBackgroundReason == AppBackgroundReason::Ad;
    if (!IsInLevel()) return forAd ? "menu:ad" : "menu:normal";
    const char* moment = forAd                                        ? "ad"
                         : Game::gameState == GameState::ReadyToStart ? "start"
                         : Game::gameState == GameState::Finished     ? "finish"
                         : Game::ballAirborne()                       ? "on air"
                                                                      : "on floor";
    return fmt::format("level {:03}:{}", Game::currentLevelNumber, moment);
}

} // namespace

UserInterface* UserInterface::GetInstance() {
    return Scene::FindOnce(instance, "UI");
}

void UserInterface::setTouchActive(bool active) {
    // Kept even when there is no instance to pass it on to.
    m_touchActive = active;
    if (GetInstance()) instance->eventSystem->setEnabled(active);
}

void UserInterface::OnFirstFrame() {
    Game::WillDieEvent.Add(this, &UserInterface::OnWillDie);
    Game::WillRespawnEvent.Add(this, &UserInterface::OnWillRespawn);
    Game::GameWillFinishEvent.Add(this, &UserInterface::OnGameWillFinish);
    Game::GameFinishEvent.Add(this, &UserInterface::OnGameFinish);
    Economy::FinishedWatchingAdEvent.Add(this, &UserInterface::OnAdFinished);
    Economy::FinishedWatchingRewardedAdEvent.Add(this, &UserInterface::OnRewardedAdFinished);
    Economy::LivesChangedEvent.Add(this, &UserInterface::OnLivesChanged);
    Game::CheckpointActivatedEvent.Add(this, &UserInterface::OnCheckpointActivated);
    ScrollRectController::ScrollArrivedEvent.Add(this, &UserInterface::OnScrollingFinish);
    // Lifting the finger and coming to rest share a handler, so it can run twice for one scroll:
    // at the release and again when the content stops.
    ScrollRectController::ScrollDragEndEvent.Add(this, &UserInterface::OnScrollingFinish);
}

void UserInterface::Init() {
    SetShown(true, displayAllPoints, displayAllLives, displayAllWildcards);
    HideLevelDisplays();
    SetMenuShown(true);
    SyncDisplays(true);

    int arenaNumber = -1, levelNumber = -1;
    ScrollLevels::GetHighlightLevel(arenaNumber, levelNumber);
    // When all levels are finished there is nothing to point at, and the map stays where it is.
    if (levelNumber != -1) CenterArena(arenaNumber);
}

void UserInterface::CenterArena(int arenaNumber) {
    // This also covers a map whose blocks are not built yet, as the list is then empty. The null
    // test below is for the empty entries at its two ends.
    if (arenaNumber < 0 || arenaNumber >= std::ssize(scrollLevels->arenas)) return;
    if (const Arena* arena = scrollLevels->arenas[arenaNumber])
        scrollLevels->scrollController->ScrollHorizontalToChild(arena->rectTransform(), false);
}

// Consent.

void UserInterface::DoAfterLoadingFinished() {
    if (!VelkGDPR::haveConsent()) {
        Tween::After(this, kConsentDelay, [this] { ShowConsentWindow(); }).Unscaled();
        return;
    }
    // Consent from an earlier run is enough to go on at once. The update that follows gets no
    // callback, so nothing here waits for its result.
    setTouchActive(true);
    LoadWithConsent();
    VelkGDPR::UpdateConsent(nullptr);
}

void UserInterface::ShowConsentWindow() {
    // The dialog needs touches, or its button could not be pressed.
    setTouchActive(true);
    OpenModalDialog(dialogConsent, false, true);
}

void UserInterface::OnButtonConsent() {
    // Touches stay off until the answer comes, so that the button cannot send a second request
    // meanwhile.
    setTouchActive(false);
    ShowLoading(0, kConsentWaitDarkness);
    // The answer may come after this object is gone, so the callback holds a reference and tests
    // it before use.
    VelkGDPR::GetConsent([self = Ref(this)](GDPR::ConsentStatus status) {
        if (self) self->OnConsentResponse(status);
    });
}

void UserInterface::OnConsentResponse(GDPR::ConsentStatus status) {
    HideWaiting();
    setTouchActive(true);
    // A failure ends here: the services are not started, and the consent dialog is not closed by
    // this function.
    if (status == GDPR::ConsentStatus::fail) return OpenModalDialog(dialogConsentError, false, true);
    CloseModalDialog(false);
    LoadWithConsent();
}

// Everything that needs consent starts here, whether it was given just now or in an earlier run.
// One of two paths follows: a notice about updated data, or the usual start with the next level
// highlighted and, if it was never viewed, the help.
void UserInterface::LoadWithConsent() {
    Analytics::SetCollectionEnabled(true);
    Economy::InitServices();
    if (Economy::gameDataUpdated() && Economy::totalBonusPoints() > 0) {
        OpenModalDialog(dialogDataUpdated, false, true);
    } else {
        // Updated data without bonus points needs no notice and is saved straight away. With
        // points, the dialog is opened instead and nothing is saved here.
        if (Economy::gameDataUpdated()) Economy::Save();
        scrollLevels->StartHighlightNextLevel();
        if (!DialogHelp::WasViewed()) OpenModalDialog(dialogHelp, false, true);
    }
    // Refreshed before the badge, so that the badge is drawn after the active notifications are up
    // to date.
    Economy::RefreshActiveNotifications();
    buttonNotifications->RefreshBadge();
}

// The menu's buttons and counters.

void UserInterface::OnButtonSound(SceneObject& button) {
    // The click is asked for after the toggle, so it falls under the new setting.
    Audio::ToggleSound();
    UpdateImageButtonSound(button.Get<Button>());
    Audio::PlaySoundButton();
}

void UserInterface::OnButtonMusic(SceneObject& button) {
    Audio::PlaySoundButton();
    Audio::ToggleMusic();
    UpdateImageButtonMusic(button.Get<Button>());
}

void UserInterface::UpdateImageButtonSound(Button* button) {
    if (const SpriteManager* sprites = SpriteManager::GetInstance())
        SetIcon(*button, Audio::isEnabledSound() ? sprites->spriteSoundOn : sprites->spriteSoundOff);
}

void UserInterface::UpdateImageButtonMusic(Button* button) {
    if (const SpriteManager* sprites = SpriteManager::GetInstance())
        SetIcon(*button, Audio::isEnabledMusic() ? sprites->spriteMusicOn : sprites->spriteMusicOff);
}

void UserInterface::OnButtonHelp() {
    LogUIEvent("Help", "Help Button");
    OpenModalDialog(dialogHelp, false, true);
}

void UserInterface::OnButtonNotifications() {
    OpenModalDialog(dialogNotifications, false, true);
}

// Turns the three references into plain pointers to their common base, so that the loops below can
// treat them alike. All three must be set.
std::array<Counter*, 3> UserInterface::counters() const {
    return {&*displayAllPoints, &*displayAllLives, &*displayAllWildcards};
}

void UserInterface::SyncDisplays(bool state) {
    for (Counter* counter : counters()) counter->SetSyncWithEconomy(state);
}

void UserInterface::SyncDisplaysOnce() {
    for (Counter* counter : counters()) counter->SyncWithEconomyOnce();
}

// The back key and the background.

void UserInterface::OnFrame() {
    // While a video has the screen, the key is the video's.
    if (Input::WentDown(Key::Back) && !Scene::inBackground()) OnBackKey();
}

// In the menu the key closes a dialog, or asks to quit when none is open. In a level it pauses,
// and pressed again it closes the pause dialog; in other states, such as Finished, it does
// nothing.
void UserInterface::OnBackKey() {
    if (IsInMenu()) return currentModalDialogs.empty() ? Scene::RequestQuit() : CloseModalDialog(true);
    if (!IsInLevel()) return;
    const GameState state = Game::gameState;
    if (state == GameState::Playing || state == GameState::ReadyToStart || state == GameState::ReadyToContinue)
        OnButtonPause();
    else if (state == GameState::Paused)
        dialogPause->CloseDialog();
}

void UserInterface::OnAppPause(bool paused) {
    paused ? OnEnterBackground() : OnLeaveBackground();
}

bool UserInterface::isMapUncovered() const {
    return IsInMenu() && currentModalDialogs.empty();
}

void UserInterface::OnEnterBackground() {
    // A level still in ReadyToStart is not paused, and neither is one whose ball is dying or whose
    // mode is not scored.
    const bool clockRuns = Game::gameState == GameState::Playing || Game::gameState == GameState::ReadyToContinue;
    if (IsScored(Game::currentGameMode) && clockRuns && !Game::dying()) {
        Game::Pause();
        // Just after a resume it is still fading out, and would leave the level paused with no dialog.
        dialogPause->KillTweenAlpha();
        dialogPause->Show();
    }
    // Other reasons for going to the background are not logged. The place is worked out after the
    // pause above, so it sees the state that the pause left.
    const AppBackgroundReason reason = Globals::appBackgroundReason;
    if (reason == AppBackgroundReason::Unknown || reason == AppBackgroundReason::Ad)
        LogUIEvent("Quit from", PlaceOfLeaving());
    // The highlight is stopped only if it is running on an uncovered map; OnLeaveBackground starts
    // it again under the same condition.
    if (isMapUncovered() && IsHighlighting()) scrollLevels->StopHighlightNextLevel();
}

void UserInterface::OnLeaveBackground() {
    if (!isMapUncovered()) return;
    buttonNotifications->RefreshBadge(kBadgeDelay);
    // The test keeps a highlight that is already running from being started a second time.
    if (!IsHighlighting()) scrollLevels->StartHighlightNextLevel();
}

} // namespace velk
