/*
 * Foretells whether a ball at a given place and time ahead would have footing, and whether
 * something would hit it. Watch must be called regularly, as it notes what cannot be read off a
 * machine later: when it last stopped or turned. The questions do not move machines forward, but
 * carry the asked point back by the machine's coming motion and test it against the colliders as
 * they stand now. Missiles are instead moved ahead along straight lines.
 */
#include "drive/forecast.h"

#include "drive/ground.h"
#include "elements/bullet_ball.h"
#include "elements/platform_mobile.h"
#include "elements/spawner.h"
#include "elements/spinner.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace velk {
namespace {

constexpr float kSafeRadius = kBallRadius + 0.2f;
// The ball rolls over gaps up to twice as wide as these.
constexpr float kFootOnPlatform = 0.2f, kFootOnGround = 0.3f;

/// Where a platform that has rested so long, or is under way, will be.
Vec3 PlatformPosition(const PlatformMobile& platform, const RigidBody& body, float rested, float seconds) {
    const Vec3 here = body.position();
    const bool moving = Length(body.velocity()) > 0.01f;
    const bool towardFinish = moving ? Dot(body.velocity(), platform.finishPosition - platform.startPosition) > 0
                                     : Distance(here, platform.startPosition) < Distance(here, platform.finishPosition);
    // `near` is the end reached next, not the closer one: for a platform at rest it is the end
    // across from where it stands.
    const Vec3 near = towardFinish ? platform.finishPosition : platform.startPosition;
    const Vec3 far = towardFinish ? platform.startPosition : platform.finishPosition;

    const float rest = platform.actionCurrent == PlatformMobile::ActionType::delay ? platform.delay : platform.pause;
    if (!moving) seconds -= std::max(rest - rested, 0.f);
    const float arrival = Distance(here, near) / platform.speed;
    if (seconds <= arrival)
        return MoveTowards(here, near, (moving ? seconds : std::max(seconds, 0.f)) * platform.speed);
    // After one stop and the way back, the platform is held at `far`. Say it has rested 1 s of a 2
    // s pause, with ends 6 apart and speed 3. Of 6 s ahead, 1 goes into the rest, 2 into the
    // crossing and 2 into the next pause, so it is 3 back from `near`.
    return MoveTowards(near, far, std::max(seconds - arrival - platform.pause, 0.f) * platform.speed);
}

/// For how long a spinner that turned back so long ago will, on balance, have kept its present sense.
float NetSpinTime(const Spinner& spinner, float sinceTurn, float seconds) {
    // The time of one swing from limit to limit. With limit 45, speed 90, a turn 0.25 s ago and 1
    // s ahead, sweep is 1, phase 1.25 and the result 0.5: 0.75 s onward, then 0.25 s back.
    const float sweep = 2 * spinner.angleLimit / std::abs(spinner.rotationSpeed);
    const float phase = Repeat(sinceTurn + seconds, 2 * sweep);
    return (phase < sweep ? phase : 2 * sweep - phase) - sinceTurn;
}

/// Both kinds of bullet spawner and the rolling-ball spawner declare this field.
std::optional<float> IntervalOf(const SceneObject& object) {
    for (Component* component : object.GetAll<Component>()) {
        const Fields fields(*component);
        if (!fields.Has("intervalVariation")) continue;
        Links links(Links::Purpose::Copy);
        return fields.Write(links)["interval"].real();
    }
    return std::nullopt;
}

} // namespace

void Forecast::Watch(SceneObject& level) {
    if (watched != &level) FindMachines(level);
    for (auto* machines : {&platforms, &propellers}) {
        for (Machine& machine : *machines) {
            const Vec3 motion = machine.body->velocity() + machine.body->angularVelocity();
            // A product of zero or less covers both stopping and reversing, while setting out from
            // rest is no change. The rest of a platform is timed from here.
            if (Length(machine.motion) > 0.01f && Dot(motion, machine.motion) <= 0) machine.changedAt = Time::Now();
            machine.motion = motion;
        }
    }
    for (Machine& platform : platforms) {
        const bool isDelayed =
            platform.body->object().Get<PlatformMobile>()->actionCurrent == PlatformMobile::ActionType::delay;
        // A delay can begin while the platform already stands still, which the test of motion
        // misses. Only the step into it is stamped.
        if (!std::exchange(platform.isDelayed, isDelayed) && isDelayed) platform.changedAt = Time::Now();
    }
    WatchMissiles();
}

void Forecast::FindMachines(SceneObject& level) {
    *this = {};
    watched = level;
    for (const auto* platform : level.GetAllBelow<PlatformMobile>())
        platforms.push_back({platform->object().Get<RigidBody>()});
    for (const auto* propeller : level.GetAllBelow<Propeller>())
        propellers.push_back({propeller->object().Get<RigidBody>()});
    for (SceneObject* object : level.Subtree())
        if (const auto interval = IntervalOf(*object)) spawners.push_back({object, *interval});
}

