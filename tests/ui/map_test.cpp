/*
 * Checks the scrolling map of levels: where its buttons lie, how it moves, and how it paints
 * progress. Tests write records into the economy, have the map repaint or animate, and read the
 * result from its arenas or from a survey of the canvas. Levels count from 1, while the slots
 * within an arena count from 0.
 */
#include "platform/canvas/canvas_survey.h"
#include "platform/input/input.h"
#include "screen_fixture.h"
#include "ui/map/arena_level.h"
#include "ui/map/scroll_levels.h"

namespace velk {
namespace {

using testing::ElementsAre;

class Map : public ScreenFixture {
protected:
    // The record marks a level as finished, so one with 0 points still counts.
    static void Finish(int level, int points) {
        Economy::GetLevelData(level)->record = 20;
        Economy::GetLevelData(level)->currentPoints = points;
    }

    // Throws for a number that is not on the map, and for an arena that is not one of levels.
    ArenaLevel& Block(int number) { return dynamic_cast<ArenaLevel&>(*map.arenas.at(number)); }

    /// What a slot of the first arena shows.
    std::string Look(int slot) {
        const Arena& block = Block(1);
        std::string look = block.levelsBg[slot]->sprite()->resourceName();
        if (block.levelsPoints[slot]->object().isActive())
            look += " " + block.levelsPoints[slot]->sprite()->resourceName();
        if (block.levelsWildcards[slot]->object().isActive()) look += " wildcard";
        // Measures how far the title has moved down from its first position; more than 75 units
        // counts as centred.
        const Vec2 drop =
            block.levelsTitleInitialPositions[slot] - block.levelsTitle[slot]->rectTransform().anchoredPosition();
        return drop.y > 75 ? look + " centred" : look;
    }

