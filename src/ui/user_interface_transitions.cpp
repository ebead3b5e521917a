// From the map into a level, and back.

#include "platform/core/log.h"
#include "platform/core/stopwatch.h"
#include "play/game.h"
#include "services/ask_for_rating.h"
#include "services/velk_gdpr.h"
#include "ui/dialogs/button_notifications.h"
#include "ui/dialogs/dialog_no_lives.h"
#include "ui/dialogs/dialog_play_points.h"
#include "ui/dialogs/dialog_play_record.h"
#include "ui/dialogs/dialog_rate_our_app.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/hud/display_all_lives.h"
#include "ui/hud/display_all_points.h"
#include "ui/hud/display_all_wildcards.h"
#include "ui/hud/level_displays.h"
#include "ui/map/scroll_levels.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

// A fade that has come this far counts as done.
constexpr float kOpaque = 0.99f;

// On the way in, the dialog that started the level closes first.
constexpr double kDialogClosingSeconds = 0.06;
// Leads from the map into a level and back with two routines that do their swapping behind a black
// screen. StartLevelCO covers the map, notes the player's progress, loads the level and spawns the
// ball. ExitCo compares that progress with the economy, unloads the level, restores the menu,
// animates new points on the map and may then open one dialog. Both switch input off early and
// return it near their end, so nothing can be tapped in between. The copies taken by
// NoteProgressAtStart are what the way back relies on.
constexpr float kCoverMapSeconds = 0.3f, kMapFadeOutSeconds = 0.25f;
// On the way out, the map rests for a moment before its points fall, and again before a reminder covers it.
constexpr float kCoverLevelSeconds = 0.2f, kRevealMapSeconds = 0.25f, kMapFadeInSeconds = 0.4f;
constexpr double kRestBeforePoints = 0.1, kRestBeforeReminder = 0.2;

// In a level the points make room for the pause button.
constexpr Vec2 kPointsInMenu{175, -80}, kPointsInLevel{360, -80};

// Only a player who has come this far is asked for a rating.
constexpr int kPointsForRating = 60;

// A count of 0 or less ends at once, without waiting for a frame.
Routine Frames(int count) {
    while (count-- > 0) co_await NextFrame();
}

} // namespace

void UserInterface::OnLevelTap(int levelNumber, GameMode gameMode) {
    Audio::PlaySoundButton();
    const LevelData* level = Economy::GetLevelData(levelNumber);
    // The click has sounded by now, but a level without data or a mode other than Normal opens
    // nothing.
    if (!level || gameMode != GameMode::Normal) return;
    const auto open = [&](auto& dialog) {
        // Set before the dialog opens, so that it already knows its level when it fades in.
        dialog.levelNumber = levelNumber;
        OpenModalDialog(&dialog, false, true);
    };
    level->isMastered() ? open(*dialogPlayRecord) : open(*dialogPlayPoints);
}

Routine UserInterface::UntilScreenIsBlack() {
    while (blackScreen->color().a < kOpaque) co_await NextFrame();
    // One more frame, so that the dark picture is on screen before the caller swaps anything. A
    // fade to black must already be running, or the loop above would not end.
    co_await NextFrame();
}

void UserInterface::SetMenuShown(bool shown) {
    SetShown(shown, topLine, background, buttonSound, buttonMusic, buttonHelp);
    UpdateImageButtonSound(buttonSound);
    UpdateImageButtonMusic(buttonMusic);
}

void UserInterface::SetCountersEnabled(bool enabled) {
    for (Counter* counter : counters()) counter->button->setEnabled(enabled);
}

// The way in.

void UserInterface::StartLevel(int levelNumber, GameMode gameMode) {
    Run(StartLevelCO(levelNumber, gameMode));
}

