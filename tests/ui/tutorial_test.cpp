/*
 * Exercises the swipe hint of the tutorial and the control that records and replays a run. The
 * swipe tests build a small overlay from YAML and sample position, angle, tint and size at chosen
 * times. The recorder tests put the real overlay into a small host, enter a level, press buttons
 * by feeding finger events and read back what is on offer as one string.
 */
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_survey.h"
#include "platform/input/input.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "platform/scene/template_sources.h"
#include "platform/storage/data_folder.h"
#include "support/paths.h"
#include "support/play_test.h"
#include "ui/tutorial/tutorial_interface.h"
#include "ui/tutorial/tutorial_record_control.h"
#include "ui/tutorial/tutorial_touch_view.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

class Swipe : public testing::Test {
protected:
    // The root's size turns normalized swipe points into canvas units: the end (0.5, 0.9) becomes
    // the anchored position (1000, 900).
    SceneObject& root = MakeFromYaml(R"(
name: Overlay
CanvasRect: {size: [2000, 1000]}
children:
  - name: View
    CanvasRect: {anchor: [0, 0]}
    TutorialTouchView: {canvasRect: .., trailHead: Head, trailTail: Tail, hand: Hand}
    children:
      - {name: Head, CanvasRect: {size: 100}, Image: }
      - {name: Tail, Image: }
      - {name: Hand, Image: }
)");
    // Looked up in root, so it has to stay declared after it.
    TutorialTouchView& view = *root.GetBelow<TutorialTouchView>();
};

TEST_F(Swipe, GlidesAlongTheFlickWithItsHeadForwardAndThenFades) {
    // Angles run clockwise from straight up and are measured in canvas units. From the centre to
    // (0.3, 0.1) is (-0.2, -0.4), which the canvas size turns into (-400, -400), hence -135.
    for (const auto& [end, angle] : {std::pair{Vec2(0.5f, 0.9f), 0.f}, {{0.3f, 0.1f}, -135.f}, {{0.9f, 0.5f}, 90.f}}) {
        // In the second and third rounds this also proves that the swipe before has faded out.
        EXPECT_EQ(view.trailHead->tint().a + view.hand->tint().a, 0);
        view.ShowSwipe({0.5f, 0.5f}, end, 0.5f, true);
        RunSeconds(0.3);
        EXPECT_NEAR(view.angle, angle, 0.1f);
        // The swipes start at the centre, so the view's local position is also its direction of
        // travel.
        EXPECT_THAT(view.trailHead->object().up(), IsNear(Normalized(view.object().localPosition()), 1e-2f));
        EXPECT_GT(view.trailTail->rectTransform().size().y, 400);
        EXPECT_EQ(view.hand->tint().a, 1);

        RunSeconds(0.4);
        EXPECT_EQ(view.rectTransform().anchoredPosition(), end * Vec2(2000, 1000));
    }
}

TEST_F(Swipe, ANewOneCutsTheOldOneOffAndMayGoWithoutTheHand) {
    view.ShowSwipe({0, 0}, {1, 1}, 1, false);
    RunSeconds(0.2);
    EXPECT_EQ(view.trailHead->tint().a, 1);
    EXPECT_EQ(view.hand->tint().a, 0);

    view.ShowSwipe({0.5f, 0.2f}, {0.5f, 0.6f}, 0.1f, true);
    // No frame has run since the call, so ShowSwipe itself must move the view to the new start.
    EXPECT_EQ(view.rectTransform().anchoredPosition(), Vec2(1000, 200));
    RunSeconds(1);
    EXPECT_EQ(view.rectTransform().anchoredPosition(), Vec2(1000, 600));
}

/// Stands in for the interface, which the overlay's buttons ask to keep their finger from the ball.
class FingerGuard : public Component {
public:
    void Describe(Fields& fields) override { fields.Handler("TouchCatch", this, &FingerGuard::TouchCatch); }
    void TouchCatch(bool catched) { UserInterface::touchCatched = catched; }
};
VELK_COMPONENT(FingerGuard);

