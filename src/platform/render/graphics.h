#pragma once

#include <stdexcept>

namespace velk {

/// There is no way to draw on this machine. The message is one line.
struct GraphicsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The OpenGL ES 3.0 context that everything is drawn in.
///
/// A host with a window makes one current and calls Adopt. It should ask for a depth buffer of 24 bits, and for no
/// alpha and no multisampling: the renderer smooths edges itself, in the way that suits the driver. Otherwise a context
/// without a window is made when something is first drawn.
class Graphics {
public:
    static void Adopt();
    /// Forgets all that the driver holds. A host calls it before it destroys its context.
    static void Close();
    /// Throws a GraphicsError when there is no context and none can be had.
    static void Require();
    static bool isOpen();

    /// Whether the processor does the drawing, so that pixels are dear.
    static bool isSoftware();
    /// Whether edges are smoothed by multisampling, or else by retouching them. Opening a context sets it.
    static inline bool multisampling = false;
};

} // namespace velk
