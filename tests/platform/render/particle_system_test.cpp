/*
 * Counts live particles after given times, to check how stopping, clearing, restarting and a
 * burst's end behave.
 */
#include "platform/render/particle_system.h"

#include "support/frames.h"

namespace velk {
namespace {

TEST(ParticleSystem, StoppingLetsParticlesLiveOutAndClearingDoesNot) {
    auto& system = *MakeFromYaml("{name: p, ParticleSystem: {rate: 20, variety: 0}}").Get<ParticleSystem>();
    RunSeconds(3);
    // At 20 a second, a steady 20 means that each particle lives for one second; half a second
    // after Stop, half of them remain.
    EXPECT_NEAR(system.particleCount(), 20, 1);
    system.Stop();
    RunSeconds(0.5);
    EXPECT_NEAR(system.particleCount(), 10, 1);
    system.Clear();
    EXPECT_EQ(system.particleCount(), 0);
    system.Play();
    RunSeconds(0.25);
    EXPECT_NEAR(system.particleCount(), 5, 1);
}

TEST(ParticleSystem, ABurstRemovesItsObjectAfterALifetimeThatWasChangedOnceItBegan) {
    const Ref effect(&MakeFromYaml("{name: p, ParticleSystem: {burst: 8, destroyWhenDone: true}}"));
    // Halved after the burst was set up: the object must be gone by 0.6 seconds, which the former
    // lifetime of one second would not allow.
    effect->Get<ParticleSystem>()->startLifetime *= 0.5f;
    RunSeconds(0.2);
    EXPECT_EQ(effect->Get<ParticleSystem>()->particleCount(), 8);
    RunSeconds(0.4);
    EXPECT_FALSE(effect);
}

} // namespace
} // namespace velk
