/*
 * Rolls balls and pushes crates along ways laid end to end from many pieces, and measures whether
 * the joints kick, brake or catch them. MakeWay empties the scene and poses a bare parent, a
 * builder lays the pieces under it, and RollAlong or DistancePushedOnIce steps the physics and
 * hands back figures for the tests to compare with limits. Similar runs with Seams::areSmoothed
 * off show that the joints are rough enough to matter. A curve, a real step and fast falls have
 * scenes of their own.
 */
#include "platform/physics/seams.h"

#include "platform/physics/physics_world.h"
#include "platform/render/mesh.h"
#include "support/bodies.h"

namespace velk {
namespace {

constexpr int kPieces = 100;
constexpr float kPieceLength = 2.5f;

/// A straight, level way along z, far from the origin and turned, so that no coordinate is a round number.
struct Way {
    const char* name;
    void (*build)(SceneObject& way);
    // Height of the ball's centre above the way's origin, and the distance from that centre down
    // to the line through its contacts, which sets the spin for rolling.
    float ballHeight, rollingRadius;
};

// Even boxes have their top at 0 and odd ones at lip, so with a lip above 0 each joint is a tiny
// step, up and down in turn.
void LayBoxes(SceneObject& way, float lip) {
    for (int i = 0; i < kPieces; ++i) {
        BoxCollider& box = way.Add<BoxCollider>();
        box.setCenter({0, (i % 2) * lip - 0.25f, i * kPieceLength});
        box.setSize({4, 0.5f, kPieceLength});
    }
}

void LayTriangles(SceneObject& way) {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < kPieces; ++i) {
        // Centred on i * kPieceLength like the boxes, so piece 0 reaches from -1.25 to 1.25.
        const float near = (i - 0.5f) * kPieceLength, far = near + kPieceLength;
        mesh->AddFace({{-2, 0, near}, {-2, 0, far}, {2, 0, far}, {2, 0, near}});
    }
    way.Add<MeshCollider>().setMesh(mesh);
}

void LayHulls(SceneObject& way) {
    // Each slab is four pieces long, so 25 slabs of 10 cover about the same length.
    for (int i = 0; i < kPieces / 4; ++i) {
        SceneObject& slab = SceneObject::Create("Slab", &way);
        // RollAlong looks for ground on the way's layer, so these child objects must carry it too.
        slab.setLayer(way.layer());
        slab.setLocalPosition({0, -0.25f, 4 * i * kPieceLength});
        slab.setLocalScale({4, 0.5f, 4 * kPieceLength});
        MeshCollider& hull = slab.Add<MeshCollider>();
        hull.setMesh(Resources::Require<Mesh>("Meshes/Cube"));
        hull.setConvex(true);
    }
}

void LayRails(SceneObject& way) {
    for (int i = 0; i < kPieces; ++i)
        for (float x : {-0.45f, 0.45f}) {
            CapsuleCollider& rail = way.Add<CapsuleCollider>();
            rail.setAxis(CapsuleCollider::Axis::z);
            rail.setCenter({x, 0, i * kPieceLength});
            rail.setRadius(0.25f);
            // At 3 long and 2.5 apart, neighbouring capsules overlap, which hides their round ends
            // inside each other.
            rail.setHeight(kPieceLength + 0.5f);
        }
}

const Way kWays[] = {
    {"boxes", [](SceneObject& way) { LayBoxes(way, 0); }, 0.5f, 0.5f},
    {"uneven boxes", [](SceneObject& way) { LayBoxes(way, 0.0015f); }, 0.5f, 0.5f},
    {"triangles", LayTriangles, 0.5f, 0.5f},
    {"hulls", LayHulls, 0.5f, 0.5f},
    {"rails", LayRails, 0.6f, 0.4f},
};

SceneObject& MakeWay() {
    Scene::Clear();
    SceneObject& way = SceneObject::Create("Way");
    // Turned about the vertical alone, the way stays level, so any upward speed of a ball in world
    // space comes from the joints.
    way.setPose({130, 47.3f, -90}, FromEuler({0, 31, 0}));
    return way;
}

struct Ride {
    float largestKick = 0, speedKept = 0;
    int stepsWithoutGround = 0;
};

Ride RollAlong(const Way& kind, float speed) {
    SceneObject& way = MakeWay();
    // Must come before build, since LayHulls copies the layer to its slabs.
    way.setLayer(1);
    kind.build(way);
    RigidBody& ball = MakeBall(way.PointToWorld({0, kind.ballHeight, 0}));
    // The fastest ride on rails spins at 23 / 0.4 = 57.5, which has to stay below the limit.
    ball.setMaxAngularVelocity(100);
    ball.setVelocity(way.forward() * speed);
    // Spin that matches the speed leaves the contact point at rest, so friction has nothing to
    // even out at the start.
    ball.setAngularVelocity(way.right() * speed / kind.rollingRadius);

    Ride ride;
    for (int step = 0; step < 500; ++step) {
        // Presses the ball down beyond its weight, by 1.4 at speed 0.7 and by 20 at most from
        // speed 10 on.
        ball.AddForce(-kUp * std::min(speed, 10.f) * 2.f, ForceMode::Acceleration);
        RunSteps(1);
        ride.largestKick = std::max(ride.largestKick, ball.velocity().y);
        // The probe is 0.025 larger than the ball, so a gap below that still counts as ground.
        ride.stepsWithoutGround += !Physics::CheckSphere(ball.position(), 0.525f, LayerMask::Of(1));
    }
    ride.speedKept = Length(ball.velocity()) / speed;
    return ride;
}

TEST(Seams, ABallDoesNotFeelThemAtAnySpeed) {
    for (const Way& way : kWays)
        for (float speed : {0.7f, 2.f, 5.3f, 9.f, 13.7f, 18.1f, 23.f}) {
            SCOPED_TRACE(testing::Message() << way.name << " at " << speed);
            const Ride ride = RollAlong(way, speed);
            EXPECT_LT(ride.largestKick, 0.05f);
            EXPECT_GT(ride.speedKept, 0.995f);
            EXPECT_LT(ride.speedKept, 1.05f);
            EXPECT_EQ(ride.stepsWithoutGround, 0);
        }
}

// The same ways at one speed must give over ten times the kick allowed above; otherwise the smooth
// rides would prove little.
TEST(Seams, UnsmoothedTheyKickTheBall) {
    Seams::areSmoothed = false;
    for (const Way& way : kWays) EXPECT_GT(RollAlong(way, 18.1f).largestKick, 0.5f) << way.name;
}

TEST(Seams, ACurveOfFacetsTurnsTheBallWithoutBrakingIt) {
    constexpr float kRadius = 8;
    auto curve = std::make_shared<Mesh>();
    // A quarter of a cylinder, level at z = 0 and upright at z = 8, in 48 facets that each turn by
    // 90 / 48 = 1.875 degrees.
    curve->AddSheet(1, 48, [](Vec2 at) {
        const Vec3 normal = AngleAxis(-90 * at.y, kRight) * kUp;
        return Vertex{Vec3(4 * at.x - 2, kRadius, 0) - normal * kRadius, normal};
    });
    MakeFloor();
    SceneObject::Create("Curve").Add<MeshCollider>().setMesh(curve);
    for (float speed : {3.f, 8.f, 23.f}) {
        RigidBody& ball = MakeBall({0.3f, 0.5f, -2});
        ball.setVelocity(kForward * speed);
        ball.setAngularVelocity(kRight * speed * 2.f);
        while (ball.velocity().z > 0.5f && ball.position().y < kRadius) RunSteps(1);
        // Energy per unit of mass. A solid ball of radius 0.5 has a moment of 0.4 * 0.25 = 0.1,
        // hence the 0.05; rolling at spin 2 * speed, it starts with (0.5 + 0.05 * 4) * speed² =
        // 0.7 * speed².
        const float energy = Dot(ball.velocity(), ball.velocity()) / 2 +
                             0.05f * Dot(ball.angularVelocity(), ball.angularVelocity()) +
                             Physics::kGravity * (ball.position().y - 0.5f);
        EXPECT_NEAR(energy / (0.7f * speed * speed), 1, 0.05f) << speed;
        EXPECT_NEAR(ball.position().x, 0.3f, 0.01f) << speed;
        ball.object().DestroyNow();
    }
}

float DistancePushedOnIce(float speed) {
    SceneObject& way = MakeWay();
    LayBoxes(way, 0.0015f);
    RigidBody& crate = MakeCrate(way.PointToWorld({0, 0.5f, 0}), Vec3(1), way.euler());
    // Taking the minimum makes the contact frictionless whatever the way's own material is.
    crate.object().Get<Collider>()->setMaterial({.friction = 0, .takesMinimum = true});
    for (int step = 0; step < 1500; ++step) {
        // Forward speed is renewed at each step while vertical speed is left to the physics, so a
        // catch shows up as missing distance.
        crate.setVelocity(way.forward() * speed + kUp * crate.velocity().y);
        RunSteps(1);
    }
    return way.PointToLocal(crate.position()).z;
}

TEST(Seams, ASlidingBoxCatchesOnThemOnlyUnsmoothed) {
    // The 1500 steps make 30 seconds, so at speed 7 the crate should get 210 far, within 1
    // percent.
    for (float speed : {0.1f, 2.f, 7.f}) EXPECT_NEAR(DistancePushedOnIce(speed), speed * 30, speed * 0.3f);
    Seams::areSmoothed = false;
    // The crate's front starts at 0.5 and meets the first raised box at 1.25, so a catch there
    // ends the way after 0.75.
    EXPECT_LT(DistancePushedOnIce(0.1f), 1);
}

TEST(Seams, ARealStepOrWallStillStopsThings) {
    MakeFloor();
    MakeBlock({0, 0, 3}, {20, 0.6f, 1});
    RigidBody& ball = MakeBall({-2, 0.5f, 0});
    RigidBody& crate = MakeCrate({2, 0.5f, 0});
    for (int step = 0; step < 300; ++step) {
        // Adds to whatever speed the block has left the ball, so the push against it stays gentle.
        ball.setVelocity({0, ball.velocity().y, std::min(ball.velocity().z + 0.05f, 1.f)});
        crate.AddForce(kForward * 7.f);
        RunSteps(1);
    }
    // The block's front is at z = 2.5 and its top at 0.3, which is 0.2 below the ball's centre.
    // The ball touches that edge from sqrt(0.5² - 0.2²) = 0.458 away, while the crate's flat face
    // stops half its size short, at z = 2.
    EXPECT_THAT(ball.position(), IsNear({-2, 0.5f, 2.5f - std::sqrt(0.25f - 0.04f)}, 0.02f));
    EXPECT_THAT(crate.position(), IsNear({2, 0.5f, 2}, 0.02f));
}

int DropsThroughASlab(int subSteps) {
    PhysicsWorld::Shared().subSteps = subSteps;
    MakeFloor();
    std::vector<RigidBody*> balls;
    for (int i = 0; i < 80; ++i) {
        // At 45 a second a ball falls 0.9 in a step of 0.02. The heights spread over 79 * 0.0113 =
        // 0.89, so the balls meet the floor at evenly spaced moments within a step.
        balls.push_back(&MakeBall({i * 2.f - 80, 2 + i * 0.0113f, 0}));
        balls.back()->setVelocity(-kUp * 45.f);
    }
    RunSteps(25);
    const auto lost =
        std::ranges::count_if(balls, [](auto* ball) { return std::abs(ball->position().y - 0.5f) > 0.01f; });
    // Comes after the count, because the list holds bare pointers to bodies of this scene.
    Scene::Clear();
    return static_cast<int>(lost);
}

TEST(FastFalls, EndOnTheSlabThanksToTheSubSteps) {
    // Has to run first: it reads the sub-steps in force, which the second call replaces with 1.
    EXPECT_EQ(DropsThroughASlab(PhysicsWorld::Shared().subSteps), 0);
    EXPECT_GT(DropsThroughASlab(1), 0);
}

} // namespace
} // namespace velk
