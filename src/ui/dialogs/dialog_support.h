#pragma once

#include <span>
#include <string_view>

#include "app/globals.h"
#include "ball/audio.h"
#include "economy/economy.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/fields.h"
#include "services/custom_analytics_controller.h"
#include "ui/user_interface.h"

namespace velk {

// What the sources of all dialogs share.

/// The controller above every dialog.
inline UserInterface& Ui() {
    return *Ref(UserInterface::GetInstance());
}

inline void LogUIEvent(std::string_view name, std::string_view value) {
    CustomAnalyticsController::LogUIEvent(name, value);
}

inline bool IsInLevel() {
    return Globals::appState == AppState::game;
}
inline bool IsInMenu() {
    return Globals::appState == AppState::menu;
}

/// What is not available, or not current.
inline constexpr Color kGreyedOut{0.5f, 0.5f, 0.5f, 1};

/// The alpha of the darkening layer under a dialog that ends a run.
inline constexpr float kHalfDark = 0.5f;

/// Switches the object of each component on or off.
template <class... Components>
void SetShown(bool shown, const Components&... components) {
    (components->object().setActive(shown), ...);
}

/// Lights the first `earned` of a level's points and dims the rest.
void LightPoints(std::span<const Ref<Image>> points, int earned);
/// The time within which a run earns the point after the `earned` ones.
float TimeForNextPoint(int levelNumber, int earned);
/// "+25".
std::string AsGain(int amount);

/// Moves a rectangle to an anchored position in whole units, on real time.
Tween Slide(CanvasRect& rect, Vec2 to, float seconds);
/// The loading layer, for as long as a video or a share has the screen.
void ShowWaiting();
void HideWaiting();
/// From now on the running level costs no lives.
void SwitchToWildcardMode();

} // namespace velk
