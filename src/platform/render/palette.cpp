/*
 * Finds colours by name, first in the palette that was enabled last and then in the default one.
 * Palettes join the roster when enabled and leave it when disabled, so disabling the latest brings
 * back the one before it.
 */
#include "platform/render/palette.h"

#include "platform/render/roster.h"
#include "platform/scene/fields.h"

namespace velk {

VELK_COMPONENT(Palette);

std::shared_ptr<Swatches> Swatches::Load(const std::string& name) {
    const auto document = Resources::ReadDocument(name);
    return document ? Decode(*document) : nullptr;
}

std::shared_ptr<Swatches> Swatches::Decode(const Value& document) {
    auto swatches = std::make_shared<Swatches>();
    for (const Value& entry : document.entries()) swatches->colors.emplace_back(entry.key(), As<Color>(entry));
    return swatches;
}

std::optional<Color> Swatches::Find(std::string_view name) const {
    // Entries keep the document's order, so the first of two with the same name wins.
    for (const auto& [swatch, color] : colors)
        if (swatch == name) return color;
    return std::nullopt;
}

std::optional<Color> Palette::Current(std::string_view swatch) {
    // A name that the latest palette lacks goes straight to the default, without a look at
    // palettes enabled earlier.
    if (const Palette* palette = Roster<Palette>::Latest(); palette && palette->colors)
        if (const auto color = palette->colors->Find(swatch)) return color;
    return Resources::Require<Swatches>("Palettes/Default")->Find(swatch);
}

void Palette::Describe(Fields& fields) {
    fields.Add("colors", colors);
}
void Palette::OnEnable() {
    Roster<Palette>::Join(this);
}
void Palette::OnDisable() {
    Roster<Palette>::Leave(this);
}

} // namespace velk
