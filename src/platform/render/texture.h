#pragma once

#include <memory>

#include "platform/render/bitmap.h"
#include "platform/render/gpu_copy.h"
#include "platform/scene/resources.h"

namespace velk {

enum class TextureFilter { Point, Bilinear, Trilinear };

/// How a texture is read. It counts from the first time that the texture is drawn.
struct Sampling {
    TextureFilter filter = TextureFilter::Trilinear;
    bool mipmaps = true;
    bool repeats = false;
    int anisotropy = 1;
    float mipBias = 0; ///< Below zero is sharper.
};

/// A picture to draw with: "Icons/Life" is the baked file Icons/Life.png, which is not decoded until it is drawn.
class Texture : public Resource {
public:
    /// One made at run time. It has no mipmaps unless `sampling` is changed.
    explicit Texture(Bitmap bitmap);
    static std::shared_ptr<Texture> Load(const std::string& name);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {width_, height_}; }

    /// The pixels of one made at run time. Ask for them anew for every change; the size must stay.
    Bitmap& EditBitmap();

    Sampling sampling;

protected:
    Texture(int width, int height) : width_(width), height_(height) {}

private:
    friend class TextureStorage;

    int width_, height_;
    std::string path;
    Bitmap bitmap;
    GpuSlot storage;
};

/// A texture that cameras draw into: 8 bits a channel, with a depth buffer of 24.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    /// Waits for what was drawn into it.
    Bitmap Read() const;

    /// 1 leaves edges as they are; more smooths them, by multisampling or by what the renderer has in its place.
    int antiAliasing = 4;

private:
    friend class Surface;

    GpuSlot framebuffer;
};

} // namespace velk
