#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/value.h"
#include "platform/physics/pose.h"

namespace velk {

class Fields;
class Template;

/// Where a piece lies. Points are on its running surface, in the space of the level's root, which the game moves when
/// it loads the level. Headings are in degrees from +z toward +x.
struct PieceFrame {
    Vec3 entry() const { return path.front(); }
    Vec3 exit() const { return path.back(); }
    /// Half way along the path. For something that stands on the course, the point that it stands on.
    Vec3 center() const { return SurfaceAt(length() / 2).position; }
    /// Of the path, as seen from above.
    float length() const;
    /// The surface so far along the path, facing onward. Beyond its ends the path runs straight on.
    Pose SurfaceAt(float along) const;
    void Describe(Fields& fields);

    /// As the source names it, or else its kind and its line, such as "floor@12". The bend that a `turn` puts before
    /// a piece is a frame of its own, with the piece's name and ".turn".
    std::string name;
    std::string kind;
    /// Whether the course runs over it, rather than it stands on the course.
    bool isTrack = false;
    /// The index of the frame that it follows, stands on or is placed against; -1 for none.
    int base = -1;
    /// From the entry to the exit, with a point at each bend. That of a moving platform ends where it travels to.
    std::vector<Vec3> path;
    float entryHeading = 0, exitHeading = 0;
    Vec3 up = kUp;
    Vec3 size; ///< Width, height and length.
};

/// A level, laid out from its source.
struct Course {
    /// Null when there is none of that name.
    const PieceFrame* Find(std::string_view name) const;

    /// Unconverted, as the game loads it.
    std::shared_ptr<Template> level;
    /// In the order in which they were laid, so each after its base.
    std::vector<PieceFrame> pieces;
    /// The indices of the track that leads to the finish, in order, and then of the finish itself.
    std::vector<int> chain;
    /// Pairs of pieces whose tops overlap in one plane and so would flicker, a line each.
    std::vector<std::string> warnings;
};

/// Lays a level's source out in edit mode; docs/levels.md tells how one is written. The resources must be baked and
/// the scene empty, and it is left so, in the mode that it had. Throws a ContentError with file, line and reason.
///
/// The file "07.yaml" makes the template "Level.07".
Course BuildCourse(const std::string& path);
Course BuildCourse(const Value& source, const std::string& name);

/// The bake keeps each level's frames beside the resources, for the autopilot's routes. They are not installed.
void WriteLayout(const std::string& name, std::vector<PieceFrame> pieces);
std::vector<PieceFrame> ReadLayout(const std::string& name);

/// The name of the template that such a file makes, and the resource under which the game looks for it.
std::string LevelNameOf(const std::string& path);
std::string LevelResourceOf(const std::string& name);

} // namespace velk
