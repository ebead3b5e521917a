/*
 * Sets up the pieces that launch rolling balls and bullets, and passes their settings on to
 * whatever fires in play. The author's values sit in a preset on the piece's handle, which clamps
 * them in place and then copies them into the piece. On release, two of the pieces add a spawner
 * element to their object and fill it; their Leave then discards the piece with its editing aids,
 * so the element has to be filled first. ControllerBulletBallSpawner adds no element and fires
 * from its own OnStep instead.
 */
#include "pieces/spawners.h"

#include "elements/bullet_ball.h"
#include "elements/bullet_ball_spawner2.h"
#include "elements/rolling_ball_spawner.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"

namespace velk {
namespace {

// Floors for what an author may enter: the first in seconds, the second so that a bullet neither
// stands still nor flies backwards.
constexpr float kShortestInterval = 0.1f, kSlowestBullet = 0.1f;
// Below a half, so that two shots never change places.
constexpr float kGreatestVariation = 0.4f;
// ControllerBulletBallSpawner2 draws both ends of the flight in by this much, so a piece 10 long
// has a flight of 9.
constexpr float kShotRadius = 0.5f;
// Above a floor: a bullet flies clear of it, and still meets the ball squarely.
constexpr float kMuzzleHeight = 0.56f;
// Beside the middle of the track, which clears one of the usual width.
constexpr float kCannonDistance = 4;

/// For a spawner that fires so many degrees to the right of the way, from `distance` before the place it is put on.
Passage Aimed(float heading, float distance = 0) {
    // The foot lies below the piece's centre, which therefore ends up at muzzle height above the
    // track.
    Passage passage = Passage::Fitting(Vec3(1)).Facing(AngleAxis(-heading, kUp));
    passage.foot = {0, -kMuzzleHeight, distance};
    return passage;
}

/// The object stays in the level, with its element in place of the piece.
void GiveWayToElement(ControllerGeneric& piece, std::initializer_list<SceneObject*> aids) {
    // The handle lets go first, so that it is not left pointing at a discarded controller.
    if (piece.remoteControl) piece.remoteControl->controller = nullptr;
    for (SceneObject* aid : aids) Parts::Discard(aid);
    Parts::Discard(piece);
}

} // namespace

VELK_COMPONENT(ControllerRollingBallSpawner);
VELK_COMPONENT(ControllerBulletBallSpawner2);
VELK_COMPONENT(ControllerBulletBallSpawner);
VELK_COMPONENT(ControllerBallSpawnPoint);
VELK_COMPONENT(PresetsRollingBallSpawner);
VELK_COMPONENT(PresetsBulletBallSpawner2);
VELK_COMPONENT(PresetsBulletBallSpawner);

// Pieces and presets both go through here, which keeps the field names the same in each.
void SpawnTiming::DescribeTiming(Fields& fields) {
    fields.Add("delay", delay);
    fields.Add("interval", interval);
    fields.Add("intervalVariation", intervalVariation);
}

// The interval is raised before the variation is limited, because the limit is a share of the
// final interval. An interval of 0.05 with a variation of 1 becomes 0.1 and 0.04.
void SpawnTiming::ClampTiming() {
    interval = std::max(interval, kShortestInterval);
    intervalVariation = std::min(intervalVariation, kGreatestVariation * interval);
}

void SpawnTiming::WriteTimingInto(Spawner& element) const {
    element.delay = delay;
    element.interval = interval;
    element.intervalVariation = intervalVariation;
}

void BulletValues::DescribeBullets(Fields& fields) {
    fields.Add("bulletSpeed", bulletSpeed);
    DescribeTiming(fields);
}

// The clamping changes the preset itself, so the author sees the values that the piece really
// gets. The assignment goes through the base type and leaves the piece's template, range and parts
// alone.
void BulletValues::WriteBulletsInto(BulletValues& piece) {
    ClampTiming();
    bulletSpeed = std::max(bulletSpeed, kSlowestBullet);
    piece = *this;
}

void ControllerRollingBallSpawner::Describe(Fields& fields) {
    ConvertingPiece::Describe(fields);
    fields.Add("fixedScale", fixedScale);
    fields.Add("rollingBall", rollingBall);
    DescribeTiming(fields);
    fields.Add("fallDistance", fallDistance);
    fields.Add("ballDummy", ballDummy);
}

Passage ControllerRollingBallSpawner::GetPassage() const {
    return Aimed(180);
}

void ControllerRollingBallSpawner::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsRollingBallSpawner>();
}

void ControllerRollingBallSpawner::CopyFromRemoteControl(RemoteControl& rc) {
    CopyHandle(rc);
    CopyValues<SpawnTiming>(*remoteControl, rc);
}

// Without a template no element is added. Otherwise the element gets copies of the values, since
// the piece that held them is discarded in Leave.
void ControllerRollingBallSpawner::AfterRelease() {
    if (!rollingBall) return;
    RollingBallSpawner& element = object().Add<RollingBallSpawner>();
    WriteTimingInto(element);
    element.rollingBall = rollingBall;
    element.fallDistance = fallDistance;
}

void ControllerRollingBallSpawner::Leave() {
    GiveWayToElement(*this, {ballDummy});
}

void ControllerBulletBallSpawner2::Describe(Fields& fields) {
    ConvertingPiece::Describe(fields);
    fields.Add("bulletBall", bulletBall);
    fields.Add("bulletRange", bulletRange);
    DescribeBullets(fields);
    fields.Add("spawner", spawner);
    fields.Add("receiver", receiver);
    fields.Add("startPortal", startPortal);
    fields.Add("endPortal", endPortal);
}

