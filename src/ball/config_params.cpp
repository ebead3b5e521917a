/*
 * Sets the shared tuning on the first frame, writes it to the preferences when the app is paused,
 * and draws button rows that edit a value. The values are static, so a change here reaches whoever
 * reads them next, without a reference to the component.
 */
#include "ball/config_params.h"

#include <fmt/core.h>

#include "app/user_prefs.h"
#include "platform/canvas/instant_controls.h"

namespace velk {

VELK_COMPONENT(ConfigParams);

void ConfigParams::OnFirstFrame() {
    // Plain assignments replace whatever the static held. Only the values that go through
    // `UserPrefs` can come back from an earlier session.
    ballMass = 5;
    camDistance = 4;
    camAngleVertical = 20;
    forcePower = 3.5f;
    torquePower = UserPrefs::getFloat("torquePower", torquePower);
    forcePowerAir = 0.4f;
    torquePowerAir = 0.3f;
    gesturePower = UserPrefs::getFloat("gesturePower", gesturePower);
    applyTorque = UserPrefs::getBool("applyTorque", applyTorque);
    applyForce = UserPrefs::getBool("applyForce", applyForce);
    applyGesturePower = UserPrefs::getBool("applyGesturePower", applyGesturePower);
    gravity = -9.81f;
    ballDrag = 0.1f;
}

void ConfigParams::OnAppPause(bool paused) {
    if (paused) SaveValues();
}

void ConfigParams::SaveValues() {
    UserPrefs::setFloat("ballMass", ballMass);
    UserPrefs::setFloat("camDistance", camDistance);
    UserPrefs::setFloat("camAngleVertical", camAngleVertical);
    UserPrefs::setFloat("forcePower", forcePower);
    UserPrefs::setFloat("torquePower", torquePower);
    UserPrefs::setFloat("forcePowerAir", forcePowerAir);
    UserPrefs::setFloat("torquePowerAir", torquePowerAir);
    UserPrefs::setFloat("gesturePower", gesturePower);
    UserPrefs::setBool("applyTorque", applyTorque);
    UserPrefs::setBool("applyForce", applyForce);
    UserPrefs::setBool("applyGesturePower", applyGesturePower);
    UserPrefs::setFloat("gravity", gravity);
    UserPrefs::setFloat("ballDrag", ballDrag);
}

float ConfigParams::FloatControls(Vec2 position, std::string label, float value, float step) {
    const auto nextCell = [&position](float width) {
        // Returns the old position and moves `position` on by the width, so the calls must stay in
        // order from left to right: the cells start 0, 100, 140 and 200 from the given x and end
        // at 240.
        return Rect{std::exchange(position, position + Vec2(width, 0)), {width, 40}};
    };
    InstantControls::Label(nextCell(100), std::move(label), TextStyle::Align::right);
    const bool less = InstantControls::Button(nextCell(40), "-");
    InstantControls::Label(nextCell(60), fmt::format("{:.2f}", value));
    const bool more = InstantControls::Button(nextCell(40), "+");

    if (!less && !more) return value;
    SaveValues();
    // If both buttons report a press in one frame, "+" wins.
    return more ? value + step : value - step;
}

bool ConfigParams::BoolControls(Vec2 position, const std::string& label, bool value) {
    // The state is joined directly to the label, so the label must bring its own separator.
    if (!InstantControls::Button({position, {180, 20}}, label + (value ? "True" : "False"))) return value;
    SaveValues();
    return !value;
}

} // namespace velk
