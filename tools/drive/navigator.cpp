/*
 * Turns a route into the velocity the ball should have now. `Follow` has to run each frame before
 * the velocities are asked for: it feeds the forecast, notes flight and touchdown, decides whether
 * a stop may be left, and then moves `next` past the waypoints behind the ball. The velocity
 * methods only read that state. On the ground they look along the route for corners and stops to
 * slow down for; in the air they aim at the next landing.
 */
#include "drive/navigator.h"

#include "drive/ground.h"
#include "elements/platform_mobile.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace velk {
namespace {

// Accelerations that the autopilot counts on, well within what its strokes can give.
constexpr float kBraking = 10, kCornering = 13, kSpeedingUp = 15, kOnIce = 2.8f;
// How far inside a waypoint a corner may be rounded.
constexpr float kCornerCut = 0.7f;
// A floor under corner speeds, so that even a hairpin is crept round and not stopped at.
constexpr float kSlowestCorner = 1.5f;
// A stroke acts about this long after it was decided on.
constexpr float kReaction = 0.15f;
constexpr float kArrived = 0.6f;
// A player who sees no chance for so long takes one anyway.
constexpr double kPatience = 20;

Vec3 Heading(Vec3 from, Vec3 to) {
    return Normalized(Flat(to - from));
}
float Reach(Vec3 from, Vec3 to) {
    return Length(Flat(to - from));
}

/// The highest speed from which `endSpeed` can be reached within the distance.
float SpeedToReach(float endSpeed, float distance, float acceleration) {
    // From v² = u² + 2as: to stop within 5 units at a braking of 10, the ball may do 10. A
    // negative distance counts as zero and gives `endSpeed`.
    return std::sqrt(endSpeed * endSpeed + 2 * acceleration * std::max(distance, 0.f));
}

Vec3 NearestOnSegment(Vec3 point, Vec3 from, Vec3 to) {
    return from + Normalized(to - from) * Clamp(Dot(point - from, Normalized(to - from)), 0, Distance(from, to));
}

const Collider* SupportOf(Vec3 centre) {
    const auto hit = GroundUnder(centre, 1.2f);
    return hit ? hit->collider : nullptr;
}

} // namespace

// The parameter has been moved from, hence `this->route`, which is declared before `legStart` and
// so is ready. The target starts at index 1, so a route needs at least two waypoints.
Navigator::Navigator(Route route, float lateness)
    : route(std::move(route)), lateness(lateness), legStart(this->route[0].point) {
    SurveyLegs();
}

void Navigator::SurveyLegs() {
    // Entry i describes the stretch from waypoint i - 1 to i; entry 0 has none and keeps the
    // defaults.
    legs.assign(route.size(), {kBraking, kCornering, false});
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Vec3 from = route[i - 1].point, to = route[i].point;
        const Collider* ground = SupportOf(Lerp(from, to, 0.5f));
        if (ground && ground->object().tag() == "slippery") legs[i] = {kOnIce, kOnIce, true};
        // A solid ball rolling without slipping gains 5/7 of gravity times the sine of the slope,
        // which is lost to braking. Climbs earn no bonus. The floor of 0.3 keeps the braking
        // distance, which divides by this value, finite and positive.
        const float rollingDownhill = 5.f / 7 * Physics::kGravity * Normalized(from - to).y;
        legs[i].braking = std::max(legs[i].braking - std::max(rollingDownhill, 0.f), 0.3f);
    }
}

void Navigator::Resume(Vec3 position, bool fromTheStart) {
    // A route may pass a place twice, so of the stretches that are about as near, the latest counts.
    constexpr float kAboutAsNear = 1.5f;
    if (fromTheStart) furthest = 1;
    float nearest = INFINITY;
    // Searching no further than `furthest` keeps the ball from being placed on a stretch it hasn't
    // come to yet.
    for (std::size_t i = 1; i <= furthest; ++i) {
        const float distance = Distance(position, NearestOnSegment(position, route[i - 1].point, route[i].point));
        // With stretch 3 at 0.2 units and stretch 7 at 1.0, 7 is taken. A jump, or a stretch that
        // leaves a stop, gets no such allowance and must really be nearer, or the jump or the wait
        // could be skipped.
        if (distance < nearest + (route[i].isLanding || IsStop(i - 1) ? 0 : kAboutAsNear)) next = i;
        nearest = std::min(nearest, distance);
    }
    // Close to a stop that waits for a clear way, the ball goes back to heading for it, so that
    // the wait is made again.
    if (next > 1 && (route[next - 1].waitsFor > 0) && Reach(position, route[next - 1].point) < kAboutAsNear) --next;
    // Steps back one so that `Advance` can step forward and reset the state of the leg. With
    // `next` at 4, the stops up to 3 are released and 4 is the target again.
    released = --next;
    // `HasReachedStop` refuses the platform ridden last, which may be the very one to board after
    // a respawn.
    carrier = nullptr;
    Advance(route[next].point);
}

