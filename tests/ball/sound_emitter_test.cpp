/*
 * Measures how loud SoundEmitter and CollisionSoundEmitter are when a ball lands, changes its spin
 * or rolls. The fixture opens the loopback device, then creates Audio and a floor; helpers make a
 * ball and record what it sounds like. Volumes are found by comparison with a crate's knock played
 * at 1, so they do not depend on the clip's loudness. CollisionSoundEmitter is heard only while
 * the game state is Playing.
 */
#include "ball/sound_emitter.h"

#include "ball/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/template.h"
#include "play/event_manager.h"
#include "play/game.h"
#include "support/frames.h"
#include "support/listening.h"

namespace velk {
namespace {

class SoundEmitters : public testing::Test {
protected:
    SoundEmitters() {
        AudioDevice::Open(AudioDevice::Output::Loopback);
        Resources::Require<Template>("Audio")->Instantiate();
        // The top of the floor lies at -0.5, so a ball with a radius of 0.5 rests at height 0.
        MakeFromYaml("{position: [0, -1, 0], BoxCollider: {size: [200, 1, 200]}}");
        RunFrames(1);
    }

    /// A ball that rests on the floor at height 0, with the listener riding on it.
    static RigidBody& MakeBall(float height, std::string_view emitter) {
        SceneObject& ball = MakeFromYaml(fmt::format(
            "{{position: [0, {}, 0], SphereCollider: {{radius: 0.5}}, RigidBody: {{maxAngularVelocity: 99}}, {}}}",
            height, emitter));
        // With the listener on the ball, distance does not weaken what is heard.
        Audio::followTarget = ball;
        return *ball.Get<RigidBody>();
    }

    /// The volume at which the crate's knock is heard from now on, until the body is taken away.
    static float VolumeOfKnock(RigidBody& body) {
        // Listening also runs the scene, so the impact happens within these 0.8 s.
        const float heard = Listen(0.8).level();
        // The body goes first, or its own sounds would mix with the knock used for comparison.
        body.object().DestroyNow();
        Audio::PlaySoundCollisionObject(1);
        return heard / Listen(0.8).level();
    }

    static float VolumeOfLanding(std::string_view emitter, float speed) {
        RigidBody& body = MakeBall(1, fmt::format("{}: {{sound: Sounds/CollisionObject, soundScale: 0.5}}", emitter));
        // Without gravity the ball meets the floor at exactly the speed given. At 5 it needs 0.1
        // to 0.2 s for the way down.
        body.setUsesGravity(false);
        body.setVelocity({0, -speed, 0});
        return VolumeOfKnock(body);
    }
};

TEST_F(SoundEmitters, OneGrowsWithTheSpeedOfALandingAndTheOtherWithItsSquareOnlyInARun) {
    // With a scale of 0.5 this is 0.5 x 5 x 0.02 = 0.05, and twice that at double speed.
    EXPECT_NEAR(VolumeOfLanding("SoundEmitter", 5), 0.05f, 0.005f);
    EXPECT_NEAR(VolumeOfLanding("SoundEmitter", 10), 0.1f, 0.01f);
    EXPECT_EQ(VolumeOfLanding("CollisionSoundEmitter", 10), 0);

    Game::SetGameState(GameState::Playing);
    // Here the square counts: 0.5 x 25 / 200 = 0.0625, and four times that at double speed.
    EXPECT_NEAR(VolumeOfLanding("CollisionSoundEmitter", 5), 0.0625f, 0.006f);
    EXPECT_NEAR(VolumeOfLanding("CollisionSoundEmitter", 10), 0.25f, 0.025f);
}

TEST_F(SoundEmitters, AJumpOfTheSpinSounds) {
    struct Case {
        const char* emitter;
        float spin, volume;
    };
    Game::SetGameState(GameState::Playing);
    // A jump to 0.7 is too small to sound, one to 0.9 is enough. CollisionSoundEmitter then plays
    // at a quarter of the other's volume, about 0.08 against 0.31.
    for (auto [emitter, spin, volume] : {Case{"SoundEmitter", 0.7f, 0},
                                         {"SoundEmitter", 0.9f, 0.1f * kPi},
                                         {"CollisionSoundEmitter", 0.9f, 0.025f * kPi}}) {
        // At height 10 and without gravity the ball touches nothing, so whatever is heard comes
        // from the spin.
        RigidBody& body = MakeBall(
            10, fmt::format("{}: {{sound: Sounds/CollisionObject, playOnAngularVelocityChange: true}}", emitter));
        body.setUsesGravity(false);
        body.setVelocity({5, 0, 0});
        body.setAngularVelocity({0, spin, 0});
        EXPECT_NEAR(VolumeOfKnock(body), volume, 0.01f) << emitter << spin;
    }
}

TEST_F(SoundEmitters, RollingIsHeardOnTheGroundButNotInAPauseOrInTheAir) {
    RigidBody& body =
        MakeBall(0, "SoundEmitter: {soundRoll: Sounds/RollingFloor, playRollSound: true, playOnCollision: false}");
    const AudioSource& rolling = *body.object().Get<SoundEmitter>()->soundSourceRoll;
    body.setVelocity({0, 0, 10});
    // A spin of 20 at a radius of 0.5 matches the speed of 10, so the ball rolls without slipping.
    // MakeBall's limit of 99 leaves room for it.
    body.setAngularVelocity({20, 0, 0});
    EXPECT_GT(Listen(1).level(), 0.005f);
    EXPECT_NEAR(rolling.volume(), 0.25f, 0.03f);

    EventManager::GameFreeze();
    RunFrames(10);
    EXPECT_EQ(rolling.volume(), 0);
    EventManager::GameUnfreeze();
    RunSeconds(0.5);
    EXPECT_GT(rolling.volume(), 0.2f);

    // Thrown upwards at 10, the ball is still in the air one second later.
    body.setVelocity({0, 10, 10});
    RunSeconds(1);
    EXPECT_LT(rolling.volume(), 0.001f);

    Audio::ToggleSound();
    RunFrames(1);
    EXPECT_FALSE(rolling.isPlaying());
}

TEST_F(SoundEmitters, AMissingSourceIsLoggedAndNothingIsPlayed) {
    RigidBody& body = MakeBall(1, "SoundEmitter: {sound: Sounds/CollisionObject}");
    // Destroyed before any frame is run, so the landing finds no source to play on.
    body.object().Get<SoundEmitter>()->soundSource->DestroyNow();
    CapturedLog log;
    EXPECT_EQ(Listen(1).peak(), 0);
    EXPECT_TRUE(log.Has("WTF: SoundEmitter soundSource = null"));
}

} // namespace
} // namespace velk
