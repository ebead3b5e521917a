/*
 * Builds pieces and short random courses and measures them from outside: what is drawn, where the
 * colliders stop a ball, and how the parts are placed. A Picture gathers the drawn triangles in
 * world space and answers with the topmost height and texture coordinate over a point, while
 * sphere checks question the colliders. SamplesOf turns a piece's path into the points where both
 * are compared with it. The random generators start from constants, so that a failure can be
 * repeated. Tests that start a level clear the scene after each trial, so that the next course is
 * probed alone.
 */
#include <fmt/core.h>

#include "pieces/bent_pipes.h"
#include "pieces/controller_floor.h"
#include "pieces/conveyors.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "support/pieces.h"

namespace velk {
namespace {

// Both the error allowed in a height and the distance at which colliders are probed above and
// below the surface. SamplesOf derives its points nearest the joints from it too, so a change here
// moves them as well.
constexpr float kLargestStep = 0.002f;
constexpr int kTrials = 40;

struct SurfacePoint {
    // Stays this low when no face covers the point, so a hole fails any comparison of heights.
    float height = -1e9f;
    Vec2 uv;
};

/// What is drawn of a tree of objects, as seen from straight above.
class Picture {
public:
    explicit Picture(const SceneObject& root) {
        for (const MeshRenderer* renderer : root.GetAllBelow<MeshRenderer>()) {
            // Meshes directly under an object named "Level ..." are left out, since they could
            // cover the pieces that are to be measured.
            if (renderer->object().parent()->name().starts_with("Level ")) continue;
            for (const Mesh::Index index : renderer->sharedMesh()->AllTriangles()) {
                Vertex& corner = corners.emplace_back(renderer->sharedMesh()->vertices()[index]);
                // Corners are kept unindexed and in world space, so every three in a row are one
                // triangle, whatever object it came from.
                corner.position = renderer->object().PointToWorld(corner.position);
            }
        }
    }

    /// Faces that look down do not count, so one that is wound the wrong way is a hole.
    SurfacePoint TopAt(Vec3 point) const {
        // How far outside an edge a point may lie and still count as on the face. Without it,
        // rounding could let a point on the seam of two triangles fall between them.
        constexpr float kOnTheEdge = 2e-5f;
        SurfacePoint top;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vertex* v = &corners[i];
            // The y of the cross product is twice the triangle's area as seen from above, and
            // negative when the face looks down. Upright faces come out near zero and are dropped
            // below, which also keeps the divisions by area sound.
            const float area = Cross(v[1].position - v[0].position, v[2].position - v[0].position).y;
            SurfacePoint here{0, {}};
            bool isInside = area > 1e-5f;
            for (int k = 0; k < 3 && isInside; ++k) {
                const Vec3 from = v[(k + 1) % 3].position, edge = v[(k + 2) % 3].position - from;
                // Twice the area between the point and the edge opposite corner k, so share / area
                // is that corner's weight in the blend of heights and uvs. Only x and z enter into
                // it: the height of the point asked for has no influence.
                const float share = Cross(edge, point - from).y;
                isInside = share > -kOnTheEdge * Length(edge);
                here.height += v[k].position.y * (share / area);
                here.uv += v[k].uv * (share / area);
            }
            // The sums are complete only if all three edges were passed; a point outside leaves
            // the loop early and its partial sums are thrown away.
            if (isInside && here.height > top.height) top = here;
        }
        return top;
    }

private:
    std::vector<Vertex> corners;
};

/// Points along the running surface: evenly spread, and close to each side of every joint.
std::vector<Pose> SamplesOf(const PieceFrame& frame) {
    std::vector<Pose> samples;
    for (std::size_t i = 1; i < frame.path.size(); ++i) {
        const Vec3 from = frame.path[i - 1], to = frame.path[i];
        // The share of this stretch that lies half the largest step from its end. On a stretch 5
        // long it is 0.001 / 5 = 0.0002. Neighbouring path points must differ, or this divides by
        // zero.
        const float joint = kLargestStep / 2 / Distance(from, to);
        for (const float share : {joint, 0.02f, 0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 0.98f, 1 - joint})
            samples.push_back({Lerp(from, to, share), LookRotation(to - from)});
    }
    return samples;
}

/// How far above the point a ball comes to rest on the colliders.
float RestingHeight(Vec3 point, float radius) {
    // Bisects between a height where the ball is taken to touch and one where it is taken to be
    // free. Neither end is tested, so there must be a collider under the point and nothing in the
    // four units above it.
    float low = -radius, high = 4;
    // For a radius of 0.5 the range of 4.5 is halved 16 times, down to about 0.00007. The lower
    // end is returned, which is the highest place found where the ball still touches.
    while (high - low > 1e-4f) {
        const float middle = (low + high) / 2;
        (Physics::CheckSphere(point + kUp * middle, radius) ? low : high) = middle;
    }
    return low;
}

float DistanceToLine(Vec3 point, const std::vector<Vec3>& line) {
    float least = 1e9f;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec3 way = line[i] - line[i - 1];
        // The quotient of the dot products is the share of the way at which the perpendicular from
        // the point meets this stretch. Where two pieces join, the line may hold the same point
        // twice, which gives 0 / 0. Keep least as the first argument: std::min then returns it, as
        // no comparison with NaN is true.
        least =
            std::min(least, Distance(point, Lerp(line[i - 1], line[i], Dot(point - line[i - 1], way) / Dot(way, way))));
    }
    return least;
}

