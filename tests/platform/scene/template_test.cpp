/*
 * Builds objects from YAML templates and checks that fields, overrides and references between
 * objects arrive as written, in copies as well, and that mistakes are reported with their place.
 * One component declares fields of several kinds and a handler. Two tests feed it the same
 * document of two objects, in which the root refers to its child and the child's binding calls
 * back to the root.
 */
#include "platform/scene/template.h"

#include <gtest/gtest.h>

#include "platform/scene/binding.h"
#include "platform/scene/fields.h"
#include "platform/scene/template_sources.h"
#include "support/frames.h"
#include "support/paths.h"

namespace velk {
namespace {

// The values are not 0 and 1, so a position in the list mistaken for a value would show.
enum class Mood { calm = 3, wild = 7 };
VELK_ENUM(Mood, calm, wild)

struct Sample : Component {
    void Describe(Fields& fields) override {
        fields.Add("speed", speed).Between(-25, 25);
        fields.Add("mood", mood);
        fields.Add("tint", tint);
        fields.Add("partner", partner);
        fields.Add("model", model);
        fields.Add("onUse", onUse);
        fields.Handler("SetSpeed", this, &Sample::SetSpeed);
    }
    // Recorded at creation to show that fields and references are in place across the whole
    // template before the hook runs.
    void OnCreate() override { partnerSpeedAtCreation = partner ? partner->speed : 0; }
    void SetSpeed(float value) { speed = value; }

    float speed = 1, partnerSpeedAtCreation = 0;
    Mood mood = Mood::calm;
    Color tint;
    Ref<Sample> partner;
    std::shared_ptr<Template> model;
    Binding onUse;
};
VELK_COMPONENT(Sample);

// The root names Inner before that object appears in the text, so the name can be resolved only
// once the children exist. In the binding, .. leads from Inner to its parent.
constexpr const char* kPair = R"(
Sample: {partner: Inner, mood: wild}
children:
  - {name: Inner, position: [0, 1, 0], Sample: {speed: 2, tint: "#ff000080", onUse: {call: SetSpeed, with: 9, on: ..}}}
)";

TEST(Templates, NestWithOverridesAndKeepTheirOwnReferences) {
    const TemporaryFolder folder;
    Resources::SetFolder(folder.path());
    TemplateSources sources;
    sources.Add("kit/Pair", Value::ParseYaml(kPair, "pair.yaml"));
    sources.Add("Two", Value::ParseYaml(R"(
children:
  - {use: kit/Pair, name: A, Sample: {model: kit/Pair}}
  - {use: kit/Pair, name: B, parts: {Inner: {Sample: {speed: 5}}}}
)",
                                        "two.yaml"));
    sources.Bake();

    SceneObject& two = Resources::Require<Template>("Two")->Instantiate();
    const Sample &a = *two.FindChild("A")->Get<Sample>(), &b = *two.FindChild("B")->Get<Sample>();
    EXPECT_EQ(two.name(), "Two");
    EXPECT_EQ(a.mood, Mood::wild);
    // A keeps the speed of 2 from kit/Pair; the override of 5 belongs to B alone.
    EXPECT_EQ(a.partnerSpeedAtCreation, 2);
    EXPECT_EQ(b.partnerSpeedAtCreation, 5);
    // The last two digits of the tint, 80, are hexadecimal for 128, and 128 / 255 is about 0.5.
    EXPECT_NEAR(b.partner->tint.a, 0.5f, 0.01f);

    // Two is let go because nothing holds it after Instantiate, while the model field of A still
    // points to kit/Pair.
    Resources::ReleaseUnused();
    EXPECT_EQ(Resources::loadedCount(), 1) << "A still holds its model";
    two.Destroy();
    // Destroy takes effect during this frame, which frees the model; a and b must not be used
    // afterwards.
    RunFrames(1);
    Resources::ReleaseUnused();
    EXPECT_EQ(Resources::loadedCount(), 0);
}

TEST(Templates, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
    SceneObject& source = MakeFromYaml(kPair);
    Sample& outsider = SceneObject::Create("Outsider").Add<Sample>();
    source.child(0).Get<Sample>()->partner = outsider;

    SceneObject& copy = Duplicate(source);
    Sample& inner = *copy.child(0).Get<Sample>();
    EXPECT_EQ(copy.Get<Sample>()->partner, &inner);
    EXPECT_EQ(inner.partner, &outsider);
    // The binding must reach the copy's root, which goes to 9, and not the source, which stays at
    // 1.
    inner.onUse.Invoke(inner.object());
    EXPECT_EQ(copy.Get<Sample>()->speed, 9);
    EXPECT_EQ(source.Get<Sample>()->speed, 1);

    SceneObject& stored = Template::Capture(source)->Instantiate();
    EXPECT_THAT(stored.child(0).position(), IsNear({0, 1, 0}));
    // A captured template keeps the references inside itself and drops the one to the outsider.
    EXPECT_EQ(stored.Get<Sample>()->partner->partner, nullptr);
}

TEST(Templates, AMistakeNamesFileLineKeyAndWhatWasExpected) {
    for (const auto& [line, message] : std::initializer_list<std::pair<std::string, std::string>>{
             {"Sample: {sped: 1}", "sped: unknown key; expected one of speed,"},
             {"Sample: {speed: 26}", "speed: expected a number from -25 to 25, found \"26\""},
             {"Sample: {speed: .nan}", "speed: expected a finite number"},
             {"Sample: {mood: sad}", "mood: expected one of calm, wild"},
             {"Sample: {partner: Nobody}", "partner: expected the name of an object"},
             {"Sample: {model: Nothing}", "model: expected the name of a resource"},
             {"Sample: {onUse: Explode}", "onUse: expected the name of a handler"},
             {"Smaple:", "Smaple: there is no such component"},
             {"position: [1, 2]", "position: expected a list of 3 numbers"},
             {"use: Test", "use: templates use each other in a circle"},
             {"parts: {Ghost: {}}", "Ghost: the template has no part"},
         }) {
        EXPECT_THAT([&line = line] { MakeFromYaml("tag: x\n" + line); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("test.yaml:2: " + message)));
    }
}

} // namespace
} // namespace velk
