#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace velk {

struct PieceFrame;
class Value;

/// A point that the ball's centre is to pass, and how it is to get there from the one before.
struct Waypoint {
    std::string piece; ///< What it lies on, for reports.
    Vec3 point;
    float speed = 0; ///< To hold on the way here.

    /// The way here is through the air; coming down up to `slack` further on will do.
    bool isLanding = false;
    float slack = 0;

    /// The ball rests here so long.
    float pause = 0;
    /// The ball waits here until the way to so many waypoints ahead is safe.
    int waitsFor = 0;
    /// It waits on a moving platform, which it boards here.
    bool rides = false;
};

/// Test data: the way through a level, in the level's own space. docs/routes.md tells how one is written.
using Route = std::vector<Waypoint>;

/// Without a `source`, it follows the track from the start over each button to the finish.
Route ReadRoute(const Value& source, const std::vector<PieceFrame>& pieces);

/// One of the game's levels has its route in tests/routes.
Route RouteOfLevel(int level);
/// Any other source "x.yaml" may have an "x.route.yaml" beside it.
Route RouteOfCourse(const std::string& path, const std::vector<PieceFrame>& pieces);

} // namespace velk
