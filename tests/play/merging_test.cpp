/*
 * Checks how the parts of a level are merged into a few meshes and colliders, on levels built by
 * hand. Parts hang below a root and are sorted by their names, so a name such as FloorBlock is
 * input to the merging and not just a label. Optimize does the merging alone and at once, while
 * StartLevel also goes through the events of the level. The results are read from the lists of the
 * LevelController and from the merged children of the root.
 */
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "play/level_controller.h"
#include "support/play_test.h"

namespace velk {
namespace {

using testing::ElementsAre;

/// A level whose root is off the origin, as it is in play.
class Merging : public testing::Test {
protected:
    Merging() { root.setPosition({0, 0, -20}); }

    /// Its mesh has a triangle in each sub-mesh, and each of those a material of its own.
    SceneObject& AddPart(std::string name, int subMeshes, Vec3 angles = {}) {
        SceneObject& part = SceneObject::Create(std::move(name), &root);
        part.setLocalEuler(angles);
        part.setLocalScale({2, 1, 6});
        const auto mesh = std::make_shared<Mesh>();
        MeshRenderer::Materials materials;
        for (int subMesh = 0; subMesh < subMeshes; ++subMesh) {
            // The scale stretches this unit triangle to 2 along x and 6 along z, which the
            // expected bounds rely on.
            mesh->AddFace({Vec3(), kForward, kRight}, subMesh);
            // A new object each time, so comparing pointers later tells which part and sub-mesh a
            // material came from.
            materials.push_back(std::make_shared<Material>(nullptr));
        }
        part.Add<MeshRenderer>().setSharedMesh(mesh);
        part.Get<MeshRenderer>()->setSharedMaterials(materials);
        return part;
    }

    SceneObject& AddBox(std::string name, int subMeshes, Vec3 angles = {}) {
        SceneObject& part = AddPart(std::move(name), subMeshes, angles);
        // The box sits half its height above the part's origin, so its center is right after
        // merging only if it went through the part's whole transform.
        part.Add<BoxCollider>().setCenter({0, 0.5f, 0});
        return part;
    }

    void StartLevel() {
        level.StartLevel();
        RunFrames(1);
    }

    const MeshRenderer& Merged(std::string_view name) const { return *root.FindChild(name)->Get<MeshRenderer>(); }

    std::vector<int> TrianglesOf(std::string_view name) const {
        const Mesh& mesh = *Merged(name).sharedMesh();
        std::vector<int> counts;
        // The list holds three corner indices for each triangle, hence the division.
        for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh)
            counts.push_back(static_cast<int>(mesh.triangles(subMesh).size() / 3));
        return counts;
    }

