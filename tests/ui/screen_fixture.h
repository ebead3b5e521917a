#pragma once

#include "../economy/economy_fixture.h"
#include "platform/canvas/canvas.h"
#include "platform/scene/template.h"

namespace velk {

/// One of the game's screens on a canvas of its own, beside the economy of a new player.
class ScreenFixture : public EconomyFixture {
protected:
    ScreenFixture() {
        Resources::Require<Template>("SpriteManager")->Instantiate();
        Boot();
    }

    SceneObject& Open(std::string_view screen) {
        canvas = MakeFromYaml("{name: Canvas, Canvas: , PointerEvents: }").Get<Canvas>();
        SceneObject& root = Resources::Require<Template>(screen)->Instantiate(&canvas->object());
        RunFrames(2);
        return root;
    }

    Ref<Canvas> canvas;
};

} // namespace velk
