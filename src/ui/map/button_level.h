#pragma once

#include "platform/canvas/button.h"
#include "play/game_state.h"

namespace velk {

/// The tap area of a level on the map.
class ButtonLevel : public CanvasElement {
public:
    void Describe(Fields& fields) override;
    void OnButton();

    Ref<Button> button;
    int levelNumber = -1;
    GameMode gameMode = GameMode::Unknown;
};

} // namespace velk
