/*
 * Drives scenes frame by frame and checks when component hooks, routines, tweens and delayed calls
 * run, and what becomes of them when their object is switched off or destroyed. Callbacks append
 * words to one shared string, and Told() hands it over and empties it, so an expectation sees just
 * what was told since the previous one. Exact strings thus check order, count and absence at once.
 */
#include <gtest/gtest.h>

#include "platform/core/event.h"
#include "platform/core/failures.h"
#include "platform/scene/fields.h"
#include "platform/scene/tween.h"
#include "support/frames.h"

namespace velk {
namespace {

std::string story;

void Tell(std::string_view word) {
    (story += word) += ' ';
}
std::string Told() {
    return std::exchange(story, "");
}

struct Teller : Component {
    void Describe(Fields& fields) override {
        fields.Handler("Later", [] { Tell("later"); });
    }
    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnFirstFrame() override { Tell("first"); }
    void OnStep() override { Tell("step"); }
    void OnFrame() override { Tell("frame"); }
    void OnAfterFrame() override { Tell("after"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnAppPause(bool paused) override { Tell(paused ? "away" : "back"); }
};

// Has the same handler as Teller but no hooks that tell, so a story holds just the words of
// routines, tweens and delayed calls.
struct Quiet : Component {
    void Describe(Fields& fields) override {
        fields.Handler("Later", [] { Tell("later"); });
    }
};

template <class T>
T& Make() {
    return SceneObject::Create("Object").Add<T>();
}

// Both parameters are taken by value because the coroutine keeps them in its frame; a reference to
// a temporary string would dangle after the wait.
Routine TellAfter(Wait wait, std::string word) {
    co_await wait;
    Tell(word);
}

TEST(Frame, RunsItsPhasesInOrder) {
    Teller& teller = Make<Teller>();
    teller.Run(TellAfter(NextFrame(), "routine"));
    teller.Run(TellAfter(EndOfFrame(), "end"));
    teller.CallLater("Later", 0);
    Tween::After(&teller, 0, [] { Tell("tween"); });
    // Takes effect at the end of the frame, so the hooks and the draw still come before disable
    // and destroy.
    teller.object().Destroy();
    // 0.04 s holds two steps of 0.02 s, hence step twice but frame once.
    Scene::RunFrame(0.04, [] { Tell("draw"); });
    EXPECT_EQ(Told(), "create enable first step step frame routine later tween after draw end disable destroy ");
}

TEST(Frame, StepsFollowGameTimeAtAnyRateAndAStallIsCapped) {
    struct Counter : Component {
        void OnStep() override { ++steps; }
        int steps = 0;
    };
    Counter& counter = Make<Counter>();
    for (int rate : {30, 60, 144}) {
        RunSeconds(10, rate);
        // 10 s at 0.02 s a step make 500, whether a frame is longer or shorter than a step.
        EXPECT_EQ(std::exchange(counter.steps, 0), 500) << rate;
    }
    Scene::RunFrame(5);
    // Without the cap, 5 s would make 250 steps.
    EXPECT_EQ(counter.steps, 16);
}

TEST(Frame, APauseStopsGameTimeOnly) {
    Quiet& quiet = Make<Quiet>();
    quiet.Run(TellAfter(Seconds(0.5), "game"));
    quiet.Run(TellAfter(RealSeconds(0.5), "real"));
    Tween::After(&quiet, 0.6f, [] { Tell("scaled"); });
    Tween::After(&quiet, 0.6f, [] { Tell("unscaled"); }).Unscaled();
    Time::SetScale(0);
    RunSeconds(1);
    // The delays that ignore the scale are over after one real second; those in game time have not
    // moved and still need their full length.
    EXPECT_EQ(Told(), "real unscaled ");
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(Told(), "game scaled ");
}

TEST(Frame, OverlappingTripsToTheBackgroundAreToldOnce) {
    Make<Teller>();
    Told();
    Scene::EnterBackground();
    Scene::EnterBackground();
    Scene::LeaveBackground();
    // One leave does not make up for two entries, so there is no word of a return yet. The next
    // two leaves are one more than needed and still yield a single back.
    EXPECT_EQ(Told(), "away ");
    Scene::LeaveBackground();
    Scene::LeaveBackground();
    EXPECT_EQ(Told(), "back ");
}

TEST(Frame, AHookThatThrowsDoesNotStopTheOthers) {
    struct Faulty : Component {
        void OnFrame() override { missing->Destroy(); }
        Ref<SceneObject> missing;
    };
    const CapturedLog log;
    Make<Faulty>();
    Make<Teller>();
    RunFrames(1);
    EXPECT_THAT(Told(), testing::EndsWith("frame after "));
    EXPECT_EQ(Failures::Take(), 1);
}

TEST(Components, AreCreatedAtFirstActivationAndNotInEditMode) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.setActive(false);
    SceneObject::Create("Child", &parent).Add<Teller>();
    EXPECT_EQ(Told(), "");
    EXPECT_EQ(Scene::Find("Child"), nullptr);
    parent.setActive(true);
    parent.DestroyNow();
    EXPECT_EQ(Told(), "create enable disable destroy ");

    Scene::SetMode(Scene::Mode::Edit);
    Make<Teller>();
    RunFrames(3);
    EXPECT_EQ(Told(), "");
}

TEST(Routines, NestAndEndWithTheirObjectButDelayedCallsSurviveIt) {
    Quiet& quiet = Make<Quiet>();
    const RoutineHandle routine = quiet.Run([]() -> Routine {
        Tell("begin");
        co_await TellAfter(Seconds(0.1), "inner");
        co_await TellAfter(Seconds(1), "never");
    }());
    quiet.CallLater("Later", 0.5);
    // A routine runs up to its first wait inside Run, before a frame has passed.
    EXPECT_EQ(Told(), "begin ");
    RunFrames(6);
    EXPECT_EQ(Told(), "inner ");
    // Deactivation ends the routine during its wait of 1 s, but the call due at 0.5 s still comes.
    quiet.object().setActive(false);
    EXPECT_FALSE(routine.isRunning());
    RunSeconds(2);
    EXPECT_EQ(Told(), "later ");
}

TEST(Lifetime, AnObjectMayDestroyItselfFromItsOwnCallbacks) {
    struct Victim : Component {
        void Die() {
            object().DestroyNow();
            // Reading the name after DestroyNow checks that the object stays readable until the
            // callback has returned.
            Tell(object().name());
        }
        Routine DieLater() {
            co_await NextFrame();
            Die();
            co_await TellAfter(NextFrame(), "never");
        }
    };
    Event<> event;
    const Ref<Victim> listener = Make<Victim>(), waiter = Make<Victim>(), animated = Make<Victim>();
    event.Add(listener.get(), &Victim::Die);
    // Added twice, yet told once: the first call destroys the listener, and its second entry must
    // not run.
    event.Add(listener.get(), &Victim::Die);
    waiter->Run(waiter->DieLater());
    Tween::Sequence(animated).Call([=] { animated->Die(); }).Call([] { Tell("never"); });
    event.Raise();
    RunFrames(3);
    EXPECT_EQ(Told(), "Object Object Object ");
    EXPECT_FALSE(listener || waiter || animated);
    EXPECT_EQ(Scene::objectCount(), 0);
}

TEST(Objects, KeepTheirWorldPoseUnderANewParent) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.setPose({1, 2, 3}, FromEuler({0, 90, 0}));
    parent.setLocalScale({2, 3, 4});
    SceneObject& child = SceneObject::Create("Child");
    child.setPosition({5, 5, 5});
    child.setLocalScale({1, 2, 8});
    child.setParent(&parent);
    EXPECT_THAT(child.position(), IsNear({5, 5, 5}));
    EXPECT_THAT(child.forward(), IsNear(kForward));
    // The quarter turn lays the child's x axis along the parent's z, so the local scale has to
    // become 1/4, 2/3 and 8/2 for the world scale to stay the same.
    EXPECT_THAT(child.worldScale(), IsNear({1, 2, 8}));
    parent.setPosition({2, 2, 3});
    EXPECT_THAT(child.position(), IsNear({6, 5, 5}));
}

TEST(Tweens, TakeTheirStartAfterTheDelayAndYoyoBack) {
    float value = 0;
    Tween::To(&Tracked::Forever(), value, 10.f, 1)
        .Relative()
        .Eased(Ease::Linear)
        .Delayed(1)
        .Looped(2, Tween::Loop::Yoyo);
    // Set after the tween was made: the start is read when the delay ends, so the value goes from
    // 5 to 5 + 10 = 15 and back.
    value = 5;
    for (float expected : {5.f, 5.f, 10.f, 15.f, 10.f, 5.f, 5.f}) {
        RunSeconds(0.5);
        EXPECT_NEAR(value, expected, 1e-3f);
    }
    EXPECT_EQ(Tween::runningCount(), 0);
}

TEST(Tweens, ALoopingSequenceRepeatsItsPartsUntilKilledByTarget) {
    SceneObject& object = SceneObject::Create("Object");
    Tween::Sequence(&object)
        .Call([] { Tell("round"); })
        .Then(Tween::Move(object, {4, 0, 0}, 0.5f).Eased(Ease::Linear))
        .With(Tween::Scale(object, Vec3(3), 0.25f))
        .Wait(0.5f)
        .Looped(Tween::kForever);
    // A round is 0.5 s of moving, with the scaling alongside, and 0.5 s of waiting. Rounds begin
    // at 0, 1 and 2 s, and at 2.25 s the move is halfway, at x = 2, where the kill leaves it.
    RunSeconds(2.25);
    EXPECT_EQ(Told(), "round round round ");
    EXPECT_THAT(object.localScale(), IsNear(Vec3(3)));
    Tween::KillAll(&object);
    RunSeconds(1);
    EXPECT_THAT(object.position(), IsNear({2, 0, 0}));
}

} // namespace
} // namespace velk
