#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pieces/remote_control.h"
#include "platform/core/value.h"

namespace velk {

/// An edge of a piece, as seen by one who travels over it.
enum class Edge { front, back, left, right };
VELK_ENUM(Edge, front, back, left, right)
inline bool IsSide(Edge edge) {
    return edge == Edge::left || edge == Edge::right;
}

/// The sizes that a source gives; the others stay as the template has them.
struct Sizes {
    std::optional<float> width, height, length;
};

/// One line of a level's source. docs/levels.md explains the keys.
struct PieceSource {
    explicit PieceSource(const Value& line);

    /// Throws "file:line: kind: name: problem".
    [[noreturn]] void Fail(std::string_view problem) const;
    bool Has(std::string_view key) const { return body.isMap() && body.Find(key); }
    /// Fails on any of these keys, which mean nothing for a piece that is placed `how`.
    void Refuse(std::initializer_list<std::string_view> keys, std::string_view how) const;
    /// The two or three numbers of `size`; one number is the length of track, and every size of anything else.
    Sizes SizesFor(bool isTrack) const;
    bool isPinned() const { return position || !parent.empty(); }

    void Describe(Fields& fields);

    Value body; ///< As written, under the key of its kind.
    std::string kind, name;
    /// The keys that are none of those below: the kind's own values.
    Value values;

    std::optional<float> climb;
    bool reverse = false;

    std::string after, on, until;
    Edge side = Edge::front;
    std::optional<float> along, radius;
    float gap = 0, shift = 0, rise = 0, drop = 0, turn = 0;
    Vec3 rotation;

    std::optional<Vec3> position;
    std::string parent;
    std::array<BoxAlignment, 3> align{};
    Vec3 offset;

    std::vector<Edge> walls;
    float wallHeight = 0.6f; ///< Just above the ball's middle: it holds the ball and never hides it.

private:
    void ReadSize(const Value& size);
    void ReadWalls(const Value& edges);

    Sizes sizes;
    std::optional<float> singleSize;
};

} // namespace velk
