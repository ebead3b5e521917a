#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/render/bitmap.h"

namespace velk {

class RenderTexture;

/// Where a picture is being drawn: a part of the window, or a render texture. Making one directs all drawing to it.
class Surface {
public:
    explicit Surface(Rect windowViewport);
    explicit Surface(const RenderTexture& texture);

    static Bitmap Read(const RenderTexture& texture);

    const Rect& viewport() const { return viewport_; }
    /// Whether its edges should be smoothed and multisampling does not see to it.
    bool wantsRetouching() const { return retouching; }

    void Clear(Color color) const;
    void ClearDepth() const;
    /// Binds a copy of what was drawn so far as the first texture, with the viewport's corner as its origin.
    void BindSnapshot() const;
    /// Puts what was drawn where it belongs.
    void Complete() const;

private:
    void Begin(const RenderTexture& target);

    Rect viewport_;
    const RenderTexture* texture = nullptr;
    std::optional<Rect> windowViewport; ///< Where the texture is shown, if it only stands in for the window.
    bool retouching = false;
};

} // namespace velk
