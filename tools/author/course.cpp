/*
 * Measures the path of a piece, stores and reads the frames of a level, and starts the layout of a
 * course. Distances are flat ones in both length and SurfaceAt, so a result of the first can be
 * passed to the second.
 */
#include "author/course.h"

#include <fmt/core.h>

#include <filesystem>

#include "author/layout.h"
#include "platform/scene/fields.h"

namespace velk {

// A path of one point has length 0.
float PieceFrame::length() const {
    float sum = 0;
    for (std::size_t i = 1; i < path.size(); ++i) sum += Length(Flat(path[i] - path[i - 1]));
    return sum;
}

Pose PieceFrame::SurfaceAt(float along) const {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 stretch = path[i] - path[i - 1];
        const float run = Length(Flat(stretch));
        // A vertical stretch has no run to divide by and is passed over. With runs of 4 and 6, a
        // distance of 5 leaves 1 for the second stretch, a sixth of it. The last stretch also
        // takes whatever lies beyond the exit.
        if (run > 0 && (along <= run || i + 1 == path.size()))
            return {path[i - 1] + stretch * (along / run), LookRotation(stretch, up)};
        along -= run;
    }
    // A single point gives no direction, so the entry's heading does.
    const Pose level = LevelPose(entry(), entryHeading);
    return {level.PointToWorld(kForward * along), level.rotation};
}

// Serves both writing and reading, so a member left out here is lost in a stored layout.
void PieceFrame::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("kind", kind);
    fields.Add("isTrack", isTrack);
    fields.Add("base", base);
    fields.Add("path", path);
    fields.Add("entryHeading", entryHeading);
    fields.Add("exitHeading", exitHeading);
    fields.Add("up", up);
    fields.Add("size", size);
}

void WriteLayout(const std::string& name, std::vector<PieceFrame> pieces) {
    Links none;
    Resources::WriteDocument("Layouts/" + name, Codec<decltype(pieces)>::Write(pieces, none));
}

std::vector<PieceFrame> ReadLayout(const std::string& name) {
    const auto document = Resources::ReadDocument("Layouts/" + name);
    if (!document) throw ContentError(name + " has not been baked");
    std::vector<PieceFrame> pieces;
    Links none;
    Codec<decltype(pieces)>::Read(pieces, *document, none);
    return pieces;
}

const PieceFrame* Course::Find(std::string_view name) const {
    // The pointer leads into pieces and holds only as long as that vector is unchanged.
    const auto found = std::ranges::find(pieces, name, &PieceFrame::name);
    return found == pieces.end() ? nullptr : &*found;
}

std::string LevelNameOf(const std::string& path) {
    return "Level." + std::filesystem::path(path).stem().string();
}

std::string LevelResourceOf(const std::string& name) {
    // The name is used twice, as in "LevelPrefabs/Level.07/Level.07".
    return fmt::format("LevelPrefabs/{0}/{0}", name);
}

Course BuildCourse(const std::string& path) {
    return BuildCourse(Value::ReadYamlFile(path), LevelNameOf(path));
}

Course BuildCourse(const Value& source, const std::string& name) {
    return Layout(source, name).course();
}

} // namespace velk