TEST(Shapes, SlopesAndTurnsLeaveNoStepOrGapInPictureOrColliders) {
    constexpr float kGrain = 1e-4f;
    Random random(7);
    for (int trial = 0; trial < kTrials && !HasFailure(); ++trial) {
        // Odd trials climb and even ones descend, while the kind changes every second trial. Eight
        // trials therefore cover each of the four kinds in both directions, and forty do so five
        // times. Trial 5, for example, is a belt-slope that climbs.
        const float width = random.Range(1.f, 6.f), way = trial % 2 ? 1 : -1;
        const auto [kind, values] = std::array{std::pair{"slope", ""}, std::pair{"ice-slope", ""},
                                               std::pair{"belt-slope", ", haveEndBump: false"},
                                               std::pair{"platform-slope", ", to: [0, 0, 0]"}}[trial / 2 % 4];
        // The two turns bend in opposite directions, and the radius of the second is at least half
        // the width. The flat floor in front gives the slope a joint at its lower and upper end
        // alike.
        const std::string lines = fmt::format(
            "- floor: [{}, 2]\n- {}: {{size: {}, climb: {}{}}}\n- floor: {{size: 9, turn: {}}}\n"
            "- ice: {{size: 2, turn: {}, radius: {}}}",
            width, kind, random.Range(4.f, 25.f), way * random.Range(0.5f, 6.f), values, way * random.Range(5.f, 90.f),
            -way * random.Range(5.f, 120.f), width / 2 + random.Range(0.f, 9.f));
        SCOPED_TRACE(lines);
        const Course course = TrackOf(lines);
        const Picture picture(StartLevel(course));
        for (const PieceFrame& frame : course.pieces) {
            if (!frame.isTrack) continue;
            for (const Pose& sample : SamplesOf(frame)) {
                // The middle line and a line close to each border, one hundredth of the width in
                // from it.
                for (const float across : {-0.49f, 0.f, 0.49f}) {
                    // On the inside of a turn, a step sideways from its middle line may lead onto its neighbour.
                    if (frame.kind == "turn" && across * DeltaAngle(frame.entryHeading, frame.exitHeading) > 0)
                        continue;
                    // The sample's rotation looks along the path, so kRight runs across the
                    // surface and kUp, used below, stands square on it even on a slope.
                    const Vec3 point = sample.PointToWorld(kRight * (across * width));
                    ASSERT_NEAR(picture.TopAt(point).height, point.y, kLargestStep) << frame.name;
                    const Vec3 step = sample.rotation * kUp * kLargestStep;
                    // A tiny sphere must touch something just below the surface and nothing just
                    // above it. Together the two checks hold the collider's top to within about
                    // one step of the path, and so find gaps as well as bumps.
                    ASSERT_TRUE(Physics::CheckSphere(point - step, kGrain)) << frame.name;
                    ASSERT_FALSE(Physics::CheckSphere(point + step, kGrain)) << frame.name;
                }
            }
        }
        Scene::Clear();
    }
}

