#include "support/pieces.h"

#include "platform/scene/template.h"
#include "play/level_controller.h"

namespace velk {
namespace {

// From a preset to the handle, on to the piece, and on to a part that follows another.
constexpr int kFramesToSettle = 4;

} // namespace

ControllerGeneric& EditPiece(const std::string& kind) {
    Scene::SetMode(Scene::Mode::Edit);
    auto& piece = *Resources::Require<Template>("pieces/" + kind)->Instantiate().Get<ControllerGeneric>();
    RunFrames(kFramesToSettle);
    return piece;
}

void Resize(ControllerGeneric& piece, Vec3 size) {
    piece.remoteControl->object().setLocalScale(size);
    RunFrames(kFramesToSettle);
}

Course CourseOf(std::string_view lines) {
    return BuildCourse(Value::ParseYaml("pieces:\n" + std::string(lines), "test.yaml"), "Level.Test");
}

Course TrackOf(std::string_view lines) {
    return CourseOf(std::string(lines) + "\n- start: {position: [0, 0, 1]}\n- finish: {rise: 100}");
}

SceneObject& StartLevel(const Course& course) {
    SceneObject& level = course.level->Instantiate();
    level.Get<LevelController>()->StartLevel();
    RunFrames(1);
    return level;
}

} // namespace velk
