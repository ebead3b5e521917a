/*
 * Turns textures into GL objects and binds them. Bind is the way in: it makes the storage in the
 * texture's slot when needed, and the constructor decodes or copies the pixels, multiplies them by
 * alpha and uploads them. Large pictures read from a path also join a roster, from which
 * ReleaseIdle drops those not bound since its last call. A reference from Bind therefore holds
 * only until the slot is reset.
 */
#include "platform/render/device/texture_storage.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/render/graphics.h"
#include "platform/render/roster.h"
#include "platform/render/texture.h"

namespace velk {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE; ///< Of an extension that every graphics card has.

// In pixels at full size: 1024 by 1024 counts as large, 1000 by 999 does not.
constexpr int kLargeArea = 1000 * 1000;

const Texture& White() {
    static const Texture white([] {
        Bitmap pixel(1, 1);
        pixel.setPixel(0, 0, kWhite);
        return pixel;
    }());
    return white;
}

/// Each pixel the average of the two by two beneath it. Right for colours multiplied by their alpha.
Bitmap HalfSize(const Bitmap& bitmap) {
    // Sizes round down, as GL expects of the next level, but not below 1. A width of 5 gives 2,
    // made from columns 0 to 3; at a width of 1, left and right are the same column.
    Bitmap half(std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1), bitmap.channels);
    for (int y = 0; y < half.height; ++y) {
        const int low = std::min(2 * y, bitmap.height - 1), high = std::min(2 * y + 1, bitmap.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, bitmap.width - 1), right = std::min(2 * x + 1, bitmap.width - 1);
            for (int c = 0; c < bitmap.channels; ++c) {
                const int sum = bitmap.at(left, low)[c] + bitmap.at(right, low)[c] + bitmap.at(left, high)[c] +
                                bitmap.at(right, high)[c];
                // Adding 2 rounds to the nearest: a sum of 7 gives 2, not 1.
                half.at(x, y)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

/// With mipmaps, made here: a software rasteriser would build the shaders of a blitter for each picture.
void Upload(Bitmap bitmap, bool mipmaps) {
    const bool grey = bitmap.channels == 1;
    if (grey) {
        // Shaders then read the one stored value in all four channels, which is white already
        // multiplied by that alpha.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    } else {
        // Done before any halving, so that the colour of transparent pixels does not bleed into
        // the smaller levels. Adding 127 rounds to the nearest: 128 at alpha 128 gives 16511 / 255
        // = 64.
        for (std::size_t i = 0; i < bitmap.bytes.size(); i += 4)
            for (int c = 0; c < 3; ++c) bitmap.bytes[i + c] = (bitmap.bytes[i + c] * bitmap.bytes[i + 3] + 127) / 255;
    }
    // The chain has to reach 1 by 1, as in 4x2, 2x1, 1x1, or GL treats a mipmapped texture as
    // incomplete. An empty bitmap just reserves the first level.
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, grey ? GL_R8 : GL_RGBA8, bitmap.width, bitmap.height, 0,
                     grey ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.empty() ? nullptr : bitmap.bytes.data());
        if (!mipmaps || bitmap.bytes.empty() || (bitmap.width == 1 && bitmap.height == 1)) break;
        bitmap = HalfSize(bitmap);
    }
}

GLint MinFilter(const Sampling& sampling) {
    if (sampling.filter == TextureFilter::Point) return sampling.mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    if (!sampling.mipmaps) return GL_LINEAR;
    // Blending reads two levels for each sample, so a software renderer gets the nearest level
    // instead.
    const bool blendsLevels = sampling.filter == TextureFilter::Trilinear && !Graphics::isSoftware();
    return blendsLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

void Apply(const Sampling& sampling) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(sampling));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    sampling.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (sampling.anisotropy > 1 && !Graphics::isSoftware())
        glTexParameteri(GL_TEXTURE_2D, kMaxAnisotropy, sampling.anisotropy);
}

} // namespace

TextureStorage::TextureStorage(const Texture& texture, int shrink) : texture(texture), shrink(shrink) {
    Bitmap bitmap = texture.path.empty() ? texture.bitmap : Bitmap::ReadPng(texture.path, shrink);
    // Without pixels the size comes from the texture, so that Upload reserves room of the right
    // size.
    if (bitmap.bytes.empty()) {
        bitmap.width = texture.width();
        bitmap.height = texture.height();
    }
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // A copy, so that dropping mipmaps below leaves the texture's own settings alone.
    Sampling sampling = texture.sampling;
    if (!texture.path.empty() && texture.width() * texture.height() >= kLargeArea) {
        // A backdrop is seen at about the size at which it is kept.
        sampling.mipmaps = false;
        Roster<TextureStorage>::Join(this);
    }
    Apply(sampling);
    // Asked now, because the bitmap is moved away on the next line.
    const bool hasPixels = !bitmap.bytes.empty();
    Upload(std::move(bitmap), sampling.mipmaps);
    // A texture that is drawn into has no pixels here.
    if (sampling.mipmaps && !hasPixels) glGenerateMipmap(GL_TEXTURE_2D);
}

TextureStorage::~TextureStorage() {
    Roster<TextureStorage>::Leave(this);
    if (isCurrent()) glDeleteTextures(1, &id_);
}

void TextureStorage::ReleaseIdle() {
    // Walks a copy, since a reset storage leaves the roster during the loop. The flag is cleared
    // as it is read: a picture bound before this call survives it, and goes at the next one unless
    // bound again.
    for (TextureStorage* storage : std::vector(Roster<TextureStorage>::All()))
        if (!std::exchange(storage->wasDrawn, false)) storage->texture.storage.Reset();
}

TextureStorage& TextureStorage::Bind(const Texture* texture, int unit, int shrink) {
    if (!texture) texture = &White();
    // Shrinking needs a file to decode and a size that divides evenly: a width of 1022 with shrink
    // 4 leaves 2 over, so it is kept whole.
    if (texture->path.empty() || texture->width() % shrink || texture->height() % shrink) shrink = 1;
    // Comes before GetOrMake, because the constructor binds and uploads on the active unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    // Storage that is too coarse is made again: kept at 4 and asked for at 2, it is dropped. Kept
    // at 1 and asked for at 4, it stays.
    if (texture->storage.GetOrMake<TextureStorage>(*texture, shrink).shrink > shrink) texture->storage.Reset();
    auto& storage = texture->storage.GetOrMake<TextureStorage>(*texture, shrink);
    glBindTexture(GL_TEXTURE_2D, storage.id_);
    storage.wasDrawn = true;
    return storage;
}

} // namespace velk
