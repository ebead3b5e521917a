/*
 * Plays sounds into a loopback device and judges the samples that come out by level, peak, zero
 * crossings and jumps. Each fixture test has one listener and one source, and time passes in the
 * sound only as Listen or AudioDevice::Render draws it. Most tests use a generated tone, whose
 * count of crossings reveals its pitch and any lost or repeated piece. The tests at the end do
 * without the fixture and cover a device that cannot be opened and sound files that cannot be
 * read.
 */
#include "platform/audio/audio_source.h"

#include <cstdlib>
#include <fstream>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "support/frames.h"
#include "support/listening.h"
#include "support/paths.h"

namespace velk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Long enough for a change of gain to have passed through the mixer.
constexpr double kSettling = 0.05;
// Peaks below this count as silence.
constexpr float kSilence = 1e-4f;

int RisingCrossings(const std::vector<float>& samples) {
    int crossings = 0;
    // One crossing for each period, so a second of the tone gives 1000. A sample of exactly zero
    // belongs to the upper side and is not counted twice.
    for (size_t i = 1; i < samples.size(); ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return crossings;
}

float LargestStep(const std::vector<float>& samples) {
    float step = 0;
    // A click is a jump between neighbouring samples that a smooth wave of the same loudness does
    // not have.
    for (size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

class AudioSourceTest : public testing::Test {
protected:
    // The listener and the source are members and thus exist before the device opens. If opening
    // fails, the test's body is not run.
    void SetUp() override { ASSERT_TRUE(AudioDevice::Open(AudioDevice::Output::Loopback)); }

    /// A sine wave of 1000 Hz.
    AudioClipPtr Tone(double seconds = 0.5) {
        // The name holds the length, so tones of different lengths do not overwrite each other.
        // Use lengths that hold whole periods, as 0.5 seconds holds 500; otherwise the tone itself
        // would jump where it loops.
        const std::string path = folder / fmt::format("tone{}.wav", seconds);
        const auto command = fmt::format("sox -D -r 44100 -n -b 16 {} synth {} sine 1000 vol 0.25", path, seconds);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return std::make_shared<AudioClip>(path);
    }

    void PlayLoop(AudioClipPtr clip, double from = 0) {
        source.setClip(std::move(clip));
        source.loop = true;
        source.Play(from);
    }

    // Moves the source, throws away the sound in which the change is still settling, and returns
    // the tenth of a second after it.
    Heard ListenAt(Vec3 position) {
        source.object().setPosition(position);
        Listen(kSettling);
        return Listen(0.1);
    }

    TemporaryFolder folder;
    SceneObject& ears = SceneObject::Create("Ears").Add<AudioListener>().object();
    AudioSource& source = SceneObject::Create("Source").Add<AudioSource>();
};

TEST_F(AudioSourceTest, IsQuieterWithDistanceAndSilentBeyondItsRange) {
    using enum AudioSource::Rolloff;
    struct Case {
        AudioSource::Rolloff rolloff;
        float blend, distance, gain;
    };
    // Spread all around, the source is equally loud on both sides, so that only distance affects
    // the level.
    source.spread = 360;
    source.maxDistance = 31;
    ears.setPosition({100, 0, 0});
    PlayLoop(Tone());
    // The reference level, taken before the source is made spatial. Dividing by it frees the
    // expected gains from the loudness of the tone.
    const float full = ListenAt({}).level();
    ASSERT_GT(full, 0.05f);

    // The linear gains fit a fade from distance 1 to 31: at 16 it is 1 - 15 / 30 = 0.5, at 25 it
    // is 1 - 24 / 30 = 0.2. A blend of 0.5 keeps half the sound free of distance, so 0.5 remains
    // even at 40. The inverse case is 1 / 4.
    for (auto [rolloff, blend, distance, gain] : {Case{linear, 1, 0, 1},
                                                  {linear, 1, 16, 0.5f},
                                                  {linear, 1, 32, 0},
                                                  {linear, 1, 25, 0.2f},
                                                  {linear, 0.5f, 40, 0.5f},
                                                  {inverse, 1, 4, 0.25f}}) {
        source.rolloff = rolloff;
        source.spatialBlend = blend;
        EXPECT_NEAR(ListenAt({100, 0, distance}).level() / full, gain, 0.02f) << distance;
    }
}

TEST_F(AudioSourceTest, ComesFromItsSideOfTheListenerUnlessItIsSpreadAllAround) {
    const auto rightOverLeft = [this] {
        const Heard heard = ListenAt({2, 0, 0});
        return RootMeanSquare(heard.right) / RootMeanSquare(heard.left);
    };
    source.spatialBlend = 1;
    PlayLoop(Tone());
    EXPECT_GT(rightOverLeft(), 3);
    // Turned half around, the listener has the same source on the left.
    ears.setEuler({0, 180, 0});
    EXPECT_LT(rightOverLeft(), 1 / 3.f);
    source.spread = 360;
    EXPECT_NEAR(rightOverLeft(), 1, 0.02f);
}

TEST_F(AudioSourceTest, PitchAndApproachRaiseTheTone) {
    source.spatialBlend = 1;
    source.spread = 360;
    source.object().setPosition({0, 0, 40});
    source.setPitch(1.5f);
    PlayLoop(Tone());
    EXPECT_NEAR(RisingCrossings(Listen(1).left), 1500, 10);

    source.setPitch(1);
    std::vector<float> approaching;
    // Half a unit in each sixtieth of a second is a speed of 30. With sound at 343, the tone rises
    // to 1000 * 343 / 313, about 1095 Hz.
    for (int frame = 1; frame <= 60; ++frame) {
        source.object().setPosition({0, 0, 40 - 0.5f * frame});
        // The pieces are joined before counting, so that crossings on their borders are not lost.
        std::ranges::copy(Listen(1 / 60.0).left, std::back_inserter(approaching));
    }
    EXPECT_NEAR(RisingCrossings(approaching), 1000 * 343 / (343 - 30), 10);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndGiveTheirChannelsBack) {
    const AudioClipPtr tone = Tone(0.1);
    source.PlayOneShot(*tone, 0.5f);
    const float one = Listen(0.2).peak();
    ASSERT_GT(one, 0.02f);

    // Two shots start together and in step, so their peaks add up to twice one. Listening for 0.2
    // seconds outlasts the 0.1 of the clip, and a hundred shots in turn would run out of channels
    // that were never given back.
    for (int round = 0; round < 50; ++round) {
        source.PlayOneShot(*tone, 0.5f);
        source.PlayOneShot(*tone, 0.5f);
        ASSERT_NEAR(Listen(0.2).peak() / one, 2, 0.1f) << round;
    }
    // Far more shots than can be mixed at full strength: at a peak of 0.25 each, 200 would add up
    // to 50. The output still has to stay within full scale.
    for (int shot = 0; shot < 200; ++shot) source.PlayOneShot(*tone);
    EXPECT_LE(Listen(0.2).peak(), 1.001f);
}

TEST_F(AudioSourceTest, HeldAndStreamedClipsLoopAndStopWithoutAClick) {
    for (const AudioClipPtr& tone : {Tone(0.5), Tone(11)}) {
        // Starts 0.4 seconds before the end. Of these, 0.15 pass before the long recording below,
        // so the first return to the start falls inside it.
        PlayLoop(tone, tone->length() - 0.4);
        Listen(kSettling);
        const float smooth = LargestStep(Listen(0.1).left);
        std::vector<float> heard = Listen(3).left;
        // Three seconds hold 3000 periods. A gap or an overlap at the loop would change the count.
        EXPECT_NEAR(RisingCrossings(heard), 3000, 1);

        source.Stop();
        // The fading end is appended to the same samples, so a jump at the moment of stopping is
        // measured too.
        std::ranges::copy(Listen(kSettling).left, std::back_inserter(heard));
        EXPECT_LT(LargestStep(heard), smooth * 1.1f);
        EXPECT_LT(Listen(0.1).peak(), kSilence);
    }
}

TEST_F(AudioSourceTest, AStreamStartsWhereItIsToldAndRecoversFromAStall) {
    const AudioClipPtr music = BakedSound("MusicMenu");
    const std::vector<float> recorded = SamplesOf(*music);
    source.setVolume(0.5f);
    PlayLoop(music, 32);
    const std::vector<float> heard = Listen(2).left;
    const std::span expected = std::span(recorded).subspan(32 * AudioDevice::kLoopbackRate, heard.size());
    // Compares loudness over two seconds instead of single samples, so a small shift in time does
    // not matter. The ratio is the volume set above.
    EXPECT_NEAR(RootMeanSquare(heard) / RootMeanSquare(expected), 0.5f, 0.005f);

    // Three seconds are drawn in a single call, which is the stall; afterwards the music must be
    // heard again.
    AudioDevice::Render(3 * AudioDevice::kLoopbackRate);
    EXPECT_GT(Listen(0.5).level(), 0.01f);
}

TEST_F(AudioSourceTest, IsSilentAndStandsStillInTheBackground) {
    PlayLoop(Tone(11), 2);
    Scene::EnterBackground();
    Listen(kSettling);
    EXPECT_LT(Listen(1).peak(), kSilence);
    // Exactly the starting time, as the scene went into the background before anything was played.
    EXPECT_EQ(source.time(), 2);
    Scene::LeaveBackground();
    EXPECT_GT(Listen(0.1).peak(), 0.05f);
}

TEST_F(AudioSourceTest, KeepsItsTimeWithoutADevice) {
    PlayLoop(Tone());
    AudioDevice::Close();
    RunSeconds(1.2);
    // The clip is 0.5 seconds long, so 1.2 seconds are two rounds and 0.2. Without looping, 0.25
    // more reach 0.45, still inside the clip, and another 0.1 pass its end.
    EXPECT_NEAR(source.time(), 0.2, 1e-3);
    source.loop = false;
    RunSeconds(0.25);
    EXPECT_TRUE(source.isPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioDevice, SaysOnceThatThereIsNoneAndPlaysOnInSilence) {
    setenv("ALSOFT_DRIVERS", "wave", 1); // A writer of files that is given none to write.
    CapturedLog log;
    EXPECT_FALSE(AudioDevice::Open());
    SceneObject::Create("Source").Add<AudioSource>().PlayOneShot(*BakedSound("Button"));
    RunFrames(5);
    // Exactly one line, although a sound was played and several frames ran after the failed
    // opening.
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("No sound device")));
}

TEST(AudioClip, ADamagedFileIsAnErrorThatNamesIt) {
    // Read before the folder is changed, since resources are looked up in the temporary one
    // afterwards.
    const std::string music = *Resources::ReadFile("Sounds/MusicMenu.ogg");
    const std::string effect = *Resources::ReadFile("Sounds/Button.wav");
    TemporaryFolder folder;
    Resources::SetFolder(folder.path());
    for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"Empty", ""},
                                      {"Text", "This is no sound."},
                                      {"Header", effect.substr(0, 44)},
                                      {"Cut", music.substr(0, music.size() / 2)}}) {
        std::ofstream(folder / (name + ".ogg"), std::ios::binary) << bytes;
        EXPECT_THAT([&] { AudioClip::Load(name); }, ThrowsMessage<ContentError>(HasSubstr(name + ".ogg")));
    }
    // A file that does not exist is no error, unlike one that cannot be read.
    EXPECT_EQ(AudioClip::Load("Missing"), nullptr);
}

} // namespace
} // namespace velk
