/*
 * Renders small scenes to check two kinds of shadow: ShadowCam, which captures casters into a
 * texture for its plane, and ShadowSprite, which darkens the floor under its object. The first is
 * read from the texture, the second from colours on the stage before and after.
 */
#include "ball/shadow_camera.h"

#include "platform/render/stage.h"
#include "platform/render/texture.h"

namespace velk {
namespace {

using ShadowCamera = Stage;

TEST_F(ShadowCamera, ShowsItsPlaneOnceTheTaggedCastersAreInTheImage) {
    Put("Sphere", "Materials/Ball", {-1, 0, 0});
    Put("Cube", "Materials/Crate", {1, 0, 0});
    SceneObject& rig = MakeFromYaml(R"(
        name: rig
        position: [0, 0, -3]
        Camera: {orthographic: true, backgroundColor: "#00000000"}
        ShadowCam: {shadowPlane: plane, shadowShader: Shaders/Silhouette, captureWidth: 64, captureHeight: 64}
        children:
          - {name: plane, scale: 4, MeshRenderer: {mesh: Meshes/Quad, materials: [{shader: Shaders/Unlit}]}})");
    const ShadowCam& shadow = *rig.Get<ShadowCam>();
    SceneObject& plane = rig.child(0);

    // During the frame the plane is still hidden, so it cannot appear in its own image.
    Scene::RunFrame(0.02, [&] { EXPECT_FALSE(plane.isActive()); });
    EXPECT_TRUE(plane.isActive());
    EXPECT_FALSE(shadow.camera->enabled());
    EXPECT_EQ(plane.Get<MeshRenderer>()->sharedMaterial()->GetTexture("_MainTex"), shadow.rt);

    // Though the plane is now ten times as large and visible, the image still holds just the ball,
    // left of centre at half alpha. The crate on the right leaves no trace.
    plane.setLocalScale(Vec3(40));
    RunFrames(1);
    const Bitmap image = shadow.rt->Read();
    EXPECT_NEAR(image.pixel(16, 32).a, 0.5, 0.01);
    EXPECT_EQ(image.pixel(48, 32).a, 0);
}

TEST_F(ShadowCamera, AShadowSpriteDarkensTheFloorBeneathItEvenFromTheAir) {
    camera.object().setPosition({0, 6, -5});
    camera.object().LookAt({});
    Put("Cube", "Materials/Decoration", {0, -0.5f, 0}, {8, 1, 8});
    SceneObject& ball = Put("Sphere", "Materials/Ball", {1, 2.5f, 0}).object();
    // Taken before the sprite exists, as the colours to compare with.
    const Color beneath = Seen({1, 0, 0}), beside = Seen({-1, 0, 0}), own = Seen({1, 3, 0});

    ball.Add<ShadowSprite>();
    EXPECT_LT(Seen({1, 0, 0}).g, beneath.g * 0.7f);
    EXPECT_THAT(Seen({-1, 0, 0}), Shows(beside));
    EXPECT_THAT(Seen({1, 3, 0}), Shows(own));

    // Below the floor the ball must not darken the surface above it.
    ball.setPosition({1, -3, 0});
    EXPECT_THAT(Seen({1, 0, 0}), Shows(beneath));
}

} // namespace
} // namespace velk
