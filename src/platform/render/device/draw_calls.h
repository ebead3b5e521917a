#pragma once

#include <initializer_list>
#include <span>

#include "platform/render/material.h"

namespace velk {

/// The few ways in which the renderer draws, all counted.
class DrawCalls {
public:
    enum class Shape { Triangles, Lines };
    enum class Depth { Ignore, Test, TestAndWrite };
    enum class Faces { Front, Back, Both };

    /// Shaders give colours multiplied by their alpha.
    static void SetState(Blend blend, Depth depth, Faces faces);
    /// Describes the bound vertex buffer: the number of floats in each attribute, by location.
    static void SetLayout(std::initializer_list<int> attributes);

    /// Vertices that are made anew for every frame.
    template <class Vertex>
    static void Stream(std::span<const Vertex> vertices, std::initializer_list<int> attributes) {
        StreamBytes(std::as_bytes(vertices), attributes);
    }
    /// Numbers that are made anew for every frame, for shaders to look up by their place in the list: a texture in that
    /// unit of four floats a texel, row after row.
    static void StreamTable(int unit, std::span<const Vec4> entries);
    static void DrawStreamed(Shape shape, int first, int count);
    static void DrawIndexed(int first, int count, int instances = 1);

    /// Has the driver start on what it has been given, without waiting for it.
    static void Hand();

    static inline int count = 0;

private:
    static void StreamBytes(std::span<const std::byte> bytes, std::initializer_list<int> attributes);
};

} // namespace velk
