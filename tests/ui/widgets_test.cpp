/*
 * Checks single widgets on small objects built from YAML: a fading dialog, an icon and text
 * aligner, a flow of icons, a scaler and a screen anchor. The tests set the shared state that a
 * widget reads, such as the time scale, the app state or the screen's width, run frames for a
 * measured time and compare the result with numbers that follow from the layout.
 */
#include "app/globals.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "support/frames.h"
#include "ui/generic_dialog.h"
#include "ui/user_interface.h"
#include "ui/widgets/aligners.h"
#include "ui/widgets/animation_resource_flow.h"
#include "ui/widgets/rect_transform_aspect_scaler.h"
#include "ui/widgets/screen_anchor.h"

namespace velk {
namespace {

// Counts the calls of both hooks, so that a test can tell when and how often the dialog does its
// opening and closing work.
class CountingDialog : public GenericDialog {
public:
    int opened = 0, closed = 0;

private:
    void OnOpen() override { ++opened; }
    void OnClose() override { ++closed; }
};
VELK_COMPONENT(CountingDialog);

// The scale of 2 is the size at full alpha; half way through a fade it is 2 * 0.5 = 1.
CountingDialog& MakeHiddenDialog() {
    return *MakeFromYaml("{name: a, scale: 2, CanvasGroup: {alpha: 0}, CountingDialog: }").Get<CountingDialog>();
}

TEST(GenericDialog, FadesAndGrowsDuringAPauseAndDoesNoWorkAtStartUp) {
    CountingDialog& dialog = MakeHiddenDialog();
    RunFrames(1);
    // The dialog hides itself in its first frame, and this must not count as a closing.
    EXPECT_FALSE(dialog.object().isActive());
    EXPECT_EQ(dialog.opened + dialog.closed, 0);

    Globals::appState = AppState::game;
    // With scaled time standing still, the fade can advance only by real time.
    Time::SetScale(0);
    dialog.FadeTo(1, 0.3f);
    // The opening work is done within the call, before any frame.
    EXPECT_EQ(dialog.opened, 1);
    RunSeconds(0.23, 100);
    // 0.23 of 0.3 seconds would be 77 percent, yet the fade is only half way, so it does not
    // simply follow the time since the call.
    EXPECT_NEAR(dialog.canvasGroup->alpha, 0.5f, 1e-3f);
    EXPECT_THAT(dialog.object().localScale(), IsNear(Vec3(1), 2e-3f));

    RunSeconds(0.2);
    dialog.FadeOut(false, 0.05f);
    // The closing work waits until the fade has ended.
    EXPECT_EQ(dialog.closed, 0);
    RunSeconds(0.1);
    EXPECT_EQ(dialog.closed, 1);
    EXPECT_FALSE(dialog.object().isActive());
}

TEST(GenericDialog, ReopenedWhileClosingItDoesBothWorksAndEndsOpen) {
    Globals::appState = AppState::menu;
    CountingDialog& dialog = MakeHiddenDialog();
    // Called before the dialog's first frame, in which it would otherwise hide itself.
    dialog.FadeTo(1, 0.08f);
    RunSeconds(0.2);
    ASSERT_EQ(dialog.closed, 0) << "its first frame must not cut the fade short";

    dialog.FadeTo(0, 0.05f);
    RunFrames(1);
    dialog.FadeTo(1, 0.08f);
    RunSeconds(0.2);
    EXPECT_EQ(dialog.alpha, 1);
    EXPECT_TRUE(dialog.object().isActive());
    // Each opening but the last is matched by a closing, even though the closing fade was cut off
    // after one frame.
    EXPECT_EQ(dialog.opened, dialog.closed + 1);
}

TEST(Aligners, SetAPairSideBySideAndFollowItsText) {
    SceneObject& row = MakeFromYaml(R"(
name: Row
children:
  - {name: Icon, CanvasRect: {size: 40}, Image: }
  - {name: Label, CanvasRect: {size: 100}, Text: {font: Fonts/Bold}}
  - {name: Line, CanvasRect: {at: [0, 7], size: 400}, AnchorImageText: {image: Icon, text: Label, textYOffset: -2}}
)");
    auto& aligner = *row.GetBelow<AnchorImageText>();
    RunFrames(1);
    using enum Zemlorak::HAlign;
    // The icon is 40 wide, the text 100 and the gap 12, so the pair takes 152 of the line's 400.
    // At the left the icon's centre is -200 + 20 = -180, at the right 200 - 152 + 20 = 68, and in
    // the middle -76 + 20 = -56. The text's centre lies 20 + 12 + 50 = 82 further on.
    for (const auto& [align, imageX] : {std::pair{left, -180.f}, {right, 68.f}, {center, -56.f}}) {
        aligner.horizontalAlign = align;
        // The event aligns at once; no frame runs before the checks.
        GenericDialog::FireDialogEnabledEvent();
        EXPECT_EQ(aligner.image->rectTransform().anchoredPosition(), Vec2(imageX, 7));
        EXPECT_EQ(aligner.text->rectTransform().anchoredPosition(), Vec2(imageX + 82, 5));
    }

    // A new text width is picked up by the next frame without an event. The pair is now 252 wide,
    // so the icon moves to -126 + 20 = -106.
    aligner.text->rectTransform().setWidth(200);
    RunFrames(1);
    EXPECT_EQ(aligner.image->rectTransform().anchoredPosition().x, -106);
}

class Flow : public testing::Test {
protected:
    // Only the interface's isAnimating flag matters here, so the component is switched off before
    // any frame runs.
    Flow() { interface.setEnabled(false); }

