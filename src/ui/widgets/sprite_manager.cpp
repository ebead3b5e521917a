/*
 * Keeps a set of interface sprites as fields of one scene component, and lets code reach that
 * component through GetInstance. Every sprite is a required field, so callers can pick one without
 * a fallback of their own.
 */
#include "ui/widgets/sprite_manager.h"

#include "platform/scene/fields.h"
#include "platform/scene/scene.h"

namespace velk {

VELK_COMPONENT(SpriteManager);

SpriteManager* SpriteManager::GetInstance() {
    // One reference serves all calls, so FindOnce can keep in it what it found under the name.
    static Ref<SpriteManager> instance;
    return Scene::FindOnce(instance, "SpriteManager");
}

void SpriteManager::Describe(Fields& fields) {
    fields.Add("spriteSoundOn", spriteSoundOn).Required();
    fields.Add("spriteSoundOff", spriteSoundOff).Required();
    fields.Add("spriteMusicOn", spriteMusicOn).Required();
    fields.Add("spriteMusicOff", spriteMusicOff).Required();
    fields.Add("spriteArenaUnlocked", spriteArenaUnlocked).Required();
    fields.Add("spriteLevelPlayed", spriteLevelPlayed).Required();
    fields.Add("spriteLevelFreePlay", spriteLevelFreePlay).Required();
    fields.Add("spritePoints", spritePoints).Required();
    fields.Add("spriteIconPoint", spriteIconPoint).Required();
    fields.Add("spriteIconLife", spriteIconLife).Required();
    fields.Add("spriteIconWildcard", spriteIconWildcard).Required();
    fields.Add("spriteGiftEnabled", spriteGiftEnabled).Required();
    fields.Add("spriteGiftDisabled", spriteGiftDisabled).Required();
}

} // namespace velk
