#pragma once

#include <vector>

#include "platform/core/math.h"

namespace velk {

/// How a piece joins a course. Points and directions are taken from the piece's position and rotation, without its
/// scale.
struct Passage {
    /// A box that the course runs over, from its back to its front.
    static Passage Track(Vec3 size) {
        const Vec3 half = size * 0.5f;
        return {.isTrack = true, .points = {{0, half.y, -half.z}, {0, half.y, half.z}}, .foot = {0, -half.y, 0}};
    }
    /// A box that stands on the course.
    static Passage Fitting(Vec3 size) {
        Passage passage = Track(size);
        passage.isTrack = false;
        return passage;
    }
    /// Something that touches the course with that point.
    static Passage Fitting(Vec3 size, Vec3 foot) {
        Passage passage = Fitting(size);
        passage.foot = foot;
        return passage;
    }

    /// The same for a piece whose own axes are not those of the course: `facing` turns the course's into them.
    Passage Facing(Quat facing) const {
        Passage passage{isTrack, points, facing * foot, facing * entryFacing, facing * exitFacing};
        for (Vec3& point : passage.points) point = facing * point;
        return passage;
    }

    /// Unless its source says otherwise, track follows the piece before it and anything else is put on that piece.
    bool isTrack = false;
    /// The middle of the running surface, from the entry to the exit.
    std::vector<Vec3> points;
    /// The point that it stands on when it is put on another piece.
    Vec3 foot;
    /// Which way is onward (+z) and up (+y) at each end. That of the entry also holds for the foot.
    Quat entryFacing{}, exitFacing{};
};

} // namespace velk
