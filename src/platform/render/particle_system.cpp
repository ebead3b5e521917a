/*
 * Works out particles from the clock each time they are asked for, and stores none. Begin, Stop
 * and Clear only set times, and Begin a seed; Living derives every particle in the air from these,
 * and Submit places them in the world and adds them to the draw list. As nothing is stepped from
 * frame to frame, skipping a frame changes nothing.
 */
#include "platform/render/particle_system.h"

#include <bit>

#include "platform/core/random.h"
#include "platform/render/draw_list.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace velk {

VELK_COMPONENT(ParticleSystem);

/// In the object's space, but for `fall`.
struct ParticleSystem::Particle {
    Vec3 position, velocity;
    // Kept apart because it points down in the world however the object is turned.
    float fall;
    float size;
    float progress; ///< Of its life, from 0 to 1.
};

void ParticleSystem::Describe(Fields& fields) {
    fields.Add("playOnEnable", playOnEnable);
    fields.Add("destroyWhenDone", destroyWhenDone);
    fields.Add("burst", burst).Between(0, 500);
    fields.Add("rate", rate).Between(0, 500);
    fields.Add("startLifetime", startLifetime).Between(0, 30);
    fields.Add("startSize", startSize).AtLeast(0);
    fields.Add("startSpeed", startSpeed);
    fields.Add("variety", variety).Between(0, 1);
    fields.Add("growth", growth).AtLeast(0);
    fields.Add("axis", axis);
    fields.Add("radius", radius).AtLeast(0);
    fields.Add("cone", cone).Between(0, 180);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag).AtLeast(0);
    fields.Add("look", look);
    fields.Add("color", color);
    fields.Add("endColor", endColor);
    fields.Add("glow", glow).Between(0, 1);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    playedAt = stoppedAt = kNever;
}

void ParticleSystem::OnFrame() {
    if (!destroyWhenDone) return;
    // A stream's last birth is when it was stopped, a burst's when it was played. Either is
    // infinite until then, so the object stays.
    const double lastBirth = rate > 0 ? stoppedAt : playedAt;
    if (Time::Now() > lastBirth + startLifetime) object().Destroy();
}

void ParticleSystem::Begin() {
    if (isPlaying()) return;
    playedAt = Time::Now();
    stoppedAt = kNever;
    // Earlier than any birth, so that an old Clear hides nothing of the new run.
    clearedAt = -kNever;
    const Vec3 place = object().position();
    // Mixing in the place lets effects that begin in the same frame at different places look
    // different.
    seed = Random(std::bit_cast<std::uint64_t>(playedAt + place.x + place.z)).Next();
}

void ParticleSystem::Play() {
    for (ParticleSystem* part : object().GetAllBelow<ParticleSystem>()) part->Begin();
}
void ParticleSystem::Stop() {
    // The earlier time is kept, so a second Stop does not add particles born since the first.
    for (ParticleSystem* part : object().GetAllBelow<ParticleSystem>())
        part->stoppedAt = std::min(part->stoppedAt, Time::Now());
}
void ParticleSystem::Clear() {
    for (ParticleSystem* part : object().GetAllBelow<ParticleSystem>()) part->clearedAt = Time::Now();
}

bool ParticleSystem::isPlaying() const {
    // A stream plays until it is stopped, a burst alone for one `startLifetime`.
    return playedAt != kNever && stoppedAt == kNever && (rate > 0 || Time::Now() < playedAt + startLifetime);
}

int ParticleSystem::particleCount() const {
    return static_cast<int>(Living().size());
}

std::vector<ParticleSystem::Particle> ParticleSystem::Living() const {
    std::vector<Particle> living;
    if (playedAt == kNever) return living;
    const Quat ontoAxis = RotationBetween(kUp, axis);
    const auto follow = [&](std::int64_t number, double birth) {
        // Seeding by number gives a particle the same values on every call. They depend on the
        // order of the draws below.
        Random random(Random(seed + number).Next());
        // A variety of 0.4 leaves 60 to 100 percent of the value. It never exceeds the value,
        // which the search for the oldest birth and the bounds rely on.
        const auto varied = [&](float value) { return value * (1 - random.Range(0.f, variety)); };
        const float age = static_cast<float>(Time::Now() - birth), lifetime = varied(startLifetime);
        if (age >= lifetime || birth <= clearedAt) return;

        const float bearing = random.Range(0.f, 2 * kPi), tilt = Radians(random.Range(cone.x, cone.y));
        const Vec3 outward = ontoAxis * Vec3(std::cos(bearing), 0, std::sin(bearing));
        const Vec3 launch = (ontoAxis * kUp * std::cos(tilt) + outward * std::sin(tilt)) * varied(startSpeed);
        // `flight` is the sum of the slowing speed over time: a drag of 2 after one second leaves
        // 0.135 of the speed and 0.43 seconds' worth of travel. Without drag it is the age, which
        // avoids dividing by zero.
        const float slowing = std::exp(-drag * age), flight = drag > 0 ? (1 - slowing) / drag : age;
        const float progress = age / lifetime;
        living.push_back({outward * radius + launch * flight, launch * slowing, gravity * age * age / 2,
                          varied(startSize) * Lerp(1.f, growth, progress), progress});
    };

    // Negative numbers keep the burst's seeds apart from the stream's, which count from 0.
    for (int i = 1; i <= burst; ++i) follow(-i, playedAt);
    // Only births within the last `startLifetime` can still be alive. At a rate of 10 and a
    // lifetime of 1, 5.05 seconds in, the loop tries just numbers 40 to 50.
    const double oldest = std::max(0.0, Time::Now() - startLifetime - playedAt);
    const double newest = std::min(Time::Now(), stoppedAt) - playedAt;
    for (auto i = static_cast<std::int64_t>(oldest * rate); i < newest * rate; ++i)
        follow(i, playedAt + i / double{rate});
    return living;
}

Bounds ParticleSystem::localBounds() const {
    // The farthest that a particle can get, leaving out drag, which only shortens the way. The
    // default values give 1 of travel and 0.2 of size, so 1.2.
    const float travel = (std::abs(startSpeed) + std::abs(gravity) * startLifetime / 2) * startLifetime;
    return {{}, Vec3(radius + travel + startSize * std::max(growth, 1.f))};
}

void ParticleSystem::Submit(DrawList& list) const {
    // Effects keep their size under a piece that is scaled to fit.
    const Vec3 origin = object().position();
    const Quat rotation = object().rotation();
    // The bounds reach equally far in every direction, so they need no turning with the object.
    if (!list.view().Sees({origin, localBounds().extents})) return;
    for (const Particle& particle : Living()) {
        Color tint = Lerp(color, endColor.value_or(color), particle.progress);
        // Where there is a stream, particles fade in over the first fifth of their life; a burst
        // alone shows at once. All fade out from 0.45 of it, and are at half by 0.725.
        const float fadeIn = rate > 0 ? InverseLerp(0, 0.2f, particle.progress) : 1;
        tint.a *= fadeIn * InverseLerp(1, 0.45f, particle.progress);
        list.AddParticle({origin + rotation * particle.position - kUp * particle.fall, rotation * particle.velocity,
                          particle.size, tint, glow, look});
    }
}

} // namespace velk
