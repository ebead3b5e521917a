/*
 * Keeps a list of the controls called for and draws it over the screen from the renderer's overlay
 * event. SampleInput empties the list, so a control stays visible only while its call is repeated.
 * Button answers from the input at the moment of the call and does not wait for the painting.
 */
#include "platform/canvas/instant_controls.h"

#include "platform/canvas/canvas_painter.h"
#include "platform/canvas/font.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace velk {
namespace {

constexpr std::string_view kFont = "Fonts/Medium";
constexpr float kTextSize = 14;
constexpr Color kButtonColor = kBlack.WithAlpha(0.7f);

class Controls : public FrameSystem, public Tracked {
public:
    struct Control {
        Rect area;
        std::string text;
        TextStyle::Align align;
        Color ground;
    };

    Controls() { Renderer::OverlayEvent.Add(this, &Controls::Paint); }
    void SampleInput() override { called.clear(); }

    std::vector<Control> called;

private:
    void Paint(Painter& painter, const Camera* camera) {
        // Painting does not empty the list, so without this test the controls would be drawn again
        // for each camera that the event reports.
        if (camera || called.empty()) return;
        // Loaded at the first painting that has something to show, so a program that calls no
        // controls does not load it here.
        if (!font) font = Resources::Require<Font>(kFont);
        const Rect screen{{}, Screen::size()};
        CanvasPainter placed(painter, screen, Mat4(), {.clip = screen}, kWhite);
        for (const Control& control : called) {
            const TextStyle style{.font = font, .size = kTextSize, .align = control.align};
            placed.Picture(control.area, nullptr, {}, control.ground);
            placed.Letters(TextLayout::Of(control.text, style, control.area), *font, kWhite);
        }
    }

    std::shared_ptr<Font> font;
};

} // namespace

void InstantControls::Label(Rect area, std::string text, TextStyle::Align align) {
    // A clear ground lets labels and buttons share one way of painting.
    Scene::System<Controls>().called.push_back({area, std::move(text), align, kClear});
}

bool InstantControls::Button(Rect area, std::string text) {
    Scene::System<Controls>().called.push_back({area, std::move(text), TextStyle::Align::center, kButtonColor});
    const auto presses = [&](const Touch& touch) {
        // Only the start of a touch counts: a finger that is held, or slides in from outside, does
        // not press again.
        return touch.phase == Touch::Phase::Began && area.Contains(touch.position);
    };
    return std::ranges::any_of(Input::touches(), presses) ||
           (Input::WentDown(MouseButton::Left) && area.Contains(Input::mousePosition()));
}

} // namespace velk
