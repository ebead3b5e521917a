/*
 * Lists the buttons and texts of the canvases on the screen by the same walk that painting uses,
 * so faded and inactive branches are left out alike. Buttons are also put to the pointer's own hit
 * test.
 */
#include "platform/canvas/canvas_survey.h"

#include "platform/canvas/pointer_events.h"
#include "platform/canvas/text.h"

namespace velk {

std::vector<CanvasSurvey::Pressable> CanvasSurvey::Buttons() {
    std::vector<Pressable> buttons;
    if (!PointerEvents::areOn()) return buttons;
    for (const Canvas* canvas : Canvas::OnScreen()) {
        canvas->Walk([&](const SceneObject& object, const Inherited& state) {
            auto* button = object.Get<Button>();
            if (!button || !button->isUsable()) return;
            const Vec2 center = button->rectTransform().WorldArea().center();
            // The hit test must come back with this very button; one whose centre is covered by
            // another target is left out.
            if (state.clip.Contains(center) && PointerTarget::At(canvas->ToScreen(center)).button == button)
                buttons.push_back({button, canvas->ToScreen(center)});
        });
    }
    return buttons;
}

std::vector<std::string> CanvasSurvey::Texts() {
    std::vector<std::string> texts;
    for (const Canvas* canvas : Canvas::OnScreen()) {
        canvas->Walk([&](const SceneObject& object, const Inherited& state) {
            const auto* text = object.Get<Text>();
            if (!text || !text->isLive() || text->text().empty() || text->color().a * text->tint().a <= 0) return;
            const Rect area = text->rectTransform().WorldArea();
            // The centre is tested on its own because a text whose rectangle has no size would
            // always give an empty overlap.
            if (state.clip.Contains(area.center()) || !state.clip.Within(area).isEmpty()) texts.push_back(text->text());
        });
    }
    return texts;
}

} // namespace velk
