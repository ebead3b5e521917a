/*
 * Drives the shared Audio object through its static calls and checks what comes out, either in the
 * fields of its audio sources or in samples taken from a loopback device. Tests boot one instance
 * from the "Audio" template, switch music, rolling sound or effects, let time run on, and then
 * read volume, clip and playing time. Stored preferences and the loopback output are set up before
 * that boot. The last two tests measure the sound files themselves.
 */
#include "ball/audio.h"

#include <filesystem>
#include <set>

#include "app/globals.h"
#include "app/user_prefs.h"
#include "platform/audio/audio_device.h"
#include "platform/scene/template.h"
#include "support/frames.h"
#include "support/listening.h"

namespace velk {
namespace {

using Music = Audio::MusicMode;
using Rolling = Audio::RollingMode;

Audio& BootAudio() {
    Audio& audio = *Resources::Require<Template>("Audio")->Instantiate().Get<Audio>();
    RunFrames(1);
    return audio;
}

/// The level of the loudest thirtieth of a second.
float LoudestMoment(const std::vector<float>& samples) {
    // Windows start a quarter of their length apart, so a short burst is not missed by falling
    // across two of them. Fewer samples than one window give 0.
    constexpr size_t kWindow = AudioDevice::kLoopbackRate / 30;
    float loudest = 0;
    for (size_t at = 0; at + kWindow <= samples.size(); at += kWindow / 4)
        loudest = std::max(loudest, RootMeanSquare(std::span(samples).subspan(at, kWindow)));
    return loudest;
}

TEST(Audio, DoesNothingWithoutAnInstance) {
    CapturedLog log;
    Audio::setIsEnabledMusic(true);
    // Had this call flipped the switch, it would read false below. All the calls together log a
    // single line.
    Audio::ToggleMusic();
    Audio::StartMusic(Music::menu, 2);
    Audio::SetRollingSoundMode(Rolling::floor);
    Audio::PlaySoundButton();
    EXPECT_TRUE(Audio::isEnabledMusic());
    EXPECT_EQ(Audio::rollingSoundPitch(), 1);
    EXPECT_EQ(Audio::GetInstance(), nullptr);
    EXPECT_THAT(log.lines, testing::ElementsAre("NO AUDIO !"));
}

TEST(Audio, TheFirstStaysAndFollowsTheBallWhileALaterOneRemovesItself) {
    Audio& first = BootAudio();
    const Ref<SceneObject> second = Resources::Require<Template>("Audio")->Instantiate();
    Audio::followTarget = MakeFromYaml("position: [1, 2, 3]");
    RunFrames(1);
    // The Ref turns false once its object is gone, which shows that the second instance gave way.
    EXPECT_FALSE(second);
    EXPECT_EQ(Audio::GetInstance(), &first);
    EXPECT_THAT(AudioListener::Position(), IsNear({1, 2, 3}));
}

TEST(Audio, MusicFadesEvenInAPauseAndGoesOnUnheard) {
    Audio& audio = BootAudio();
    Time::SetScale(0);
    // The second argument acts as a speed in volume per second: 0.2 s at 1 give 0.2, and
    // StopMusic(2) below is silent within one second, where a fade lasting two seconds would be
    // halfway.
    Audio::StartMusic(Music::menu, 1);
    RunSeconds(0.2);
    EXPECT_NEAR(audio.sourceMusic->volume(), 0.2f, 1e-3f);
    RunSeconds(1);
    EXPECT_EQ(audio.sourceMusic->volume(), audio.soundMusicMenuVolume);

    Audio::StopMusic(2);
    RunSeconds(1);
    EXPECT_EQ(audio.sourceMusic->volume(), 0);
    // Neither the same piece nor the unknown mode restarts the clip. It has played on through the
    // silence, for 0.2 + 1 + 1 = 2.2 s.
    for (Music same : {Music::unknown, Music::menu}) Audio::StartMusic(same, 2);
    EXPECT_NEAR(audio.sourceMusic->time(), 2.2, 1e-3);
}

TEST(Audio, EveryLevelEntersTheMusicAtOneOfItsFourSections) {
    Audio& audio = BootAudio();
    std::set<float> entries;
    for (int level = 0; level < 60; ++level) {
        // Going through the menu piece each time makes this a change of music, since asking for
        // the piece already set would not restart it. Sixty starts leave ample room for all four
        // entry points to turn up.
        Audio::StartMusic(Music::game, 2);
        entries.insert(static_cast<float>(audio.sourceMusic->time()));
        Audio::StartMusic(Music::menu, 2);
        ASSERT_EQ(audio.sourceMusic->time(), 0);
    }
    EXPECT_EQ(entries, (std::set{0.f, 31.4f, 75.f, 129.37f}));
}

TEST(Audio, TheMusicSwitchIsStoredAndStartsThePieceThatFitsTheMoment) {
    // Written before the boot, so that Audio starts with its music switched off.
    UserPrefs::setBool("isEnabledMusic", false);
    Audio& audio = BootAudio();
    Audio::StartMusic(Music::menu, 2);
    EXPECT_FALSE(audio.sourceMusic->isPlaying());

    Globals::appState = AppState::game;
    // The menu piece was asked for last, but appState now decides, and the game piece is started.
    Audio::ToggleMusic();
    RunSeconds(1);
    EXPECT_TRUE(UserPrefs::getBool("isEnabledMusic", false));
    EXPECT_EQ(audio.sourceMusic->clip(), audio.soundMusicGame);
    EXPECT_EQ(audio.sourceMusic->volume(), audio.soundMusicGameVolume);

    Audio::ToggleMusic();
    RunSeconds(1);
    EXPECT_EQ(audio.sourceMusic->volume(), 0);
}

TEST(Audio, EffectsAreHeardAtTheirScaleWhileSoundIsOn) {
    AudioDevice::Open(AudioDevice::Output::Loopback);
    Audio& audio = BootAudio();
    // Played directly on the source and without a scale, this gives the level to divide by. The
    // ratio is then soundButtonVolume, however loud the clip itself is.
    audio.sourceFx->PlayOneShot(*audio.soundButton);
    const float unscaled = Listen(0.5).level();
    Audio::PlaySoundButton();
    EXPECT_NEAR(Listen(0.5).level() / unscaled, audio.soundButtonVolume, 0.01f);

    CapturedLog log;
    Audio::PlayShotSound(nullptr, 1);
    EXPECT_TRUE(log.Has("WTF: Audio clip is NULL"));

    Audio::ToggleSound();
    Audio::PlaySoundButton();
    EXPECT_EQ(Listen(0.5).peak(), 0);
    EXPECT_FALSE(UserPrefs::getBool("isEnabledSound", true));
}

TEST(Audio, TheRollingSoundChangesItsClipOnlyWithTheSurface) {
    Audio& audio = BootAudio();
    const AudioSource& rolling = *audio.sourceBallRolling;
    // No surface has been set yet, so these values have no effect and the volume reads 0.
    Audio::SetRollingSoundValues(0.5f, 0.9f);
    EXPECT_EQ(Audio::rollingSoundVolume(), 0);

    // With no mode before it, previousMode falls back to the floor.
    Audio::SetRollingSoundMode(Rolling::previousMode);
    EXPECT_EQ(rolling.clip(), audio.soundRollingFloor);
    Audio::SetRollingSoundMode(Rolling::pipe);
    RunSeconds(1);
    // Both of these mean the pipe again, so the clip runs on to 1 s instead of starting over.
    for (Rolling same : {Rolling::pipe, Rolling::previousMode}) Audio::SetRollingSoundMode(same);
    EXPECT_EQ(rolling.clip(), audio.soundRollingPipe);
    EXPECT_NEAR(rolling.time(), 1, 1e-3);
    Audio::SetRollingSoundValues(0.5f, 0.9f);
    EXPECT_EQ(Audio::rollingSoundVolume(), 0.5f);
    EXPECT_EQ(Audio::rollingSoundPitch(), 0.9f);

    Audio::ToggleSound();
    Audio::SetRollingSoundMode(Rolling::floor);
    EXPECT_FALSE(rolling.isPlaying());
}

TEST(BakedSounds, NoLoopHasAStepAtItsSeam) {
    for (const char* name : {"MusicMenu", "MusicGame", "RollingFloor", "RollingPipe"}) {
        const std::vector<float> samples = SamplesOf(*BakedSound(name));
        // The jump from the last sample to the first is compared with the largest jump between
        // neighbours near either end. This needs clips of at least 200 samples.
        constexpr int kNearby = 200;
        float usualStep = 0;
        for (int i = 1; i < kNearby; ++i)
            usualStep = std::max({usualStep, std::abs(samples[i] - samples[i - 1]),
                                  std::abs(samples.end()[-i] - samples.end()[-i - 1])});
        EXPECT_LE(std::abs(samples.front() - samples.back()), usualStep) << name;
    }
}

TEST(BakedSounds, NoneClipsAndEveryEffectStandsAboveTheMusic) {
    AudioDevice::Open(AudioDevice::Output::Loopback);
    Audio& audio = BootAudio();
    const float music = std::max(RootMeanSquare(SamplesOf(*audio.soundMusicMenu)) * audio.soundMusicMenuVolume,
                                 RootMeanSquare(SamplesOf(*audio.soundMusicGame)) * audio.soundMusicGameVolume);
    for (const auto& file : std::filesystem::directory_iterator(Resources::PathOf("Sounds"))) {
        const AudioClipPtr clip = BakedSound(file.path().stem());
        EXPECT_LT(Peak(SamplesOf(*clip)), 0.9f) << file;
        // Streamed clips are held to the peak limit alone.
        if (clip->isStreamed()) continue;
        Audio::PlayShotSound(clip, 1);
        // The loudest moment is used because an average over the whole clip would let silence hide
        // a short effect. It has to exceed twice the level of the louder piece of music.
        EXPECT_GT(LoudestMoment(Listen(clip->length() + 0.1).left) / music, 2) << file;
    }
}

} // namespace
} // namespace velk
