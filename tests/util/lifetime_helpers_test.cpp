/*
 * Checks the components that remove their own object, by building it in a small scene, running a
 * frame and looking whether it is still there. A Ref to a destroyed object tests as false, which
 * is how most removals are seen.
 */
#include "support/frames.h"

namespace velk {
namespace {

TEST(LifetimeHelpers, WhatServesOnlyEditingIsGoneInPlay) {
    for (const char* helper : {"DestroyIfDevice: ", "DestroyIfPlay: ", "HideInGame: ", "EditorTemporary: ",
                               "EditorTemporary: {lateDestroy: true}"})
        for (const Scene::Mode mode : {Scene::Mode::Edit, Scene::Mode::Game}) {
            // Without this, the object of an earlier round could be found by the same name.
            Scene::Clear();
            Scene::SetMode(mode);
            // Doubled braces are literal ones for fmt, so the text becomes "{name: Aid,
            // HideInGame: }".
            MakeFromYaml(fmt::format("{{name: Aid, {}}}", helper));
            RunFrames(1);
            EXPECT_EQ(Scene::Find("Aid") != nullptr, mode == Scene::Mode::Edit) << helper;
        }
}

TEST(LifetimeHelpers, TheSecondOfANameGivesWay) {
    for (const auto& [helper, name] : {std::pair{"OnlyOne", "Sun"}, {"Indestructible", "Sun_INDESTRUCTIBLE_"}}) {
        Scene::Clear();
        const std::string yaml = fmt::format("{{name: Sun, {}: }}", helper);
        const Ref<SceneObject> first = MakeFromYaml(yaml), second = MakeFromYaml(yaml);
        RunFrames(1);
        EXPECT_EQ(first->name(), name);
        EXPECT_FALSE(second);
    }
}

TEST(LifetimeHelpers, DebrisGoesBeyondItsFallAndItsContainerAfterIt) {
    const Ref<SceneObject> heap =
        MakeFromYaml("{DestroyIfNoChildren: , children: [{name: Debris, position: [0, 10, 0], DestroyOnFall: }]}");
    const Ref<SceneObject> debris = heap->child(0);
    // Exactly -40 is still within bounds: had the debris gone there, the last round would have
    // nothing to move.
    for (const float height : {10.f, -40.f, -40.01f}) {
        debris->setPosition(kUp * height);
        RunFrames(1);
    }
    EXPECT_FALSE(debris);
    // The container notices its lost child only in the following frame.
    EXPECT_TRUE(heap);
    RunFrames(1);
    EXPECT_FALSE(heap);
}

} // namespace
} // namespace velk
