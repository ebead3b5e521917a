#include "drive/monkey.h"

#include "app/globals.h"
#include "drive/driver.h"
#include "drive/observation.h"
#include "platform/scene/scene.h"
#include "play/game.h"

namespace velk {

void Monkey::Play(int actions) {
    for (int i = 0; i < actions; ++i) Act();
    if (std::exchange(away, false)) driver.SetAway(false);
}

void Monkey::Act() {
    const int roll = random.Range(0, 100);
    if (away && roll < 70) {
        driver.SetAway(away = false);
    } else if (away || roll < 3) {
        ShiftClock();
    } else if (roll < 7) {
        driver.SetAway(away = true);
    } else if (roll < 17) {
        PressBack();
    } else if (roll < 27 && Game::level() && Observation::CanSteer()) {
        // Now and then for long enough to finish a short level.
        driver.Steer(random.Chance(0.05f) ? 25 : random.Range(0.f, 1.f));
    } else if (roll < 50) {
        const Vec2 from = AnyPoint();
        driver.Drag(from, random.Chance(0.3f) ? from : AnyPoint(), random.Range(0.f, 0.2f));
    } else {
        TapSomething();
    }
    if (random.Chance(0.5f)) driver.Wait(random.Range(0.f, random.Chance(0.1f) ? 2.f : 0.25f));
}

void Monkey::TapSomething() {
    const std::vector<std::string> buttons = Observation::Buttons();
    if (buttons.empty()) return driver.RunFrame();
    driver.Tap(buttons[random.Range(0, static_cast<int>(buttons.size()))]);
}

/// On the map the key quits, and it may do so before a dialog that is fading has gone; the request is taken back.
void Monkey::PressBack() {
    if (Globals::appState != AppState::menu || !Observation::Dialogs().empty()) driver.Back();
    Scene::RequestQuit(false);
}

void Monkey::ShiftClock() {
    constexpr float kHour = 3600;
    const float reach = random.Chance(0.3f) ? 48 * kHour : kHour / 2;
    driver.ShiftClock(random.Range(-reach / 2, reach));
    driver.RunFrame();
}

} // namespace velk
