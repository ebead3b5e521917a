/*
 * Components that destroy, hide or rename their own object, some once at creation or first frame,
 * others by a check repeated in later frames. Two of them settle duplicates by searching the scene
 * for a name.
 */
#include "util/lifetime_helpers.h"

#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "play/game.h"
#include "util/device_class.h"

namespace velk {

VELK_COMPONENT(DestroyIfDevice);
VELK_COMPONENT(DestroyIfPlay);
VELK_COMPONENT(HideInGame);
VELK_COMPONENT(DestroyIfNoChildren);
VELK_COMPONENT(DestroyOnFall);
VELK_COMPONENT(EditorTemporary);
VELK_COMPONENT(Indestructible);
VELK_COMPONENT(OnlyOne);

void DestroyIfDevice::OnCreate() {
    if (!Scene::isEditor()) object().Destroy();
}

void DestroyIfPlay::OnCreate() {
    object().Destroy();
}

void HideInGame::OnCreate() {
    object().setActive(false);
}

void DestroyIfNoChildren::OnFrame() {
    if (object().childCount() == 0) object().DestroyNow();
}

void DestroyOnFall::Describe(Fields& fields) {
    fields.Add("fallDistance", fallDistance).AtLeast(0);
}

void DestroyOnFall::OnAfterFrame() {
    // Nothing is measured during loading, so the starting height is taken in the first frame after
    // it.
    if (Game::IsLevelLoading()) return;
    const float height = object().position().y;
    if (std::exchange(init, false)) initialHeight = height;
    // With the default of 50, an object that started at height 10 goes once it is below -40.
    if (initialHeight - height > fallDistance) object().Destroy();
}

void EditorTemporary::Describe(Fields& fields) {
    fields.Add("lateDestroy", lateDestroy);
}

void EditorTemporary::OnFirstFrame() {
    if (!lateDestroy) object().Destroy();
}

void EditorTemporary::OnFrame() {
    // The flag is cleared on the first call whatever lateDestroy says, so setting lateDestroy
    // afterwards has no effect.
    if (std::exchange(firstUpdate, false) && lateDestroy) object().Destroy();
}

void Indestructible::Describe(Fields& fields) {
    fields.Add("suffix", suffix);
}

void Indestructible::OnFirstFrame() {
    std::string marked = Zemlorak::Utils::Without(object().name(), {suffix}) + suffix;
    // The search comes before the renaming. A second "Ball" finds "Ball_INDESTRUCTIBLE_" and is
    // destroyed.
    if (Scene::Find(marked))
        object().Destroy();
    else
        object().setName(std::move(marked));
}

void OnlyOne::OnCreate() {
    std::string name = object().name();
    object().setName("tmp"); // So that the search does not find this one.
    if (Scene::Find(name))
        object().Destroy();
    else
        object().setName(std::move(name));
}

} // namespace velk
