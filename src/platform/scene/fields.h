#pragma once

#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/scene/codec.h"

namespace velk {

/// One declared field. The limits apply to what people write.
class Field {
public:
    Field& Between(double low, double high) {
        lowest = low;
        highest = high;
        return *this;
    }
    Field& AtLeast(double low) { return Between(low, highest); }
    Field& Required() {
        required = true;
        return *this;
    }

private:
    friend class Fields;
    void CheckRange(const Value& value) const;

    std::string_view name;
    void* target;
    void (*read)(void* target, const Value&, Links&);
    Value (*write)(void* target, Links&);
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
    bool required = false;
};

/// The fields and handlers of a component, or of any struct with a `Describe`. That one list drives loading, baking,
/// copying and range checks.
class Fields {
public:
    template <class Described>
    explicit Fields(Described& described) {
        described.Describe(*this);
    }

    /// The name must be a literal.
    template <class T>
    Field& Add(std::string_view name, T& target) {
        Field& field = fields.emplace_back();
        field.name = name;
        field.target = &target;
        field.read = [](void* at, const Value& value, Links& links) {
            Codec<T>::Read(*static_cast<T*>(at), value, links);
        };
        field.write = [](void* at, Links& links) { return Codec<T>::Write(*static_cast<T*>(at), links); };
        return field;
    }

    /// Lets buttons, messages and delayed calls reach a method by name. It takes nothing, or the object that calls it
    /// (as `SceneObject&`), or one plain value.
    template <class Owner, class Base, class... Parameter>
    void Handler(std::string_view name, Owner* owner, void (Base::*method)(Parameter...)) {
        handlers.push_back(
            {name, [owner, method]([[maybe_unused]] const Value& argument, [[maybe_unused]] SceneObject* sender) {
                 (owner->*method)(Argument<Parameter>(argument, sender)...);
             }});
    }
    void Handler(std::string_view name, std::function<void()> handler);

    /// Sets the fields that the map names. An unknown key is an error.
    void Read(const Value& map, Links& links) const;
    /// The same where nothing refers to an object.
    void Read(const Value& map) const;
    Value Write(Links& links) const;
    bool Has(std::string_view field) const;

    bool HasHandler(std::string_view name) const;
    /// Returns whether there is such a handler.
    bool Call(std::string_view name, const Value& argument = {}, SceneObject* sender = nullptr) const;

private:
    struct NamedHandler {
        std::string_view name;
        std::function<void(const Value&, SceneObject*)> call;
    };

    template <class Parameter>
    static decltype(auto) Argument(const Value& argument, SceneObject* sender) {
        if constexpr (std::same_as<Parameter, SceneObject&>)
            return Sender(sender);
        else
            return As<std::decay_t<Parameter>>(argument);
    }
    static SceneObject& Sender(SceneObject* sender);
    [[noreturn]] void FailOnUnknown(const Value& entry) const;

    std::vector<Field> fields;
    std::vector<NamedHandler> handlers;
};

/// A struct that describes itself is a field too.
template <class T>
requires requires(T& described, Fields& fields) {
    described.Describe(fields);
}
struct Codec<T> {
    static void Read(T& field, const Value& value, Links& links) { Fields(field).Read(value, links); }
    static Value Write(T& field, Links& links) { return Fields(field).Write(links); }
};

} // namespace velk
