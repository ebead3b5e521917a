/*
 * Draws a level twice, from above on the left and at an angle on the right, into one picture. For
 * each view the camera is fitted to the bounds of the level's meshes, or to a zoomed piece, and
 * the scene is captured and pasted into its half. Names appear only in the view from above. The
 * layout must be alive meanwhile, because its pieces are what the scene shows.
 */
#include "author/preview.h"

#include "author/layout.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/template.h"

namespace velk {
namespace {

const Vec3 kFromAbove{90, 0, 0}, kFromAnAngle{30, -55, 0};
constexpr float kMargin = 1.06f;

/// What the picture must hold, in the space of a camera that is turned that way.
Bounds ExtentSeenFrom(Quat view, const SceneObject& level) {
    std::optional<Bounds> all;
    for (const MeshRenderer* renderer : level.GetAllBelow<MeshRenderer>()) {
        const Mat4 toView = Compose({}, Inverse(view), Vec3(1)) * renderer->object().localToWorld();
        const Bounds own = renderer->localBounds().Transformed(toView);
        all ? all->Include(own) : void(all = own);
    }
    // Throws if the level has no mesh renderers at all.
    return all.value();
}

void Aim(Camera& camera, Quat view, const Layout& layout, const PieceFrame* focus, std::optional<float> zoom) {
    const Bounds all = ExtentSeenFrom(view, layout.level());
    const bool isZoomed = focus && zoom;
    const Vec3 middle = isZoomed ? Inverse(view) * focus->center() : all.center;
    // The position is worked out in the view's space and turned back into the world. It stands 2
    // in front of the nearest point, even when zoomed, so nothing falls behind the camera.
    camera.object().setPose(view * Vec3(middle.x, middle.y, all.min().z - 2), view);
    // Each view is square, so the larger extent decides: 10 by 6 gives 10.6.
    camera.orthographicSize = isZoomed ? *zoom : kMargin * std::max(all.extents.x, all.extents.y);
    // The 2 in front and another 2 behind the farthest point.
    camera.farClip = all.size().z + 4;
}

/// A canvas comes to life only in play, so the mode is switched for as long as it takes to make one.
SceneObject& WriteNames(const Course& course, const Camera& camera) {
    Scene::SetMode(Scene::Mode::EditorPlay);
    SceneObject& sheet = SceneObject::Create("Names");
    sheet.Add<Canvas>();
    for (const PieceFrame& frame : course.pieces) {
        // Turns and default names, which contain an @, get no label.
        if (frame.kind == "turn" || frame.name.find('@') != std::string::npos) continue;
        Text& label = *Resources::Require<Template>("author/Label")->Instantiate(&sheet).Get<Text>();
        label.setText(frame.name);
        const Vec2 pixel = camera.WorldToScreenPoint(frame.center());
        // From pixels to the canvas's own units, whose height is fixed whatever the size of the
        // picture.
        label.rectTransform().setAnchoredPosition(pixel * (Canvas::kHeight / static_cast<float>(Screen::height)));
    }
    Scene::SetMode(Scene::Mode::Edit);
    return sheet;
}

void Paste(const Bitmap& view, Bitmap& picture, int left) {
    // Row by row, because a row of the picture is twice as wide as one of the view. Both need the
    // same number of channels.
    for (int y = 0; y < view.height; ++y) std::copy_n(view.at(0, y), view.width * view.channels, picture.at(left, y));
}

} // namespace

Bitmap DrawPreview(const Layout& layout, const PreviewOptions& options) {
    const PieceFrame* focus = layout.course().Find(options.selected);
    if (!focus && !options.selected.empty()) throw ContentError("there is no piece named " + options.selected);
    if (focus && !options.isPlain) layout.HandleOf(*focus).DrawSelected();

    // Set before the views are drawn, as WriteNames scales by the height.
    Screen::width = Screen::height = options.size;
    SceneObject& studio = Resources::Require<Template>("author/Studio")->Instantiate();
    Camera& camera = *studio.GetBelow<Camera>();
    Bitmap picture(2 * options.size, options.size);
    for (const bool isFromAbove : {true, false}) {
        Aim(camera, FromEuler(isFromAbove ? kFromAbove : kFromAnAngle), layout, focus, options.zoom);
        // Made after Aim, since the labels are placed through the camera, and destroyed before the
        // second view, where they would be in the wrong places.
        SceneObject* names = isFromAbove && !options.isPlain ? &WriteNames(layout.course(), camera) : nullptr;
        Paste(Renderer::Capture(), picture, isFromAbove ? 0 : options.size);
        if (names) names->DestroyNow();
    }
    studio.DestroyNow();
    return picture;
}

} // namespace velk
