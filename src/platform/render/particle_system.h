#pragma once

#include <limits>
#include <optional>

#include "platform/core/color.h"
#include "platform/core/enum_names.h"
#include "platform/render/drawable.h"

namespace velk {

enum class ParticleLook { Glow, Star, Puff, Streak };
VELK_ENUM(ParticleLook, Glow, Star, Puff, Streak)

/// Small pictures that face the camera. They start on a circle about the object's `axis`, fly within a cone about it,
/// and move with the object. Where each one is follows from game time alone, so an effect that is not drawn costs
/// nothing and takes no random numbers from the game.
class ParticleSystem : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    Bounds localBounds() const override;
    void Submit(DrawList& list) const override;

    // These three also act on the systems below its object, which are parts of one effect.

    /// Nothing happens while it is playing.
    void Play();
    /// Emits no more; what is in the air lives on.
    void Stop();
    /// Removes what is in the air.
    void Clear();
    bool isPlaying() const;
    int particleCount() const;

    bool playOnEnable = true;
    bool destroyWhenDone = false; ///< Its whole object, once it emits no more and the last particle is gone.
    int burst = 0;                ///< At the start.
    float rate = 0;               ///< A second, until it is stopped.

    float startLifetime = 1;
    float startSize = 0.2f;
    float startSpeed = 1;
    float variety = 0.4f; ///< The share of those three that a particle may lack.
    float growth = 1;     ///< The size at the end, as a multiple of that at the start.

    Vec3 axis = kUp;
    float radius = 0;
    Vec2 cone{0, 0}; ///< The least and the greatest angle from the axis.
    float gravity = 0;
    float drag = 0;

    ParticleLook look = ParticleLook::Glow;
    Color color;
    std::optional<Color> endColor;
    float glow = 0; ///< From 0, covering what is behind, to 1, only adding light.

private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    struct Particle;
    void Begin();
    std::vector<Particle> Living() const;

    double playedAt = kNever, stoppedAt = kNever, clearedAt = -kNever;
    std::uint64_t seed = 0;
};

} // namespace velk
