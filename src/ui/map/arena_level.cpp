/*
 * Extends the plain block with a centre that shows the arena's total, trails between the levels
 * and an island picture. Each step runs the base's version first and then treats the extra parts
 * alike. Painting also stores the total in `currentPoints`, from which the map counts up while it
 * animates new points.
 */
#include "ui/map/arena_level.h"

#include <fmt/core.h>

#include "economy/economy.h"
#include "platform/scene/fields.h"
#include "ui/map/scroll_levels.h"
#include "ui/widgets/sprite_manager.h"

namespace velk {

VELK_COMPONENT(ArenaLevel);

void ArenaLevel::Describe(Fields& fields) {
    Arena::Describe(fields);
    fields.Add("centerBg", centerBg).Required();
    fields.Add("centerLockedLock", centerLockedLock).Required();
    fields.Add("centerLockedPoint", centerLockedPoint).Required();
    fields.Add("centerLockedLabel", centerLockedLabel).Required();
    fields.Add("centerUnlockedPoint", centerUnlockedPoint).Required();
    fields.Add("centerUnlockedLabel", centerUnlockedLabel).Required();
    fields.Add("buttonArena", buttonArena).Required();
    fields.Add("scenery", scenery);
    fields.Add("trails", trails).Required();
    fields.Add("walkedColor", walkedColor);
    fields.Add("island", island);
    fields.Add("islandSprites", islandSprites);
}

void ArenaLevel::Init() {
    Arena::Init();
    NameAfterArena({centerBg, centerLockedLock, centerLockedPoint, centerLockedLabel, centerUnlockedPoint,
                    centerUnlockedLabel, scenery});
    buttonArena->object().setName(fmt::format("{} {}", buttonArena->object().name(), arenaNumber));
    // The pictures repeat when there are more arenas than sprites: with 4 of them, arena 5 takes
    // index (5 - 1) % 4 = 0 again.
    if (island && !islandSprites.empty()) island->setSprite(islandSprites[(arenaNumber - 1) % islandSprites.size()]);
}

void ArenaLevel::SetParenting() {
    Arena::SetParenting();
    MoveToLayer(ScrollLevels::kBackgrounds, {centerBg, scenery});
    MoveToLayer(ScrollLevels::kMarks, {centerLockedLock, centerLockedPoint, centerUnlockedPoint});
    MoveToLayer(ScrollLevels::kLabels, {centerLockedLabel, centerUnlockedLabel});
    MoveToLayer(ScrollLevels::kButtons, {buttonArena});
    // First in the shared backgrounds layer, and thus behind the level and centre backgrounds
    // there.
    if (scenery) scenery->object().setSiblingIndex(0);
}

void ArenaLevel::UpdateVisibility() {
    Arena::UpdateVisibility();
    // The scenery is not in this list and stays enabled when the block scrolls out of view.
    ApplyVisibility(
        {centerBg, centerLockedLock, centerLockedPoint, centerLockedLabel, centerUnlockedPoint, centerUnlockedLabel});
}

void ArenaLevel::UpdateAspect() {
    // The base makes the same test, but its return would not stop the trails and the total below
    // from asking the economy.
    if (!Economy::hasInstance()) return;
    Arena::UpdateAspect();
    PaintTrails();

    // Summed afresh on each painting. The buttons of removed slots are empty and add nothing.
    currentPoints = 0;
    for (const ButtonLevel* button : levelsButton)
        if (const LevelData* level = button ? Economy::GetLevelData(button->levelNumber) : nullptr)
            currentPoints += level->currentPoints;
    centerUnlockedLabel->setText(std::to_string(currentPoints));
    if (const SpriteManager* sprites = SpriteManager::GetInstance()) centerBg->setSprite(sprites->spriteArenaUnlocked);

    for (Component* part : Parts{buttonArena, centerLockedLock, centerLockedPoint, centerLockedLabel})
        part->object().setActive(false);
    for (Component* part : Parts{centerUnlockedPoint, centerUnlockedLabel}) part->object().setActive(true);
}

void ArenaLevel::PaintTrails() {
    for (int slot = 0; slot < kSlots; ++slot) {
        // The level before may belong to the previous arena: slot 0 of arena 2 is level 7 and
        // looks at level 6. If there is no data for it, the trail counts as walked.
        const LevelData* before = Economy::GetLevelData(LevelOf(slot) - 1);
        const bool isWalked = !before || before->record > 0;
        // A slot that was removed loses its trail too.
        trails[slot]->setActive(levelsBg[slot] != nullptr);
        for (Image* dot : trails[slot]->GetAllBelow<Image>()) dot->setColor(isWalked ? walkedColor : kWhite);
    }
}

} // namespace velk
