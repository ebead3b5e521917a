/*
 * Renders the listed cameras into offscreen textures at each requested resolution and writes the
 * pictures as PNG files in the data folder. The shared event, the space key and the doCapture flag
 * all lead to StartCapturing, which refreshes the camera list if asked and starts a routine that
 * draws at the end of the frame. The flag isCapturing spans that routine and turns away requests
 * made meanwhile.
 */
#include "services/screen_shot_multi_res.h"

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace velk {

VELK_COMPONENT(ScreenShotMultiRes);

void ScreenShotMultiRes::Describe(Fields& fields) {
    fields.Add("automaticCameraDetection", automaticCameraDetection);
    fields.Add("cameras", cameras);
    fields.Add("resolutions", resolutions);
    fields.Add("antiAliasing", antiAliasing).AtLeast(1);
    fields.Add("filterMode", filterMode);
    fields.Add("anisoLevel", anisoLevel).AtLeast(1);
    fields.Add("mipMapBias", mipMapBias);
    fields.Add("doCapture", doCapture);
    fields.Add("sessionID", sessionID);
}

void ScreenShotMultiRes::OnEnable() {
    ShotScreenEvent.Add(this, &ScreenShotMultiRes::StartCapturing);
}

void ScreenShotMultiRes::OnDisable() {
    ShotScreenEvent.RemoveAll(this);
}

void ScreenShotMultiRes::OnFirstFrame() {
    object().Destroy();
}

void ScreenShotMultiRes::OnAfterFrame() {
    // Reading the flag also clears it, so one request gives one capture, and a key press in the
    // same frame does not add a second.
    if (std::exchange(doCapture, false) || Input::WentDown(Key::Space)) StartCapturing();
}

void ScreenShotMultiRes::StartCapturing() {
    if (isCapturing || resolutions.empty()) return;
    Log::Info("[{}] Starting Screen Capture ...", type().name);
    isCapturing = true;
    // Detection replaces the whole list, so cameras entered by hand survive only while it is
    // switched off.
    if (automaticCameraDetection) DetectCameras();
    Run(Capture());
}

Routine ScreenShotMultiRes::Capture() {
    co_await EndOfFrame();
    for (const Vec2& resolution : resolutions) ShotScreen(resolution);
    // The guard is held for one more frame, so a request made right after the drawing is still
    // dropped.
    co_await NextFrame();
    isCapturing = false;
}

void ScreenShotMultiRes::DetectCameras() {
    std::vector<Camera*> found = Scene::FindAll<Camera>();
    std::erase(found, captureCamera.get());
    // Lower depths come first, and cameras of equal depth keep the order in which they were found.
    std::ranges::stable_sort(found, {}, &Camera::depth);
    cameras.assign(found.begin(), found.end());
}

void ScreenShotMultiRes::ShotScreen(Vec2 resolution) {
    // The count rises once for each resolution, not for each file: two resolutions and two cameras
    // give the numbers 1, 1, 2, 2 in a first capture.
    ++captureCount;
    for (Camera* camera : cameras) {
        if (!camera) continue;
        const std::string path = DataFolder::PathOf(GetFileName(captureCount, resolution, *camera) + ".png");
        if (Files::Write(path, Draw(*camera, resolution).EncodePng())) Log::Info("Screenshot saved at: {}", path);
    }
}

Bitmap ScreenShotMultiRes::Draw(Camera& camera, Vec2 resolution) const {
    const auto target = std::make_shared<RenderTexture>(static_cast<int>(resolution.x), static_cast<int>(resolution.y));
    target->antiAliasing = antiAliasing;
    target->sampling = {.filter = filterMode, .mipmaps = false, .anisotropy = anisoLevel, .mipBias = mipMapBias};
    // The camera's own target is put back after the render, so the camera goes on drawing where it
    // did before. The local pointer keeps the texture alive for the read.
    const auto ownTarget = std::exchange(camera.target, target);
    camera.Render();
    camera.target = ownTarget;
    return target->Read();
}

std::string ScreenShotMultiRes::GetFileName(int count, Vec2 resolution, const Camera& sourceCamera) const {
    return fmt::format("{}_{} {}x{} {}", sessionID, count, resolution.x, resolution.y, sourceCamera.object().name());
}

void ScreenShotMultiRes::InitCaptureCamera() {
    // A second call keeps the camera that already exists.
    if (captureCamera) return;
    captureCamera = SceneObject::Create("Capture Camera").Add<Camera>();
    captureCamera->setEnabled(false);
}

} // namespace velk
