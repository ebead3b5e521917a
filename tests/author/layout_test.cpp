/*
 * Builds small courses from YAML lines and checks where pieces end up, which pieces form the main
 * chain, which mistakes are refused or warned of, and how the walls stand. Further tests compare
 * the baked example with its source and measure the preview picture. TrackOf supplies the start
 * and finish around the given pieces, whereas CourseOf takes the text with its own.
 */
#include "author/layout.h"

#include "author/preview.h"
#include "author/report.h"
#include "platform/physics/physics.h"
#include "platform/render/palette.h"
#include "platform/scene/template.h"
#include "platform/storage/files.h"
#include "support/paths.h"
#include "support/pieces.h"

namespace velk {
namespace {

using testing::HasSubstr;

// Each line follows a floor "a", 4 wide and 10 long, that starts at the origin, so a plain
// successor enters at z = 10. A gap of 2, drop of 1 and shift of -3 move that entry to (-3, -1,
// 12), and a size of 6 puts the exit at z = 18. A pitch of 30 degrees lowers the exit by 6 sin 30
// = 3 and carries it 6 cos 30 = 5.196 forward.
TEST(Layout, PutsAPieceWhereItsLineSays) {
    const struct {
        const char* line;
        Vec3 entry, exit;
        float heading;
    } cases[] = {
        {"floor: {name: it, size: 6}", {0, 0, 10}, {0, 0, 16}, 0},
        {"floor: {name: it, size: 6, gap: 2, drop: 1, shift: -3}", {-3, -1, 12}, {-3, -1, 18}, 0},
        {"floor: {name: it, size: 6, turn: -90}", {-2, 0, 12}, {-8, 0, 12}, -90},
        {"floor: {name: it, size: 6, turn: 180, radius: 5}", {10, 0, 10}, {10, 0, 4}, 180},
        {"floor: {name: it, size: 6, after: a, side: right, along: -1}", {2, 0, 9}, {8, 0, 9}, 90},
        {"floor: {name: it, size: 6, side: back}", {0, 0, 0}, {0, 0, -6}, 180},
        {"floor: {name: it, size: 6, rotation: [30, 0, 0]}", {0, 0, 10}, {0, -3, 15.196f}, 0},
        {"slope: {name: it, size: 6, climb: -2}", {0, 0, 10}, {0, -2, 16}, 0},
        {"slope: {name: it, size: 6, angle: 45}", {0, 0, 10}, {0, 5.793f, 16}, 0},
        {"slope: {name: it, climb: 2, angle: 45}", {0, 0, 10}, {0, 2, 12.207f}, 0},
        {"ramp-curved: {name: it, size: 3, climb: 2}", {0, 0, 10}, {0, 2, 13}, 0},
        {"ramp: {name: it, on: a, along: 2, turn: 90, size: [1, 1, 2]}", {-1, 0, 2}, {1, 1, 2}, 90},
        {"rails: {name: it, size: 5, turn: 90, climb: 1}", {3, 0, 13}, {8, 1, 13}, 90},
        {"pipe-corner: {name: it, reverse: true}", {0, 0, 10}, {-3.5f, 0, 13.5f}, -90},
        {"button: {name: it, along: 3, shift: 1, rise: 2}", {1, 2, 3}, {1, 2, 3}, 0},
        {"floor: {name: it, size: 2, position: [5, 5, 5], rotation: [0, 90, 0]}", {4, 5.25f, 5}, {6, 5.25f, 5}, 90},
        {"floor: {name: it, size: [2, 2], parent: a, align: [LeftIn, None, RightOut], offset: [0, -1, 3]}",
         {-1, -1, 13},
         {-1, -1, 15},
         0},
    };
    for (const auto& [line, entry, exit, heading] : cases) {
        const Course course = TrackOf(std::string("- floor: {name: a, size: [4, 10]}\n- ") + line);
        // Every line in the table names its piece "it", so the lookup finds one.
        const PieceFrame& frame = *course.Find("it");
        EXPECT_THAT(frame.entry(), IsNear(entry, 1e-3f)) << line;
        EXPECT_THAT(frame.exit(), IsNear(exit, 1e-3f)) << line;
        EXPECT_EQ(frame.exitHeading, heading) << line;
    }
}

// The side branch leaves the fork on the right, runs alongside the slope and comes back to the
// join. "until" has to work out both the length and the climb of the last branch piece.
TEST(Layout, ABranchRejoinsAndStaysOutOfTheChain) {
    const Course course = CourseOf(R"(- floor: {name: fork, size: [3, 4]}
- start:
- slope: {size: 20, climb: -3}
- floor: {name: join, size: 4}
- floor: {after: fork, side: right, size: [2, 4]}
- floor: {turn: -90, size: 21}
- slope: {name: back, turn: -90, until: join}
- floor: {after: join, name: home, turn: -45}
- finish:)");
    // The fork is 4 long and the slope 20, so the join starts at z = 24. The branch is 2 wide and
    // meets the join's right edge, x = 1.5, with its middle at z = 25.
    EXPECT_THAT(course.Find("back")->exit(), IsNear({1.5f, -3, 25}, 1e-3f));
    // Width is inherited from the piece that is followed: "back" takes the branch's 2, but "home"
    // takes the 3 of "join", though "back" stands just before it in the text.
    EXPECT_EQ(course.Find("back")->size.x, 2);
    EXPECT_EQ(course.Find("home")->size.x, 3);
    std::vector<std::string> chain;
    for (const int index : course.chain) chain.push_back(course.pieces[index].name);
    // The number after @ is the piece's line in the YAML. The start and the three branch pieces
    // stay out, while the corner made for "home" is a link of its own.
    EXPECT_THAT(chain, testing::ElementsAre("fork", "slope@4", "join", "home.turn", "home", "finish@10"));
    EXPECT_THAT(course.warnings, testing::IsEmpty());
}

TEST(Layout, RefusesAMistakeWithFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"- flor: 4", "test.yaml:3: flor: there is no such kind"},
        {"- floor: {sped: 4}", "test.yaml:3: sped: unknown key"},
        {"- rails: {speed: 4}", "test.yaml:3: speed: unknown key"},
        {"- floor: {size: .inf}", "test.yaml:3: size: expected"},
        {"- belt: {speed: .nan}", "test.yaml:3: speed: expected"},
        {"- floor: {size: [4, 0]}", "a size above 0"},
        {"- wall: {parent: nobody}", "test.yaml:3: wall: there is no piece named nobody"},
        {"- wall: {name: b, parent: c}\n- wall: {name: c, parent: b}", "test.yaml:3: wall: b: pieces are placed"},
        {"- floor: {name: a}", "a: that name is taken"},
        {"- floor: {climb: 2}", "it cannot climb by 2"},
        {"- floor: {turn: 90, radius: 1}", "its radius must be at least 2"},
        {"- floor: {until: a}", "never reaches a"},
        {"- crate: {gap: 2}", "`gap` means nothing"},
        {"- start:", "a level needs one start, and this has 2"},
        {"- pipe-corner: {name: elbow, size: [1, 1, 1]}", "elbow: its length and its height cannot both equal"},
        {"- platform: {name: ferry, speed: 0}", "ferry: its speed must be above 0"},
        {"- platform-slope: {name: ferry, speed: -1}", "ferry: its speed must be above 0"},
        {"- stranded: {name: ferry}", "ferry: it needs both of its targets"},
        {"- bumps: {name: cobbles, bumpDistace: 0}", "cobbles: its bumpDistace must be above 0"},
        {"- bump-slope: {name: cobbles, bumpSize: -1}", "cobbles: its bumpSize must be above 0"},
        {"- bumps: {bumpDistace: 0.0001}", "it has over 5000 bumps"},
        {"- portal-cannon: {length: 1}", "its length must be above 1"},
        {"- broken: {name: step}", "step: its template lacks the part prisma1"},
    };
    // Two templates made incomplete on purpose, one without the part its slope controller needs
    // and one without platform targets. They must be provided before the loop, because cases below
    // use them as kinds.
    const auto broken = Value::ParseYaml("{name: broken, ControllerFloorSlope: }", "broken.yaml");
    Resources::Provide("pieces/broken", std::make_shared<Template>(broken));
    const auto stranded =
        Value::ParseYaml("{name: stranded, ControllerPlatformMobile: {cube: .}, RigidBody: }", "stranded.yaml");
    Resources::Provide("pieces/stranded", std::make_shared<Template>(stranded));
    for (const auto& [lines, message] : cases) {
        EXPECT_THAT([&] { TrackOf(std::string("- floor: {name: a}\n") + lines); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(message)));
        // A refused level must leave no objects in the scene and play mode switched on, or later
        // cases would start from a different state.
        EXPECT_EQ(Scene::objectCount(), 0);
        EXPECT_TRUE(Scene::isPlaying());
    }
    // CourseOf is needed here, since TrackOf would add the finish whose absence is tested.
    EXPECT_THAT([] { CourseOf("- floor:\n- start:"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("a level needs one finish")));
}

TEST(Layout, WarnsOfTopsThatOverlapInOnePlane) {
    // "askew" is turned by 20 degrees about the vertical, so a corner of it reaches back over "a"
    // at the same height. "below" overlaps "a" by 2 as well but lies 0.1 lower, so it must give no
    // warning.
    const Course course = TrackOf(R"(- floor: {name: a}
- floor: {name: askew, rotation: [0, 20, 0]}
- floor: {name: below, after: a, gap: -2, drop: 0.1})");
    EXPECT_THAT(course.warnings, testing::ElementsAre("test.yaml:3: the top of askew overlaps that of a in one plane"));
    EXPECT_THAT(DescribeCourse(course), HasSubstr("warning: test.yaml:3"));
}

TEST(Layout, WallsEncloseTheTrackAndOpenWhereItJoins) {
    const Course course = TrackOf(R"(- floor: {name: a, size: [7, 6], walls: all}
- floor: {size: [2, 5], side: left, walls: all}
- slope: {after: a, size: [3, 8], climb: 3, walls: all}
- floor: {size: 4, turn: 90, walls: all}
- floor: {size: 4, turn: -130, radius: 5, walls: all})");
    // The level has to be started first, because the checks below query the physics world.
    StartLevel(course);
    for (const PieceFrame& frame : course.pieces) {
        if (!frame.isTrack) continue;
        // The 0.7 at either end is left out, so the rays probe the sides away from the joints.
        for (float along = 0.7f; along < frame.length() - 0.7f; along += 0.05f) {
            // The rays start 0.4 above the surface and follow its slope and heading.
            const Pose spot = frame.SurfaceAt(along) * Pose{kUp * 0.4f, {}};
            for (const Vec3& side : {kRight, -kRight}) {
                const auto hit = Physics::CastRay({spot.position, spot.rotation * side}, 10);
                // In this one corner a ray to the right may run along the open track, so a miss is
                // accepted there and counts as a distance of 10.
                const bool looksDownTheTrack = frame.name == "floor@5.turn" && side == kRight;
                ASSERT_TRUE(hit || looksDownTheTrack) << frame.name << " " << along;
                // No wall may stand inside the track: on the slope, 3 wide, the nearest hit must
                // be beyond 1.49.
                ASSERT_GT(hit ? hit->distance : 10, frame.size.x / 2 - 0.01f) << frame.name << " " << along;
            }
        }
        // The sphere's lowest point is 0.2 above the floor, so it touches walls and not the
        // ground. Only the first piece is closed at its entry; the others must be open where they
        // join.
        EXPECT_EQ(Physics::CheckSphere(frame.entry() + kUp * 0.7f, 0.5f), frame.name == "a") << frame.name;
    }
}

TEST(Layout, ALevelTakesThePaletteOfItsArena) {
    const Value source = Value::ParseYaml("pieces: [floor: , start: , finish: ]", "test.yaml");
    // Two names from different arenas, so that one fixed palette could not pass.
    for (const auto& [name, palette] : {std::pair{"Level.06", "Palettes/Arena1"}, {"Level.49", "Palettes/Arena9"}}) {
        const Course course = BuildCourse(source, name);
        EXPECT_EQ(course.level->name(), name);
        EXPECT_EQ(course.level->tree()["Palette"]["colors"].text(), palette);
    }
}

// A change to Tour.yaml needs the same text in the guide and a newly baked template, or one of
// these comparisons fails.
TEST(Layout, TheGuidesExampleIsBakedAsItStandsThere) {
    const std::string path = SourcePath("content/examples/Tour.yaml");
    EXPECT_THAT(Files::Read(SourcePath("docs/levels.md")).value(), HasSubstr(Files::Read(path).value()));
    EXPECT_EQ(Resources::Require<Template>("LevelPrefabs/Level.Tour/Level.Tour")->tree().Pack(),
              BuildCourse(path).level->tree().Pack());
}

TEST(Preview, ShowsTheWholeCourseTwiceAndTheSelectedHandle) {
    const Layout layout(Value::ReadYamlFile(SourcePath("content/examples/Tour.yaml")), "Level.Tour");
    constexpr int kSize = 300;
    // The picture holds two square views side by side, each 300 pixels wide.
    const Bitmap plain = DrawPreview(layout, {.size = kSize, .selected = "", .zoom = {}});
    for (const int left : {0, kSize}) {
        // The box starts as a point at the view's centre and grows over each pixel that differs
        // from the corner pixel, which serves as background.
        Bounds drawn{Vec3(left + kSize / 2, kSize / 2, 0), {}};
        for (int y = 0; y < kSize; ++y)
            for (int x = left; x < left + kSize; ++x)
                if (plain.pixel(x, y) != plain.pixel(0, 0)) drawn.Include(Vec3(x, y, 0));
        // The longer side must fill 88 to 98 percent of the view, so the course is neither tiny
        // nor cut off.
        EXPECT_THAT(std::max(drawn.size().x, drawn.size().y) / kSize, testing::FloatNear(0.93f, 0.05f));
    }
    // Only the selection differs from the first picture, so any changed byte comes from it.
    EXPECT_NE(DrawPreview(layout, {.size = kSize, .selected = "plaza", .zoom = {}}).bytes, plain.bytes);
}

} // namespace
} // namespace velk
