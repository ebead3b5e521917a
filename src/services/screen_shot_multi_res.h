#pragma once

#include <string>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/event.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace velk {

class Camera;

/// A developer's tool that writes what each camera sees, at several resolutions, into the data folder.
/// It destroys its object in its first frame, so a game that is shipped with it never captures.
class ScreenShotMultiRes : public Component {
public:
    static inline Event<> ShotScreenEvent;
    /// Has every enabled tool start a capture, as the space key does.
    static void ShotScreen() { ShotScreenEvent.Raise(); }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    /// Captures at every resolution, at the end of the frame.
    void StartCapturing();
    void DetectCameras();
    /// One file for each camera.
    void ShotScreen(Vec2 resolution);
    std::string GetFileName(int count, Vec2 resolution, const Camera& sourceCamera) const;
    void InitCaptureCamera();

    bool automaticCameraDetection = true;
    std::vector<Ref<Camera>> cameras;
    std::vector<Vec2> resolutions;
    int antiAliasing = 4;
    TextureFilter filterMode = TextureFilter::Trilinear;
    int anisoLevel = 16;
    float mipMapBias = -0.1f;
    bool doCapture = false;
    bool isCapturing = false;
    std::string sessionID; ///< Begins the name of every file.
    Ref<Camera> captureCamera;
    int captureCount = 0;

private:
    Routine Capture();
    Bitmap Draw(Camera& camera, Vec2 resolution) const;
};

VELK_ENUM(TextureFilter, Point, Bilinear, Trilinear)

} // namespace velk
