/*
 * Points GL at the window or at a render texture and afterwards brings the picture to where it is
 * shown. Making a Surface binds a framebuffer and sets the viewport; clearing and drawing then act
 * on whatever is bound, so one surface is finished with Complete before the next is made. With
 * multisampling, the window is drawn by way of a texture that Complete copies into place.
 * Framebuffers are kept in their texture's slot and used again.
 */
#include "platform/render/device/surface.h"

#include <GLES3/gl3.h>

#include "platform/render/device/texture_storage.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"

namespace velk {
namespace {

using Pixels = glm::ivec2;

/// Colour and depth to draw into. With several samples, `resolved` is the one that holds the texture.
struct Framebuffer : GpuCopy {
    explicit Framebuffer(const RenderTexture& texture) : size(texture.size()) {
        GLint samples = 0;
        if (Graphics::multisampling && texture.antiAliasing > 1) glGetIntegerv(GL_MAX_SAMPLES, &samples);
        // Stays 0 without multisampling. A texture that asks for 8 where the driver allows 4 gets
        // 4.
        samples = std::min(samples, texture.antiAliasing);

        // Make leaves the new framebuffer bound, and attachments go to the bound one. The texture
        // therefore joins this one, and after a second Make the renderbuffers join the
        // multisampled one.
        drawn = resolved = Make();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, TextureStorage::Bind(&texture).id(),
                               0);
        if (samples > 1) {
            drawn = Make();
            color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
        }
        depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw GraphicsError("the driver cannot draw a picture of this size");
    }

    ~Framebuffer() override {
        if (!isCurrent()) return;
        // Without several samples the same framebuffer is named twice and color is 0; GL ignores
        // names that are zero or already deleted.
        for (const GLuint id : {drawn, resolved}) glDeleteFramebuffers(1, &id);
        for (const GLuint id : {color, depth}) glDeleteRenderbuffers(1, &id);
    }

    static GLuint Make() {
        GLuint id;
        glGenFramebuffers(1, &id);
        glBindFramebuffer(GL_FRAMEBUFFER, id);
        return id;
    }

    GLuint Attach(GLenum role, GLenum format, int samples) const {
        GLuint id;
        glGenRenderbuffers(1, &id);
        glBindRenderbuffer(GL_RENDERBUFFER, id);
        // Zero samples gives an ordinary renderbuffer, which is what a depth buffer beside a plain
        // texture needs.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, role, GL_RENDERBUFFER, id);
        return id;
    }

    Pixels size;
    GLuint drawn = 0, resolved = 0, color = 0, depth = 0;
};

struct Snapshot : GpuCopy {
    Snapshot(Pixels size, GLenum format) : size(size), format(format) {
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        // Storage made this way cannot change its size or format, so BindSnapshot replaces the
        // whole object instead.
        glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    }
    ~Snapshot() override {
        if (isCurrent()) glDeleteTextures(1, &id);
    }

    Pixels size;
    GLenum format;
    GLuint id = 0;
};

void Blit(GLuint from, GLuint to, Pixels size, Pixels at) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, at.x, at.y, at.x + size.x, at.y + size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void UndoPremultiplying(Bitmap& bitmap) {
    // Colour 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap is for colours greater than
    // their alpha; at alpha 0 there is nothing to divide by.
    for (std::size_t i = 0; i < bitmap.bytes.size(); i += 4)
        if (const int alpha = bitmap.bytes[i + 3]; alpha > 0 && alpha < 255)
            for (int c = 0; c < 3; ++c) bitmap.bytes[i + c] = std::min(255, bitmap.bytes[i + c] * 255 / alpha);
}

} // namespace

Surface::Surface(Rect window) : viewport_(window) {
    Graphics::Require();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    // A viewport does not limit glClear, so the black reaches beyond the given rectangle.
    glClear(GL_COLOR_BUFFER_BIT);
    if (Graphics::multisampling) {
        static std::optional<RenderTexture> standIn;
        if (!standIn || standIn->size() != window.size) standIn.emplace(int(window.size.x), int(window.size.y));
        // Begin overwrites viewport_ with one that starts at zero, so the place in the window is
        // kept here for Complete.
        windowViewport = window;
        Begin(*standIn);
    } else {
        retouching = true;
        glViewport(window.min.x, window.min.y, window.size.x, window.size.y);
    }
}

Surface::Surface(const RenderTexture& target) {
    Graphics::Require();
    Begin(target);
}

void Surface::Begin(const RenderTexture& target) {
    const auto& framebuffer = target.framebuffer.GetOrMake<Framebuffer>(target);
    texture = &target;
    viewport_ = {{}, target.size()};
    // True when the texture asks for several samples but its framebuffer was made with a single
    // one.
    retouching = target.antiAliasing > 1 && framebuffer.drawn == framebuffer.resolved;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.drawn);
    glViewport(0, 0, target.width(), target.height());
}

void Surface::Clear(Color color) const {
    // Only the window needs the scissor, to spare what lies outside the viewport; a texture is
    // cleared whole.
    if (!texture) glEnable(GL_SCISSOR_TEST);
    glScissor(viewport_.min.x, viewport_.min.y, viewport_.size.x, viewport_.size.y);
    // Pictures are kept multiplied by alpha: red 1 at alpha 0.5 is cleared to 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void Surface::ClearDepth() const {
    // glClear obeys the depth mask, so with writing off it would leave the old depths.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Surface::BindSnapshot() const {
    static GpuSlot slot;
    const Pixels size(viewport_.size), corner(viewport_.min);
    // GL refuses to copy a channel that the source lacks, and a window need not have alpha.
    const GLenum format = texture ? GL_RGBA8 : GL_RGB8;
    glActiveTexture(GL_TEXTURE0);
    // All surfaces share this one slot, so a snapshot of another size or format is dropped and
    // made again below.
    if (const auto& last = slot.GetOrMake<Snapshot>(size, format); last.size != size || last.format != format)
        slot.Reset();
    glBindTexture(GL_TEXTURE_2D, slot.GetOrMake<Snapshot>(size, format).id);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, corner.x, corner.y, size.x, size.y);
}

void Surface::Complete() const {
    if (!texture) return;
    const auto& framebuffer = texture->framebuffer.GetOrMake<Framebuffer>(*texture);
    // Samples are resolved first, because the copy to the window and the mipmaps both read the
    // resolved picture. GL ES resolves only between equal rectangles, so the shift to the window's
    // corner needs a second blit.
    if (framebuffer.drawn != framebuffer.resolved) Blit(framebuffer.drawn, framebuffer.resolved, framebuffer.size, {});
    if (windowViewport) Blit(framebuffer.resolved, 0, framebuffer.size, Pixels(windowViewport->min));
    if (texture->sampling.mipmaps) {
        TextureStorage::Bind(texture);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap Surface::Read(const RenderTexture& texture) {
    Bitmap bitmap(texture.width(), texture.height());
    if (!texture.framebuffer.isFilled()) return bitmap;
    // glReadPixels cannot read a multisampled framebuffer, hence the resolved one, which Complete
    // must have filled before.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, texture.framebuffer.GetOrMake<Framebuffer>(texture).resolved);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    UndoPremultiplying(bitmap);
    return bitmap;
}

} // namespace velk
