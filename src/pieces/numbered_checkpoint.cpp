/*
 * Numbers the checkpoints below a level from 1 upwards. They are grouped by how deep their handles
 * lie in the chain of placement parents, and within a group the nearest to a reference point comes
 * first. The handles and their placement parents must therefore be set before the numbering runs.
 */
#include "pieces/numbered_checkpoint.h"

#include <map>
#include <tuple>

#include "pieces/controller_level_start.h"
#include "platform/core/log.h"
#include "play/level_controller.h"

namespace velk {
namespace {

std::string Text(const Component& component) {
    return fmt::format("{} ({})", component.object().name(), component.type().name);
}

/// How many pieces lead up to the handle's.
int DepthOf(const RemoteControl& handle) {
    return handle.placementParent ? 1 + DepthOf(*handle.placementParent) : 0;
}

} // namespace

void LevelController::OrderCheckpoints() {
    auto pieces = object().GetAllBelow<ControllerGeneric>();
    std::erase_if(pieces, [](ControllerGeneric* piece) { return !dynamic_cast<NumberedCheckpoint*>(piece); });
    if (pieces.empty()) return Log::Info("No checkpoints found!");
    Log::Info("Found {} checkpoints", pieces.size());

    // The map runs through its depths in ascending order, so depths 2, 2 and 5 get the numbers 1,
    // 2 and 3. A piece without a handle keeps the number it had.
    std::map<int, std::vector<ControllerGeneric*>> byDepth;
    for (ControllerGeneric* piece : pieces) {
        if (piece->remoteControl)
            byDepth[DepthOf(*piece->remoteControl)].push_back(piece);
        else
            Log::Info("Did not find remote for {}", Text(*piece));
    }

    const ControllerLevelStart* start = object().GetBelow<ControllerLevelStart>();
    Vec3 reference = start ? start->object().position() : Vec3();
    int number = 0;
    for (auto& [depth, group] : byDepth) {
        std::ranges::stable_sort(group, {}, [reference](const ControllerGeneric* piece) {
            const Vec3 at = piece->object().position();
            return std::tuple(Distance(at, reference), at.x, at.y, at.z);
        });
        // The next depth is measured from the farthest piece of this one. A lone piece leaves the
        // reference as it was.
        if (group.size() > 1) reference = group.back()->object().position();
        for (ControllerGeneric* piece : group) {
            dynamic_cast<NumberedCheckpoint&>(*piece).checkPointNumber = ++number;
            Log::Info("setting {} to {}", Text(*piece), number);
        }
    }
}

} // namespace velk