// The range is checked first: at 1 or less, taking a shot radius off each end leaves no distance
// to fly. The template and all four parts are required, and AfterRelease relies on that.
std::string ControllerBulletBallSpawner2::Fault() const {
    if (bulletRange <= 2 * kShotRadius) return "its length must be above 1";
    return Parts::Lacking({{"bulletBall", bulletBall.get()},
                           {"spawner", spawner},
                           {"receiver", receiver},
                           {"startPortal", startPortal},
                           {"endPortal", endPortal}});
}

Passage ControllerBulletBallSpawner2::GetPassage() const {
    return Aimed(90);
}

void ControllerBulletBallSpawner2::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsBulletBallSpawner2>();
}

void ControllerBulletBallSpawner2::CopyFromRemoteControl(RemoteControl& rc) {
    CopyHandle(rc);
    CopyValues<BulletValues>(*remoteControl, rc);
}

// Places the two markers symmetrically about the centre: a range of 10 puts them 4.5 to either
// side. Fault is not consulted here, so an incomplete piece reaches this point and each marker is
// tested by itself.
void ControllerBulletBallSpawner2::Setup() {
    AssureParenting();
    const Vec3 end = kForward * (bulletRange / 2 - kShotRadius);
    if (spawner) spawner->setLocalPosition(-end);
    if (receiver) receiver->setLocalPosition(end);
}

void ControllerBulletBallSpawner2::SetParenting() {
    for (SceneObject* portal : {startPortal, endPortal}) Parts::MoveUnder(portal, &object());
}

// An empty Fault guarantees that both markers exist, so they can be read without a test. Their
// positions are those that Setup gave them, and they must be read before Leave discards the
// markers.
void ControllerBulletBallSpawner2::AfterRelease() {
    if (!Fault().empty()) return;
    BulletBallSpawner2& element = object().Add<BulletBallSpawner2>();
    WriteTimingInto(element);
    element.bulletBall = bulletBall;
    element.bulletSpeed = bulletSpeed;
    element.bulletRange = bulletRange;
    element.bulletStartLocal = spawner->localPosition();
    element.bulletEndLocal = receiver->localPosition();
}

// Only the markers go. The portals stay under the object as part of the finished level.
void ControllerBulletBallSpawner2::Leave() {
    GiveWayToElement(*this, {spawner, receiver});
}

void ControllerBulletBallSpawner::Describe(Fields& fields) {
    ControllerGeneric::Describe(fields);
    fields.Add("fixedScale", fixedScale);
    fields.Add("bulletBall", bulletBall);
    fields.Add("bulletRange", bulletRange);
    DescribeBullets(fields);
    fields.Add("startClipPlane", startClipPlane);
    fields.Add("endClipPlane", endClipPlane);
}

// The clip planes are not asked for, as a shot does without them.
std::string ControllerBulletBallSpawner::Fault() const {
    return bulletRange > 0 ? Parts::Lacking({{"bulletBall", bulletBall.get()}}) : "its bulletRange must be above 0";
}

Passage ControllerBulletBallSpawner::GetPassage() const {
    return Aimed(90, kCannonDistance);
}

void ControllerBulletBallSpawner::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsBulletBallSpawner>();
}

void ControllerBulletBallSpawner::CopyFromRemoteControl(RemoteControl& rc) {
    CopyHandle(rc);
    CopyValues<BulletValues>(*remoteControl, rc);
}

// The schedule is asked last, so it is not consulted while the level is not ready or the template
// is missing. It receives the timing afresh at each step, so a changed value needs no restart.
void ControllerBulletBallSpawner::OnStep() {
    if (isActive && bulletBall && schedule.IsShotDue({delay, interval, intervalVariation})) Shot();
}

// Needs `bulletBall`, which OnStep has checked. The plane is stored as its normal and the negated
// distance along it: one that faces up at height 2 gives (0, 1, 0, -2), so a point at height 3
// yields 1 and one below the plane a negative number. The flight covers the full range from the
// object's position, with nothing taken off for the shot's radius.
void ControllerBulletBallSpawner::Shot() {
    SceneObject& shot = bulletBall->Instantiate();
    shot.setParent(&object());
    const Ref<BulletBall> bullet = shot.Get<BulletBall>();
    if (startClipPlane) {
        bullet->startClip = true;
        bullet->startClipPlaneCoef = {startClipPlane->up(), -Dot(startClipPlane->up(), startClipPlane->position())};
    }
    bullet->Shot(object().position(), object().position() + object().forward() * bulletRange, bulletSpeed, true);
}

void PresetsRollingBallSpawner::Describe(Fields& fields) {
    DescribeTiming(fields);
    fields.Add("fallDistance", fallDistance);
}

// The assignment takes just the timing out of the piece; the fall distance lies outside that base
// and is copied separately.
void PresetsRollingBallSpawner::TakeValues() {
    SpawnTiming::operator=(*controller);
    fallDistance = controller->fallDistance;
}

// Clamping comes first, so that preset and piece end up with the same timing.
void PresetsRollingBallSpawner::SetValues() {
    ClampTiming();
    static_cast<SpawnTiming&>(*controller) = *this;
    controller->fallDistance = fallDistance;
}

} // namespace velk
