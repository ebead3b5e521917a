#pragma once

#include <cstdint>
#include <deque>

#include "drive/navigator.h"
#include "drive/thumb.h"
#include "platform/core/random.h"

namespace velk {

/// Steers the ball along a route with the strokes of a thumb. One set of limits serves for all levels.
class Autopilot {
public:
    struct Options {
        float frameLength;
        /// Sees the world 0.1 s late, and misses each stroke by up to 10 % in length and 5 degrees in direction.
        bool sloppy = false;
        std::uint64_t seed = 1;
    };

    /// The route is in the level's own space.
    Autopilot(const Route& route, SceneObject& level, Options options);

    /// To be called before every frame.
    void Steer();
    /// Takes the thumb off the glass, for another hand's sake.
    void LetGo() { thumb.Lift(); }

    bool Plays(const SceneObject& candidate) const { return level == &candidate; }
    /// Whether it has got nowhere for so long that a player would press reset.
    bool isStuck() const;
    /// What it is about, in a few words.
    std::string intent() const;

private:
    struct Sight {
        double time;
        BallState ball;
        Vec3 spin;
        bool isAirborne, isOnIce;
        float cameraYaw, cameraPitch;
    };
    /// What a stroke was meant to add to the ball's velocity in one frame.
    struct Push {
        double time;
        Vec3 velocity;
    };
    /// A change of velocity that is wanted, and how much of it a stroke of one screen height gives.
    struct Correction {
        Vec3 change;
        float gain;
        float longestStroke = Thumb::kLongestStroke;
        float speedGain = gain; ///< The part of `gain` that shows in the ball's velocity at once.
    };

    void Look();
    BallState Estimate() const;
    Correction Decide(const BallState& ball) const;
    Correction DecideInAir(const BallState& ball) const;
    void Stroke(const Correction& correction, bool evenIfNeedless);

    Ref<SceneObject> level;
    Options options;
    float lateness;
    Navigator navigator;
    Thumb thumb;
    Random random;

    std::deque<Sight> sights; ///< The first is the one that it acts on.
    std::deque<Push> pushes;
    Vec3 pushPerHeight;
    float cameraTurnRate = 0;
    bool wasUnderWay = true;
    int lastProgress = 0;
    double lastProgressAt;
};

} // namespace velk
