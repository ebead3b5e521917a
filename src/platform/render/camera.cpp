/*
 * Turns world positions into pixels, rays and clip space and back, from the pose of the camera's
 * object and its lens fields. HalfHeightAt holds the lens arithmetic that both point conversions
 * and the orthographic projection rest on. Enabling and disabling keep the roster that AllLive
 * sorts, while the two Render methods need only a target.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/screen.h"
#include "platform/render/renderer.h"
#include "platform/render/roster.h"
#include "platform/render/texture.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"

namespace velk {

VELK_COMPONENT(Camera);

std::vector<Camera*> Camera::AllLive() {
    std::vector<Camera*> cameras = Roster<Camera>::All();
    // Stable, so cameras of equal depth keep their order in the roster from frame to frame.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

void Camera::Describe(Fields& fields) {
    fields.Add("orthographic", orthographic);
    fields.Add("orthographicSize", orthographicSize).AtLeast(0.001);
    fields.Add("fieldOfView", fieldOfView).Between(1, 179);
    fields.Add("nearClip", nearClip);
    fields.Add("farClip", farClip);
    fields.Add("depth", depth);
    fields.Add("layers", layers);
    fields.Add("backdrop", backdrop);
    fields.Add("backgroundColor", backgroundColor);
}
void Camera::OnEnable() {
    Roster<Camera>::Join(this);
}
void Camera::OnDisable() {
    Roster<Camera>::Leave(this);
}

Vec2 Camera::pixelSize() const {
    return target ? target->size() : Screen::size();
}

float Camera::HalfHeightAt(float distance) const {
    return orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView / 2));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = Inverse(object().rotation()) * (world - object().position());
    const Vec2 middle = pixelSize() * 0.5f;
    const float halfHeight = HalfHeightAt(local.z);
    // Height alone sets the scale, so pixels are square. At 60 degrees and distance 10 half the
    // height is 5.77; in a picture 600 high, a point 5.77 up lands at 300 + 300, the top edge. At
    // distance 0 perspective has no height to divide by, hence the middle. Behind the camera the
    // result is mirrored and z is negative.
    return {halfHeight == 0 ? middle : middle + Vec2(local) * (middle.y / halfHeight), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 middle = pixelSize() * 0.5f;
    const Vec3 local((Vec2(screen) - middle) * (HalfHeightAt(screen.z) / middle.y), screen.z);
    return object().position() + object().rotation() * local;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

Mat4 Camera::ViewProjection(float aspect) const {
    const float y = HalfHeightAt(nearClip), x = y * aspect;
    // Left-handed because the camera looks along +z, with clip depth from -1 to 1 as OpenGL has
    // it.
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-x, x, -y, y, nearClip, farClip)
                                         : glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearClip, farClip);
    return projection * Inverse(Compose(object().position(), object().rotation(), Vec3(1)));
}

void Camera::Render() const {
    if (target) Renderer::DrawToTarget(*this, nullptr, {});
}

void Camera::RenderWithShader(const Shader& shader, std::string_view tag) const {
    if (target) Renderer::DrawToTarget(*this, &shader, tag);
}

} // namespace velk
