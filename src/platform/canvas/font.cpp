#include "platform/canvas/font.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftmodapi.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <thread>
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

    /// False unless the bytes, which must outlive it, are a font of outlines.
    bool Open(std::string_view data) {
        const auto* start = reinterpret_cast<const FT_Byte*>(data.data());
        if (FT_Init_FreeType(&library) || FT_New_Memory_Face(library, start, std::ssize(data), 0, &outlines) ||
            !FT_IS_SCALABLE(outlines) || FT_Set_Pixel_Sizes(outlines, 0, kFieldEm))
            return false;
        FT_Property_Set(library, "bsdf", "spread", &kFieldReach);
        return true;
    }

    float InEms(FT_Pos units) const { return static_cast<float>(units) / outlines->units_per_EM; }

    /// The field of a letter, of no growth; empty for a blank.
    Field MakeField(char32_t code) const {
        // The field is made from the letter's coverage: made from its outline, it has holes where strokes overlap.
        const FT_GlyphSlot glyph = outlines->glyph;
        if (FT_Load_Char(outlines, code, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || glyph->bitmap.rows == 0 ||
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

    std::string bytes, file;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
};

/// Makes the fields of letters that texts will show on a thread of its own, with a face of its own, so that neither
/// the game's start nor its play waits for them: each takes some milliseconds.
class Font::Workshop {
public:
    explicit Workshop(std::string_view data) {
        if (face.Open(data)) thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    void Order(char32_t code) {
        const std::scoped_lock lock(mutex);
        if (!thread.joinable() || !wanted.insert(code).second) return;
        queue.push_back(code);
        ordered.notify_one();
    }

    /// The field if it is made; either way it is no longer wanted.
    std::optional<Field> Take(char32_t code) {
        const std::scoped_lock lock(mutex);
        wanted.erase(code);
        std::erase(queue, code);
        auto made = done.extract(code);
        return made ? std::optional(std::move(made.mapped())) : std::nullopt;
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (ordered.wait(lock, stop, [this] { return !queue.empty(); })) {
            const char32_t code = queue.front();
            queue.pop_front();
            lock.unlock();
            Field field = face.MakeField(code);
            lock.lock();
            if (wanted.contains(code)) done.emplace(code, std::move(field));
        }
    }

    Face face;
    std::mutex mutex;
    std::condition_variable_any ordered;
    std::deque<char32_t> queue;
    std::set<char32_t> wanted;
    std::map<char32_t, Field> done;
    std::jthread thread; ///< Last, so that it is stopped and joined before the rest goes.
};

std::shared_ptr<Font> Font::Load(const std::string& name) {
    auto bytes = Resources::ReadFile(name + ".ttf");
    return bytes ? std::make_shared<Font>(std::move(*bytes), Resources::PathOf(name + ".ttf")) : nullptr;
}

Font::Font(std::string bytes, std::string file) : face(std::make_unique<Face>()) {
    face->bytes = std::move(bytes);
    face->file = std::move(file);
    if (!face->Open(face->bytes) || FT_Load_Char(face->outlines, 'H', FT_LOAD_NO_SCALE))
        throw ContentError(fmt::format("{}: not a readable font", face->file));

    capitalHeight_ = face->InEms(face->outlines->glyph->metrics.horiBearingY);
    for (char32_t digit = '0'; digit <= '9'; ++digit) digitAdvance_ = std::max(digitAdvance_, Advance(digit));
    workshop = std::make_unique<Workshop>(face->bytes);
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
    if (!fields.contains(code)) workshop->Order(code);
}

const Font::Field& Font::FieldOf(char32_t code) {
    if (const auto made = fields.find(code); made != fields.end()) return made->second;
    std::optional<Field> ready = workshop->Take(code);
    return fields[code] = ready ? std::move(*ready) : face->MakeField(code);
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
