/*
 * Runs start-up as one coroutine that begins on the first frame. Load() awaits its parts strictly
 * one after another, and each part makes its objects, records its time and yields frames so that
 * the bar can move. Audio comes before the interface and the game, and the splash fades only when
 * all of them exist. HandOver() then switches the application to the menu, informs the interface
 * and lets unused resources go.
 */
#include "app/resouces_loader.h"

#include "app/globals.h"
#include "app/remote_variables.h"
#include "ball/audio.h"
#include "ball/ball_behaviour.h"
#include "ball/orbit_camera.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/stopwatch.h"
#include "platform/online/analytics.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "services/velk_gdpr.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

// The bar grows about its middle, so it moves to keep its left end in place.
constexpr float kHalfBarWidth = 0.26041666f;
constexpr float kFullBarScale = 200;
constexpr float kSplashFadeSpeed = 3;
constexpr float kMusicFadeSpeed = 2;

/// Returns whether there is such a template.
bool Instantiate(const std::string& name) {
    // The object is named after its template because others look it up by name:
    // Audio::GetInstance() searches for "Audio".
    const auto asset = Resources::Load<Template>(name);
    if (asset) asset->Instantiate().setName(name);
    return asset != nullptr;
}

void LoadSkybox() {
    // If the material is missing, the renderer keeps the skybox it has.
    if (auto skybox = Resources::Load<Material>("Materials/_Skybox/Skybox 2")) Renderer::skybox = std::move(skybox);
}

} // namespace

VELK_COMPONENT(ResoucesLoader);

void ResoucesLoader::Describe(Fields& fields) {
    fields.Add("objectsToLoad", objectsToLoad);
    fields.Add("loadCamera", loadCamera);
    fields.Add("splashGreyLeft", splashGreyLeft).Required();
    fields.Add("splashGreyRight", splashGreyRight).Required();
    fields.Add("splash", splash).Required();
    fields.Add("loading", loading).Required();
    fields.Add("loadingBG", loadingBG).Required();
}

void ResoucesLoader::OnCreate() {
    Analytics::SetCollectionEnabled(false);
    Screen::targetFrameRate = Globals::targetFramerate;
    Screen::verticalSync = false;
}

void ResoucesLoader::OnFirstFrame() {
    Globals::appState = AppState::init;
    splash->sprite = splashSprite = Resources::Load<Texture>("Splash");
    SetSplashAlpha(1);
    Run(Load());
}

// At 0.5 the bar is scaled to 100 and moved left by half of kHalfBarWidth; at 1 it sits at x = 0.
// Only the position is clamped, not the scale, so pass values from 0 to 1.
void ResoucesLoader::SetLoading(float value) {
    SceneObject& bar = loading->object();
    bar.setPosition({Clamp01(value) * kHalfBarWidth - kHalfBarWidth, bar.position().y, bar.position().z});
    bar.setLocalScale({value * kFullBarScale, bar.localScale().y, bar.localScale().z});
}

Routine ResoucesLoader::Load() {
    Globals::initialResourceLoading = true;
    loadingTimes.clear();
    VelkGDPR::Init();
    RemoteVariables::Init();
    SetLoading(0.02f);
    co_await NextFrame();

    SetLoading(0.1f);
    co_await Step("skybox", LoadSkybox);
    SetLoading(0.2f);
    co_await Step("audio", [] { Instantiate("Audio"); });
    SetLoading(0.3f);
    co_await Step("Economy", [] { Instantiate("Economy"); });
    co_await Step("sprite manager", [] { Instantiate("SpriteManager"); });
    co_await LoadInterface();
    co_await LoadGame();
    co_await LoadShareCard();
    SetLoading(0.9f);
    co_await NextFrame();

    SetLoading(1);
    loading->object().setActive(false);
    loadingBG->object().setActive(false);
    // This has an effect only once Audio has added its sources on its own first frame, which the
    // many frames since its step allow for.
    Audio::StartMusic(Audio::MusicMode::menu, kMusicFadeSpeed);
    co_await NextFrame();

    co_await FadeSplash();
    // The splash may go only after the fade, because SetSplashAlpha() writes to all three parts.
    splash->sprite = nullptr;
    splash->object().DestroyNow();
    co_await NextFrame();
    HandOver();
}

