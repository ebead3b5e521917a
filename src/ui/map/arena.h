#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/map/button_level.h"

namespace velk {

class ScrollLevels;

/// One block of the map: a title and six slots for levels. Once its graphics have gone to the map's layers, its own
/// rectangle only tells where it is.
class Arena : public CanvasElement {
public:
    static constexpr int kSlots = 6;
    static int SlotOf(int levelNumber) { return (levelNumber - 1) % kSlots; }

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    /// Names and numbers it, and removes the slots that lie beyond the last level.
    virtual void Init();
    /// Moves its graphics to the map's layers, where they look as before.
    virtual void SetParenting();
    /// Enables its graphics as `isVisible` says.
    virtual void UpdateVisibility();
    /// Paints it from the economy, if there is one.
    virtual void UpdateAspect();
    virtual bool IsLocked() const { return false; }

    Ref<ScrollLevels> scrollLevels;
    int arenaNumber = -1; ///< From 1.
    bool isVisible = true;

    Ref<Image> titleBg;
    Ref<Text> titleLabel;
    // By slot. Those of a slot that was removed are empty.
    std::array<Ref<Image>, kSlots> levelsBg, levelsPoints, levelsWildcards;
    std::array<Ref<Text>, kSlots> levelsTitle;
    std::array<Ref<ButtonLevel>, kSlots> levelsButton;
    /// Where the number of a finished level stands, above its points.
    std::array<Vec2, kSlots> levelsTitleInitialPositions;

protected:
    using Parts = std::initializer_list<Component*>;

    int LevelOf(int slot) const { return (arenaNumber - 1) * kSlots + slot + 1; }
    void InitTitle();
    void NumberSlot(int slot);
    void MoveTitleToLayers() const;

    // These pass over the parts that a block does not have.
    void NameAfterArena(Parts parts) const;
    void MoveToLayer(int layer, Parts parts) const;
    void ApplyVisibility(Parts parts) const;

private:
    void OnScrollMoved();
    void PaintSlot(int slot);
};

/// A block like any other, under a name of its own.
class ArenaTutorial : public Arena {};

} // namespace velk
