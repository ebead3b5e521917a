#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velk {

class Text;

/// For test screens: lists the events that controls report to it, the newest first.
class TestAllUIEvents : public Component {
public:
    void NewEvent(const std::string& eventDescription);

    void Describe(Fields& fields) override;

    Ref<Text> textBox;
};

} // namespace velk