Routine UserInterface::StartLevelCO(int levelNumber, GameMode gameMode) {
    setTouchActive(false);
    buttonNotifications->SlideOut();
    co_await Frames(2);
    co_await Seconds(kDialogClosingSeconds);
    co_await NextFrame();

    SetCountersEnabled(false);
    Audio::StopMusic(kMusicFadeSpeed);
    FadeBlackScreen(1, kCoverMapSeconds);
    scrollLevels->FadeTo(0, kMapFadeOutSeconds);
    co_await UntilScreenIsBlack();

    SetMenuShown(false);
    // Has to happen before play begins, while the economy still holds the old values.
    NoteProgressAtStart(levelNumber, gameMode);
    Globals::appState = AppState::loading;
    co_await NextFrame();

    // Set before loading, and needed by ShowLevelDisplays below, which reads the mode from Game.
    Game::currentGameMode = gameMode;
    if (IsScored(gameMode))
        Game::LoadLevel(levelNumber);
    else
        Game::LoadLevel(fmt::format("LevelPrefabs/Tutorial.{0:02}/Tutorial.{0:02}", levelNumber), levelNumber);
    while (Game::IsLevelLoading()) co_await NextFrame();
    // Gives the loaded level two frames to settle before its displays come up.
    co_await Frames(2);

    displayAllPoints->rectTransform().setAnchoredPosition(kPointsInLevel);
    SetShown(true, buttonPause, buttonReset);
    if (IsScored(gameMode)) {
        displayGameTime->Show();
        ShowLevelDisplays(levelNumber);
    }
    Audio::StartMusic(Audio::MusicMode::game, kMusicFadeSpeed);
    co_await Frames(3);

    // No delay is needed, as the screen is black already. It stays so here; FinishRespawn clears
    // it.
    Game::Respawn(false, 0);
    Globals::appState = AppState::game;
    setTouchActive(true);
}

void UserInterface::NoteProgressAtStart(int levelNumber, GameMode gameMode) {
    onLevelStartTotalPoints = Economy::totalPoints();
    const LevelData* level = IsScored(gameMode) ? Economy::GetLevelData(levelNumber) : nullptr;
    // Copies, because the economy's own record changes during play. A tutorial leaves both empty,
    // and the way back then finds no points to animate.
    levelDataOnGameStart = levelDataOnLevelStart = level ? std::optional(level->Copy()) : std::nullopt;
    // Otherwise the points of an earlier visit could be animated again.
    ResetMenuAnimationsData();
}

// The way out.

void UserInterface::OnButtonMenu() {
    Audio::PlaySoundButton();
    ExitLevel(0, nullptr);
}

void UserInterface::ExitLevel(float delay, GenericDialog* openAfter) {
    Run(ExitCo(delay, openAfter));
}

Routine UserInterface::ExitCo(float delay, Ref<GenericDialog> openAfter) {
    if (delay > 0) co_await Seconds(delay);
    setTouchActive(false);
    Globals::appState = AppState::loading;
    Economy::RefreshHighestFinishedLevel();
    // A level whose template is missing never became the game's current one.
    const int levelNumber = levelDataOnGameStart ? levelDataOnGameStart->id + 1 : Game::currentLevelNumber;
    // Read while the notes of this visit are still untouched; later steps can only turn the answer
    // to false.
    bool mayAskForRating = NoteNewPoints(levelNumber);

    HideInGameDarken();
    // The black screen takes over the darkness of the layer just hidden, so the picture does not
    // brighten for a moment: from a layer at 0.6 the fade runs from 0.6 to 1.
    blackScreen->setAlpha(outsideCloserInGame->object().Get<Image>()->color().a);
    FadeBlackScreen(1, kCoverLevelSeconds);
    Audio::StopMusic(kMusicFadeSpeed);
    // The counters must not show the new totals before the map has animated them; SettleMenu lets
    // them go on.
    SyncDisplays(false);
    co_await UntilScreenIsBlack();

    // The game is released and unloaded only now, when the player can no longer see it.
    Game::Unpause(false);
    Game::UnloadLevel();
    co_await NextFrame();

    Globals::appState = AppState::menu;
    RestoreMenu();
    // The arena is centred and its labels are arranged while the screen is still black.
    CenterArena(ScrollLevels::GetArenaNumber(levelNumber));
    MakeRoomForPoints(levelNumber);
    FadeBlackScreen(0, kRevealMapSeconds);
    scrollLevels->FadeTo(1, kMapFadeInSeconds);
    Audio::StartMusic(Audio::MusicMode::menu, kMusicFadeSpeed);
    while (scrollLevels->alpha < kOpaque) co_await NextFrame();
    co_await Seconds(kRestBeforePoints);

    DoMenuAnimations();
    // Waits before it looks, which gives MenuAnimations a frame to raise the flag. Without new
    // points the loop ends after that one frame.
    do {
        co_await NextFrame();
    } while (isAnimating);
    SettleMenu();

    // A dialog that the caller asked for goes first, and the reminder then waits for a later
    // return.
    if (!openAfter && isLowLivesReminderDue()) {
        shownLowLivesDialog = true;
        openAfter = dialogNoLivesNew;
        co_await Seconds(kRestBeforeReminder);
    }
    if (openAfter) {
        // One dialog a return is enough, so the rating is dropped.
        mayAskForRating = false;
        OpenModalDialog(openAfter, false, true);
    }
    Game::UnloadResources();
    VelkGDPR::UpdateConsent(nullptr);
    co_await NextFrame();

    setTouchActive(true);
    // Asks only after a visit that earned points and opened no other dialog, and from a total of
    // 60 on: at 59 nothing happens.
    if (mayAskForRating && Economy::totalPoints() >= kPointsForRating && AskForRating::CanAskForRating())
        OpenModalDialog(dialogRateOurApp, false, true);
}

