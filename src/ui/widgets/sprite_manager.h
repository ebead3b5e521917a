#pragma once

#include <array>

#include "platform/canvas/image.h"

namespace velk {

/// The sprites that code swaps in, on the object "SpriteManager".
class SpriteManager : public Component {
public:
    /// Null without that object.
    static SpriteManager* GetInstance();

    void Describe(Fields& fields) override;

    Sprite spriteSoundOn, spriteSoundOff, spriteMusicOn, spriteMusicOff;
    Sprite spriteArenaUnlocked;
    Sprite spriteLevelPlayed, spriteLevelFreePlay; ///< Behind an open level, and a mastered one.
    std::array<Sprite, 6> spritePoints;            ///< For 0 to 5 points.
    Sprite spriteIconPoint, spriteIconLife, spriteIconWildcard;
    Sprite spriteGiftEnabled, spriteGiftDisabled;
};

} // namespace velk
