#include "platform/render/face_layout.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/template.h"
#include "support/frames.h"

namespace velk {
namespace {

std::shared_ptr<Mesh> Named(std::string_view name) {
    return Resources::Require<Mesh>("Meshes/" + std::string(name));
}

void ExpectFacesOutward(const Mesh& mesh) {
    const auto corners = mesh.AllTriangles();
    // Without this a mesh with no triangles would pass, as the loop would have nothing to look at.
    ASSERT_FALSE(corners.empty());
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const auto at = [&](int n) { return mesh.vertices()[corners[i + n]]; };
        const Vec3 front = Cross(at(1).position - at(0).position, at(2).position - at(0).position);
        // The 45 degrees leave room for smooth shapes, whose corner normals lean away from the
        // flat triangle. The assertion ends this helper but not the test that called it.
        ASSERT_LT(Angle(front, at(0).normal), 45) << "triangle " << i / 3;
    }
}

TEST(Mesh, PrimitivesHaveTheirSizeAndFaceOutward) {
    for (const auto& [name, size] :
         {std::pair{"Cube", Vec3(1)}, {"Quad", {1, 1, 0}}, {"Sphere", Vec3(1)}, {"Cylinder", {1, 2, 1}}}) {
        SCOPED_TRACE(name);
        // The shapes are centred on the origin, so the upper corner is half the size.
        EXPECT_THAT(Named(name)->bounds().max(), IsNear(size * 0.5f));
        ExpectFacesOutward(*Named(name));
    }
}

TEST(Mesh, CombiningPlacesPartsAndKeepsThemTheRightWayOut) {
    const auto cube = Named("Cube");
    // The cube is stretched to 4 along z and then turned onto x, so it reaches from 3 to 7 there.
    const Mesh::Part parts[] = {{cube.get(), 0, Compose({5, 0, 0}, FromEuler({0, 90, 0}), {1, 1, 4})},
                                {cube.get(), 3, Mat4()},
                                {cube.get(), 0, Compose({}, {}, {-1, 2, 1})}};
    const auto apart = Mesh::Combine(parts, false), merged = Mesh::Combine(parts, true);

    ASSERT_EQ(apart->subMeshCount(), 3);
    EXPECT_TRUE(apart->triangles(1).empty());
    ASSERT_EQ(merged->subMeshCount(), 1);
    // Two cubes of 12 triangles, with 3 corners each.
    EXPECT_EQ(merged->triangles(0).size(), 72u);
    EXPECT_THAT(merged->bounds().max(), IsNear({7, 1, 0.5f}));
    ExpectFacesOutward(*merged);
}

TEST(Mesh, OwnCopiesLeaveTheSharedOnesAloneAndSurviveBaking) {
    // Runs once with only a texture coordinate changed and once with the shape changed too, as
    // both kinds of edit must outlast storage.
    for (const bool reshaped : {false, true}) {
        SceneObject& object = MakeFromYaml("{name: a, MeshRenderer: {mesh: Meshes/Cube, materials: [Materials/Wall]}}");
        MeshRenderer& renderer = *object.Get<MeshRenderer>();
        renderer.OwnMesh().EditVertices()[3].uv = {7, 8};
        // Asking for the own mesh again must give the same copy, or the coordinate set just before
        // would be lost.
        if (reshaped) renderer.OwnMesh().EditVertices()[0].position.y = -9;
        renderer.OwnMaterial().SetFloat("_Saturation", 0.25f);
        EXPECT_NE(Named("Cube")->vertices()[3].uv, Vec2(7, 8));
        EXPECT_EQ(Resources::Require<Material>("Materials/Wall")->GetFloat("_Saturation"), 1);

        // Packs the captured tree and unpacks it again, so the loaded object is built from stored
        // data alone.
        const Template baked(Value::Unpack(Template::Capture(object)->tree().Pack(), "baked"));
        const MeshRenderer& loaded = *baked.Instantiate().Get<MeshRenderer>();
        EXPECT_EQ(loaded.sharedMesh()->vertices()[3].uv, Vec2(7, 8));
        EXPECT_EQ(loaded.bounds().min().y, reshaped ? -9 : -0.5f);
        EXPECT_EQ(loaded.sharedMaterial()->GetFloat("_Saturation"), 0.25f);
        EXPECT_EQ(loaded.sharedMaterial()->GetColor("_Color"), renderer.sharedMaterial()->GetColor("_Color"));
    }
}

// AsSeen picks a mesh for a size in pixels. Addresses are compared, because at 200 pixels, and for
// a copy even at 20, it must return the very mesh it was asked on.
TEST(Mesh, ASphereIsDrawnCoarserOnlyWhereItShowsSmallAndItsCopiesAreNot) {
    const auto sphere = Named("Sphere");
    EXPECT_EQ(&sphere->AsSeen(200), sphere.get());
    const Mesh& distant = sphere->AsSeen(20);
    EXPECT_LT(distant.vertices().size(), sphere->vertices().size() / 2);
    EXPECT_THAT(distant.bounds().max(), IsNear(sphere->bounds().max()));
    ExpectFacesOutward(distant);
    const auto copy = sphere->Copy();
    EXPECT_EQ(&copy->AsSeen(20), copy.get());
}

TEST(Mesh, AStoredMeshThatPointsPastItsVerticesIsRefused) {
    Mesh mesh;
    // The only vertex has index 0, so index 1 is the first one past the end.
    mesh.AddTriangle(mesh.AddVertex({}), 0, 1);
    EXPECT_THROW(Mesh::Decode(mesh.Encode()), ContentError);
}

TEST(Mesh, FacesAreLaidOutAtTheirTrueSize) {
    Mesh slab;
    slab.Append({Named("Cube").get(), 0, Compose({3, 1, 2}, FromEuler({0, 30, 0}), {4, 0.5f, 10})});
    // Widened to three numbers so that IsNear can compare it.
    const auto halfSizeOf = [](const Mesh& mesh, int vertex) { return Vec3(LayOutFaces(mesh)[vertex].halfSize, 0); };
    // The slab measures 4 by 0.5 by 10, whatever its turn. Vertex 4 lies on a face of 4 by 10,
    // vertex 20 on one of 10 by 0.5.
    EXPECT_THAT(halfSizeOf(slab, 4), IsNear({2, 5, 0}));
    EXPECT_THAT(halfSizeOf(slab, 20), IsNear({5, 0.25f, 0}));
    // Unrolled, the side is 2 high and pi * 1 around, and half of each is expected.
    EXPECT_THAT(halfSizeOf(*Named("Cylinder"), 0), IsNear({1, kPi / 2, 0}, 0.01f));
}

} // namespace
} // namespace velk
