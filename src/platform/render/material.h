#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/enum_names.h"
#include "platform/scene/resources.h"

namespace velk {

class Shader;
class Texture;

enum class Blend { Opaque, Alpha, Additive };
VELK_ENUM(Blend, Opaque, Alpha, Additive)

/// A shader and the values of its properties: "Materials/Ice" is content/materials/Ice.yaml (see docs/rendering.md).
/// Every material has "_Color" (white), "_Saturation" (1) and "_MainTex" (none), unless it says otherwise.
class Material : public Resource {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    static std::shared_ptr<Material> Load(const std::string& name);
    /// From the form in which people write one. Throws a ContentError on any mistake.
    static std::shared_ptr<Material> Decode(const Value& document);
    Value Encode() const override;

    // A property that was never set reads as zero.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float number);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    /// What is added to the texture coordinates; that of "_MainTex" also moves a shader's own pattern.
    Vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vec2 offset);

    bool HasTag(std::string_view tag) const;
    /// Whether the two draw the same, as the copies of a material often do.
    bool IsAlike(const Material& other) const;

    std::shared_ptr<Shader> shader;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    std::vector<std::string> tags;

private:
    friend class Program;

    struct Property {
        std::string name;
        Vec4 numbers;       ///< A number, a vector, a colour, or a texture's offset.
        std::string swatch; ///< Where it is a colour of the current palette.
        std::shared_ptr<Texture> texture;

        Vec4 value() const;
        bool operator==(const Property&) const = default;
    };
    const Property& Find(std::string_view name) const;
    Property& FindOrAdd(std::string_view name);
    void ReadProperty(const Value& entry);

    std::vector<Property> properties;
};

} // namespace velk
