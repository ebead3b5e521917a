#pragma once

#include <functional>
#include <vector>

#include "platform/canvas/canvas_rect.h"
#include "platform/core/color.h"

namespace velk {

class Camera;
class Painter;

/// What an object takes over from the groups, clips and buttons at and above it.
struct Inherited {
    Color tint = kWhite;
    Rect clip; ///< In the world; at most the canvas itself.
    /// A button's look may scale a picture without moving its objects: a point is drawn at point * zoom + shift.
    float zoom = 1;
    Vec2 shift;
    bool takesPointer = true;
};

/// The root of a two-dimensional interface. What is below it is drawn parents first, and siblings in their order.
/// One unit of the world is one canvas unit. A canvas below another is drawn and hit on its own.
class Canvas : public CanvasElement {
public:
    /// On the screen it is this high, and as wide as the screen's shape demands.
    static constexpr float kHeight = 1536;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// The live canvases that cover the screen, from back to front.
    static std::vector<Canvas*> OnScreen() { return ShownBy(nullptr); }

    Vec2 ToScreen(Vec2 worldPoint) const;
    Vec2 ToWorld(Vec2 screenPoint) const;

    /// Visits the active objects in drawing order, passing over those in a group that has faded out.
    void Walk(const std::function<void(SceneObject&, const Inherited&)>& visit) const;

    /// A higher one lies in front.
    int order = 0;
    /// With a camera it is no part of the screen: it fills that camera's picture, and has the size of its rectangle.
    Ref<Camera> camera;

private:
    static void PaintAll(Painter& painter, const Camera* camera);
    static std::vector<Canvas*> ShownBy(const Camera* camera);
};

/// Fades or locks an object with all that is below it.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    float alpha = 1;
    bool interactable = true; ///< Off, the buttons below are as if each were not interactable.
    bool takesPointer = true; ///< Off, fingers pass through.
};

/// Hides whatever below it leaves its upright rectangle, from the eye and from the finger.
class Clip : public CanvasElement {};

} // namespace velk
