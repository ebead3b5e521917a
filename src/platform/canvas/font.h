#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/bitmap.h"
#include "platform/scene/resources.h"

namespace velk {

class Texture;

/// A typeface: "Fonts/Bold" is the baked file Fonts/Bold.ttf. Its measures are for a size of 1.
class Font : public Resource {
public:
    /// The distance field of a letter, from which it is drawn at any size.
    struct Stencil {
        const Texture* sheet = nullptr;
        Rect part; ///< A share of the sheet.
        Rect area; ///< From the letter's origin; empty for a blank.
    };

    static std::shared_ptr<Font> Load(const std::string& name);
    /// Throws a ContentError that names `file` unless the bytes are a font of outlines.
    Font(std::string bytes, std::string file);
    ~Font() override;

    float lineHeight() const;
    float capitalHeight() const { return capitalHeight_; }
    float digitAdvance() const { return digitAdvance_; } ///< That of the widest digit.
    float Advance(char32_t code) const;
    float Kerning(char32_t left, char32_t right) const;

    /// Made at first use. `growth` thickens the letter all round, as far as its field reaches.
    const Stencil& StencilOf(char32_t code, float growth);
    /// Has the letter's field made meanwhile, which takes some milliseconds, for a text that will show it.
    void Prepare(char32_t code);

private:
    struct Face;
    class Workshop;
    /// A letter's field as the typeface gives it, of no growth; empty for a blank.
    struct Field {
        Bitmap distances;
        Vec2 corner; ///< From the letter's origin, in pixels of the field.
    };

    const Field& FieldOf(char32_t code);
    Stencil MakeStencil(char32_t code, int growth);
    /// Finds room for the field on a sheet.
    Stencil Shelve(const Bitmap& field);

    std::unique_ptr<Face> face;
    float capitalHeight_ = 0, digitAdvance_ = 0;
    std::map<char32_t, Field> fields;
    std::map<std::pair<char32_t, int>, Stencil> stencils;
    std::vector<std::shared_ptr<Texture>> sheets;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    std::unique_ptr<Workshop> workshop; ///< After the face, whose bytes it reads.
};

} // namespace velk
