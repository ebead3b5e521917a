#pragma once

#include <optional>
#include <string>

#include "platform/render/bitmap.h"

namespace velk {

class Layout;

struct PreviewOptions {
    int size = 1000; ///< The picture is so high, and twice as wide.
    /// The piece whose handle is shown with its guides.
    std::string selected;
    /// Shows only so far around the selected piece.
    std::optional<float> zoom;
    /// Without names and guides.
    bool isPlain = false;
};

/// The course from above, with +z up, and beside that from an angle. Throws if there is no such piece as is selected.
Bitmap DrawPreview(const Layout& layout, const PreviewOptions& options);

} // namespace velk
