#include "author/course.h"

#include <fmt/core.h>

#include <filesystem>

#include "author/layout.h"

namespace velk {

float PieceFrame::length() const {
    float sum = 0;
    for (std::size_t i = 1; i < path.size(); ++i) sum += Length(Flat(path[i] - path[i - 1]));
    return sum;
}

Pose PieceFrame::SurfaceAt(float along) const {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 stretch = path[i] - path[i - 1];
        const float run = Length(Flat(stretch));
        if (run > 0 && (along <= run || i + 1 == path.size()))
            return {path[i - 1] + stretch * (along / run), LookRotation(stretch, up)};
        along -= run;
    }
    const Pose level = LevelPose(entry(), entryHeading);
    return {level.PointToWorld(kForward * along), level.rotation};
}

const PieceFrame* Course::Find(std::string_view name) const {
    const auto found = std::ranges::find(pieces, name, &PieceFrame::name);
    return found == pieces.end() ? nullptr : &*found;
}

std::string LevelNameOf(const std::string& path) {
    return "Level." + std::filesystem::path(path).stem().string();
}

std::string LevelResourceOf(const std::string& name) {
    return fmt::format("LevelPrefabs/{0}/{0}", name);
}

Course BuildCourse(const std::string& path) {
    return BuildCourse(Value::ReadYamlFile(path), LevelNameOf(path));
}

Course BuildCourse(const Value& source, const std::string& name) {
    return Layout(source, name).course();
}

} // namespace velk
