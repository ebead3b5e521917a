#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"

namespace velk {

/// Plays all that the game sounds: music with its fades, effects, and the rolling of the ball. Its object follows the
/// ball, and carries the listener. Without an instance the static operations do nothing, except for the two switches.
/// Where a source may be given, null stands for the instance's own.
class Audio : public Component {
public:
    enum class MusicMode { unknown, menu, game };
    enum class RollingMode { previousMode, floor, pipe };

    static inline Ref<SceneObject> followTarget;

    static Audio* GetInstance();

    /// The player's two switches, which are stored.
    static bool isEnabledSound() { return soundIsOn; }
    static void setIsEnabledSound(bool enabled);
    static bool isEnabledMusic() { return musicIsOn; }
    static void setIsEnabledMusic(bool enabled);
    static void ToggleSound();
    static void ToggleMusic();

    /// Fades a piece in, by so much volume a second. `unknown` keeps the current one.
    static void StartMusic(MusicMode musicMode, float volumeSpeed);
    /// Fades the music out; it goes on unheard.
    static void StopMusic(float volumeSpeed);

    static float GetClipVolumeScale(const AudioClipPtr& clip);
    static void PlayShotSound(const AudioClipPtr& clip, float volume, AudioSource* source = nullptr);

    static float rollingSoundVolume();
    static float rollingSoundPitch();
    static void SetRollingSoundValues(float volume, float pitch, AudioSource* source = nullptr);
    /// Chooses the rolling clip, and starts or stops it as the sound switch says.
    static void SetRollingSoundMode(RollingMode rollingMode, AudioSource* source = nullptr);
    static void StopRollingSound(AudioSource* source = nullptr);

    static void PlaySoundCollisionFloor(float volume, AudioSource* source = nullptr);
    static void PlaySoundCollisionPipe(float volume, AudioSource* source = nullptr);
    static void PlaySoundCollisionObject(float volume, AudioSource* source = nullptr);
    static void PlaySoundGameButton(AudioSource* source = nullptr);
    static void PlaySoundTrampoline(AudioSource* source = nullptr);
    static void PlaySoundRespawn();
    static void PlaySoundLevelFinish();
    static void PlaySoundCheckpoint();
    static void PlaySoundButton();
    static void PlaySoundPoint();
    static void PlaySoundWildcard();
    static void PlaySoundWindowOpen();
    static void PlaySoundWindowClose();
    static void PlaySoundUnlockLevel();

    // Each clip, and the scale of every volume that it is played at.
    AudioClipPtr soundMusicMenu;
    float soundMusicMenuVolume = 1;
    AudioClipPtr soundMusicGame;
    float soundMusicGameVolume = 1;
    AudioClipPtr soundRollingFloor;
    float soundRollingFloorVolume = 1;
    AudioClipPtr soundRollingPipe;
    float soundRollingPipeVolume = 1;
    AudioClipPtr soundCollisionFloor;
    float soundCollisionFloorVolume = 1;
    AudioClipPtr soundCollisionPipe;
    float soundCollisionPipeVolume = 1;
    AudioClipPtr soundCollisionObject;
    float soundCollisionObjectVolume = 1;
    AudioClipPtr soundGameButton;
    float soundGameButtonVolume = 1;
    AudioClipPtr soundTrampoline;
    float soundTrampolineVolume = 1;
    AudioClipPtr soundRespawn;
    float soundRespawnVolume = 1;
    AudioClipPtr soundLevelFinish;
    float soundLevelFinishVolume = 1;
    AudioClipPtr soundCheckpoint;
    float soundCheckpointVolume = 1;
    AudioClipPtr soundButton;
    float soundButtonVolume = 1;
    AudioClipPtr soundPoint;
    float soundPointVolume = 1;
    AudioClipPtr soundLife;
    float soundLifeVolume = 1;
    AudioClipPtr soundLifeMinus;
    float soundLifeMinusVolume = 1;
    AudioClipPtr soundWildcard;
    float soundWildcardVolume = 1;
    AudioClipPtr soundWindowOpen;
    float soundWindowOpenVolume = 1;
    AudioClipPtr soundWindowClose;
    float soundWindowCloseVolume = 1;
    AudioClipPtr soundUnlockLevel;
    float soundUnlockLevelVolume = 1;

    MusicMode musicModeCurrent = MusicMode::unknown;
    Ref<AudioListener> listener;
    Ref<AudioSource> sourceMusic, sourceBallRolling, sourceFx;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// Where the sections of the game's music begin, in seconds.
    static constexpr std::array musicGameSeekTimes{0.f, 31.4f, 75.f, 129.37f};

    /// The instance, once it has its sources.
    static Audio* Ready();
    static AudioSource* RollingSource(AudioSource* given);
    static void PlayOwn(AudioClipPtr Audio::*clip, float volume, AudioSource* source = nullptr);

    void AddSources();
    void DoStartMusic(MusicMode musicMode, float volumeSpeed);
    void DoStopMusic(float volumeSpeed);

    static inline Ref<Audio> instance;
    static inline Ref<SceneObject> parentObject;
    static inline bool soundIsOn = false, musicIsOn = false;

    std::map<std::string, float> volumeScales;
    float musicVolumeCurrent = 0, musicVolumeTarget = 0, musicVolumeFadeSpeed = 0;
};

/// Two marks that a template may carry. They do nothing.
class AudioManager : public Component {};
class AudioPlayer : public Component {};

} // namespace velk