void Navigator::Advance(Vec3 from) {
    next = std::min(next + 1, route.size() - 1);
    furthest = std::max(furthest, next);
    legStart = from;
    heldSince = releaseAt = std::nullopt;
    // Between two rides in a row the old platform is remembered, so that it isn't taken for the
    // new one.
    if (!target().rides) carrier = nullptr;
    hasFlown = hasTouchedDown = false;
}

bool Navigator::IsStop(std::size_t index) const {
    return route[index].pause > 0 || route[index].waitsFor > 0;
}

void Navigator::Follow(const BallState& ball, SceneObject& level) {
    forecast.Watch(level);
    // Falling at 4 in one frame and at 1 in the next counts as a bounce, even if the ball isn't
    // reported as grounded.
    const bool bounced = lastClimb < -1 && ball.velocity.y > lastClimb + 2;
    lastClimb = ball.velocity.y;
    // Uses `hasFlown` from earlier frames, so a touchdown counts only after a descent has been
    // seen, and not on ground far above the target.
    hasTouchedDown |= hasFlown && (ball.isGrounded || bounced) && ball.position.y < target().point.y + 1.5f;
    hasFlown |= !ball.isGrounded && ball.velocity.y < 0;

    // Goes first, because a stop released here no longer holds and can be passed in the same
    // frame.
    ConsiderLeavingStop(ball);
    while (next + 1 < route.size() && !Holds(next) && HasPassed(ball)) Advance(target().point);
}

// Needs a waypoint after the target, which the loop in `Follow` ensures. The ball has passed when
// it is very close, has crossed the line square to its way in, or, nearby, has crossed the
// bisector of the corner. On sharp turns back the two directions nearly cancel out, so the
// bisector is not used.
bool Navigator::HasPassed(const BallState& ball) const {
    const Vec3 point = target().point;
    if (target().isLanding && !hasTouchedDown && !ball.isGrounded) return false;
    if (target().isLanding && hasTouchedDown && Reach(ball.position, point) < 3) return true;
    const Vec3 in = Heading(legStart, point), out = Heading(point, route[next + 1].point);
    const Vec3 beyond = Flat(ball.position - point);
    const bool turnsBack = Dot(in, out) < -0.7f;
    return Length(beyond) < kArrived / 2 || Dot(beyond, in) >= 0 ||
           (!turnsBack && Length(beyond) < 2 && Dot(beyond, in + out) >= 0);
}

bool Navigator::HasReachedStop(const BallState& ball) {
    if (!target().rides) return Remaining(ball.position) < kArrived;
    const Collider* ground = SupportOf(ball.position);
    // To change platforms, the ball must stand on a moving one other than its carrier. Success
    // also stores the new carrier, which `VelocityOnGround` relies on while holding.
    if (!ground || ground->body() == carrier || !ground->object().Get<PlatformMobile>()) return false;
    carrier = ground->body();
    return true;
}

void Navigator::ConsiderLeavingStop(const BallState& ball) {
    // Finds the first stop ahead that still holds, adding up the way to it.
    std::size_t stop = next;
    float distance = Remaining(ball.position);
    for (; stop + 1 < route.size() && !Holds(stop); ++stop)
        distance += Distance(route[stop].point, route[stop + 1].point);
    if (!Holds(stop)) return;

    if (stop == next && !heldSince && ball.isGrounded && HasReachedStop(ball)) heldSince = Time::Now();
    const double held = heldSince ? Time::Now() - *heldSince : 0;
    const float speed = Length(ball.velocity);
    // A rolling ball decides just before it would have to brake, so it can run through a stop if
    // the way is clear. At speed 6, braking 10 and no lateness, that is 1.8 + 0.9 + 1.5 = 4.2
    // units ahead. A pause or a ride requires arriving first.
    const bool mustDecide = heldSince || (ball.isGrounded && distance < speed * speed / (2 * legs[stop].braking) +
                                                                            speed * (kReaction + lateness) + 1.5f);
    if (!releaseAt && mustDecide && held >= route[stop].pause && (heldSince || !route[stop].rides) &&
        Time::Now() >= lastLook + 0.04) {
        lastLook = Time::Now();
        if (held > kPatience || IsWaySafe(ball, stop)) releaseAt = Time::Now() + lateness;
    }
    if (!releaseAt || Time::Now() < *releaseAt) return;
    releaseAt.reset();
    released = stop;
    // A held ball starts its new leg from where it stands; a rolling one passes the released stop
    // in the usual way.
    if (heldSince) Advance(ball.position);
}

