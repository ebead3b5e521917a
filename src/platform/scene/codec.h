#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/enum_names.h"
#include "platform/core/layer_mask.h"
#include "platform/core/ref.h"
#include "platform/scene/links.h"
#include "platform/scene/resources.h"

namespace velk {

/// How a field of type T is read from a document and written to one. Specialise it to teach content a new type.
template <class T>
struct Codec;

/// Types that refer to nothing.
template <class T>
concept PlainField = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Vec4> || std::same_as<T, Quat> || std::same_as<T, Color> || std::same_as<T, LayerMask>;

/// A vector is a list, or one number for all its axes. A rotation is three angles. A colour is "#rrggbb", "#rrggbbaa"
/// or a list of three or four numbers. A layer mask is a list of layers, or "all".
template <PlainField T>
T As(const Value& value);
template <PlainField T>
Value ToValue(const T& plain);

template <class Enum>
requires std::is_enum_v<Enum> Enum As(const Value& value) {
    const auto named = EnumNamed<Enum>(value.text());
    if (!named) value.Expected("one of " + std::string(NamesOf(Enum{}).all));
    return *named;
}

template <PlainField T>
struct Codec<T> {
    static void Read(T& field, const Value& value, Links&) { field = As<T>(value); }
    static Value Write(T& field, Links&) { return ToValue(field); }
};

template <class Enum>
requires std::is_enum_v<Enum>
struct Codec<Enum> {
    static void Read(Enum& field, const Value& value, Links&) { field = As<Enum>(value); }
    static Value Write(Enum& field, Links&) { return Value(std::string(NameOf(field))); }
};

template <>
struct Codec<Ref<SceneObject>> {
    static void Read(Ref<SceneObject>& field, const Value& value, Links& links);
    static Value Write(Ref<SceneObject>& field, Links& links) { return links.Write(field.get()); }
};

/// A component, named by its object.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& field, const Value& value, Links& links) {
        const auto accepts = [](const Component& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; };
        field = static_cast<T*>(links.ReadComponent(value, accepts));
    }
    static Value Write(Ref<T>& field, Links& links) { return links.Write(static_cast<Component*>(field.get())); }
};

/// A resource, which T may hold as const.
template <class T>
struct Codec<std::shared_ptr<T>> {
    using Kind = std::remove_const_t<T>;

    static void Read(std::shared_ptr<T>& field, const Value& value, Links& links) {
        field = nullptr;
        if (value.isNothing()) return;
        if (value.isText()) field = Resources::Load<Kind>(value.text());
        if (value.isList()) field = std::dynamic_pointer_cast<Kind>(links.ReadHeldResource(value));
        if constexpr (requires { Kind::Decode(value); })
            if (value.isMap()) field = Kind::Decode(value);
        if (!field) value.Expected("the name of a resource that exists");
    }
    static Value Write(std::shared_ptr<T>& field, Links& links) {
        return links.Write(std::const_pointer_cast<Kind>(field));
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& field, const Value& value, Links& links) {
        field.reset();
        if (!value.isNothing()) Codec<T>::Read(field.emplace(), value, links);
    }
    static Value Write(std::optional<T>& field, Links& links) {
        return field ? Codec<T>::Write(*field, links) : Value();
    }
};

/// What lists of any length and of a fixed one share.
template <class List>
struct ListCodec {
    using Item = Codec<typename List::value_type>;

    static void Read(List& field, const Value& value, Links& links) {
        if constexpr (requires { field.clear(); }) field = List(value.items().size());
        if (field.size() != value.items().size()) value.Expected("a list of " + std::to_string(field.size()));
        for (std::size_t i = 0; i < field.size(); ++i) Item::Read(field[i], value.items()[i], links);
    }
    static Value Write(List& field, Links& links) {
        Value list = Value::List();
        for (auto& item : field) list.Append(Item::Write(item, links));
        return list;
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> : ListCodec<std::array<T, Size>> {};

} // namespace velk
