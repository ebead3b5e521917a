#pragma once

#include "platform/render/gpu_copy.h"

namespace velk {

class Texture;

/// A texture as the driver holds it, with its colours multiplied by their alpha.
class TextureStorage : public GpuCopy {
public:
    /// None is white. A baked picture that is only ever seen `shrink` times smaller is kept that small.
    static TextureStorage& Bind(const Texture* texture, int unit = 0, int shrink = 1);

    TextureStorage(const Texture& texture, int shrink);
    ~TextureStorage() override;

    unsigned id() const { return id_; }

private:
    unsigned id_ = 0;
    int shrink;
};

} // namespace velk
