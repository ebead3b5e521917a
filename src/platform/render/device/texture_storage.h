#pragma once

#include "platform/render/gpu_copy.h"

namespace velk {

class Texture;

/// A texture as the driver holds it, with its colours multiplied by their alpha.
class TextureStorage : public GpuCopy {
public:
    /// None is white. A baked picture that is only ever seen `shrink` times smaller is kept that small.
    static TextureStorage& Bind(const Texture* texture, int unit = 0, int shrink = 1);

    /// Between frames: lets go of the large baked pictures that the last one did not show, such as the map's during a
    /// level. They are decoded again when they are next drawn.
    static void ReleaseIdle();

    TextureStorage(const Texture& texture, int shrink);
    ~TextureStorage() override;

    unsigned id() const { return id_; }

private:
    const Texture& texture;
    bool wasDrawn = true;
    unsigned id_ = 0;
    int shrink;
};

} // namespace velk
