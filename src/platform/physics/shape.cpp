/*
 * Wraps Bullet's pairwise shape tests and its ray test without a Bullet world. Build turns the
 * form into a Bullet shape once, at construction; a mesh without triangles leaves it null, and
 * then nothing touches or hits it. FindTouches hands a pair to the one shared Detector, ordered by
 * kind and shifted to the origin, and a TouchCollector appends what the algorithm reports.
 * Overlaps asks FindTouches and looks at the distances, while Cast goes straight to Bullet.
 */
#include "platform/physics/shape.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

#include <span>

#include "platform/physics/bullet_math.h"
#include "platform/render/mesh.h"

namespace velk {
namespace {

/// Takes the points that an algorithm finds as they come, in place of a manifold that would keep only four.
class TouchCollector : public btManifoldResult {
public:
    TouchCollector(const btCollisionObjectWrapper& own, const btCollisionObjectWrapper& other,
                   std::vector<ContactPoint>& into)
        : btManifoldResult(&own, &other), touches(into) {
        // Makes the algorithms look for points across a gap too, and not only where the shapes
        // overlap.
        m_closestPointDistanceThreshold = ContactPoint::kNear;
    }

    // Does not call the base, which would put the point in a manifold. Bullet gives the normal
    // before the point, and both on the second shape, as ContactPoint has them.
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        if (distance <= ContactPoint::kNear) touches.push_back({FromBullet(point), FromBullet(normal), distance});
    }

private:
    std::vector<ContactPoint>& touches;
};

/// Bullet's tests for each two kinds of shape.
class Detector {
public:
    static Detector& Shared() {
        static Detector detector;
        return detector;
    }

    void Test(const btCollisionShape& own, const Pose& pose, const btCollisionShape& other, const Pose& otherPose,
              std::vector<ContactPoint>& touches) {
        // The wrappers keep references to these transforms, so they must be named and outlive the
        // test.
        const btTransform ownTransform = ToBullet(pose), otherTransform = ToBullet(otherPose);
        const btCollisionObjectWrapper first(nullptr, &own, &standIns[0], ownTransform, -1, -1);
        const btCollisionObjectWrapper second(nullptr, &other, &standIns[1], otherTransform, -1, -1);
        TouchCollector collector(first, second, touches);
        // Without a manifold passed in, the algorithm takes one from the dispatcher for itself.
        // The contact point type selects the table in which the constructor registers its own
        // test.
        btCollisionAlgorithm* test = dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        test->processCollision(&first, &second, btDispatcherInfo(), &collector);
        // The algorithm lies in the dispatcher's memory, so `delete` must not be used. The
        // destructor goes first, as it gives back the manifold.
        test->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(test);
    }

private:
    // The registration holds for a sphere as the first shape and a box as the second; the opposite
    // order keeps Bullet's default.
    Detector() {
        // The general test for convex shapes only approaches the normal, and a rolling ball would feel the error.
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &exactSphereBox);
        dispatcher.setDispatcherFlags(0);
    }

    // Tests run one after another and give back what they take, so a few slots do in place of
    // Bullet's much larger default.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 8;
        return info;
    }

    // Must come before the dispatcher, which takes its pools and its table of tests from it.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btSphereBoxCollisionAlgorithm::CreateFunc exactSphereBox;
    btCollisionObject standIns[2];
};

// The extents hold half the core along one axis and 0 along the others. Bullet counts the length
// without the round ends: extents of (0, 0.5, 0) and a radius of 0.2 give a core of 1 and a
// capsule 1.4 high. With no extent at all it is a ball.
std::unique_ptr<btCollisionShape> MakeCapsule(const Form& form) {
    const float core = 2 * Length(form.extents);
    if (form.extents.x > 0) return std::make_unique<btCapsuleShapeX>(form.radius, core);
    if (form.extents.z > 0) return std::make_unique<btCapsuleShapeZ>(form.radius, core);
    return std::make_unique<btCapsuleShape>(form.radius, core);
}

// The points go in without updating the bounds each time, so these are computed at the end. The
// margin must be 0 by then, because the bounds include it.
std::unique_ptr<btCollisionShape> MakeHull(const Form& form) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vertex& vertex : form.mesh->vertices()) hull->addPoint(ToBullet(vertex.position * form.extents), false);
    hull->optimizeConvexHull();
    hull->setMargin(0);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btTriangleMesh> MakeTriangles(const Form& form) {
    auto triangles = std::make_unique<btTriangleMesh>();
    const std::vector<Mesh::Index> indices = form.mesh->AllTriangles();
    const auto corner = [&](std::size_t i) {
        return ToBullet(form.mesh->vertices()[indices[i]].position * form.extents);
    };
    // An incomplete triangle at the end is left out: of 7 indices, the last is ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    return triangles;
}

} // namespace

