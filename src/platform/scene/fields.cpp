/*
 * Loads and writes a struct through its list of named fields, and calls its handlers by name.
 * Reading goes entry by entry over the map: it finds the field, decodes into the target and then
 * checks the limits; missing required fields are looked for last. Writing walks the same list, so
 * both directions use the same names.
 */
#include "platform/scene/fields.h"

#include <fmt/format.h>

namespace velk {

void Field::CheckRange(const Value& value) const {
    // Leaving early also spares fields without limits from the call to real() below, as their
    // values need not be numbers.
    if (std::isinf(lowest) && std::isinf(highest)) return;
    if (value.isList()) {
        for (const Value& item : value.items()) CheckRange(item);
    } else if (value.real() < static_cast<float>(lowest) || value.real() > static_cast<float>(highest)) {
        value.Expected(std::isinf(highest) ? fmt::format("at least {:g}", lowest)
                                           : fmt::format("a number from {:g} to {:g}", lowest, highest));
    }
}

void Fields::Handler(std::string_view name, std::function<void()> handler) {
    handlers.push_back({name, [handler = std::move(handler)](const Value&, SceneObject*) { handler(); }});
}

void Fields::Read(const Value& map, Links& links) const {
    for (const Value& entry : map.entries()) {
        const auto field = std::ranges::find(fields, entry.key(), &Field::name);
        if (field == fields.end()) FailOnUnknown(entry);
        field->read(field->target, entry, links);
        // The target already holds the value when this check fails.
        if (entry.isAuthored()) field->CheckRange(entry);
    }
    // Only a map that people wrote must be complete; others may lack a required field.
    if (!map.isAuthored()) return;
    for (const Field& field : fields)
        if (field.required && map[field.name].isNothing()) map[field.name].Expected("a value");
}

void Fields::Read(const Value& map) const {
    // These links have no holder and no numbered objects, so a field that names an object fails
    // here.
    Links none;
    Read(map, none);
}

void Fields::FailOnUnknown(const Value& entry) const {
    std::vector<std::string_view> names;
    for (const Field& field : fields) names.push_back(field.name);
    entry.Fail(names.empty() ? "unknown key; expected none"
                             : fmt::format("unknown key; expected one of {}", fmt::join(names, ", ")));
}

Value Fields::Write(Links& links) const {
    Value map = Value::Map();
    // Fields that still hold their default are written too, in the order of their declaration.
    for (const Field& field : fields) map.Append(std::string(field.name), field.write(field.target, links));
    return map;
}

bool Fields::Has(std::string_view field) const {
    return std::ranges::find(fields, field, &Field::name) != fields.end();
}

bool Fields::HasHandler(std::string_view name) const {
    return std::ranges::find(handlers, name, &NamedHandler::name) != handlers.end();
}

bool Fields::Call(std::string_view name, const Value& argument, SceneObject* sender) const {
    const auto handler = std::ranges::find(handlers, name, &NamedHandler::name);
    if (handler == handlers.end()) return false;
    handler->call(argument, sender);
    return true;
}

SceneObject& Fields::Sender(SceneObject* sender) {
    if (!sender) throw std::logic_error("a handler that wants its sender was called without one");
    return *sender;
}

} // namespace velk
