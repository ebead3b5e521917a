/*
 * Walks the tree of each canvas and paints the graphics it meets. The first canvas created hooks
 * PaintAll to the renderer's overlay event, and PaintAll then takes the canvases of the given
 * camera from back to front. Walk carries an Inherited state from parent to child, to which live
 * groups, clips, buttons and button faces add their part, so every visitor sees the same tint,
 * clip and zoom for an object.
 */
#include "platform/canvas/canvas.h"

#include "platform/canvas/button.h"
#include "platform/canvas/canvas_painter.h"
#include "platform/canvas/graphic.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"

namespace velk {

VELK_COMPONENT(Canvas);
VELK_COMPONENT(CanvasGroup);
VELK_COMPONENT(Clip);

namespace {

struct Canvases : FrameSystem, Tracked {
    std::vector<Ref<Canvas>> all;
};

void TakeOver(const Button& button, Inherited& state) {
    const Button::Look look = button.look();
    state.tint = state.tint * look.tint;
    if (look.scale == 1) return;
    // Keeps the button's centre where it is drawn while all else closes in on it. With the centre
    // at x 100, a scale of 0.95 and nothing inherited, shift becomes 5 and zoom 0.95: 100 stays at
    // 100, and 200 is drawn at 195. The shift needs the zoom from before this button, so it comes
    // first.
    state.shift += button.rectTransform().WorldArea().center() * (1 - look.scale) * state.zoom;
    state.zoom *= look.scale;
}

void TakeOver(const Component& component, Inherited& state) {
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
        state.tint.a *= group->alpha;
        state.takesPointer &= group->takesPointer;
    } else if (const auto* clip = dynamic_cast<const Clip*>(&component)) {
        state.clip = state.clip.Within(clip->rectTransform().WorldArea());
    } else if (const auto* button = dynamic_cast<const Button*>(&component)) {
        TakeOver(*button, state);
    } else if (const auto* face = dynamic_cast<const ButtonFace*>(&component); face && face->button) {
        TakeOver(*face->button, state);
    }
}

// The state is passed by value: what a child adds reaches its own children but not its siblings.
void WalkFrom(SceneObject& object, Inherited state, const std::function<void(SceneObject&, const Inherited&)>& visit) {
    for (const auto& component : object.components())
        if (component->isLive()) TakeOver(*component, state);
    // Alpha is only multiplied on the way down, so nothing below could show again and the whole
    // branch is left out.
    if (state.tint.a <= 0) return;
    visit(object, state);
    for (int i = 0; i < object.childCount(); ++i)
        if (SceneObject& child = object.child(i); child.isActive() && !child.Get<Canvas>())
            WalkFrom(child, state, visit);
}

} // namespace

void Canvas::Describe(Fields& fields) {
    fields.Add("order", order);
    fields.Add("camera", camera);
}

void Canvas::OnCreate() {
    // A screen of 1920 by 1080 gives a width of 1536 * 1920 / 1080, about 2731 units.
    if (!camera) rectTransform().setSize({kHeight * Screen::size().x / Screen::size().y, kHeight});
    Canvases& canvases = Scene::System<Canvases>();
    // Entries are not taken out here, even when their canvas is gone, so the list is empty just
    // once and the handler is added once.
    if (canvases.all.empty()) Renderer::OverlayEvent.Add(&canvases, &Canvas::PaintAll);
    canvases.all.emplace_back(this);
}

std::vector<Canvas*> Canvas::ShownBy(const Camera* camera) {
    std::vector<Canvas*> shown;
    for (Canvas* canvas : Scene::System<Canvases>().all)
        if (canvas && canvas->isLive() && canvas->camera == camera) shown.push_back(canvas);
    // Being stable, the sort leaves canvases of equal order as they were created, the later one in
    // front.
    std::ranges::stable_sort(shown, {}, &Canvas::order);
    return shown;
}

Vec2 Canvas::ToScreen(Vec2 worldPoint) const {
    const Rect whole = rectTransform().WorldArea();
    // On a canvas from -500 to 500, x 250 is a share of 0.75, which is pixel 1440 of 1920.
    return (worldPoint - whole.min) / whole.size * Screen::size();
}

Vec2 Canvas::ToWorld(Vec2 screenPoint) const {
    const Rect whole = rectTransform().WorldArea();
    return whole.min + screenPoint / Screen::size() * whole.size;
}

void Canvas::Walk(const std::function<void(SceneObject&, const Inherited&)>& visit) const {
    WalkFrom(object(), {.clip = rectTransform().WorldArea()}, visit);
}

void Canvas::PaintAll(Painter& painter, const Camera* camera) {
    for (const Canvas* canvas : ShownBy(camera)) {
        const Rect whole = canvas->rectTransform().WorldArea();
        canvas->Walk([&](const SceneObject& object, const Inherited& state) {
            for (const auto& component : object.components()) {
                const auto* graphic = dynamic_cast<const Graphic*>(component.get());
                if (!graphic || !graphic->isLive()) continue;
                CanvasPainter placed(painter, whole, object.localToWorld(), state, graphic->tint());
                graphic->Paint(placed);
            }
        });
    }
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Add("alpha", alpha).Between(0, 1);
    fields.Add("interactable", interactable);
    fields.Add("takesPointer", takesPointer);
}

} // namespace velk
