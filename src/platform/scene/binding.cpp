/*
 * Resolves handler names from content to components when a field is read, so that Invoke has no
 * search left to do. Writing names each receiver's object, from which reading can find the handler
 * again.
 */
#include "platform/scene/binding.h"

#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"

namespace velk {

void Binding::Invoke(SceneObject& sender, const Value& argument) const {
    // Content's own argument wins over the caller's. A call whose receiver is gone is skipped.
    for (const Call& call : calls)
        if (call.receiver)
            Fields(*call.receiver).Call(call.handler, call.argument.isNothing() ? argument : call.argument, &sender);
}

Binding::Call Binding::ReadCall(const Value& value, const Links& links) {
    SceneObject* start = links.holder;
    Value argument;
    if (value.isMap()) {
        value.AllowKeys({"call", "on", "with"});
        if (const Value* on = value.Find("on")) start = links.ReadObject(*on);
        if (const Value* with = value.Find("with")) argument = *with;
    }
    const Value& handler = value.isMap() ? value["call"] : value;
    // The nearest object wins, and on one object the first component that has the handler.
    for (const SceneObject* object = start; object; object = object->parent())
        for (const auto& component : object->components())
            if (Fields(*component).HasHandler(handler.text())) return {*component, handler.text(), argument};
    handler.Expected("the name of a handler on this object or above it");
}

void Codec<Binding>::Read(Binding& field, const Value& value, Links& links) {
    // Reading again replaces the calls instead of adding to them.
    field.calls.clear();
    if (value.isText() || value.isMap()) return field.calls.push_back(Binding::ReadCall(value, links));
    for (const Value& item : value.items()) field.calls.push_back(Binding::ReadCall(item, links));
}

Value Codec<Binding>::Write(Binding& field, Links& links) {
    Value list = Value::List();
    for (const Binding::Call& call : field.calls) {
        Value receiver = links.Write(call.receiver ? &call.receiver->object() : nullptr);
        // A call whose receiver cannot be written is left out, since without "on" it would be
        // searched for from the holder and might reach another component.
        if (receiver.isNothing()) continue;
        Value& written = list.Append(Value::Map());
        written.Append("call", Value(call.handler));
        written.Append("on", std::move(receiver));
        written.Append("with", call.argument);
    }
    return list;
}

} // namespace velk