class Recorder : public PlayTest {
protected:
    Recorder() {
        DataFolder::Open(folder.path());
        Load({kStart, kWideFloor});

        TemplateSources screens;
        screens.AddFolder(SourcePath("content/screens"));
        screens.Add("Host",
                    Value::ParseYaml("{FingerGuard: , PointerEvents: , children: [{use: tutorial/Overlay}]}", ""));
        control = Template(screens.Expand("Host")).Instantiate().GetBelow<TutorialRecordControl>(true);
        // Set before the first frame runs, so that frame already sees it.
        TutorialInterface::showsRecorder = true;
        RunFrames(1);
    }
    // This body runs before the members are destroyed, so the data folder is closed while its
    // directory still exists.
    ~Recorder() override { DataFolder::Close(); }

    /// Loads a level of that number and of a name of its own.
    void Enter(int levelNumber) {
        // Each number is built from level 1's tree, so switching levels needs no second real one.
        Value tree = Resources::Require<Template>(Game::LevelPath(1))->tree();
        tree.Set("name", Value(fmt::format("Level.{:02}", levelNumber)));
        Resources::Provide(Game::LevelPath(levelNumber), std::make_shared<Template>(tree));
        Game::UnloadLevel();
        RunFrames(1);
        EXPECT_EQ(Offer(), "");
        Game::LoadLevel(levelNumber);
        ASSERT_TRUE(WaitUntil([] { return !Game::IsLevelLoading(); }));
        RunFrames(1);
        Game::Respawn(false, 0);
        Wait(1);
    }

    void Press(const velk::Button& button) {
        const Vec2 center = button.object().GetAbove<Canvas>()->ToScreen(button.object().position());
        // Both events are fed before a frame runs; the frames after them let the press take
        // effect.
        InputFeed::FingerDown(0, center);
        InputFeed::FingerUp(0, center);
        RunFrames(6);
    }

    /// The buttons that can be pressed, and the status.
    static std::string Offer() {
        // A space follows each button's name, so "buttonRec " means one button and no status, and
        // "buttonRec REC" the same button with the status REC.
        std::string offer;
        for (const auto& each : CanvasSurvey::Buttons()) offer += each.button->object().name() + " ";
        for (const std::string& text : CanvasSurvey::Texts()) offer += text;
        return offer;
    }

    TemporaryFolder folder;
    Ref<TutorialRecordControl> control;
};

TEST_F(Recorder, TheButtonsRecordARunAndReplayItWithItsSwipes) {
    Enter(1);
    EXPECT_EQ(Offer(), "buttonRec ");
    Press(*control->buttonRec);
    EXPECT_EQ(Offer(), "buttonRec REC");
    EXPECT_EQ(Game::gameState, GameState::ReadyToStart);
    Drag({0, 0.3f}, 0.3f);
    Wait(0.5);
    Press(*control->buttonRec);
    EXPECT_EQ(Offer(), "buttonRec buttonPlay ");

    Press(*control->buttonPlay);
    EXPECT_EQ(Offer(), "buttonPlay PLAY");
    // The hand shows only if the recorded drag comes back as a swipe.
    EXPECT_TRUE(WaitUntil([] { return TutorialInterface::GetInstance()->touchView->hand->tint().a == 1; }));
    Wait(2);
    EXPECT_EQ(Offer(), "buttonRec buttonPlay ");

    // The second press stops the replay that the first one started.
    Press(*control->buttonPlay);
    Press(*control->buttonPlay);
    EXPECT_EQ(Offer(), "buttonRec buttonPlay ");

    // Recordings belong to a level: level 2 has nothing to play, while level 1 still offers its
    // own.
    Enter(2);
    EXPECT_EQ(Offer(), "buttonRec ");
    Enter(1);
    EXPECT_EQ(Offer(), "buttonRec buttonPlay ");
}

} // namespace
} // namespace velk
