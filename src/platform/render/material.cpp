/*
 * Turns a written document into a shader with a list of named properties, and back again. Decode
 * builds the material with its defaults and then lets ReadProperty overwrite or add to them.
 * Getters and setters all go through Find and FindOrAdd, so a property's place in the list is
 * settled when it is first set.
 */
#include "platform/render/material.h"

#include "platform/render/palette.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/codec.h"

namespace velk {
namespace {

// A name that yields nothing is reported through the value that held it, so that the message can
// point at the mistake in the document.
template <class T>
std::shared_ptr<T> Named(const Value& name, std::string_view what) {
    auto resource = Resources::Load<T>(name.text());
    if (!resource) name.Expected(what);
    return resource;
}

Vec4 ReadNumbers(const Value& list) {
    // Checked before the loop, which would otherwise write past the last axis.
    if (list.items().size() > 4) list.Expected("at most four numbers");
    Vec4 numbers;
    int axis = 0;
    for (const Value& item : list.items()) numbers[axis++] = item.real();
    return numbers;
}

} // namespace

// These come before anything that Decode reads, so a document's own "_Color" or "_Saturation"
// replaces the default.
Material::Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {
    SetColor("_Color", kWhite);
    SetFloat("_Saturation", 1);
}

std::shared_ptr<Material> Material::Load(const std::string& name) {
    const auto document = Resources::ReadDocument(name);
    return document ? Decode(*document) : nullptr;
}

std::shared_ptr<Material> Material::Decode(const Value& document) {
    // The shader is looked up first, wherever it stands in the document, because ReadProperty asks
    // it which properties it declares.
    auto material = std::make_shared<Material>(Named<Shader>(document["shader"], "the name of a shader"));
    for (const Value& entry : document.entries()) {
        if (entry.key() == "blend") {
            material->blend = As<Blend>(entry);
        } else if (entry.key() == "twoSided") {
            material->twoSided = entry.flag();
        } else if (entry.key() == "tags") {
            for (const Value& tag : entry.items()) material->tags.push_back(tag.text());
        } else if (entry.key() != "shader") {
            material->ReadProperty(entry);
        }
    }
    return material;
}

// The form of the value decides its meaning: a map is a texture, a list is up to four numbers, "#"
// starts a colour, a letter starts a palette name, and anything else must be a number.
void Material::ReadProperty(const Value& entry) {
    if (entry.isAuthored() && !shader->Declares(entry.key())) entry.Fail("the shader has no such property");
    Property& property = FindOrAdd(entry.key());
    if (entry.isMap()) {
        entry.AllowKeys({"texture", "offset", "repeats", "mipmaps"});
        property.texture = Named<Texture>(entry["texture"], "the name of a texture");
        if (const Value* offset = entry.Find("offset")) property.numbers = ReadNumbers(*offset);
        if (const Value* repeats = entry.Find("repeats")) property.texture->sampling.repeats = repeats->flag();
        if (const Value* mipmaps = entry.Find("mipmaps")) property.texture->sampling.mipmaps = mipmaps->flag();
    } else if (entry.isList()) {
        property.numbers = ReadNumbers(entry);
    } else if (entry.text().starts_with('#')) {
        property.numbers = As<Color>(entry).channels();
    } else if (std::isalpha(static_cast<unsigned char>(entry.text()[0]))) {
        if (!Palette::Current(entry.text())) entry.Expected("a colour of the palette");
        property.swatch = entry.text();
    } else {
        // The number fills all four axes, as in SetFloat, so 0.5 is stored as (0.5, 0.5, 0.5, 0.5)
        // and GetFloat can read x.
        property.numbers = Vec4(entry.real());
    }
}

Value Material::Encode() const {
    Value document = Value::Map();
    document.Set("shader", Value(shader->resourceName()));
    document.Set("blend", Value(std::string(NameOf(blend))));
    document.Set("twoSided", Value::Of(twoSided));
    Value& tagList = document.Set("tags", Value::List());
    for (const std::string& tag : tags) tagList.Append(Value(tag));
    for (const Property& property : properties) {
        // A palette colour is stored by name, not by its present channels, so that it still
        // follows the palette after loading.
        Value value = property.swatch.empty() ? ToValue(property.numbers) : Value(property.swatch);
        if (property.texture) {
            // With a texture, the numbers are its offset, so they move inside the map where
            // ReadProperty looks for them.
            Value withTexture = Value::Map();
            withTexture.Set("texture", Value(property.texture->resourceName()));
            withTexture.Set("offset", std::move(value));
            value = std::move(withTexture);
        }
        document.Set(property.name, std::move(value));
    }
    return document;
}

// Textures and shaders are compared by pointer, and properties in the order in which they were
// first set.
bool Material::IsAlike(const Material& other) const {
    return shader == other.shader && blend == other.blend && twoSided == other.twoSided && tags == other.tags &&
           properties == other.properties;
}

// The palette is asked at every call, so a change of palette shows without touching the material.
// A name that the current palette lacks gives white.
Vec4 Material::Property::value() const {
    return swatch.empty() ? numbers : Palette::Current(swatch).value_or(kWhite).channels();
}

// An unknown name gets one shared empty property, so getters need no check of their own.
const Material::Property& Material::Find(std::string_view name) const {
    static const Property unset;
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? unset : *found;
}

// Adding may move the whole list, so the reference holds only until the next property is added.
Material::Property& Material::FindOrAdd(std::string_view name) {
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? properties.emplace_back(Property{std::string(name)}) : *found;
}

Color Material::GetColor(std::string_view property) const {
    return Color::From(Find(property).value());
}
// Assigns a whole new property, which also clears the swatch; if that stayed, value() would go on
// answering with the palette's colour.
void Material::SetColor(std::string_view property, Color color) {
    FindOrAdd(property) = {std::string(property), color.channels()};
}

float Material::GetFloat(std::string_view property) const {
    return Find(property).numbers.x;
}
void Material::SetFloat(std::string_view property, float number) {
    FindOrAdd(property) = {std::string(property), Vec4(number)};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    return Find(property).texture;
}
// Only the texture changes, so an offset that was set earlier stays.
void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    FindOrAdd(property).texture = std::move(texture);
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    return Vec2(Find(property).numbers);
}
void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    FindOrAdd(property).numbers = Vec4(offset, 0, 0);
}

bool Material::HasTag(std::string_view tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

} // namespace velk
