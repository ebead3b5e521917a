/*
 * Plays music, the rolling of the ball and one-shot effects through three sources on one object.
 * The static functions act on a single shared instance and do nothing until its first frame has
 * added the sources. Describe() reads each clip with its volume, the first frame files those
 * volumes by resource name, and playback multiplies them in. Starting or stopping music only sets
 * a target volume and a speed, and OnFrame() moves the actual volume there.
 */
#include "ball/audio.h"

#include "app/globals.h"
#include "app/user_prefs.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"

namespace velk {
namespace {

// An instance takes this name on its first frame; finding it in the scene tells a later instance
// that it is surplus.
constexpr std::string_view kSettledName = "Audio (indestructible)";
constexpr std::string_view kSoundKey = "isEnabledSound";
constexpr std::string_view kMusicKey = "isEnabledMusic";
constexpr float kToggleFadeSpeed = 2;

// Member pointers let Describe() and OnFirstFrame() walk the same table instead of naming every
// sound twice.
struct ClipField {
    std::string_view name;
    AudioClipPtr Audio::*clip;
    std::string_view volumeName;
    float Audio::*volume;
};

// One name yields all four parts: CLIP(soundPoint) gives "soundPoint", "soundPointVolume" and
// pointers to the members of those names. A new sound needs both members and an entry below, or
// its clip and volume are not read.
#define CLIP(field) (ClipField{#field, &Audio::field, #field "Volume", &Audio::field##Volume})
constexpr std::array kClipFields{CLIP(soundMusicMenu),       CLIP(soundMusicGame),      CLIP(soundRollingFloor),
                                 CLIP(soundRollingPipe),     CLIP(soundCollisionFloor), CLIP(soundCollisionPipe),
                                 CLIP(soundCollisionObject), CLIP(soundGameButton),     CLIP(soundTrampoline),
                                 CLIP(soundRespawn),         CLIP(soundLevelFinish),    CLIP(soundCheckpoint),
                                 CLIP(soundButton),          CLIP(soundPoint),          CLIP(soundLife),
                                 CLIP(soundLifeMinus),       CLIP(soundWildcard),       CLIP(soundWindowOpen),
                                 CLIP(soundWindowClose),     CLIP(soundUnlockLevel)};
#undef CLIP

// States other than menu and game give `unknown`, which DoStartMusic() takes as keeping the
// current piece.
Audio::MusicMode MusicFor(AppState state) {
    if (state == AppState::menu) return Audio::MusicMode::menu;
    return state == AppState::game ? Audio::MusicMode::game : Audio::MusicMode::unknown;
}

} // namespace

VELK_COMPONENT(Audio);
VELK_COMPONENT(AudioManager);
VELK_COMPONENT(AudioPlayer);

void Audio::Describe(Fields& fields) {
    for (const ClipField& field : kClipFields) {
        fields.Add(field.name, this->*field.clip);
        fields.Add(field.volumeName, this->*field.volume).AtLeast(0);
    }
}

void Audio::OnCreate() {
    if (!Scene::Find(kSettledName)) return;
    setEnabled(false);
    object().Destroy();
}

void Audio::OnFirstFrame() {
    // Must come before the renaming: the search is for "Audio", and only the cached result finds
    // this object afterwards.
    GetInstance();
    object().setName(std::string(kSettledName));
    // The setters also store what they are given, so a first run writes the default `true` for
    // both switches.
    setIsEnabledSound(UserPrefs::getBool(kSoundKey, true));
    setIsEnabledMusic(UserPrefs::getBool(kMusicKey, true));
    // Unassigned clips are skipped. If two fields share a resource, the volume of the later one in
    // the table applies to both.
    for (const ClipField& field : kClipFields)
        if (const AudioClipPtr& clip = this->*field.clip) volumeScales[clip->resourceName()] = this->*field.volume;
    AddSources();
}

// Ready() tests sourceFx, so playback is possible from here on. Both looping sources start silent:
// the music fades in through OnFrame(), and rolling waits for SetRollingSoundValues().
void Audio::AddSources() {
    listener = object().Add<AudioListener>();
    sourceMusic = object().Add<AudioSource>();
    sourceBallRolling = object().Add<AudioSource>();
    sourceFx = object().Add<AudioSource>();
    sourceMusic->setClip(soundMusicMenu);
    for (AudioSource* source : {sourceMusic, sourceBallRolling}) {
        source->loop = true;
        source->setVolume(0);
    }
}

void Audio::OnFrame() {
    if (followTarget) object().setPosition(followTarget->position());
    // The speed is volume per second: at 2, going from 0 to 1 takes half a second.
    musicVolumeCurrent = MoveTowards(musicVolumeCurrent, musicVolumeTarget, musicVolumeFadeSpeed * Time::RealDelta());
    sourceMusic->setVolume(musicVolumeCurrent);
}

// Searches the scene only while nothing is cached, and returns null if there is no such object.
Audio* Audio::GetInstance() {
    if (instance && parentObject) return instance;
    parentObject = Scene::Find("Audio");
    instance = parentObject ? parentObject->Get<Audio>() : nullptr;
    if (!parentObject) Log::Info("NO AUDIO !");
    return instance;
}

// Unlike GetInstance() this never searches, so calls made too early are simply dropped.
Audio* Audio::Ready() {
    return instance && instance->sourceFx ? instance.get() : nullptr;
}

void Audio::setIsEnabledSound(bool enabled) {
    soundIsOn = enabled;
    UserPrefs::setBool(kSoundKey, enabled);
}

void Audio::setIsEnabledMusic(bool enabled) {
    musicIsOn = enabled;
    UserPrefs::setBool(kMusicKey, enabled);
}

// Changes only the switch. A rolling loop that is already playing stops at the next
// SetRollingSoundMode().
void Audio::ToggleSound() {
    if (Ready()) setIsEnabledSound(!soundIsOn);
}

void Audio::ToggleMusic() {
    if (!Ready()) return;
    setIsEnabledMusic(!musicIsOn);
    // Calls the Do functions directly because StopMusic() does nothing once musicIsOn is false.
    if (musicIsOn)
        instance->DoStartMusic(MusicFor(Globals::appState), kToggleFadeSpeed);
    else
        instance->DoStopMusic(kToggleFadeSpeed);
}

void Audio::StartMusic(MusicMode musicMode, float volumeSpeed) {
    if (Ready() && musicIsOn) instance->DoStartMusic(musicMode, volumeSpeed);
}

void Audio::StopMusic(float volumeSpeed) {
    if (Ready() && musicIsOn) instance->DoStopMusic(volumeSpeed);
}

// With the mode already current, the piece plays on and only its volume rises again. A change of
// mode swaps the clip and starts it anew, the game's music at one of the listed times and the
// menu's at the beginning.
void Audio::DoStartMusic(MusicMode musicMode, float volumeSpeed) {
    if (!sourceMusic->isPlaying()) sourceMusic->Play();
    if (musicMode != MusicMode::unknown && musicMode != musicModeCurrent) {
        // A stream of its own, so that the music switch cannot change how a level plays out.
        static Random sections(Random(Random::Shared()).Next());
        musicModeCurrent = musicMode;
        const bool inGame = musicMode == MusicMode::game;
        sourceMusic->setClip(inGame ? soundMusicGame : soundMusicMenu);
        sourceMusic->Play(inGame ? musicGameSeekTimes[sections.Range(0, int{musicGameSeekTimes.size()})] : 0);
    }
    // Full volume is the clip's own scale: a music volume of 0.6 fades up to 0.6, not to 1.
    musicVolumeTarget = GetClipVolumeScale(sourceMusic->clip());
    musicVolumeFadeSpeed = volumeSpeed;
}

// The source keeps playing at volume 0, so starting the same mode again picks the piece up further
// on.
void Audio::DoStopMusic(float volumeSpeed) {
    musicVolumeTarget = 0;
    musicVolumeFadeSpeed = volumeSpeed;
}

// Clips outside the table count as 1 and keep the volume that the caller asked for.
float Audio::GetClipVolumeScale(const AudioClipPtr& clip) {
    if (!instance || !clip) return 1;
    const auto found = instance->volumeScales.find(clip->resourceName());
    return found == instance->volumeScales.end() ? 1 : found->second;
}

// The two volumes multiply: 0.5 asked for a clip scaled at 0.8 plays at 0.4. Without a source, the
// shared effects source plays it.
void Audio::PlayShotSound(const AudioClipPtr& clip, float volume, AudioSource* source) {
    if (!Ready() || !soundIsOn) return;
    if (!clip) return Log::Info("WTF: Audio clip is NULL");
    (source ? *source : *instance->sourceFx).PlayOneShot(*clip, volume * GetClipVolumeScale(clip));
}

// Takes a member pointer rather than a clip, because there may be no instance to read the clip
// from until Ready() has confirmed one.
void Audio::PlayOwn(AudioClipPtr Audio::*clip, float volume, AudioSource* source) {
    if (const Audio* audio = Ready()) PlayShotSound(audio->*clip, volume, source);
}

// Gives null before the instance is ready even if the caller has a source, since
// SetRollingSoundMode() goes on to read clips from the instance.
AudioSource* Audio::RollingSource(AudioSource* given) {
    if (!Ready()) return nullptr;
    return given ? given : instance->sourceBallRolling.get();
}

// The result already contains the clip's scale, so passing it back to SetRollingSoundValues()
// would apply that scale twice.
float Audio::rollingSoundVolume() {
    return Ready() ? instance->sourceBallRolling->volume() : 0;
}

float Audio::rollingSoundPitch() {
    return Ready() ? instance->sourceBallRolling->pitch() : 1;
}

void Audio::SetRollingSoundValues(float volume, float pitch, AudioSource* source) {
    AudioSource* rolling = RollingSource(source);
    // Values for a stopped source are ignored, so SetRollingSoundMode() has to start the loop
    // first.
    if (!rolling || !soundIsOn || !rolling->isPlaying()) return;
    rolling->setVolume(volume * GetClipVolumeScale(rolling->clip()));
    rolling->setPitch(pitch);
}

void Audio::SetRollingSoundMode(RollingMode rollingMode, AudioSource* source) {
    AudioSource* rolling = RollingSource(source);
    if (!rolling) return;
    // Modes other than floor and pipe keep the current clip. The floor clip steps in when there is
    // none, or when no pipe clip is assigned.
    AudioClipPtr wanted = rolling->clip();
    if (rollingMode == RollingMode::pipe) wanted = instance->soundRollingPipe;
    if (rollingMode == RollingMode::floor || !wanted) wanted = instance->soundRollingFloor;
    // Setting the clip only on a change leaves a running loop alone when the same mode is
    // requested repeatedly.
    if (wanted != rolling->clip()) rolling->setClip(wanted);

    if (!soundIsOn)
        rolling->Stop();
    else if (!rolling->isPlaying())
        rolling->Play();
}

void Audio::StopRollingSound(AudioSource* source) {
    AudioSource* rolling = RollingSource(source);
    if (!rolling) return;
    // With the volume at 0, the next start stays silent until new rolling values arrive.
    rolling->setVolume(0);
    rolling->Stop();
}

// The collision sounds let the caller choose the volume; the other effects below pass 1, leaving
// only the clip's scale.
void Audio::PlaySoundCollisionFloor(float volume, AudioSource* source) {
    PlayOwn(&Audio::soundCollisionFloor, volume, source);
}
void Audio::PlaySoundCollisionPipe(float volume, AudioSource* source) {
    PlayOwn(&Audio::soundCollisionPipe, volume, source);
}
void Audio::PlaySoundCollisionObject(float volume, AudioSource* source) {
    PlayOwn(&Audio::soundCollisionObject, volume, source);
}
void Audio::PlaySoundGameButton(AudioSource* source) {
    PlayOwn(&Audio::soundGameButton, 1, source);
}
void Audio::PlaySoundTrampoline(AudioSource* source) {
    PlayOwn(&Audio::soundTrampoline, 1, source);
}
// From here on no source can be given, so these sounds all go through sourceFx.
void Audio::PlaySoundRespawn() {
    PlayOwn(&Audio::soundRespawn, 1);
}
void Audio::PlaySoundLevelFinish() {
    PlayOwn(&Audio::soundLevelFinish, 1);
}
void Audio::PlaySoundCheckpoint() {
    PlayOwn(&Audio::soundCheckpoint, 1);
}
void Audio::PlaySoundButton() {
    PlayOwn(&Audio::soundButton, 1);
}
void Audio::PlaySoundPoint() {
    PlayOwn(&Audio::soundPoint, 1);
}
void Audio::PlaySoundWildcard() {
    PlayOwn(&Audio::soundWildcard, 1);
}
void Audio::PlaySoundWindowOpen() {
    PlayOwn(&Audio::soundWindowOpen, 1);
}
void Audio::PlaySoundWindowClose() {
    PlayOwn(&Audio::soundWindowClose, 1);
}
void Audio::PlaySoundUnlockLevel() {
    PlayOwn(&Audio::soundUnlockLevel, 1);
}

} // namespace velk