    // The root must be declared before the level, which is added to it in the next initializer.
    SceneObject& root = SceneObject::Create("LEVEL");
    LevelController& level = root.Add<LevelController>();
    CapturedLog log;
};

TEST_F(Merging, ABoxAlongTheAxesIsRebuiltAndAnyOtherKept) {
    // An empty size means that the collider stays on its own object. A quarter turn swaps the
    // sides, so 2 by 6 becomes 6 by 2. Half a degree away from zero still counts as along the axes
    // but 89.5 does not, and a Wall turned by 90 is kept where a FloorBlock is rebuilt.
    const struct {
        const char* name;
        Vec3 angles;
        std::optional<Vec3> rebuiltSize;
    } cases[] = {
        {"FloorBlock", {}, Vec3(2, 1, 6)},
        {"FloorBlock", {0, 0.5f, 0}, Vec3(2, 1, 6)},
        {"FloorBlock", {0, 90, 0}, Vec3(6, 1, 2)},
        {"FloorBlock", {0, 180, 0}, Vec3(2, 1, 6)},
        {"FloorBlock", {0, -90, 0}, Vec3(6, 1, 2)},
        {"FloorBlock", {0, 360, 0}, Vec3(2, 1, 6)},
        {"FloorBlock", {0, 89.5f, 0}, {}},
        {"FloorSlope", {20, 0, 0}, {}},
        {"Wall", {}, Vec3(2, 1, 6)},
        {"Wall", {0, 90, 0}, {}},
    };
    for (const auto& [name, angles, rebuiltSize] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", name, angles.y));
        // What the case before left behind would otherwise be found by name or merged again.
        for (SceneObject* child : root.children()) child->DestroyNow();
        const Ref<SceneObject> part = AddBox(name, 4, angles);
        // Read before Optimize, which destroys the part when it rebuilds the box.
        const Vec3 center = part->Get<BoxCollider>()->bounds().center;
        level.Optimize();

        ASSERT_EQ(level.allColliders.size(), 1u);
        const Collider& collider = *level.allColliders[0];
        EXPECT_THAT(collider.bounds().center, IsNear(center));
        EXPECT_TRUE(collider.object().IsWithin(*root.FindChild("Box Colliders Combined")));
        EXPECT_EQ(!part, rebuiltSize.has_value());
        // Even a part that is kept for its collider has lost its renderer to the merged mesh.
        EXPECT_EQ(collider.object().Get<MeshRenderer>(), nullptr);
        if (rebuiltSize) {
            EXPECT_THAT(collider.bounds().size(), IsNear(*rebuiltSize));
        }
    }
}

TEST_F(Merging, AKindBecomesOneMeshInWorldSpaceWithTheFirstPartsMaterials) {
    const auto materials = AddBox("FloorBlock", 4).Get<MeshRenderer>()->sharedMaterials();
    AddBox("FloorSlope", 4).setLocalPosition({0, 3, 0});
    // Being inactive, it must add neither to the 2 floors in the log nor a third triangle to each
    // sub-mesh.
    AddBox("FloorBlock", 4).setActive(false);
    StartLevel();

    EXPECT_TRUE(log.Has("Combine 2 floors ..."));
    EXPECT_THAT(TrianglesOf("Floors Combined"), ElementsAre(2, 2, 2, 2));
    EXPECT_EQ(Merged("Floors Combined").sharedMaterials(), materials);
    // With the root at z -20 and parts 6 long, z runs from -20 to -14. The slope, raised by 3,
    // sets the top.
    EXPECT_THAT(Merged("Floors Combined").bounds().min(), IsNear({0, 0, -20}));
    EXPECT_THAT(Merged("Floors Combined").bounds().max(), IsNear({2, 3, -14}));
}

TEST_F(Merging, EachKindKeepsTheCollisionThatItNeeds) {
    const PhysicsMaterial ice{.friction = 0.02f, .takesMinimum = true};
    AddBox("FloorBlockSlippery", 4).Get<BoxCollider>()->setMaterial(ice);
    AddPart("RampCurved", 2);
    AddPart("PipeCornerMiddle", 1).Add<CapsuleCollider>();
    AddBox("Platform Balance Nut Left", 2);
    AddPart("Roller Nut Front", 1).Add<SphereCollider>();
    AddPart("bump", 1).Add<SphereCollider>();
    const SceneObject& platform = AddBox("Platform Mobile", 1);
    StartLevel();

    std::vector<std::string> owners;
    for (const Collider* collider : level.allColliders) {
        EXPECT_TRUE(collider->isLive());
        owners.push_back(collider->object().name());
    }
    // The boxes of the balance nut and of Platform Mobile are not in the list, while the curved
    // ramp, which had no collider of its own, has gained one.
    ASSERT_THAT(owners, ElementsAre("Box Colliders Slippery Combined", "Ramps Curved Combined", "PipeCornerMiddle",
                                    "Sphere Colliders Combined", "Sphere Colliders Combined"));
    EXPECT_EQ(level.allColliders[0]->object().tag(), "slippery");
    EXPECT_EQ(level.allColliders[0]->material(), ice);
    EXPECT_EQ(level.allColliders[1]->object().layer(), 11);
    EXPECT_EQ(level.allColliders[2]->object().parent(), root.FindChild("Capsule Colliders Combined"));
    EXPECT_THAT(level.allColliders[3]->bounds().size(), IsNear(Vec3(1)));
    EXPECT_THAT(level.allColliders[4]->bounds().size(), IsNear(Vec3(2)));
    // The one renderer beyond the merged ones is that of Platform Mobile, which stays a part of
    // its own.
    EXPECT_EQ(root.GetAllBelow<MeshRenderer>().size(), level.allCombinedObjects.size() + 1);
    EXPECT_THAT(level.allModifiedObjects, ElementsAre(testing::Eq(&platform)));
}

TEST_F(Merging, PrismsAreMergedOnlyAsAFullSet) {
    std::vector<MeshRenderer::Materials> materials;
    for (const char* name : {"FloorSlopePrism1", "FloorSlopePrism2", "FloorSlopePrism3"})
        materials.push_back(AddBox(name, 3).Get<MeshRenderer>()->sharedMaterials());
    level.Optimize();
    // Three of the four prisms leave everything as it was, so the second Optimize still finds
    // them.
    EXPECT_TRUE(level.allCombinedObjects.empty() && level.allColliders.empty());

    AddBox("FloorSlopePrism4", 3);
    level.Optimize();
    // Four prisms with three triangles each make 12, regrouped as 6, 3 and 3. The first two groups
    // take their materials from the first prism, the last from the third.
    EXPECT_THAT(TrianglesOf("Prisms Combined"), ElementsAre(6, 3, 3));
    EXPECT_THAT(Merged("Prisms Combined").sharedMaterials(),
                ElementsAre(materials[0][0], materials[0][1], materials[2][0]));
    EXPECT_EQ(root.FindChild("Box Colliders Combined")->childCount(), 4);
}

TEST_F(Merging, ItComesOnceBetweenTheInPlaceAndTheReadyEvent) {
    LevelController::LevelInPlaceEvent.Add(&root, [this](SceneObject&) { AddBox("Wall", 1); });
    std::vector<std::size_t> collidersWhenReady;
    LevelController::LevelReadyEvent.Add(&root, [&](SceneObject&) {
        collidersWhenReady.push_back(std::ranges::count_if(level.allColliders, &Collider::isLive));
    });
    StartLevel();
    // The second start adds another wall but does not merge again: the count of live colliders
    // stays at 1, and the new wall is still there under its own name.
    StartLevel();
    EXPECT_THAT(collidersWhenReady, ElementsAre(1, 1));
    EXPECT_NE(root.FindChild("Wall"), nullptr);
}

} // namespace
} // namespace velk
