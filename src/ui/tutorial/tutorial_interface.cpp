/*
 * Passes requests to the overlay's two parts, the touch view and the record control, through
 * static functions that share one instance. Changes of the game's state switch both parts off and
 * on, while swipes reported by the player of records go straight to the touch view.
 */
#include "ui/tutorial/tutorial_interface.h"

#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "play/game.h"
#include "ui/tutorial/tutorial_record_control.h"
#include "ui/tutorial/tutorial_touch_view.h"

namespace velk {

VELK_COMPONENT(TutorialInterface);

TutorialInterface* TutorialInterface::GetInstance() {
    return Scene::FindOnce(instance, "Tutorial Canvas");
}

void TutorialInterface::Describe(Fields& fields) {
    fields.Add("touchView", touchView).Required();
    fields.Add("recordControl", recordControl).Required();
}

void TutorialInterface::OnFirstFrame() {
    // Called for its side effect: it fills `instance`, which ShowSwipe, Play and StopAll test but
    // do not look up.
    GetInstance();
    GameRecorderPlayer::ShowSwipeEvent.Add(this, &ShowSwipe);
    Game::GameStateChangedEvent.Add(this, &OnGameStateChanged);
}

void TutorialInterface::OnGameStateChanged() {
    // The recorder and the player take their file names from the level whenever they become active.
    if (Game::gameState == GameState::NoGame || Game::gameState == GameState::LevelReady)
        SetActive(false, false, false);
    // At LevelReady this follows the switching off above, so both parts go off and on even if they
    // were active. The record is read again only when the buttons are shown.
    if (Game::gameState == GameState::LevelReady) SetActive(true, showsRecorder, showsRecorder);
}

void TutorialInterface::ShowSwipe(Vec3 startPos, Vec3 endPos, float duration, bool showHand) {
    if (instance) instance->touchView->ShowSwipe(startPos, endPos, duration, showHand);
}

void TutorialInterface::SetActive(bool active, bool showControls, bool refreshRecord) {
    if (!GetInstance()) return;
    instance->touchView->object().setActive(active);
    instance->recordControl->object().setActive(active);
    if (refreshRecord) instance->recordControl->RefreshRecording();
    instance->recordControl->ShowControls(showControls);
}

void TutorialInterface::Play() {
    if (instance) instance->recordControl->PlayFromResources();
}

void TutorialInterface::StopAll() {
    if (instance) instance->recordControl->StopAll();
}

} // namespace velk
