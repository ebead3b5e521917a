/*
 * Reads what a player could see, and some of the game's inner state, as plain names and JSON.
 * Buttons and dialogs are known by the names of their scene objects. Nothing is kept between
 * calls: `CanPress`, `IsOnMap` and `State` each survey the canvas anew, so an answer holds only
 * for the moment of the call.
 */
#include "drive/observation.h"

#include "app/globals.h"
#include "ball/ball_behaviour.h"
#include "economy/economy.h"
#include "platform/canvas/canvas_survey.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "play/game.h"
#include "ui/generic_dialog.h"

namespace velk::Observation {
namespace {

Json ListOf(const std::vector<std::string>& texts) {
    return Json::Array(texts.begin(), texts.end());
}
Json ListOf(Vec3 vector) {
    return Json::Array{vector.x, vector.y, vector.z};
}

Json BallState() {
    const BallBehaviour* ball = BallBehaviour::GetInstance();
    // Without a ball the result is an empty value, so `State` still has its "ball" entry.
    if (!ball) return {};
    return Json::Object{{"position", ListOf(ball->rigidbody->position())},
                        {"velocity", ListOf(ball->rigidbody->velocity())}};
}

} // namespace

std::vector<std::string> Dialogs() {
    std::vector<std::string> names;
    for (const GenericDialog* dialog : Scene::FindAll<GenericDialog>()) {
        // Counters and displays share the dialogs' base.
        const std::string& name = dialog->object().name();
        // A dialog that is fading still counts until its alpha is down to zero.
        if (dialog->alpha > 0 &&
            (name.starts_with("dialog") || name.starts_with("bubble") || name.starts_with("popover")))
            names.push_back(name);
    }
    return names;
}

// Names may repeat, as nothing here removes duplicates.
std::vector<std::string> Buttons() {
    std::vector<std::string> names;
    for (const auto& pressable : CanvasSurvey::Buttons()) names.push_back(pressable.button->object().name());
    return names;
}

bool CanPress(std::string_view button) {
    return std::ranges::count(Buttons(), button) > 0;
}

bool CanSteer() {
    const GameState state = Game::gameState;
    const bool isInPlay =
        state == GameState::ReadyToStart || state == GameState::ReadyToContinue || state == GameState::Playing;
    // The state alone isn't enough: touch must be active too, and the ball must not be dying.
    return isInPlay && Game::touchActive() && !Game::dying();
}

bool IsOnMap() {
    // The space at the end of the prefix matters: "button level 7" matches, but "button levels"
    // doesn't.
    const auto isLevel = [](const std::string& button) { return button.starts_with("button level "); };
    // The menu state alone doesn't prove that the map is showing; there must be no open dialog and
    // at least one level button.
    return Globals::appState == AppState::menu && Dialogs().empty() && std::ranges::any_of(Buttons(), isLevel);
}

Json State() {
    return Json::Object{{"appState", NameOf(Globals::appState)},
                        {"gameState", NameOf(Game::gameState)},
                        {"level", Game::currentLevelNumber},
                        {"levelTime", Game::levelTime()},
                        {"lives", Economy::lives()},
                        {"wildcards", Economy::wildcards()},
                        {"points", Economy::totalPoints()},
                        {"ball", BallState()},
                        {"dialogs", ListOf(Dialogs())},
                        {"buttons", ListOf(Buttons())},
                        {"texts", ListOf(CanvasSurvey::Texts())}};
}

} // namespace velk::Observation
