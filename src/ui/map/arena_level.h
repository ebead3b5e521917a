#pragma once

#include "ui/map/arena.h"

namespace velk {

/// The block that the map is built of, with the arena's island and its total of points.
class ArenaLevel : public Arena {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void SetParenting() override;
    void UpdateVisibility() override;
    void UpdateAspect() override;

    Ref<Image> centerBg, centerUnlockedPoint;
    Ref<Text> centerUnlockedLabel;
    // Every arena is open, so painting hides these.
    Ref<Image> centerLockedLock, centerLockedPoint;
    Ref<Text> centerLockedLabel;
    Ref<Button> buttonArena;
    int currentPoints = 0; ///< As last painted.

private:
    void PaintTrails();

    Ref<CanvasRect> scenery; ///< What lies behind all else.
    /// The dots that lead to each slot. They take `walkedColor` once the level before it is finished.
    std::array<Ref<SceneObject>, kSlots> trails;
    Color walkedColor;
    Ref<Image> island;
    std::vector<Sprite> islandSprites; ///< One for each arena, in turn.
};

} // namespace velk
