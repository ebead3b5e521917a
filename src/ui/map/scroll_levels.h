#pragma once

#include <array>
#include <vector>

#include "platform/canvas/canvas.h"
#include "ui/map/arena.h"
#include "ui/map/scroll_rect_controller.h"

namespace velk {

class ArenaCrossPromo;
class ArenaLevel;

/// The map of levels: a row of arena blocks in a scroll view, built in its first frame.
class ScrollLevels : public CanvasElement {
public:
    /// What the blocks' graphics are sorted into, from back to front, so that those alike are drawn together.
    enum Layer { kBackgrounds, kMarks, kLabels, kButtons };

    static int GetArenaNumber(int levelNumber) { return (levelNumber - 1) / Arena::kSlots + 1; }
    /// The level after the highest one finished, or else the first unfinished one; -1 and -1 when all are finished.
    static void GetHighlightLevel(int& highlightArenaNumber, int& highlightLevelNumber);

    void Describe(Fields& fields) override;
    void OnFrame() override;

    void Init();
    void SetParenting();
    /// Paints every block from the economy.
    void UpdateAspect();
    /// Null, with a line in the log, for a layer that does not exist.
    CanvasRect* GetLayer(int layerIdx) const;

    /// At 0 the scroll view is switched off.
    void SetAlpha(float targetAlpha);
    void FadeTo(float targetAlpha, float duration);
    void FadeIn(float duration) { FadeTo(1, duration); }
    void FadeOut(float duration) { FadeTo(0, duration); }

    void StartHighlightNextLevel();
    void StopHighlightNextLevel();
    bool IsArenaCrossPromoFullyVisible() const;

    /// Drops the new points onto a level one by one; `isAnimating` holds until the block is painted anew.
    void ShowLevelPoints(int levelNumber, int fromPoints, int toPoints);

    Ref<ScrollRectController> scrollController;
    std::array<Ref<CanvasRect>, 4> layers;
    /// By arena number, with an empty entry at either end.
    std::vector<Ref<Arena>> arenas;
    Ref<ArenaCrossPromo> arenaCrossPromo;
    std::array<Ref<Image>, 5> imagesAniLevelPoints;
    bool isAnimating = false;
    float alpha = 1;

private:
    ArenaLevel& AddBlock(int arenaNumber, float x);
    /// `point` counts from 0, and `turn` among those that are new.
    Tween DropPoint(ArenaLevel& block, int slot, int point, int turn);
    Tween ShowMastered(ArenaLevel& block, int slot);

    bool firstUpdate = true;
    Tween tweenAlpha;
};

} // namespace velk