TEST(Shapes, PipesLeaveNoStepOrGapInPictureOrColliders) {
    constexpr float kBall = 0.5f;
    Random random(11);
    for (int trial = 0; trial < kTrials && !HasFailure(); ++trial) {
        const float width = random.Range(0.2f, 2.f);
        // The climb is at least one width, up in odd trials and down in even ones, and every third
        // corner is reversed. Six trials in a row thus meet all four combinations.
        const std::string lines = fmt::format(
            "- pipe: [{0}, 3]\n- pipe-slope: {{size: [{0}, {1}], climb: {2}}}\n"
            "- pipe-corner: {{size: [{0}, {3}, {4}], reverse: {5}}}\n- pipe: [{0}, 3]",
            width, random.Range(6.f, 20.f), (trial % 2 ? 1 : -1) * (width + random.Range(0.f, 3.f)),
            width + random.Range(0.5f, 6.f), width + random.Range(0.5f, 6.f), trial % 3 == 0);
        SCOPED_TRACE(lines);
        const Course course = TrackOf(lines);
        const SceneObject& level = StartLevel(course);
        const Picture picture(level);

        // The tubes' axis, on which a slope's bends lie half a lip further in than on its top.
        std::vector<Vec3> axis;
        // Collects the paths of all track pieces into one line, lowered by the tubes' radius. The
        // first pipe gives points 0 and 1, so the slope's own three points are 2, 3 and 4; the
        // indices below depend on that order.
        for (const PieceFrame& frame : course.pieces)
            if (frame.isTrack)
                for (const Vec3& point : frame.path) axis.push_back(point - kUp * (width / 2));
        // One of the slope's two stretches is the incline and the other its level lip. The lip is
        // taken to be the shorter.
        const float halfLip = std::min(Distance(axis[2], axis[3]), Distance(axis[3], axis[4])) / 2;
        const bool climbs = axis[4].y > axis[2].y;
        // Both ends of the incline move by the same amount, so its angle stays as it was.
        // Climbing, these are points 2 and 3, which move forward; descending, 3 and 4, which move
        // back. With a lip of 0.4 each moves by 0.2 along z, the direction in which the course
        // starts.
        axis[3].z += climbs ? halfLip : -halfLip;
        axis[climbs ? 2 : 4].z += climbs ? halfLip : -halfLip;

        for (const PieceFrame& frame : course.pieces) {
            if (!frame.isTrack) continue;
            for (const Pose& sample : SamplesOf(frame)) {
                const Vec3 point = sample.position;
                ASSERT_NEAR(picture.TopAt(point).height, point.y, kLargestStep) << frame.name;
                const Vec3 ball = point + kUp * RestingHeight(point, kBall);
                // The height at which the ball rests grows with the steepness, but its centre is
                // always its own radius plus the tube's away from the axis. That one number
                // therefore serves level, sloped and bent parts alike.
                ASSERT_NEAR(DistanceToLine(ball, axis), kBall + width / 2, kLargestStep) << frame.name;
            }
        }
        Scene::Clear();
    }
}

TEST(Shapes, TheTextureOfASlopeKeepsItsScaleAndRunsOnOverTheBends) {
    Random random(3);
    for (int trial = 0; trial < kTrials && !HasFailure(); ++trial) {
        const Course course = TrackOf(fmt::format(
            "- {}: {{size: [{}, {}], climb: {}{}}}", trial % 2 ? "slope" : "platform-slope", random.Range(1.f, 6.f),
            random.Range(4.f, 25.f), random.Range(0.5f, 6.f), trial % 2 ? "" : ", to: [0, 0, 0]"));
        const Picture picture(StartLevel(course));
        const std::vector<Pose> samples = SamplesOf(course.pieces.front());
        for (std::size_t i = 1; i < samples.size(); ++i) {
            const Vec3 from = samples[i - 1].position, to = samples[i].position;
            // The texture repeats every 4 units in both directions, so 0.4 to the right changes u
            // by -0.1. The narrowest slope has half a width of 0.5, so the shifted point is still
            // on it. Samples on either side of a bend are neighbours here, which makes a jump in
            // the texture show.
            const Vec2 change = picture.TopAt(to + kRight * 0.4f).uv - picture.TopAt(from).uv;
            ASSERT_THAT(Vec3(change, 0), IsNear({-0.1f, -Distance(from, to) / 4, 0}, 1e-3f)) << i;
        }
        Scene::Clear();
    }
}

