/*
 * Sets OpenGL ES state, uploads data that lasts a frame, and issues draws. Streaming binds the
 * shared buffer and describes its layout, so DrawStreamed has to follow before another stream or
 * vertex array takes its place. DrawIndexed instead reads whichever vertex array its caller has
 * bound. Both draws add to the same count.
 */
#include "platform/render/device/draw_calls.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <numeric>

#include "platform/render/gpu_copy.h"

namespace velk {
namespace {

struct StreamBuffer : GpuCopy {
    StreamBuffer() { glGenBuffers(1, &id); }
    GLuint id = 0;
};

struct TableTexture : GpuCopy {
    TableTexture() { glGenTextures(1, &id); }
    ~TableTexture() override {
        if (isCurrent()) glDeleteTextures(1, &id);
    }
    GLuint id = 0;
    int rows = 0;
};

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

const void* ByteOffset(std::uintptr_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

void DrawCalls::SetState(Blend blend, Depth depth, Faces faces) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    // Colours arrive multiplied by alpha, so the source factor is one. A channel of 0.1 with alpha
    // 0.5 over 0.8 gives 0.1 + 0.4 = 0.5 blended and 0.9 additive.
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
    // The mask governs depth clears too, and stays as it is until the next call.
    glDepthMask(depth == Depth::TestAndWrite);
    Switch(GL_CULL_FACE, faces != Faces::Both);
    // OpenGL is told which faces to drop, so asking for the back ones culls the front. Mirrored
    // items need that, as mirroring reverses their winding.
    glCullFace(faces == Faces::Back ? GL_FRONT : GL_BACK);
}

void DrawCalls::SetLayout(std::initializer_list<int> attributes) {
    constexpr GLuint kMostAttributes = 5;
    // Attributes are packed without gaps: {3, 4, 3} makes a stride of 40 bytes with offsets 0, 12
    // and 28. The vertex type must have no padding. Locations beyond the list are switched off, or
    // they would keep the settings of an earlier, longer layout.
    const int stride = std::reduce(attributes.begin(), attributes.end()) * sizeof(float);
    GLuint location = 0;
    std::size_t offset = 0;
    for (const int floats : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, stride, ByteOffset(offset));
        offset += floats * sizeof(float);
    }
    while (location < kMostAttributes) glDisableVertexAttribArray(location++);
}

void DrawCalls::StreamBytes(std::span<const std::byte> bytes, std::initializer_list<int> attributes) {
    static GpuSlot buffer;
    // Vertex array 0 takes the streamed layout, which would otherwise overwrite that of the mesh
    // bound last.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.GetOrMake<StreamBuffer>().id);
    // Fresh storage, so as not to wait for the draws that still read the old.
    glBufferData(GL_ARRAY_BUFFER, 0, nullptr, GL_STREAM_DRAW);
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), GL_STREAM_DRAW);
    SetLayout(attributes);
}

void DrawCalls::StreamTable(int unit, std::span<const Vec4> entries) {
    constexpr int kWidth = 1024;
    static GpuSlot slot;
    TableTexture& table = slot.GetOrMake<TableTexture>();
    // Rounded up: 2500 entries take 3 rows, two whole ones and 452 texels of the third. As an
    // upload is a rectangle, the whole rows and the rest go separately.
    const int size = static_cast<int>(entries.size()), rows = (size + kWidth - 1) / kWidth;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, table.id);
    if (rows > table.rows) {
        // It only grows, to what the most crowded view needs.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kWidth, rows, 0, GL_RGBA, GL_FLOAT, nullptr);
        // The default minifying filter expects mipmaps, without which the texture would be
        // incomplete.
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
        table.rows = rows;
    }
    if (const int whole = size / kWidth; whole > 0)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWidth, whole, GL_RGBA, GL_FLOAT, entries.data());
    if (const int rest = size % kWidth; rest > 0)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, size / kWidth, rest, 1, GL_RGBA, GL_FLOAT, &entries[size - rest]);
    glActiveTexture(GL_TEXTURE0);
}

void DrawCalls::Hand() {
    glFlush();
}

void DrawCalls::DrawStreamed(Shape shape, int first, int vertexCount) {
    ++count;
    glDrawArrays(shape == Shape::Lines ? GL_LINES : GL_TRIANGLES, first, vertexCount);
}

void DrawCalls::DrawIndexed(int first, int indexCount, int instances) {
    ++count;
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, ByteOffset(first * sizeof(GLuint)), instances);
}

} // namespace velk
