/*
 * Converts the plain field types to and from document values. The helpers for vectors, rotations,
 * colours and masks accept several spellings, while writing uses one list form for each. Input
 * that fits no spelling ends in Expected, called on the offending value so that the error can
 * point at it. The As and ToValue specialisations tie each type to its helper, and Codec in the
 * header calls them.
 */
#include "platform/scene/codec.h"

#include <charconv>

#include "platform/scene/scene_object.h"

namespace velk {
namespace {

template <class Vector>
Vector ReadVector(const Value& value) {
    // A lone number counts as text here, so 2 read as a Vec3 gives (2, 2, 2).
    if (value.isText()) return Vector(value.real());
    if (!value.isList() || std::ssize(value.items()) != Vector::length())
        value.Expected("a list of " + std::to_string(Vector::length()) + " numbers");
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = value.items()[axis].real();
    return vector;
}

template <class Vector>
Value WriteVector(Vector vector) {
    Value list;
    for (int axis = 0; axis < Vector::length(); ++axis) list.Append(Value::Of(vector[axis]));
    return list;
}

bool IsListOf(const Value& value, std::size_t size) {
    // The kind is tested first, so items() is not asked of a text or a map.
    return value.isList() && value.items().size() == size;
}

/// The tree's writer keeps all four numbers, because angles would not read back exactly.
Quat ReadRotation(const Value& value) {
    // Four numbers are a quaternion; anything else must be angles, or one number for all three.
    if (!IsListOf(value, 4)) return FromEuler(ReadVector<Vec3>(value));
    const auto parts = ReadVector<Vec4>(value);
    // Documents keep w last, as ToValue writes it, but the constructor takes it first.
    return {parts.w, parts.x, parts.y, parts.z};
}

Color ReadColor(const Value& value) {
    // Three numbers make an opaque colour.
    if (IsListOf(value, 3)) return Color::From(Vec4(ReadVector<Vec3>(value), 1));
    if (IsListOf(value, 4)) return Color::From(ReadVector<Vec4>(value));
    // A value that is not text becomes an empty string, which then fails the length test below
    // instead of a conversion.
    std::string hex = value.isText() ? value.text() : "";
    if (hex.size() == 7) hex += "ff";
    std::uint32_t bits = 0;
    // The length is checked first, because the later tests index up to hex[9]. Comparing the end
    // pointer rejects a stray letter: "#12g456" stops at the g.
    if (hex.size() != 9 || hex[0] != '#' || std::from_chars(&hex[1], &hex[9], bits, 16).ptr != &hex[9])
        value.Expected("a colour such as \"#ffcc00\", in quotes");
    // "#ffcc00" has become ffcc00ff by now, which splits into 255, 204, 0 and 255, and so into 1,
    // 0.8, 0 and 1.
    return Color::From(Vec4(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255) / 255.f);
}

LayerMask ReadMask(const Value& value) {
    if (value.isText() && value.text() == "all") return LayerMask::All();
    LayerMask mask;
    for (const Value& layer : value.items()) {
        // Checked before Of is asked for the layer's bit. Naming a layer twice does no harm, as
        // the bits are merged.
        if (!LayerMask::All().Has(layer.integer())) layer.Expected("a layer from 0 to 31");
        mask.bits |= LayerMask::Of(layer.integer()).bits;
    }
    return mask;
}

Value WriteMask(LayerMask mask) {
    // Begun as a list, so that a mask without layers is written as an empty list and not as
    // nothing. A full mask is written layer by layer, not as "all".
    Value list = Value::List();
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
        if (mask.Has(layer)) list.Append(Value::Of(layer));
    return list;
}

} // namespace

// clang-format off
template <> bool As(const Value& value) { return value.flag(); }
template <> int As(const Value& value) { return value.integer(); }
template <> float As(const Value& value) { return value.real(); }
template <> double As(const Value& value) { return value.number(); }
template <> std::string As(const Value& value) { return value.text(); }
template <> Vec2 As(const Value& value) { return ReadVector<Vec2>(value); }
template <> Vec3 As(const Value& value) { return ReadVector<Vec3>(value); }
template <> Vec4 As(const Value& value) { return ReadVector<Vec4>(value); }
template <> Quat As(const Value& value) { return ReadRotation(value); }
template <> Color As(const Value& value) { return ReadColor(value); }
template <> LayerMask As(const Value& value) { return ReadMask(value); }

template <> Value ToValue(const bool& plain) { return Value::Of(plain); }
template <> Value ToValue(const int& plain) { return Value::Of(plain); }
template <> Value ToValue(const float& plain) { return Value::Of(plain); }
template <> Value ToValue(const double& plain) { return Value::Of(plain); }
template <> Value ToValue(const std::string& plain) { return Value(plain); }
template <> Value ToValue(const Vec2& plain) { return WriteVector(plain); }
template <> Value ToValue(const Vec3& plain) { return WriteVector(plain); }
template <> Value ToValue(const Vec4& plain) { return WriteVector(plain); }
template <> Value ToValue(const Quat& plain) { return WriteVector(Vec4(plain.x, plain.y, plain.z, plain.w)); }
template <> Value ToValue(const Color& plain) { return WriteVector(plain.channels()); }
template <> Value ToValue(const LayerMask& plain) { return WriteMask(plain); }
// clang-format on

void Codec<Ref<SceneObject>>::Read(Ref<SceneObject>& field, const Value& value, Links& links) {
    // Unlike the plain types above, a reference needs Links to find its target.
    field = links.ReadObject(value);
}

} // namespace velk
