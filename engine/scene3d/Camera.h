#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <vector>

namespace eng {

// A ray from an origin along a normalised direction.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A perspective or orthographic camera. It looks along its object's +z (left-handed), draws nothing and
// converts points between world, viewport (0..1 over its rectangle, z = distance along the view) and
// screen pixels.
class Camera : public Component {
public:
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    // The set aspect, or the pixel rectangle's width over height when none is set.
    float Aspect() const;
    void SetAspect(float aspect) { m_Aspect = aspect; }
    void ResetAspect() { m_Aspect = 0.0f; }
    float NearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float distance) { m_Near = distance; }
    float FarClipPlane() const { return m_Far; }
    void SetFarClipPlane(float distance) { m_Far = distance; }
    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    // Half the view's height in world units.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    // The normalised viewport rectangle on the screen.
    const Rect& ViewportRect() const { return m_Rect; }
    void SetViewportRect(const Rect& rect) { m_Rect = rect; }
    Rect PixelRect() const;
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    unsigned CullingMask() const { return m_CullingMask; }
    void SetCullingMask(unsigned mask) { m_CullingMask = mask; }
    bool RendersLayer(int layer) const { return layer >= 0 && layer < 32 && (m_CullingMask >> layer) & 1u; }

    Matrix4x4 WorldToCameraMatrix() const;
    // The computed projection, or the one set to replace it (a picture shifted within the viewport).
    Matrix4x4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& projection) {
        m_Projection = projection;
        m_CustomProjection = true;
    }
    void ResetProjectionMatrix() { m_CustomProjection = false; }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled cameras on active objects, lowest depth first (the order they would draw in).
    static std::vector<Camera*> AllCameras();
    // The first enabled camera tagged "MainCamera".
    static Camera* Main();
    // The enabled camera of greatest depth whose culling mask holds the layer, as the GUI looks it up.
    static Camera* FindCameraForLayer(int layer);
    // The frame's image step, run after the late updates: each enabled camera, lowest depth first, hands its
    // picture through the enabled image effects of its object in their order, the last one drawing to the
    // screen. The draws it records are this frame's only.
    static void RenderImageEffects();

private:
    void RunImageEffects();

    float m_FieldOfView = 60.0f;
    float m_Aspect = 0.0f;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    Rect m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
    float m_Depth = 0.0f;
    unsigned m_CullingMask = 0xffffffffu;
    Matrix4x4 m_Projection{1.0f};
    bool m_CustomProjection = false;
};

}  // namespace eng
