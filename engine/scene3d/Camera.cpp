/*
 * Converts points between world, viewport and screen, and runs the image effects of the enabled
 * cameras once a frame. A world point passes through the view and projection matrices to the
 * viewport and then through the pixel rectangle to the screen; picking goes the other way and ends
 * in a ray. Enabling and disabling maintain one shared list of cameras, from which the main
 * camera, the camera for a layer and the order of the image step are all taken.
 */
#include "engine/scene3d/Camera.h"

#include "engine/core/Application.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/Graphics.h"
#include "engine/scene3d/ImageEffect.h"
#include "engine/scene3d/RenderTexture.h"
#include "engine/scene3d/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Holds plain pointers in the order of enabling, so a camera has to leave the list in OnDisable.
// Being a local static, it is built on first use, whichever camera comes first.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
bool sm_ImageStepHooked = false;
}  // namespace

// Zero, which ResetAspect stores, or a negative value means that no aspect is set.
float Camera::Aspect() const {
    if (m_Aspect > 0.0f) {
        return m_Aspect;
    }
    Rect pixels = PixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

// A viewport rectangle of {0.5, 0, 0.5, 1} on a 1920 by 1080 screen gives {960, 0, 960, 1080}, and
// so a computed aspect of about 0.89.
Rect Camera::PixelRect() const {
    auto w = static_cast<float>(Screen::Width());
    auto h = static_cast<float>(Screen::Height());
    return {m_Rect.x * w, m_Rect.y * h, m_Rect.width * w, m_Rect.height * h};
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    // The view follows position and rotation only: a scaled camera object does not stretch the view.
    const Quaternion rotation = Owner().Rotation();
    const Vector3 position = Owner().Position();
    Vector3 right = rotation * Vectors::Right;
    Vector3 up = rotation * Vectors::Up;
    Vector3 forward = rotation * Vectors::Forward;
    Matrix4x4 view(1.0f);
    // The first index is the column, so the three axes fill the rows: the transpose of the
    // rotation, which is its inverse. The last column moves the camera to the origin. A point 5
    // units straight ahead comes out as (0, 0, 5).
    view[0][0] = right.x;
    view[1][0] = right.y;
    view[2][0] = right.z;
    view[0][1] = up.x;
    view[1][1] = up.y;
    view[2][1] = up.z;
    view[0][2] = forward.x;
    view[1][2] = forward.y;
    view[2][2] = forward.z;
    view[3][0] = -Dot(right, position);
    view[3][1] = -Dot(up, position);
    view[3][2] = -Dot(forward, position);
    return view;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (m_CustomProjection) {
        return m_Projection;
    }
    float aspect = Aspect();
    if (m_Orthographic) {
        float h = m_OrthographicSize;
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, m_Near, m_Far);
    }
    return glm::perspectiveLH_NO(m_FieldOfView * Mathf::Deg2Rad, aspect, m_Near, m_Far);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 view = WorldToCameraMatrix() * Vector4(world, 1.0f);
    Vector4 clip = ProjectionMatrix() * view;
    // A point on the camera plane has no perspective image; it maps to the centre rather than to NaN.
    float w = std::fabs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    // The z returned is the view distance, not a depth-buffer value. Under the perspective
    // projection a point behind the camera still gets an x and y, mirrored, so callers must look
    // for a negative z.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    float ndcX = viewport.x * 2.0f - 1.0f;
    float ndcY = viewport.y * 2.0f - 1.0f;
    // In perspective the visible half height grows with distance: at 60 degrees and z = 10 it is
    // 10 * tan(30°), about 5.77. In orthographic mode it is the same at every distance.
    float halfHeight =
        m_Orthographic ? m_OrthographicSize : viewport.z * std::tan(m_FieldOfView * 0.5f * Mathf::Deg2Rad);
    Vector3 local{ndcX * halfHeight * Aspect(), ndcY * halfHeight, viewport.z};
    return Owner().Position() + Owner().Rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Rect pixels = PixelRect();
    // An empty rectangle divides by 1 instead of 0, so the result stays finite.
    float w = pixels.width > 0.0f ? pixels.width : 1.0f;
    float h = pixels.height > 0.0f ? pixels.height : 1.0f;
    return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Joins the points seen at one viewport position at two distances. The origin therefore lies on
// the near plane, not at the camera; perspective rays fan out, while orthographic ones all run
// along the view direction.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, m_Near});
    Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, m_Near + 1.0f});
    return {nearPoint, Normalized(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::OnEnable() {
    // One hook serves all cameras. The flag is never cleared, because a second hook would run
    // every effect twice a frame.
    if (!sm_ImageStepHooked) {
        sm_ImageStepHooked = true;
        Application::AddFrameHook(
            FramePhase::PostLateUpdate, [] { RenderImageEffects(); }, FrameOrder::kCameraImages);
    }
    EnabledCameras().push_back(this);
}

void Camera::RenderImageEffects() {
    // Only the last frame's draws are kept, so that a long run holds a frame's worth.
    Graphics::ClearBlits();
    for (Camera* camera : AllCameras()) {
        camera->RunImageEffects();
    }
}

void Camera::RunImageEffects() {
    std::vector<ImageEffect*> effects;
    for (ImageEffect* effect : Owner().GetComponents<ImageEffect>()) {
        if (effect->IsActiveAndEnabled()) {
            effects.push_back(effect);
        }
    }
    if (effects.empty()) {
        return;
    }
    // The camera's own picture, then two work pictures the chain takes turns drawing into.
    const int width = Screen::Width();
    const int height = Screen::Height();
    RenderTexture picture(width, height, 24, Owner().Name());
    RenderTexture work[2] = {RenderTexture(width, height, 0, Owner().Name() + " image 1"),
                             RenderTexture(width, height, 0, Owner().Name() + " image 2")};
    RenderTexture* source = &picture;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // With three effects the pictures go: camera picture to work 0, work 0 to work 1, work 1
        // to the null destination. Alternating keeps an effect from reading the picture it draws
        // into. All three pictures are local, so an effect must not hold on to their pointers
        // after the call.
        RenderTexture* destination = i + 1 == effects.size() ? nullptr : &work[i % 2];
        effects[i]->OnRenderImage(source, destination);
        source = destination;
    }
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out = EnabledCameras();
    // Sorts a copy, leaving the shared list in enabling order, on which Main depends. The stable
    // sort keeps that order among cameras of equal depth.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->m_Depth < b->m_Depth; });
    return out;
}

Camera* Camera::Main() {
    for (Camera* camera : EnabledCameras()) {
        if (camera->Owner().CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

Camera* Camera::FindCameraForLayer(int layer) {
    Camera* best = nullptr;
    for (Camera* camera : EnabledCameras()) {
        // The strict comparison lets the camera enabled earlier win when depths are equal.
        if (camera->RendersLayer(layer) && (!best || camera->m_Depth > best->m_Depth)) {
            best = camera;
        }
    }
    return best;
}

}  // namespace eng