/// Rolls the ball along the way in thought, on time and a little early and late.
bool Navigator::IsWaySafe(const BallState& ball, std::size_t stop) const {
    constexpr float kStride = 0.3f, kLeeway = 0.5f;
    const std::size_t first = heldSince ? stop + 1 : next;
    Vec3 at = ball.position;
    float speed = std::max(Dot(ball.velocity, Heading(at, route[first].point)), 0.f);
    float seconds = 0;
    // `waitsFor` counts the waypoints beyond the stop that must be clear: stop 4 with 3 checks up
    // to waypoint 7. With 0, a held ball has nothing to check and may go.
    for (std::size_t i = first; i <= stop + route[stop].waitsFor; ++i) {
        const Vec3 leeway = Cross(kUp, Heading(at, route[i].point)) * kLeeway;
        for (const Vec3 to = route[i].point; at != to;) {
            const float stride = std::min(kStride, Distance(at, to));
            // The stop still holds during this check, so `SpeedBefore` would brake for it; up to
            // there the route's own speed is used. Beyond it, the floor keeps the imagined ball
            // moving.
            const float limit = i <= stop ? route[i].speed : std::max(SpeedBefore(i, Distance(at, to)), kSlowestCorner);
            const float reached = std::min(limit, SpeedToReach(speed, stride, legs[i].isIcy ? kOnIce : kSpeedingUp));
            // Distance over the mean of the two speeds. From rest on firm ground, a stride of 0.3
            // reaches 3 and takes 0.2 s.
            seconds += 2 * stride / (speed + reached);
            speed = reached;
            at = MoveTowards(at, to, kStride);
            for (const float error : {-0.05f, 0.1f, 0.25f}) {
                const float when = seconds + lateness + error;
                if (forecast.IsThreatened(at, when)) return false;
                // Up to the stop, and in the air, only being hit matters. Elsewhere there must be
                // support on both sides of the line.
                if (i <= stop || route[i].isLanding) continue;
                if (!forecast.IsSupported(at + leeway, when) || !forecast.IsSupported(at - leeway, when)) return false;
            }
        }
    }
    return true;
}

float Navigator::CornerSpeed(std::size_t index) const {
    const Vec3 before = route[index - 1].point, here = route[index].point, after = route[index + 1].point;
    const float half = Radians(Angle(Flat(here - before), Flat(after - here))) / 2;
    // Nearly straight on: no limit, and no division by a value close to zero below.
    if (half < 0.02f) return INFINITY;
    const float room = std::max(std::min(Reach(before, here), Reach(here, after)) / 2, 1.f);
    // The radius of an arc that touches both legs, limited by how far it may cut inside the corner
    // and by the length of the legs. For a right angle between long legs it is about 1.7, which at
    // a grip of 13 allows a speed of about 4.7.
    const float radius = std::min(kCornerCut * std::cos(half) / (1 - std::cos(half)), room / std::tan(half));
    const float grip = std::min(legs[index].cornering, legs[index + 1].cornering);
    return std::max(std::sqrt(grip * std::max(radius, 0.f)), kSlowestCorner);
}

/// The speed at which to pass a waypoint, so that all that follows can be made.
float Navigator::SpeedAt(std::size_t index) const {
    // `SpeedAt` and `SpeedBefore` call each other along the route; the horizon ends that
    // recursion.
    constexpr std::size_t kHorizon = 12;
    if (Holds(index)) return 0;
    if (index + 1 == route.size() || index > next + kHorizon) return route[index].speed;
    const Waypoint& after = route[index + 1];
    // A jump needs its speed whatever comes after it.
    if (after.isLanding) return std::min(after.speed, CornerSpeed(index));
    return std::min(CornerSpeed(index), SpeedBefore(index + 1, Distance(route[index].point, after.point)));
}

