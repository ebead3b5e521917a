/*
 * Gives tests control over frames, objects made from YAML, the log and the comparison of vectors.
 */
#include "support/frames.h"

#include "platform/scene/template.h"
#include "platform/scene/template_sources.h"

namespace velk {
namespace {

MATCHER_P2(IsWithinOf, tolerance, expected, "") {
    return Distance(arg, expected) <= tolerance;
}

} // namespace

void RunFrames(int count, int framesPerSecond) {
    for (int frame = 0; frame < count; ++frame) Scene::RunFrame(1.0 / framesPerSecond);
}

void RunSeconds(double seconds, int framesPerSecond) {
    // Rounded because a product can fall just short: 0.29 * 100 is 28.999... and must give 29
    // frames.
    RunFrames(RoundToInt(seconds * framesPerSecond), framesPerSecond);
}

SceneObject& MakeFromYaml(std::string_view yaml) {
    TemplateSources sources;
    sources.Add("Test", Value::ParseYaml(yaml, "test.yaml"));
    return Template(sources.Expand("Test")).Instantiate();
}

CapturedLog::CapturedLog()
    : previous(Log::SetSink([this](Log::Level level, std::string_view line) {
          lines.emplace_back(line);
          if (level == Log::Level::Error) errors.emplace_back(line);
      })) {}

CapturedLog::~CapturedLog() {
    Log::SetSink(std::move(previous));
}

bool CapturedLog::Has(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return IsWithinOf(tolerance, expected);
}

} // namespace velk

// It lives in glm's namespace because GoogleTest finds PrintTo through the argument's type.
void glm::PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