    float Show(int count) { return flow.Show(nullptr, RectOf("From"), RectOf("To"), count, 80, nullptr, 1); }
    CanvasRect& RectOf(std::string_view name) { return *root.FindChild(name)->Get<CanvasRect>(); }

    UserInterface& interface = SceneObject::Create("UI").Add<UserInterface>();
    SceneObject& root = MakeFromYaml(R"(
name: Flow
CanvasRect:
AnimationResourceFlow: {animationImages: [A, B, C]}
children:
  - {name: A, active: false, CanvasRect: , Image: }
  - {name: B, active: false, CanvasRect: , Image: }
  - {name: C, active: false, CanvasRect: , Image: }
  - {name: From, CanvasRect: {at: [100, 0]}}
  - {name: To, CanvasRect: {at: [100, 200]}}
)");
    AnimationResourceFlow& flow = *root.Get<AnimationResourceFlow>();
};

TEST_F(Flow, SendsItsIconsOneAfterAnotherWhileTheInterfaceWaits) {
    EXPECT_FLOAT_EQ(Show(25), 0.74f);
    RunSeconds(0.5, 100);
    // The first icon is half way along its 200 units and the second at 30, while the third has not
    // set out, which leaves two active images.
    EXPECT_THAT(root.child(0).position(), IsNear({100, 100, 0}, 0.1f));
    EXPECT_THAT(root.child(1).position(), IsNear({100, 30, 0}, 0.1f));
    EXPECT_EQ(root.GetAllBelow<Image>().size(), 2u);

    // The returned 0.74 seconds is when the flow ends: the interface is still busy at 0.73 and
    // free at 0.75.
    RunSeconds(0.23, 100);
    EXPECT_TRUE(interface.isAnimating);
    RunSeconds(0.02, 100);
    EXPECT_FALSE(interface.isAnimating);
    EXPECT_TRUE(root.GetAllBelow<Image>().empty());
}

TEST_F(Flow, WithNothingToSendLeavesTheInterfaceFree) {
    for (const int count : {0, -3}) {
        // A time is returned even for a count of zero or less, but the interface must not be
        // marked as busy.
        EXPECT_FLOAT_EQ(Show(count), 0.53f);
        EXPECT_FALSE(interface.isAnimating);
    }
}

TEST(AspectScaler, ScalesOnceByTheScreensShape) {
    for (const auto& [width, scale] : {std::pair{960, 1.f}, {1280, 1.12f}, {1440, 1.18f}}) {
        Screen::width = width;
        SceneObject& object = MakeFromYaml("{name: a, scale: 5, RectTransformAspectScaler: }");
        RunFrames(1);
        // The scale of 5 is replaced, not multiplied, and the component then removes itself, so a
        // later change of the screen has no effect.
        EXPECT_THAT(object.localScale(), IsNear(Vec3(scale)));
        EXPECT_FALSE(object.Get<RectTransformAspectScaler>());
    }
}

TEST(ScreenAnchor, KeepsAnObjectJustInsideTheScreensEdge) {
    SceneObject& root = MakeFromYaml(R"(
name: Eye
Camera: {orthographic: true, orthographicSize: 4.5}
children:
  - name: Sign
    position: [1, 1, 10]
    scale: 2
    MeshRenderer: {mesh: Meshes/Quad}
    ScreenAnchor: {camera: Eye, H_align: right, H_offset: -0.5, H_units: SpriteUnits, V_align: center, V_offset: 0.25}
)");
    RunFrames(1);
    // The view is 9 units high and 16 wide. The sign is 2 wide, so an offset of -0.5 of its own
    // width puts its centre at 8 - 1 = 7, and a quarter of the height gives 0.25 * 9 = 2.25. The
    // depth is kept.
    EXPECT_THAT(root.child(0).position(), IsNear({7, 2.25f, 10}));

    root.child(0).setPosition({0, 0, 5});
    RunFrames(1);
    EXPECT_THAT(root.child(0).position(), IsNear({0, 0, 5}));
    // The anchor works once and then leaves the object alone until this flag asks for another
    // round.
    root.GetBelow<ScreenAnchor>()->doUpdate = true;
    RunFrames(1);
    EXPECT_THAT(root.child(0).position(), IsNear({7, 2.25f, 5}));
}

} // namespace
} // namespace velk
