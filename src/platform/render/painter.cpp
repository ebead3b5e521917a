/*
 * Gathers triangles into one list of corners and draws them together. Triangles counts new corners
 * towards the last batch or begins another, and Flush uploads the list once and then draws the
 * batches in order, finding each one's range by adding up the counts. Flush does not empty the
 * lists, so a painter is meant for a single flush.
 */
#include "platform/render/painter.h"

#include <GLES3/gl3.h>

#include "platform/render/device/draw_calls.h"
#include "platform/render/device/program.h"
#include "platform/render/device/texture_storage.h"
#include "platform/render/texture.h"

namespace velk {
namespace {

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? a->min == b->min && a->size == b->size : !a && !b;
}

/// 2 for a large picture that is drawn at half its size or less, which saves three quarters of its memory.
int ShrinkFor(const Texture* texture, std::span<const Painter::Corner> corners) {
    constexpr int kLargeArea = 256 * 256;
    if (!texture || texture->width() * texture->height() < kLargeArea) return 1;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The next corner of the same triangle: 3 leads to 4, 4 to 5, and 5 back to 3.
        const Painter::Corner &from = corners[i], &to = corners[i - i % 3 + (i + 1) % 3];
        const float texels = Length((to.uv - from.uv) * texture->size());
        // A single edge with too few texels to a pixel keeps the full size: 512 texels across 256
        // pixels may shrink, across 300 they may not.
        if (texels < 1.9f * Distance(from.position, to.position)) return 1;
    }
    return 2;
}

void Clip(const std::optional<Rect>& clip, Vec2 origin) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // Rounding both edges, not the size, lets neighbouring clips meet without a gap. OpenGL
    // rejects a negative size, hence the limit at 0 below.
    const glm::ivec2 low(glm::round(origin + clip->min)), high(glm::round(origin + clip->max()));
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, std::max(0, high.x - low.x), std::max(0, high.y - low.y));
}

} // namespace

void Painter::Triangles(const Brush& brush, std::span<const Corner> corners) {
    const Brush* last = batches.empty() ? nullptr : &batches.back().brush;
    // Only the last batch can take the corners, since joining an earlier one would change the
    // order of blending.
    if (!last || last->texture != brush.texture || last->distanceField != brush.distanceField ||
        !SameClip(last->clip, brush.clip))
        batches.push_back({brush});
    batches.back().count += static_cast<int>(corners.size());
    corners_.insert(corners_.end(), corners.begin(), corners.end());
}

void Painter::Quad(const Brush& brush, const std::array<Corner, 4>& c) {
    Triangles(brush, std::array{c[0], c[1], c[2], c[0], c[2], c[3]});
}

void Painter::Flush(Vec2 origin) {
    if (corners_.empty()) return;
    DrawCalls::SetState(Blend::Alpha, DrawCalls::Depth::Ignore, DrawCalls::Faces::Both);
    DrawCalls::Stream<Corner>(corners_, {2, 2, 4});
    int first = 0;
    for (const auto& [brush, count] : batches) {
        Program::Use(brush.distanceField ? "Shaders/Text" : "Shaders/Picture").Set("targetSize", Vec4(size_, 0, 0));
        TextureStorage::Bind(brush.texture, 0, ShrinkFor(brush.texture, std::span(corners_).subspan(first, count)));
        Clip(brush.clip, origin);
        DrawCalls::DrawStreamed(DrawCalls::Shape::Triangles, first, count);
        first += count;
    }
    // The scissor test would otherwise also cut later clears and draws.
    Clip({}, origin);
}

} // namespace velk
