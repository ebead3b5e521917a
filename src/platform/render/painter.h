#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace velk {

class Texture;

/// Flat triangles, blended over the picture in the order in which they are given, whichever way they face. Positions
/// are pixels of the target, from its lower left. Neighbours with the same brush share a draw call.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv; ///< (0, 0) is the texture's lower left, the first pixel of a Bitmap.
        Color color;
    };

    struct Brush {
        const Texture* texture = nullptr; ///< None is white. It must last until the frame is drawn.
        /// The texture's single channel is a distance field with its edge at 0.5, sharp at any scale.
        bool distanceField = false;
        std::optional<Rect> clip;
    };

    explicit Painter(Vec2 size) : size_(size) {}

    /// Of the target, which is not the game's screen size once the window was resized.
    Vec2 size() const { return size_; }

    /// Three corners each.
    void Triangles(const Brush& brush, std::span<const Corner> corners);
    /// The corners in order around it.
    void Quad(const Brush& brush, const std::array<Corner, 4>& corners);

private:
    friend class Renderer;

    struct Batch {
        Brush brush;
        int count = 0;
    };
    void Flush(Vec2 origin);

    Vec2 size_;
    std::vector<Corner> corners_;
    std::vector<Batch> batches;
};

} // namespace velk
