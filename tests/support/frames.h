#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace velk {

void RunFrames(int count, int framesPerSecond = 60);
void RunSeconds(double seconds, int framesPerSecond = 60);

/// An instance of a template written in place. It may not `use` another.
SceneObject& MakeFromYaml(std::string_view yaml);

/// Collects the log for as long as it lives.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog();

    /// Whether any line holds the text.
    bool Has(std::string_view text) const;

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    Log::Sink previous;
};

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-4f);

} // namespace velk

namespace glm {
void PrintTo(const vec3& v, std::ostream* out);
}
