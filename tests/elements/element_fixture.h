#pragma once

#include "ball/ball_behaviour.h"
#include "platform/render/mesh_renderer.h"
#include "play/event_manager.h"
#include "play/level_controller.h"
#include "support/bodies.h"

namespace velk {

/// A bare level that parts can be put into.
class ElementTest : public testing::Test {
protected:
    /// `components` are the keys of a template, on one line.
    template <class Element>
    Element& Put(std::string_view components) {
        SceneObject& part = MakeFromYaml(fmt::format("{{name: Part, {}}}", components));
        part.setParent(&level);
        return *part.Get<Element>();
    }
    void MakeReady() { LevelController::FireLevelReady(level); }

    static RigidBody& BodyOf(const Component& element) { return *element.object().Get<RigidBody>(); }
    static MeshRenderer& RendererOf(const Component& element) { return *element.object().Get<MeshRenderer>(); }

    /// What the elements take for the player's ball. Nothing steers it.
    static RigidBody& MakePlayer(Vec3 center) {
        RigidBody& ball = MakeBall(center);
        ball.object().setName("TheBall");
        ball.object().Add<BallBehaviour>().setEnabled(false);
        ball.setKinematic(false);
        return ball;
    }

    static void Pause(double seconds) {
        Time::SetScale(0);
        Time::SetStep(0);
        EventManager::GameFreeze();
        RunSeconds(seconds);
    }
    static void Resume() {
        Time::SetScale(1);
        Time::SetStep(Time::kDefaultStep);
        EventManager::GameUnfreeze();
    }

    SceneObject& level = SceneObject::Create("Level");
};

} // namespace velk
