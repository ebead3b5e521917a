#pragma once

#include <string>
#include <vector>

#include "platform/scene/codec.h"

namespace velk {

/// A field that names handlers to call, such as a button's `onClick`. A name that nothing handles fails the bake.
///
///     onClick: OnButtonOk                                  # on this object or the nearest ancestor that handles it
///     onClick: {call: OnPage, with: 2, on: dialogHelp}     # with an argument; on another object
///     onClick: [TouchCatch, OnButtonPause]                 # several, in order
class Binding {
public:
    /// `argument` goes to the handlers for which content gives none.
    void Invoke(SceneObject& sender, const Value& argument = {}) const;
    bool empty() const { return calls.empty(); }

private:
    friend struct Codec<Binding>;

    struct Call {
        Ref<Component> receiver;
        std::string handler;
        Value argument;
    };
    static Call ReadCall(const Value& value, const Links& links);

    std::vector<Call> calls;
};

template <>
struct Codec<Binding> {
    static void Read(Binding& field, const Value& value, Links& links);
    static Value Write(Binding& field, Links& links);
};

} // namespace velk