TEST(Shapes, TheTextureOfABentPipeCoversEightDiametersOnEachOfItsParts) {
    Random random(5);
    for (const char* kind : {"pipe-slope", "pipe-corner"}) {
        auto& pipe = static_cast<BentPipe&>(EditPiece(kind));
        pipe.remoteControl->object().Get<SlopeLock>()->lockLenght = false;
        // The checks below do not end the test, so this condition stops it after the first bad
        // trial. It also skips the second kind if the first has failed.
        for (int trial = 0; trial < kTrials && !HasFailure(); ++trial) {
            Resize(pipe, {random.Range(0.2f, 2.f), random.Range(5.f, 9.f), random.Range(3.f, 20.f)});
            for (const SceneObject* part : pipe.object().children()) {
                // A tube's first vertices go round one end, and then round the other.
                const auto& vertices = part->Get<MeshRenderer>()->sharedMesh()->vertices();
                // The next vertex with the same normal sits at the same place around the other
                // end, so the two differ only along the tube.
                const Vertex& from = vertices[1];
                const Vertex& to =
                    *std::ranges::find(vertices.begin() + 2, vertices.end(), from.normal, &Vertex::normal);
                const float way = Distance(part->PointToWorld(from.position), part->PointToWorld(to.position));
                // Guards the comparison after it: if both vertices lay at the same spot, 0 would
                // equal 0 and prove nothing.
                EXPECT_GT(way, 0);
                // A part 4 long on a pipe 0.5 wide spans 4 / (8 * 0.5) = 1, the whole texture
                // once.
                EXPECT_NEAR(to.uv.y - from.uv.y, way / (8 * pipe.width), 1e-4f) << part->name();
            }
        }
    }
}

TEST(Shapes, TexturesScaleWithTheSizesOnEachPiecesOwnMesh) {
    const struct {
        const char* kind;
        // The corner is a direction in the mesh's own coordinates, not a place in the world.
        // Together with the normal it picks the one vertex whose uv is compared.
        Vec3 size, corner, normal;
        Vec2 uv;
    } cases[] = {
        {"floor", {2, 0.5f, 6}, {1, 1, -1}, kUp, {0.75f, -0.25f}},
        {"floor", {2, 0.5f, 6}, {1, 1, -1}, -kForward, {0, 1}},
        {"vanishing", {2, 0.5f, 6}, {1, 0, 1}, kRight, {-1, 0}},
        {"wall", {2, 3, 4}, {1, 1, 1}, kRight, {5.5f, 4.25f}},
        {"crate", {2, 3, 4}, {1, -1, 1}, -kUp, {2, 4}},
        {"decoration", {2, 4, 6}, {-1, 1, 1}, kUp, {0.25f, 1.25f}},
        {"ramp", {3, 1, 4}, {1, 1, 1}, Normalized(Vec3(0, 1, -1)), {1, 1}},
        {"pipe", {2, 2, 8}, {1, -1, 0}, kRight, {0, -0.25f}},
    };
    for (const auto& [kind, size, corner, normal, uv] : cases) {
        ControllerGeneric& piece = EditPiece(kind);
        Resize(piece, size);
        // A second piece of the same kind gets twice the size. If the two shared a mesh, the first
        // one's texture coordinates, read below, would change with it.
        Resize(EditPiece(kind), size * 2.f);
        const auto& vertices = piece.object().GetBelow<MeshRenderer>()->sharedMesh()->vertices();
        const auto score = [&](const Vertex& vertex) {
            // The weight of 10 puts the right face before the right corner, and the position only
            // decides among vertices of that face. A corner whose y is 0 asks for the lowest
            // vertex, as -1 would.
            return 10 * Dot(vertex.normal, normal) + Dot(vertex.position, corner) -
                   (corner.y == 0 ? vertex.position.y : 0);
        };
        EXPECT_THAT(Vec3(std::ranges::max(vertices, {}, score).uv, 0), IsNear({uv, 0})) << kind;
    }
}

TEST(Shapes, ABeltsTextureAndBumpGoWithItsDirection) {
    for (const char* kind : {"belt", "belt-slope"}) {
        for (const float speed : {3.f, -3.f}) {
            SCOPED_TRACE(fmt::format("{} {}", kind, speed));
            ControllerGeneric& piece = EditPiece(kind);
            piece.remoteControl->object().Get<BeltValues>()->speed = speed;
            // The new speed has to pass through the piece's updates before the picture is taken.
            RunFrames(2);
            const Picture picture(piece.object());
            // Multiplying by the speed folds both directions into one check: at -3 the texture
            // coordinate has to fall towards the front.
            EXPECT_GT((picture.TopAt(kForward).uv.y - picture.TopAt({}).uv.y) * speed, 0);

            const SceneObject& bump = *piece.object().Get<Belt>()->marginEnd;
            const SceneObject& belt = *piece.object().FindChild(kind == std::string("belt") ? "Belt" : "ConveyorSlope");
            const Bounds own = belt.Get<MeshRenderer>()->localBounds();
            // The middle of the belt's upper edge at the end it runs towards, which is the back
            // end for a negative speed.
            const Vec3 beltEnd = belt.PointToWorld({0, own.max().y, Sign(speed) * own.extents.z});
            EXPECT_THAT(bump.PointToWorld({0, 0.25f, Sign(speed) / 2}), IsNear(beltEnd + belt.up() * 0.005f));
            EXPECT_FLOAT_EQ(bump.localScale().z, 0.051f);
        }
    }
}