float Navigator::SpeedBefore(std::size_t index, float distance) const {
    // A jump keeps its full speed until the ball has touched down, with no braking for what
    // follows.
    if (route[index].isLanding && !(index == next && hasTouchedDown)) return route[index].speed;
    return std::min(route[index].speed, SpeedToReach(SpeedAt(index), distance, legs[index].braking));
}

float Navigator::Remaining(Vec3 position) const {
    return Reach(position, target().point);
}

Vec3 Navigator::PointAhead(Vec3 position, float distance) const {
    Vec3 at = NearestOnSegment(Flat(position), Flat(legStart), Flat(target().point));
    for (std::size_t i = next;; ++i) {
        const Vec3 to = Flat(route[i].point);
        const bool isLast = i + 1 == route.size() || Holds(i);
        // Never looks past a stop that holds, so the ball isn't drawn beyond it.
        if (isLast || Distance(at, to) >= distance) return MoveTowards(at, to, distance);
        // Looking round a hairpin would pull the ball back before it got there.
        if (Angle(to - Flat(route[i - 1].point), Flat(route[i + 1].point) - to) > 135) return to;
        distance -= Distance(at, to);
        at = to;
    }
}

Vec3 Navigator::VelocityOnGround(const BallState& ball) const {
    constexpr float kHoldingPull = 2.5f;
    if (heldSince) {
        const Vec3 spot = target().rides ? carrier->position() : target().point;
        // Moves along with the platform, plus a pull towards the spot: 0.4 units off gives 1 unit
        // a second, and the pull is capped at 3.
        return Flat(target().rides ? carrier->velocity() : Vec3()) +
               ClampLength(Flat(spot - ball.position) * kHoldingPull, 3);
    }
    const float pace = Length(Flat(ball.velocity));
    const Vec3 soon = ball.position + ball.velocity * (kReaction / 2);
    // At a pace of 10 the aim lies 3.2 units ahead, or 8 on ice, where turning takes longer.
    const float ahead = legs[next].isIcy ? Clamp(pace * 0.8f, 1.5f, 8) : Clamp(pace * 0.32f, 0.9f, 5);
    const Vec3 aim = PointAhead(soon, ahead);
    float speed = SpeedBefore(next, Remaining(ball.position) - pace * kReaction);
    // Allowing for the reaction makes the distance run out early, so a slow creep covers the rest.
    if (Holds(next)) speed = std::max(speed, std::min(Remaining(ball.position) * kHoldingPull, kSlowestCorner));
    // Speeds count along the slope, and this is their horizontal share: 0.8 where the way climbs 3
    // for every 4 across.
    const float level = std::max(Length(Flat(Normalized(target().point - legStart))), 0.6f);
    return Heading(soon, aim) * speed * (target().isLanding ? 1 : level);
}

const Waypoint* Navigator::NextLanding() const {
    // The waypoint after the target counts too, as the ball may be in the air before it has passed
    // the take-off point.
    if (target().isLanding) return &target();
    return next + 1 < route.size() && route[next + 1].isLanding ? &route[next + 1] : nullptr;
}

std::optional<float> Navigator::TimeToLanding(const BallState& ball) const {
    const Waypoint* landing = NextLanding();
    if (!landing) return std::nullopt;
    const float climb = ball.velocity.y;
    // The later root of the fall equation, on the way down. If the root isn't positive, the ball
    // doesn't get up to the landing's height, and there is no time to give.
    const float root = climb * climb + 2 * Physics::kGravity * (ball.position.y - landing->point.y);
    return root > 0 ? std::optional((climb + std::sqrt(root)) / Physics::kGravity) : std::nullopt;
}

Vec3 Navigator::VelocityInAir(const BallState& ball) const {
    const auto seconds = TimeToLanding(ball);
    // Without a landing to aim for, the ball is only kept over the way.
    if (!seconds || *seconds < 0.1f) return Normalized(VelocityOnGround(ball)) * Length(Flat(ball.velocity));

    const Waypoint& landing = *NextLanding();
    const float glide = *seconds * (1 - 0.05f * *seconds);
    const Vec3 onward = Heading((&landing - 1)->point, landing.point);
    const float overshoot = Dot(ball.position + ball.velocity * glide - landing.point, onward);
    // An overshoot within the slack is left alone. With a slack of 1, a ball due to land 0.6 too
    // far keeps that aim, one 3 too far is aimed 1 beyond the point, and one falling short is
    // aimed at the point itself.
    return Flat(landing.point + onward * Clamp(overshoot, 0, landing.slack) - ball.position) / glide;
}

} // namespace velk
