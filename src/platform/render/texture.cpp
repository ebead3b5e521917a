/*
 * Makes textures from pixels in memory or from PNG files, of which Load reads just the size and
 * keeps the path.
 */
#include "platform/render/texture.h"

#include <filesystem>

#include "platform/render/device/surface.h"

namespace velk {

// The sizes are declared before the bitmap, so they are read before the pixels are moved away.
Texture::Texture(Bitmap pixels) : width_(pixels.width), height_(pixels.height), bitmap(std::move(pixels)) {
    sampling.mipmaps = false;
}

std::shared_ptr<Texture> Texture::Load(const std::string& name) {
    const std::string path = Resources::PathOf(name + ".png");
    if (!std::filesystem::is_regular_file(path)) return nullptr;
    const Vec2 size = Bitmap::SizeOfPng(path);
    // make_shared cannot reach the protected constructor, so it is given a temporary made here.
    auto texture = std::make_shared<Texture>(Texture(static_cast<int>(size.x), static_cast<int>(size.y)));
    texture->path = path;
    return texture;
}

Bitmap& Texture::EditBitmap() {
    // Drops the stored copy, which would otherwise keep showing the old pixels.
    storage.Reset();
    return bitmap;
}

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {
    if (width < 1 || height < 1) throw std::invalid_argument("a render texture needs a size");
    sampling.mipmaps = false;
}

Bitmap RenderTexture::Read() const {
    return Surface::Read(*this);
}

} // namespace velk
