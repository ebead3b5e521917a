/*
 * Supplies the counter base with the economy's total points and with the point icon, which flies
 * silently if there is no audio.
 */
#include "ui/hud/display_all_points.h"

#include "ball/audio.h"
#include "economy/economy.h"
#include "ui/widgets/sprite_manager.h"

namespace velk {

VELK_COMPONENT(DisplayAllPoints);

int DisplayAllPoints::EconomyValue() const {
    return Economy::totalPoints();
}

Counter::Token DisplayAllPoints::FlowToken() const {
    const Audio* audio = Audio::GetInstance();
    return {SpriteManager::GetInstance()->spriteIconPoint, audio ? audio->soundPoint : nullptr, 1};
}

} // namespace velk
