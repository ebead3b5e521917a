#pragma once

namespace velk {

/// For a kind of piece that LevelController::OrderCheckpoints numbers.
struct NumberedCheckpoint {
    int checkPointNumber = -1;
};

} // namespace velk
