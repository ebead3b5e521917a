/*
 * Puts each reported event, stamped with frame number and time, in front of the text already in
 * the box, then cuts the whole to 2000 bytes, so that the oldest entries drop off the end.
 */
#include "util/test_all_ui_events.h"

#include <fmt/core.h>

#include "platform/canvas/text.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"

namespace velk {

VELK_COMPONENT(TestAllUIEvents);

void TestAllUIEvents::Describe(Fields& fields) {
    fields.Add("textBox", textBox).Required();
    fields.Handler("NewEvent", this, &TestAllUIEvents::NewEvent);
}

void TestAllUIEvents::NewEvent(const std::string& eventDescription) {
    constexpr std::size_t kLongestText = 2000;
    const std::string text =
        fmt::format("({}){:.6f}: {}\n{}", Time::FrameCount(), Time::Real(), eventDescription, textBox->text());
    textBox->setText(text.substr(0, kLongestText));
}

} // namespace velk
