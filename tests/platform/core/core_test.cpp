/*
 * Pins down the basics the platform builds on: rotation conventions, seeded random numbers, events
 * and parsed documents. The cases lean on the awkward inputs, such as opposite directions,
 * listeners that change an event while it is being raised, and damaged or malformed data.
 */
#include <gtest/gtest.h>

#include "platform/core/event.h"
#include "platform/core/random.h"
#include "platform/core/value.h"
#include "support/frames.h"

namespace velk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Rotations, FollowTheLeftHandedConvention) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    // Roll takes right to up, and yaw then leaves up alone. With yaw first, right would turn to
    // backward and stay there.
    EXPECT_THAT(FromEuler({0, 90, 90}) * kRight, IsNear(kUp)) << "roll comes before yaw";
    EXPECT_THAT(LookRotation({1, 0, 0}) * kUp, IsNear(kUp));
    // Looking straight down runs along the usual up direction, and the line below turns a vector
    // to its opposite, where no single axis is given. Both need a fallback axis.
    EXPECT_THAT(LookRotation(-kUp) * kForward, IsNear(-kUp));
    EXPECT_THAT(RotationBetween(kUp, -kUp) * kUp, IsNear(-kUp));
}

TEST(Rotations, EulerAnglesReadBack) {
    // Angles come back between 0 and 360, so 350 does not turn into -10. At a pitch of 90 yaw and
    // roll turn about the same line, and the whole turn is read back as yaw.
    for (Vec3 angles : {Vec3(0, 0, 0), Vec3(30, 200, 45), Vec3(350, 10, 180), Vec3(90, 70, 0), Vec3(0, 270, 0)})
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.01f));
}

TEST(RandomNumbers, CoverTheirRangeAndRepeatForASeed) {
    Random random(7), twin(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int number = random.Range(-2, 3);
        seen.insert(number);
        ASSERT_EQ(number, twin.Range(-2, 3));
    }
    // The upper bound 3 is never drawn. The seed is fixed, so the 200 draws are the same in every
    // run.
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
}

struct Listener : Tracked {
    void Hear(int) { ++heard; }
    int heard = 0;
};

TEST(Events, RemovingTakesOneOfTwoEqualEntries) {
    Event<int> event;
    Listener listener;
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Hear);
    event.Raise(0);
    event.Remove(&listener, &Listener::Hear);
    event.Raise(0);
    // Two calls from the first raise and one from the second.
    EXPECT_EQ(listener.heard, 3);
}

TEST(Events, ARaiseKeepsItsListButSparesTheDead) {
    Event<int> event;
    Listener first, removed, added;
    auto doomed = std::make_unique<Listener>();
    // Changes the event from inside its own raise. The removed listener is still called this time,
    // the added one has to wait, and the destroyed one is skipped.
    event.Add(&first, [&](int) {
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
        doomed.reset();
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(doomed.get(), [](int) { FAIL() << "its owner is gone"; });
    event.Raise(0);
    EXPECT_EQ(removed.heard, 1);
    EXPECT_EQ(added.heard, 0);
    // The first listener and the added one remain.
    EXPECT_EQ(event.listenerCount(), 2);
}

TEST(Documents, SurviveBakingAndRefuseDamage) {
    const std::string packed = Value::ParseYaml("{a: [1, 2.5], b: {c: text, d: }}", "test.yaml").Pack();
    const Value baked = Value::Unpack(packed, "test.data");
    EXPECT_EQ(baked["a"].items()[1].real(), 2.5f);
    EXPECT_EQ(baked["b"]["c"].text(), "text");
    EXPECT_TRUE(baked["b"]["d"].isNothing());
    // Three missing bytes must be noticed, and the error must name the source it was given.
    EXPECT_THAT([&] { Value::Unpack(packed.substr(0, packed.size() - 3), "test.data"); },
                ThrowsMessage<ContentError>(HasSubstr("test.data")));
}

TEST(Documents, ThatAreMalformedNameTheirLine) {
    // Each text goes wrong on its second line: a list left open, a repeated key, and a list that
    // contains itself.
    for (const char* yaml : {"a: 1\nb: [1, 2", "a: 1\na: 2", "a: 1\nb: &loop [*loop]"})
        EXPECT_THAT([&] { Value::ParseYaml(yaml, "test.yaml"); }, ThrowsMessage<ContentError>(HasSubstr("test.yaml:2")))
            << yaml;
}

} // namespace
} // namespace velk