// Build reads form_ and fills triangles, so both must be declared before shape. In that order
// shape is also destroyed first, while the triangles that it points to still exist.
Shape::Shape(Form form) : form_(std::move(form)), shape(Build()) {}
Shape::~Shape() = default;

std::unique_ptr<btCollisionShape> Shape::Build() {
    if (form_.isMesh() && (!form_.mesh || form_.mesh->AllTriangles().empty())) return nullptr;
    switch (form_.kind) {
        case Form::Kind::Sphere: return std::make_unique<btSphereShape>(form_.radius);
        case Form::Kind::Capsule: return MakeCapsule(form_);
        case Form::Kind::Hull: return MakeHull(form_);
        case Form::Kind::Skin:
            triangles = MakeTriangles(form_);
            return std::make_unique<btBvhTriangleMeshShape>(triangles.get(), false);
        case Form::Kind::Box: break;
    }
    // A margin would round the edges, and leave a groove wherever two boxes meet.
    auto box = std::make_unique<btBoxShape>(ToBullet(form_.extents));
    box->setMargin(0);
    return box;
}

// A ball fills π/6 of the cube around it: a radius of 0.5 gives a cube of 1 and a volume of about
// 0.524.
float Shape::Volume() const {
    const Vec3 size = form_.BoundsAt({}).size();
    return size.x * size.y * size.z * (isSphere() ? kPi / 6 : 1);
}

// Uses 2/5 r² for a ball, and for a box the squares of the two sides across each axis over 12. A
// box of 1 by 2 by 3 has (4 + 9) / 12 = 1.083 about x.
Vec3 Shape::Inertia() const {
    if (isSphere()) return Vec3(0.4f * form_.radius * form_.radius);
    const Vec3 size = form_.BoundsAt({}).size(), square = size * size;
    return Vec3(square.y + square.z, square.x + square.z, square.x + square.y) / 12.f;
}

void Shape::FindTouches(const Pose& pose, const Shape& other, const Pose& otherPose,
                        std::vector<ContactPoint>& touches) const {
    if (!shape || !other.shape) return;
    // Touches that the caller already had must not be shifted or turned round below.
    const std::size_t known = touches.size();
    // Working about the leading shape keeps the precision that large coordinates would take.
    const Vec3 origin = pose.position;
    if (form_.kind <= other.form_.kind) {
        Detector::Shared().Test(*shape, {{}, pose.rotation}, *other.shape,
                                {otherPose.position - origin, otherPose.rotation}, touches);
        for (ContactPoint& touch : std::span(touches).subspan(known)) touch.point += origin;
    } else {
        // The other kind is strictly lower here, so this goes one call deep. Each point then comes
        // back on this shape with the normal away from it. Moving it along the normal by the
        // distance puts it on the other: from y = 0, with a gap of 0.01 upwards, to y = 0.01.
        other.FindTouches(otherPose, *this, pose, touches);
        for (ContactPoint& touch : std::span(touches).subspan(known))
            touch = {touch.point + touch.normal * touch.distance, -touch.normal, touch.distance};
    }
}

// Shapes that just meet, at a distance of 0, count as overlapping; those that are merely near do
// not.
bool Shape::Overlaps(const Pose& pose, const Shape& other, const Pose& otherPose) const {
    std::vector<ContactPoint> touches;
    FindTouches(pose, other, otherPose, touches);
    return std::ranges::any_of(touches, [](const ContactPoint& touch) { return touch.distance <= 0; });
}

std::optional<RayHit> Shape::Cast(const Pose& pose, const Ray& ray, float maxDistance) const {
    if (!shape) return std::nullopt;
    const btTransform from = ToBullet(Pose{ray.origin}), to = ToBullet(Pose{ray.At(maxDistance)});
    btCollisionWorld::ClosestRayResultCallback nearest(from.getOrigin(), to.getOrigin());
    btCollisionObject standIn;
    btCollisionWorld::rayTestSingle(from, to, &standIn, shape.get(), ToBullet(pose), nearest);
    if (!nearest.hasHit()) return std::nullopt;
    // The fraction runs over the whole length of the ray: a hit at 0.25 with a maxDistance of 8 is
    // 2 away.
    return RayHit{nullptr, FromBullet(nearest.m_hitPointWorld), FromBullet(nearest.m_hitNormalWorld),
                  nearest.m_closestHitFraction * maxDistance};
}

} // namespace velk