    // Must be declared before the controller, which is taken from it.
    ScrollLevels& map = *Open("map/Map").Get<ScrollLevels>();
    ScrollRectController& controller = *map.scrollController;
};

TEST_F(Map, EveryLevelCanBePressedWhereItIsDrawnOnceItsBlockIsCentred) {
    ASSERT_EQ(map.arenas.size(), 11u);
    for (int level = 1; level <= 54; ++level) {
        const ArenaLevel& block = Block(ScrollLevels::GetArenaNumber(level));
        // The scroll and the frame after it come before the survey, so that the buttons are found
        // where they now lie.
        controller.ScrollHorizontalToChild(block.rectTransform(), false);
        RunFrames(1);

        const auto buttons = CanvasSurvey::Buttons();
        const auto found = std::ranges::find(buttons, fmt::format("button level {}", level),
                                             [](const auto& each) { return each.button->object().name(); });
        ASSERT_NE(found, buttons.end()) << level;
        EXPECT_EQ(found->button->object().Get<ButtonLevel>()->levelNumber, level);
        const Text& title = *block.levelsTitle[Arena::SlotOf(level)];
        EXPECT_EQ(title.text(), std::to_string(level));
        EXPECT_TRUE(title.isLive());
        // The title's position has to fall inside the button, which ties the drawn number to the
        // place that reacts.
        EXPECT_TRUE(found->button->rectTransform().Contains(title.object().position())) << level;
    }
    EXPECT_FALSE(Block(1).titleLabel->enabled());
}

TEST_F(Map, ScrollsToABlocksCentreOrRightEdge) {
    const CanvasRect& block = Block(4).rectTransform();
    const Rect view = controller.rectTransform().WorldArea();
    // Blocks are drawn at 1.12 times their own size, so the scrolling has to work with scaled
    // areas.
    EXPECT_NEAR(block.WorldArea().size.x, block.size().x * 1.12f, 0.1f);

    // The flag picks what is aligned: false matches the centres, true the right edges.
    controller.ScrollHorizontalToChild(block, false);
    EXPECT_NEAR(block.WorldArea().center().x, view.center().x, 0.1f);
    controller.ScrollHorizontalToChild(block, true);
    EXPECT_NEAR(block.WorldArea().max().x, view.max().x, 0.1f);

    // This one glides. It is still short of 0.9 after a tenth of a second, and within 0.01 of the
    // far end a second later.
    controller.ScrollHorizontalLerpToChild(Block(9).rectTransform(), false);
    RunSeconds(0.1);
    EXPECT_LT(controller.scrollRect->normalizedPosition(), 0.9f);
    RunSeconds(1);
    EXPECT_NEAR(controller.scrollRect->normalizedPosition(), 1, 0.01f);
}

TEST_F(Map, ReportsTheEndOfADragAndThenOneArrival) {
    std::vector<std::string> heard;
    ScrollRectController::ScrollDragEndEvent.Add(&map, [&] { heard.emplace_back("drag end"); });
    ScrollRectController::ScrollArrivedEvent.Add(&map, [&] { heard.emplace_back("arrived"); });
    InputFeed::FingerDown(0, {900, 100});
    InputFeed::FingerMove(0, {700, 100});
    RunSeconds(0.5);
    InputFeed::FingerUp(0, {600, 100});
    // Half a second after the finger lifts, the drag has ended but no arrival has been reported.
    // The exact list at the end would also catch a second arrival.
    RunSeconds(0.5);
    EXPECT_THAT(heard, ElementsAre("drag end"));
    RunSeconds(4);
    EXPECT_THAT(heard, ElementsAre("drag end", "arrived"));
}

TEST_F(Map, AJumpWhileItIsFadedOutTakesTheLayersAlong) {
    // The fades have to run while time is stopped.
    Time::SetScale(0);
    map.FadeTo(0, 0.25f);
    RunSeconds(0.3);
    EXPECT_FALSE(controller.object().isActive());

    // The jump happens while the scroller is inactive. One frame into the fade the arena's title
    // must already show, so the layers cannot have stayed at the old place.
    controller.ScrollHorizontalToChild(Block(5).rectTransform(), false);
    map.FadeTo(1, 0.4f);
    RunFrames(1);
    EXPECT_THAT(CanvasSurvey::Texts(), testing::Contains("ARENA 5"));
}

TEST_F(Map, PaintsEachSlotAndTheTotalFromTheRecords) {
    // Level 7 lies outside the first arena, so the total there is 5 + 3 + 0 = 8. A finished level
    // with 0 points shows an empty rating, while the unplayed fourth shows none and has its title
    // centred.
    Finish(1, 5);
    Finish(2, 3);
    Finish(3, 0);
    Finish(7, 4);
    map.UpdateAspect();

    EXPECT_EQ(Look(0), "Map/LevelMastered wildcard");
    EXPECT_EQ(Look(1), "Map/Level Map/Points3");
    EXPECT_EQ(Look(2), "Map/Level Map/Points0");
    EXPECT_EQ(Look(3), "Map/Level centred");
    EXPECT_EQ(Block(1).centerUnlockedLabel->text(), "8");

    const SceneObject& scenery = *map.object().FindBelow("arena_1_Scenery");
    // Levels 1 to 3 are finished and 4 is not, so the colouring of the trail stops after Trail4.
    EXPECT_NE(scenery.FindChild("Trail4")->GetBelow<Image>()->color(), kWhite);
    EXPECT_EQ(scenery.FindChild("Trail5")->GetBelow<Image>()->color(), kWhite);
}

TEST_F(Map, HighlightsTheLevelAfterTheHighestFinishedOrElseTheFirstGap) {
    const auto highlight = [] {
        std::pair<int, int> place;
        // Fills in the arena first and then the level.
        ScrollLevels::GetHighlightLevel(place.first, place.second);
        return place;
    };
    EXPECT_EQ(highlight(), std::pair(1, 1));
    Finish(1, 0);
    // The gap from 2 to 11 is ignored: the level after 12 is 13, in arena 3.
    Finish(12, 0);
    EXPECT_EQ(highlight(), std::pair(3, 13));
    // Nothing follows level 54, so the choice falls back to the first unfinished level, which is
    // 2. With no gap left, both numbers are -1.
    Finish(54, 0);
    EXPECT_EQ(highlight(), std::pair(1, 2));
    for (int level = 1; level <= 54; ++level) Finish(level, 0);
    EXPECT_EQ(highlight(), std::pair(-1, -1));
}

TEST_F(Map, NewPointsDropOneByOneAndTheFifthMastersTheLevel) {
    Finish(2, 2);
    // Paints the two old points before the record changes, so that the animation starts from them.
    map.UpdateAspect();
    Finish(2, 5);
    map.ShowLevelPoints(2, 2, 5);

    // The first of three new points has landed in the slot, while the arena's total is already one
    // ahead at 4. The whole show ends between 1.15 and 1.25 seconds.
    RunSeconds(0.35, 100);
    EXPECT_EQ(Look(1), "Map/Level Map/Points3");
    EXPECT_EQ(Block(1).centerUnlockedLabel->text(), "4");
    RunSeconds(0.8, 100);
    EXPECT_TRUE(map.isAnimating);
    RunSeconds(0.1, 100);
    EXPECT_FALSE(map.isAnimating);
    EXPECT_EQ(Look(1), "Map/LevelMastered wildcard");
    EXPECT_THAT(Block(1).levelsWildcards[1]->object().localScale(), IsNear(Vec3(1)));
    EXPECT_EQ(Block(1).currentPoints, 5);

    // Equal counts mean no new points, so no animation starts.
    map.ShowLevelPoints(2, 5, 5);
    EXPECT_FALSE(map.isAnimating);
}

} // namespace
} // namespace velk
