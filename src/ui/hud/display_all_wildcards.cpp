/*
 * Connects the counter base to the economy's wildcards: the change event feeds the base, and the
 * overrides here supply the amount, the flying icon and the label's colour.
 */
#include "ui/hud/display_all_wildcards.h"

#include "ball/audio.h"
#include "economy/economy.h"
#include "ui/widgets/sprite_manager.h"

namespace velk {

VELK_COMPONENT(DisplayAllWildcards);

namespace {

constexpr int kLowWildcards = 2;

} // namespace

void DisplayAllWildcards::OnFirstFrame() {
    Counter::OnFirstFrame();
    Economy::WildcardsChangedEvent.Add(this, &DisplayAllWildcards::OnEconomyChanged);
}

int DisplayAllWildcards::EconomyValue() const {
    return Economy::wildcards();
}

Counter::Token DisplayAllWildcards::FlowToken() const {
    const Audio* audio = Audio::GetInstance();
    return {SpriteManager::GetInstance()->spriteIconWildcard, audio ? audio->soundWildcard : nullptr, 1};
}

void DisplayAllWildcards::TryUpdateDisplayStyle() {
    // Judged by the number on the label: 2 is already low, 3 is not. Colours are written only when
    // the style changes.
    const DisplayStyle style = displayedValue <= kLowWildcards ? DisplayStyle::lowValue : DisplayStyle::normal;
    if (std::exchange(currentDisplayStyle, style) == style) return;
    background->setColor(kWhite);
    label->setColor(style == DisplayStyle::lowValue ? kLowColor : kWhite);
}

} // namespace velk
