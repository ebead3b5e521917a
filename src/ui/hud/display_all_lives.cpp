/*
 * Connects the counter base to the economy's lives: a change event goes to the base, and the
 * overrides here supply the amount, the flying icon and the colours. Apart from that, a drop by
 * one shows a small mark that grows, floats and fades. One stored sequence drives the mark, so
 * showing it again replaces a run still in progress.
 */
#include "ui/hud/display_all_lives.h"

#include "app/globals.h"
#include "ball/audio.h"
#include "economy/economy.h"
#include "platform/scene/fields.h"
#include "play/game.h"
#include "ui/widgets/sprite_manager.h"

namespace velk {

VELK_COMPONENT(DisplayAllLives);

namespace {

constexpr Color kWildcardLabelColor{96 / 255.f, 208 / 255.f, 125 / 255.f, 1};
// Many lives land in quick succession.
constexpr float kFlowVolume = 0.5f;

const Vec2 kMinusOneStart{-15, -90};
const Vec2 kMinusOneEnd{-15, -240};
constexpr float kMinusOneGrowAlpha = 0.7f;
constexpr float kMinusOneGrowSeconds = 0.05f;
constexpr float kMinusOneFloatSeconds = 0.6f;

} // namespace

void DisplayAllLives::Describe(Fields& fields) {
    Counter::Describe(fields);
    fields.Add("infinity", infinity);
    fields.Add("imageMinusOne", imageMinusOne).Required();
}

void DisplayAllLives::OnFirstFrame() {
    Counter::OnFirstFrame();
    Economy::LivesChangedEvent.Add(this, &DisplayAllLives::OnEconomyChanged);
}

int DisplayAllLives::EconomyValue() const {
    return Economy::lives();
}

Counter::Token DisplayAllLives::FlowToken() const {
    const Audio* audio = Audio::GetInstance();
    return {SpriteManager::GetInstance()->spriteIconLife, audio ? audio->soundLife : nullptr, kFlowVolume};
}

void DisplayAllLives::TryUpdateDisplayStyle() {
    using enum DisplayStyle;
    // The colours go by what the label says, not by `value`, so they turn only when the shown
    // number does. The wildcard mode outranks a low count.
    DisplayStyle style = displayedValue <= EconomyVariableSettings::lowLivesAmount ? lowValue : normal;
    if (Game::currentGameMode == GameMode::NormalWildcard) style = wildcard;
    // Stores the new style and leaves if it equals the old one, so colours are written on a change
    // only.
    if (std::exchange(currentDisplayStyle, style) == style) return;
    background->setColor(style == wildcard ? Globals::colorWildcard : kWhite);
    label->setColor(style == wildcard ? kWildcardLabelColor : style == lowValue ? kLowColor : kWhite);
}

void DisplayAllLives::ShowMinusOne() {
    sequenceMinusOne.Kill();
    SceneObject& mark = imageMinusOne->object();
    imageMinusOne->rectTransform().setAnchoredPosition(kMinusOneStart);
    imageMinusOne->setAlpha(kMinusOneGrowAlpha);
    // Shrunk before it is switched on, or it would stand at full size until the first tween step.
    mark.setLocalScale(Vec3(0));
    mark.setActive(true);

    const auto start = [] { return 0.f; };
    const auto place = [this](float share) { UpdateMinusOne(share); };
    sequenceMinusOne = Tween::Sequence(this)
                           .Then(Tween::Scale(mark, Vec3(1), kMinusOneGrowSeconds).Eased(Ease::OutQuad))
                           .Then(Tween::To(this, start, place, 1, kMinusOneFloatSeconds).Eased(Ease::Linear))
                           .Call([this] { StopMinusOne(); })
                           .Unscaled();
}

void DisplayAllLives::StopMinusOne() {
    sequenceMinusOne.Kill();
    imageMinusOne->object().setActive(false);
}

void DisplayAllLives::UpdateMinusOne(float lerpValue) {
    // Halfway, at 0.5, the mark is at y = -165 with alpha 0.5. At 0 its alpha is 1, a step up from
    // the 0.7 it grew with.
    imageMinusOne->rectTransform().setAnchoredPosition(Lerp(kMinusOneStart, kMinusOneEnd, lerpValue));
    imageMinusOne->setAlpha(1 - lerpValue);
}

} // namespace velk