/// Returns whether the visit earned any.
bool UserInterface::NoteNewPoints(int levelNumber) {
    // Total points decide whether there is anything to animate. If they went from 10 to 12 and
    // this level from 1 to 3, the map animates 1 to 3.
    if (!levelDataOnGameStart || Economy::totalPoints() <= onLevelStartTotalPoints) return false;
    animatePointsLevelNumber = levelNumber;
    animatePointsFrom = levelDataOnGameStart->currentPoints;
    animatePointsTo = Economy::GetLevelData(levelNumber)->currentPoints;
    return true;
}

void UserInterface::RestoreMenu() {
    SetShown(false, buttonPause, buttonReset, buttonMenu, displayWildcardGame);
    HideLevelDisplays();
    SetMenuShown(true);
    SetShown(true, displayAllLives, displayAllWildcards, displayAllPoints);
    SetCountersEnabled(true);
    // Undoes the move to the right that StartLevelCO made for the pause button.
    displayAllPoints->rectTransform().setAnchoredPosition(kPointsInMenu);
    displayAllLives->StopMinusOne();
}

/// On a finished level the number moves up, and the points show below it.
void UserInterface::MakeRoomForPoints(int levelNumber) {
    // Tutorials have no noted record, and a level without a time has not been finished; both leave
    // the map as it is.
    if (!levelDataOnGameStart || Economy::GetLevelData(levelNumber)->record <= 0) return;
    Arena& arena = *scrollLevels->arenas.at(ScrollLevels::GetArenaNumber(levelNumber));
    const int slot = Arena::SlotOf(levelNumber);
    arena.levelsTitle[slot]->rectTransform().setAnchoredPosition(arena.levelsTitleInitialPositions[slot]);
    // A record of 0 at the start means that this visit finished the level for the first time, so
    // its points were still hidden.
    if (levelDataOnGameStart->record == 0) SetShown(true, arena.levelsPoints[slot]);
}

void UserInterface::DoMenuAnimations() {
    if (animatePointsLevelNumber != 0) Run(MenuAnimations());
}

Routine UserInterface::MenuAnimations() {
    isAnimating = true;
    // From and to are the level's own points, not the player's total.
    scrollLevels->ShowLevelPoints(animatePointsLevelNumber, animatePointsFrom, animatePointsTo);
    do {
        co_await NextFrame();
    } while (scrollLevels->isAnimating);
    isAnimating = false;
}

void UserInterface::SettleMenu() {
    scrollLevels->UpdateAspect();
    SyncDisplays(true);
    // Measures the save alone, for the log line below.
    const Stopwatch stopwatch;
    Economy::Save();
    Log::Info("Economy.Save took:{:.5f}", stopwatch.seconds());
    // If ExitCo opens a dialog afterwards, OpenModalDialog stops this highlight again.
    scrollLevels->StartHighlightNextLevel();
    Economy::RefreshActiveNotifications();
    buttonNotifications->HideBadge();
    buttonNotifications->SlideIn();
}

bool UserInterface::isLowLivesReminderDue() const {
    const int lives = Economy::lives();
    // With a low amount of 2 the reminder is due at 1 or 2 lives. At 0 it is not, and an open
    // dialog also holds it back.
    return !shownLowLivesDialog && currentModalDialogs.empty() && lives >= 1 &&
           lives <= EconomyVariableSettings::lowLivesAmount;
}

void UserInterface::OnLivesChanged(int /*deltaLives*/) {
    // Climbing above the low amount arms the reminder again: with 2 as the limit, a third life
    // does so, while going from 1 to 2 does not.
    if (Economy::lives() > EconomyVariableSettings::lowLivesAmount) shownLowLivesDialog = false;
}

} // namespace velk