// The key is taken by value so that the coroutine owns it across its suspension. The time is
// recorded before the yield, so it covers the work alone and not the wait for the next frame.
Routine ResoucesLoader::Step(std::string key, void (*work)()) {
    const Stopwatch stopwatch;
    work();
    Record(std::move(key), stopwatch);
    co_await NextFrame();
}

Routine ResoucesLoader::LoadInterface() {
    SetLoading(0.4f);
    const Stopwatch stopwatch;
    Instantiate("UI");
    UserInterface::setTouchActive(false);
    // The map builds itself in the frame between.
    co_await NextFrame();
    co_await NextFrame();
    // Without the "UI" template there may be no interface, and loading then goes on without it.
    if (UserInterface* interface = UserInterface::GetInstance()) interface->Init();
    Record("menu", stopwatch);
    co_await NextFrame();
}

Routine ResoucesLoader::LoadGame() {
    SetLoading(0.7f);
    const Stopwatch stopwatch;
    // If the template is missing, the waits and the set-up are skipped but a time is still
    // recorded. If it exists, it must bring both the ball and the orbit camera, as they are used
    // without a check.
    if (Instantiate("_GAME_")) {
        co_await NextFrame();
        co_await NextFrame();
        BallBehaviour::GetInstance()->StopMovement();
        BallBehaviour::GetInstance()->SetToNeutralPosition();
        OrbitCamera::GetInstance()->Enable(false);
    }
    Record("_game_", stopwatch);
    SetLoading(0.8f);
    co_await NextFrame();
}

Routine ResoucesLoader::LoadShareCard() {
    const Stopwatch stopwatch;
    Instantiate("ScreenshotUI");
    co_await NextFrame();
    // Unlike in Step(), this time includes one frame of waiting.
    Record("screenshot", stopwatch);
    co_await NextFrame();
}

// Alpha drops by 3 a second, so the fade lasts about a third of a second: with frames of 0.02 s it
// loses 0.06 each time and ends after 17. The loop never shows the value that falls to 0 or below,
// hence the explicit 0 after it.
Routine ResoucesLoader::FadeSplash() {
    for (float alpha = 1; alpha > 0;) {
        SetSplashAlpha(alpha);
        alpha -= Time::Delta() * kSplashFadeSpeed;
        co_await NextFrame();
    }
    SetSplashAlpha(0);
    co_await NextFrame();
}

void ResoucesLoader::SetSplashAlpha(float alpha) {
    for (const auto& part : {splash, splashGreyLeft, splashGreyRight}) part->color.a = alpha;
}

void ResoucesLoader::HandOver() {
    // Dropped here so that this member no longer holds the texture when ReleaseUnused() runs
    // below.
    splashSprite = nullptr;
    // The code below still reads loadingTimes, so this has to be the deferred Destroy() and not
    // DestroyNow().
    object().Destroy();

    std::string timings;
    for (const auto& [key, seconds] : loadingTimes) timings += fmt::format("{} : loadtime = {:.5f}\n", key, seconds);
    Log::Info("{}", timings);

    // The state changes first, so DoAfterLoadingFinished() already sees `menu`, while
    // initialResourceLoading is still true during that call.
    Globals::appState = AppState::menu;
    if (UserInterface* interface = UserInterface::GetInstance()) interface->DoAfterLoadingFinished();
    Globals::initialResourceLoading = false;
    Resources::ReleaseUnused();
}

void ResoucesLoader::Record(std::string key, const Stopwatch& stopwatch) {
    loadingTimes.emplace_back(std::move(key), stopwatch.seconds());
}

} // namespace velk
