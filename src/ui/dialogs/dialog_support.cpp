/*
 * Helpers that dialogs share for drawing points, formatting gains, sliding rectangles, covering
 * the screen and changing the running game's mode.
 */
#include "ui/dialogs/dialog_support.h"

#include "play/game.h"
#include "ui/hud/level_displays.h"

namespace velk {

void LightPoints(std::span<const Ref<Image>> points, int earned) {
    constexpr Color kDimmed{0.118f, 0.118f, 0.118f, 1};
    for (int i = 0; i < std::ssize(points); ++i) {
        points[i]->object().setLocalScale(Vec3(1));
        // With 3 earned out of 5, indices 0 to 2 are white and 3 and 4 are dimmed.
        points[i]->setColor(i < earned ? kWhite : kDimmed);
    }
}

float TimeForNextPoint(int levelNumber, int earned) {
    return Economy::GetPointTimesForLevel(levelNumber).at(earned);
}

std::string AsGain(int amount) {
    return "+" + std::to_string(amount);
}

Tween Slide(CanvasRect& rect, Vec2 to, float seconds) {
    // Both lambdas hold the rectangle by reference, so it must outlive the slide.
    const auto get = [&rect] { return rect.anchoredPosition(); };
    const auto set = [&rect](Vec2 position) { rect.setAnchoredPosition(position); };
    return Tween::To(&rect, get, set, to, seconds).Snapped().Unscaled();
}

void ShowWaiting() {
    constexpr float kDarkness = 0.8f;
    Ui().ShowLoading(0, kDarkness);
}

void HideWaiting() {
    constexpr float kFadeSeconds = 0.2f;
    Ui().HideLoading(kFadeSeconds);
}

void SwitchToWildcardMode() {
    Game::currentGameMode = GameMode::NormalWildcard;
    // The mode alone would not tell the player, so the wildcard display is switched on with it.
    SetShown(true, Ui().displayWildcardGame);
}

} // namespace velk
