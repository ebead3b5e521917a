#include "platform/canvas/font.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftmodapi.h>

#include <cstring>
#include <utility>

#include "platform/render/texture.h"

namespace velk {
namespace {

// Fields of this many pixels to the em still give smooth curves at three times the size.
constexpr int kFieldEm = 72;
// How many of those pixels a field reaches to either side of the edge. Each of them is drawn, too.
constexpr int kFieldReach = 8;
constexpr int kLevelsPerPixel = 128 / kFieldReach;
// An outline must leave some of the field to fade out in.
constexpr int kMostGrowth = kFieldReach - 2;
constexpr int kSheetSize = 1024;

} // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); }

    float InEms(FT_Pos units) const { return static_cast<float>(units) / outlines->units_per_EM; }

    std::string bytes, file;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
};

std::shared_ptr<Font> Font::Load(const std::string& name) {
    auto bytes = Resources::ReadFile(name + ".ttf");
    return bytes ? std::make_shared<Font>(std::move(*bytes), Resources::PathOf(name + ".ttf")) : nullptr;
}

Font::Font(std::string bytes, std::string file) : face(std::make_unique<Face>()) {
    face->bytes = std::move(bytes);
    face->file = std::move(file);
    const auto* data = reinterpret_cast<const FT_Byte*>(face->bytes.data());
    if (FT_Init_FreeType(&face->library) ||
        FT_New_Memory_Face(face->library, data, std::ssize(face->bytes), 0, &face->outlines) ||
        !FT_IS_SCALABLE(face->outlines) || FT_Set_Pixel_Sizes(face->outlines, 0, kFieldEm) ||
        FT_Load_Char(face->outlines, 'H', FT_LOAD_NO_SCALE))
        throw ContentError(fmt::format("{}: not a readable font", face->file));

    FT_Property_Set(face->library, "bsdf", "spread", &kFieldReach);
    capitalHeight_ = face->InEms(face->outlines->glyph->metrics.horiBearingY);
    for (char32_t digit = '0'; digit <= '9'; ++digit) digitAdvance_ = std::max(digitAdvance_, Advance(digit));
}

Font::~Font() = default;

float Font::lineHeight() const {
    return face->InEms(face->outlines->height);
}

float Font::Advance(char32_t code) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face->outlines, FT_Get_Char_Index(face->outlines, code), FT_LOAD_NO_SCALE, &advance);
    return face->InEms(advance);
}

float Font::Kerning(char32_t left, char32_t right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face->outlines, FT_Get_Char_Index(face->outlines, left), FT_Get_Char_Index(face->outlines, right),
                   FT_KERNING_UNSCALED, &kerning);
    return face->InEms(kerning.x);
}

const Font::Stencil& Font::StencilOf(char32_t code, float growth) {
    const std::pair key(code, std::clamp(RoundToInt(growth * kFieldEm), 0, kMostGrowth));
    const auto made = stencils.find(key);
    return made != stencils.end() ? made->second : stencils[key] = MakeStencil(code, key.second);
}

void Font::Prepare(char32_t code) {
    FieldOf(code);
}

const Font::Field& Font::FieldOf(char32_t code) {
    const auto made = fields.find(code);
    return made != fields.end() ? made->second : fields[code] = MakeField(code);
}

Font::Field Font::MakeField(char32_t code) {
    // The field is made from the letter's coverage: made from its outline, it has holes where strokes overlap.
    const FT_GlyphSlot glyph = face->outlines->glyph;
    if (FT_Load_Char(face->outlines, code, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || glyph->bitmap.rows == 0 ||
        FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF))
        return {};

    const FT_Bitmap& made = glyph->bitmap;
    Field field{Bitmap(static_cast<int>(made.width), static_cast<int>(made.rows), 1),
                Vec2(glyph->bitmap_left, glyph->bitmap_top - static_cast<int>(made.rows))};
    if (std::max(field.distances.width, field.distances.height) > kSheetSize) return {};
    for (int y = 0; y < field.distances.height; ++y)
        std::memcpy(field.distances.at(0, y), made.buffer + (field.distances.height - 1 - y) * made.pitch,
                    field.distances.width);
    return field;
}

Font::Stencil Font::MakeStencil(char32_t code, int growth) {
    const Field& field = FieldOf(code);
    if (field.distances.bytes.empty()) return {};
    Bitmap distances = field.distances;
    for (std::uint8_t& distance : distances.bytes)
        distance = static_cast<std::uint8_t>(std::min(distance + growth * kLevelsPerPixel, 255));

    Stencil stencil = Shelve(distances);
    stencil.area = {field.corner / float(kFieldEm), Vec2(distances.width, distances.height) / float(kFieldEm)};
    return stencil;
}

Font::Stencil Font::Shelve(const Bitmap& field) {
    if (shelfX + field.width > kSheetSize) {
        shelfY += std::exchange(shelfHeight, 0);
        shelfX = 0;
    }
    if (sheets.empty() || shelfY + field.height > kSheetSize) {
        sheets.push_back(std::make_shared<Texture>(Bitmap(kSheetSize, kSheetSize, 1)));
        shelfX = shelfY = shelfHeight = 0;
    }
    Bitmap& sheet = sheets.back()->EditBitmap();
    for (int y = 0; y < field.height; ++y) std::memcpy(sheet.at(shelfX, shelfY + y), field.at(0, y), field.width);

    const Rect part{Vec2(shelfX, shelfY) / float(kSheetSize), Vec2(field.width, field.height) / float(kSheetSize)};
    shelfX += field.width;
    shelfHeight = std::max(shelfHeight, field.height);
    return {.sheet = sheets.back().get(), .part = part};
}

} // namespace velk
