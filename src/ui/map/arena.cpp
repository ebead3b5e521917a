/*
 * Sets up, spreads out and paints one block of the map. Init comes first and needs `arenaNumber`;
 * SetParenting then hands the parts to the map's shared layers and notes where the numbers stand;
 * UpdateAspect relies on those positions. Scrolling afterwards enables or disables the parts,
 * which no longer hang below the block and so must be reached through its references.
 */
#include "ui/map/arena.h"

#include <fmt/core.h>

#include "app/globals.h"
#include "economy/economy.h"
#include "platform/scene/fields.h"
#include "ui/map/scroll_levels.h"
#include "ui/widgets/sprite_manager.h"

namespace velk {

VELK_COMPONENT(Arena);
VELK_COMPONENT(ArenaTutorial);

namespace {

// With no points under it, a level's number moves to the middle of its slot.
const Vec2 kUnfinishedTitleOffset{0, -76};

} // namespace

void Arena::Describe(Fields& fields) {
    fields.Add("titleBg", titleBg);
    fields.Add("titleLabel", titleLabel).Required();
    fields.Add("levelsBg", levelsBg);
    fields.Add("levelsPoints", levelsPoints);
    fields.Add("levelsWildcards", levelsWildcards);
    fields.Add("levelsTitle", levelsTitle);
    fields.Add("levelsButton", levelsButton);
}

void Arena::OnFirstFrame() {
    ScrollRectController::ScrollMovedEvent.Add(this, &Arena::OnScrollMoved);
}

void Arena::OnScrollMoved() {
    if (!scrollLevels) return;
    const bool visible = scrollLevels->scrollController->IsItemVisible(rectTransform());
    // Scrolling reports often, so the parts are touched only when the block comes into view or
    // leaves it.
    if (std::exchange(isVisible, visible) != visible) UpdateVisibility();
}

void Arena::Init() {
    InitTitle();
    for (int slot = 0; slot < kSlots; ++slot) {
        // With 20 levels, arena 4 covers 19 to 24: slots 0 and 1 stay, slots 2 to 5 go. They are
        // destroyed at once, so that the later steps already find their references empty.
        if (LevelOf(slot) > Globals::levelsCount) {
            levelsTitle[slot]->object().parent()->DestroyNow();
            continue;
        }
        NumberSlot(slot);
        levelsButton[slot]->levelNumber = LevelOf(slot);
        levelsButton[slot]->gameMode = GameMode::Normal;
    }
}

void Arena::InitTitle() {
    object().setName(fmt::format("Arena {}", arenaNumber));
    titleLabel->setText(fmt::format("ARENA {}", arenaNumber));
    NameAfterArena({titleBg, titleLabel});
}

void Arena::NumberSlot(int slot) {
    const auto name = [level = LevelOf(slot)](Component* part, std::string_view role) {
        if (part) part->object().setName(fmt::format("{} level {}", role, level));
    };
    levelsTitle[slot]->setText(std::to_string(LevelOf(slot)));
    name(levelsBg[slot], "bg");
    name(levelsPoints[slot], "points");
    name(levelsTitle[slot], "label");
    name(levelsButton[slot], "button");
    name(levelsWildcards[slot], "wildcard");
}

void Arena::SetParenting() {
    MoveTitleToLayers();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!levelsBg[slot]) continue;
        // Taken before the moves, because afterwards the title's parent is the layer. The
        // container is destroyed once its parts are out.
        SceneObject& container = *levelsTitle[slot]->object().parent();
        MoveToLayer(ScrollLevels::kBackgrounds, {levelsBg[slot]});
        MoveToLayer(ScrollLevels::kMarks, {levelsPoints[slot], levelsWildcards[slot]});
        MoveToLayer(ScrollLevels::kLabels, {levelsTitle[slot]});
        MoveToLayer(ScrollLevels::kButtons, {levelsButton[slot]});
        container.Destroy();
        // Read after the move, since an anchored position counts from the parent, and PaintSlot
        // sets it within the layer.
        levelsTitleInitialPositions[slot] = levelsTitle[slot]->rectTransform().anchoredPosition();
    }
}

void Arena::MoveTitleToLayers() const {
    MoveToLayer(ScrollLevels::kBackgrounds, {titleBg});
    MoveToLayer(ScrollLevels::kLabels, {titleLabel});
    titleLabel->object().setSiblingIndex(0);
}

void Arena::UpdateVisibility() {
    // This switches components, whereas PaintSlot switches objects. The two stay independent, so a
    // points image that painting has hidden does not come back when the block scrolls into view.
    ApplyVisibility({titleBg, titleLabel});
    for (int i = 0; i < kSlots; ++i)
        ApplyVisibility({levelsBg[i], levelsPoints[i], levelsTitle[i], levelsButton[i], levelsWildcards[i]});
}

void Arena::UpdateAspect() {
    if (!Economy::hasInstance()) return;
    for (int slot = 0; slot < kSlots; ++slot)
        if (levelsBg[slot]) PaintSlot(slot);
}

void Arena::PaintSlot(int slot) {
    const LevelData* level = Economy::GetLevelData(LevelOf(slot));
    const SpriteManager* sprites = SpriteManager::GetInstance();
    if (!level || !sprites) return;
    const bool isFinished = level->record > 0;
    const bool isMastered = isFinished && level->isMastered();

    const Vec2 titleOffset = isFinished ? Vec2() : kUnfinishedTitleOffset;
    levelsTitle[slot]->setColor(kWhite);
    // The offset is added to the stored position, not to the current one, so painting again does
    // not push the number further down.
    levelsTitle[slot]->rectTransform().setAnchoredPosition(levelsTitleInitialPositions[slot] + titleOffset);
    levelsBg[slot]->setSprite(isMastered ? sprites->spriteLevelFreePlay : sprites->spriteLevelPlayed);
    levelsPoints[slot]->setSprite(sprites->spritePoints.at(level->currentPoints));
    // A finished level shows its points until it is mastered, then the wildcard mark in their
    // place. An unfinished one shows neither.
    levelsPoints[slot]->object().setActive(isFinished && !isMastered);
    levelsWildcards[slot]->object().setActive(isMastered);
}

void Arena::NameAfterArena(Parts parts) const {
    for (Component* part : parts)
        if (part) part->object().setName(fmt::format("arena_{}_{}", arenaNumber, part->object().name()));
}

void Arena::MoveToLayer(int layer, Parts parts) const {
    for (Component* part : parts)
        if (part) part->object().setParent(&scrollLevels->GetLayer(layer)->object());
}

void Arena::ApplyVisibility(Parts parts) const {
    for (Component* part : parts)
        if (part) part->setEnabled(isVisible);
}

} // namespace velk
