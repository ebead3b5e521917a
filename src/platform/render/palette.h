#pragma once

#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace velk {

/// Colours by name, which materials take in place of colours of their own: "Palettes/Arena3" is
/// content/palettes/Arena3.yaml. Those that it leaves out come from "Palettes/Default".
class Swatches : public Resource {
public:
    static std::shared_ptr<Swatches> Load(const std::string& name);
    static std::shared_ptr<Swatches> Decode(const Value& document);

    std::optional<Color> Find(std::string_view name) const;

private:
    std::vector<std::pair<std::string, Color>> colors;
};

/// Colours the whole scene while it is enabled: `Palette: {colors: Palettes/Arena3}` on a level's root.
class Palette : public Component {
public:
    static constexpr bool kRunsInEditMode = true;

    /// Nothing for a name that no palette has.
    static std::optional<Color> Current(std::string_view swatch);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Swatches> colors;
};

} // namespace velk
