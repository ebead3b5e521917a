#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace velk {

class Camera;
class RenderTexture;
class Shader;

/// Has the orthographic camera on its object draw a shadow image at the end of every frame, for a plane to show.
class ShadowCam : public Component {
public:
    /// Materials with this tag appear in the image.
    static constexpr std::string_view kCasterTag = "ColorCoding";

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    /// Its x scale at the start is the width that the camera sees.
    Ref<SceneObject> shadowPlane;
    std::shared_ptr<Shader> shadowShader;
    int captureWidth = 2048, captureHeight = 2048;
    std::shared_ptr<RenderTexture> rt;
    Ref<Camera> camera;
    static inline bool update = false;

private:
    Routine RenderAtEndOfFrame();
};

/// Makes the renderer on its object cast a shadow.
class ShadowSprite : public Component {
public:
    void OnCreate() override;
};

} // namespace velk