// A spawner keeps the last bullet seen even when none is in flight, since Hits makes a whole
// stream of it. Bullets at rest are passed over: their spacing would be zero, and Hits divides by
// its square.
void Forecast::WatchMissiles() {
    rollingBalls.clear();
    for (Gun& spawner : spawners) {
        for (const RigidBody* body : spawner.object->GetAllBelow<RigidBody>()) {
            if (!body->object().Get<Projectile>()) continue;
            const float radius = body->object().Get<Collider>()->bounds().extents.y;
            Missile missile{body->position(), body->velocity(), radius, 0, Time::Now()};
            if (!body->object().Get<BulletBall>()) {
                rollingBalls.push_back(missile);
            } else if (Length(missile.velocity) > 0) {
                missile.interval = spawner.interval;
                spawner.bullets = missile;
            }
        }
    }
}

// Finds the spot that now has the same place on the machine as the point will have then. If a
// platform will go from x = 2 to 5, a point at 6 becomes 3.
Vec3 Forecast::Machine::Rewound(Vec3 point, float seconds) const {
    const auto since = static_cast<float>(Time::Now() - changedAt);
    if (const auto* platform = body->object().Get<PlatformMobile>())
        return point + body->position() - PlatformPosition(*platform, *body, since, seconds);
    const Spinner& spinner = *body->object().Get<Spinner>();
    if (spinner.yoyoLoop && changedAt >= 0) seconds = NetSpinTime(spinner, since, seconds);
    return body->position() + AngleAxis(-Degrees(Length(motion)) * seconds, motion) * (point - body->position());
}

bool Forecast::Machine::Owns(const Collider& collider) const {
    const auto* platform = body->object().Get<PlatformMobile>();
    return collider.body() == body ||
           (platform && std::ranges::count(platform->dependencies, collider.body(), &Ref<RigidBody>::get));
}

bool Forecast::Machine::Touches(Vec3 centre, float radius, float seconds) const {
    constexpr float kLargestMachine = 16;
    const Vec3 now = Rewound(centre, seconds);
    if (Distance(now, body->position()) > kLargestMachine) return false;
    return std::ranges::any_of(Physics::OverlapSphere(now, radius),
                               [this](const Collider* collider) { return Owns(*collider); });
}

bool Forecast::Missile::Hits(Vec3 centre, float seconds) const {
    Vec3 at = position + velocity * static_cast<float>(Time::Now() - seenAt + seconds);
    if (interval > 0) {
        const Vec3 spacing = velocity * interval;
        // Picks the bullet of the stream that is nearest to the centre. With a spacing of 5 along
        // x, a bullet expected at 2 and the centre at 11, 9 / 5 rounds to 2, and the bullet at 12
        // is tested.
        at += spacing * std::round(Dot(centre - at, spacing) / Dot(spacing, spacing));
    }
    return Distance(at, centre) < radius + kSafeRadius;
}

bool Forecast::IsSupported(Vec3 centre, float seconds) const {
    const Vec3 foot = centre - kUp * kBallRadius;
    // Colliders of platforms are left out, because the overlap finds them where they stand now;
    // they are asked separately about the time ahead.
    const auto staysPut = [this](const Collider* collider) {
        return std::ranges::none_of(platforms,
                                    [collider](const Machine& platform) { return platform.Owns(*collider); });
    };
    return std::ranges::any_of(Physics::OverlapSphere(foot, kFootOnGround, kCourseLayers), staysPut) ||
           std::ranges::any_of(
               platforms, [=](const Machine& platform) { return platform.Touches(foot, kFootOnPlatform, seconds); });
}

bool Forecast::IsThreatened(Vec3 centre, float seconds) const {
    const auto hits = [=](const Missile& missile) { return missile.Hits(centre, seconds); };
    const auto touchesWithin = [=](float radius) {
        return [=](const Machine& machine) { return machine.Touches(centre, radius, seconds); };
    };
    // Propellers count from 0.2 outside the ball, but platforms only when they cut more than 0.2
    // into it, or the one it rolls on would be a threat.
    return std::ranges::any_of(rollingBalls, hits) ||
           std::ranges::any_of(spawners,
                               [&](const Gun& spawner) { return spawner.bullets && hits(*spawner.bullets); }) ||
           std::ranges::any_of(propellers, touchesWithin(kSafeRadius)) ||
           std::ranges::any_of(platforms, touchesWithin(kBallRadius - kFootOnPlatform));
}

} // namespace velk