TEST(Shapes, StripsFrameAFloorOnlyWhenAllFourAreThere) {
    Scene::SetMode(Scene::Mode::Edit);
    auto& floor = *MakeFromYaml(R"(
        name: Framed
        ControllerFloor: {cub: C, cubMarginLeft: L, cubMarginRight: R, cubMarginForward: F, cubMarginBack: B,
                          theCollider: X, width: 4, length: 6, marginLateralWidth: 0, marginForwardWidth: 0.5}
        children: [{name: C}, {name: L}, {name: R}, {name: F}, {name: B}, {name: X}])")
                       .Get<ControllerFloor>();
    RunFrames(1);
    // The side margin of 0 still yields strips 0.01 wide, which leaves 4 - 2 * 0.01 = 3.98, and
    // the front and back margins leave 6 - 2 * 0.5 = 5.
    EXPECT_THAT(floor.cub->localScale(), IsNear({3.98f, 2, 5}));
    // Half of 4 less half of the strip's 0.01.
    EXPECT_THAT(floor.cubMarginLeft->localPosition(), IsNear({-1.995f, 0, 0}));
    // The strips' scales are four times their measures: 0.01, 0.5 and 6 become 0.04, 2 and 24. The
    // back strip below fits between the side ones, 3.98 * 4 = 15.92.
    EXPECT_THAT(floor.cubMarginLeft->localScale(), IsNear({0.04f, 2, 24}));
    EXPECT_THAT(floor.cubMarginForward->localPosition(), IsNear({0, 0, 2.75f}));
    EXPECT_THAT(floor.cubMarginBack->localScale(), IsNear({15.92f, 2, 2}));
    EXPECT_THAT(floor.theCollider->localScale(), IsNear({4, 0.5f, 6}));

    // With one strip gone, the floor has to take back the whole 4 by 6 instead of leaving a bare
    // border.
    floor.cubMarginBack->DestroyNow();
    RunFrames(1);
    EXPECT_THAT(floor.cub->localScale(), IsNear({4, 2, 6}));
}

TEST(Shapes, ACornerPipeSwitchesOffABendThatTurnsThroughNothing) {
    auto& corner = static_cast<ControllerPipeCorner&>(EditPiece("pipe-corner"));
    corner.remoteControl->object().Get<SlopeLock>()->lockLenght = false;
    // With z equal to the width, the first bend has no room to turn and its two prisms go off;
    // with y equal to it, below, the second bend does. The second resize also shows that a prism
    // switched off comes back.
    Resize(corner, {1, 5, 1});
    EXPECT_FALSE(corner.prisma1->activeSelf() || corner.prisma2->activeSelf());
    EXPECT_THAT(corner.prisma4->localScale(), IsNear({1, 1, 1}));
    Resize(corner, {1, 1, 5});
    EXPECT_TRUE(corner.prisma1->activeSelf());
    EXPECT_FALSE(corner.prisma3->activeSelf() || corner.prisma4->activeSelf());
}

TEST(Shapes, ASlopeIsRebuiltOnlyForANewSizeOrOnRequest) {
    auto& slope = static_cast<SlopedPiece&>(EditPiece("slope"));
    slope.remoteControl->object().Get<SlopeLock>()->lockLenght = false;
    Resize(slope, {1, 6, 10});
    // Euler angles are read from 0 to 360 and looking upwards is negative, so the incline is 360
    // less the x angle.
    EXPECT_NEAR(360 - slope.cub->localEuler().x, 29.13, 0.01);

    // Neither a missing part nor a moved one may cause a rebuild by itself, so the displaced part
    // stays where it was put. The rebuild asked for afterwards has to manage without the destroyed
    // prism.
    slope.prisma1->DestroyNow();
    slope.cub->setLocalPosition(kUp);
    RunFrames(2);
    EXPECT_EQ(slope.cub->localPosition(), kUp);
    slope.needsRefresh = true;
    RunFrames(1);
    EXPECT_EQ(slope.cub->localPosition(), Vec3());
}

} // namespace
} // namespace velk
